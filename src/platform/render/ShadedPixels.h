#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/DrawList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velkaro {

/// What the frames have cost since the renderer was made.
struct RenderTally {
    int frames = 0;
    /// Cleared and drawn again, in the window, its layers and its pages alike.
    double pixels = 0;
    /// Each of those once for every quad or layer that is drawn over it: what the driver shades.
    double shaded = 0;
    /// How often the frame thread waited for the driver to finish what it had been given.
    int waits = 0;
    /// Given to the driver to draw, each once for every rectangle or layer that it is drawn in.
    double quads = 0;

    /// The quads of `list` from `first` to `end`, drawn within `clip`.
    void addShaded(const DrawList& list, std::size_t first, std::size_t end, const Rectangle& clip);
    /// Parts of quads, four corners each, drawn within `clip`.
    void addShadedParts(std::span<const Vertex> parts, const Rectangle& clip);
    /// A box filled from a layer or a picture, which is drawn again and shaded once.
    void addCovered(double area);
};

/// The upright rectangle around a quad's corners.
Rectangle uprightExtent(std::span<const Vertex> corners);
/// Whether a quad's corners lie on an upright rectangle, in the order top left, top right, bottom left, bottom right.
bool isUpright(std::span<const Vertex> corners);
/// What the quads from `first` to `end` cover of `clip`: exactly for a quad that lies inside, else at most the part of
/// its upright extent there. Only those marked, when marks are given; each pixel of a quad counted as many times as
/// its weight says, when weights are given, as what shading it costs the driver.
double shadedArea(const DrawList& list, std::size_t first, std::size_t end, const Rectangle& clip,
                  const std::vector<std::uint8_t>* marks = nullptr, std::span<const float> weights = {});

} // namespace velkaro
