#pragma once

#include "platform/render/DrawList.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace velkaro {

/// The quads of a draw list that hide what lies beneath them over upright rectangles: upright, outside every layer,
/// with an opaque colour over opaque texels there, or directly within a scroll, wholly opaque, and then only within its
/// area. Decides,
/// for a rectangle that the frame draws, which of them spares the most of what is drawn before it there, so that the
/// commands before it are drawn only beside it: each pixel that it hides shows what it and the commands after it draw,
/// whatever lay beneath.
class Hiders {
public:
    struct Hider {
        /// From this command on, all is drawn over the whole rectangle.
        std::size_t command = 0;
        std::size_t quad = 0;
        /// The command that begins the scroll that it lies in, which hides only where that is drawn in its place.
        std::optional<std::size_t> scroll;
        /// What it hides of the rectangle, in whole pixels, in rectangles that do not overlap.
        std::vector<Rectangle> areas;
    };

    /// Reckons the quads of `list` anew, once its pages are on the card.
    void find(const DrawList& list);
    /// The hider within `area` that spares more than drawing beside it costs, of those that `isDrawn` and, within a
    /// scroll, of those whose scroll `isDrawnInPlace`; none when none does, or when a layer drawn before it meets
    /// `area`, since a blur takes in pixels beyond where it is drawn. What a pixel of each quad costs to shade its
    /// weight says.
    std::optional<Hider> within(const DrawList& list, const Rectangle& area, std::span<const float> weights,
                                const std::function<bool(std::size_t quad)>& isDrawn,
                                const std::function<bool(std::size_t scroll)>& isDrawnInPlace) const;

    /// Whether a layer, or a scroll other than `except`, that begins before `command` meets `area`.
    bool hasLayerBefore(std::size_t command, const Rectangle& area,
                        std::optional<std::size_t> except = std::nullopt) const;

private:
    /// Each with the rectangles that it hides over, large enough to spare something.
    std::vector<Hider> _found;
    /// The commands outside every layer that begin one, or a scroll, and those directly within a scroll that begin a
    /// layer, with the areas where they show.
    std::vector<std::pair<std::size_t, Rectangle>> _layers;
};

} // namespace velkaro
