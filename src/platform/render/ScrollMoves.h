#pragma once

#include "platform/render/DamageAreas.h"
#include "platform/render/DrawList.h"
#include "platform/render/ScrollPictures.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

/// Where the pictures of the scrolls show what the window showed the frame before, moved as their content moved: over
/// the content's opaque upright quads that stayed in view as they were, with nothing drawn over them in this frame or
/// the last. Nothing beneath such a picture need be drawn there, and a window that holds its last picture can move
/// those pixels itself rather than be sent them.
class ScrollMoves {
public:
    /// Reckons it anew for the pictures that `scrolls` keeps of the scrolls of `list`, once they are up to date.
    void find(const DrawList& list, const ScrollPictures& scrolls);
    /// Whether the scroll that begins at the command is copied from a picture, rather than drawn in its place.
    bool hasPicture(std::size_t command) const {
        return std::ranges::find(_scrolls, command, &Scroll::command) != _scrolls.end();
    }
    /// Of the scrolls that `isCopied` says the frame copies the pictures of, the one whose picture shows most, within
    /// `area`, of what the window showed the frame before, moved: the command that begins it and where. The window
    /// holds nothing there that the copy needs, as it is opaque.
    std::optional<std::pair<std::size_t, std::vector<Rectangle>>>
    movedWithin(const Rectangle& area, const std::function<bool(std::size_t command)>& isCopied) const;
    /// Where the frame that drew `drawn` of the window, or else all of it, shows what the one before showed moved: of
    /// the scroll that moved most.
    void findMovedPixels(const std::vector<Rectangle>* drawn, MovedPixels& moved) const;
    /// Where the scroll that begins at the command shows what the window showed the frame before, moved, if it is the
    /// one that `findMovedPixels` takes: within what the frame draws, a window that moves those pixels itself needs
    /// none of them from the picture drawn. Empty otherwise.
    const std::vector<Rectangle>& movedPixelsOf(std::size_t command) const;

private:
    struct Scroll {
        std::uintptr_t owner = 0;
        std::size_t command = 0;
        /// How far the content moved, and what the window shows there as it did the frame before.
        Point offset;
        std::vector<Rectangle> moved;
        /// What the window's list drew over the scroll's area, after it, in the frame last drawn.
        std::vector<Rectangle> overlays;
    };

    /// Of the scrolls, the one that shows most of what the window showed moved, if any.
    const Scroll* mostMoved() const;
    /// What the commands after the scroll that ends at `end` draw over `area`, as rectangles that hold it.
    static void findOverlays(const DrawList& list, std::size_t end, const Rectangle& area,
                             std::vector<Rectangle>& overlays);
    /// Where the window shows what it did moved: within what stayed in view, over the content's opaque quads, less
    /// what the picture drew again and what lies over the scroll now and lay over it before.
    void findMoved(Scroll& scroll, const ScrollPictures::Picture& picture,
                   const std::vector<Rectangle>& overlaysBefore);

    /// Of the pictures last found, in their order.
    std::vector<Scroll> _scrolls;
    /// Kept, so that a steady frame allocates little.
    std::vector<Scroll> _before;
    std::vector<Rectangle> _parts;
};

} // namespace velkaro
