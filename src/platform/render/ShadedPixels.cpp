/*
 * Estimates how many pixels a driver shades for quads cut to a clip, and adds this to the running
 * tally. Both estimates take the smaller of a quad's own area and its extent's overlap with the
 * clip, so a slanted quad partly outside may count too high. Whole quads are taken as
 * parallelograms, while parts may have any four sides.
 */
#include "platform/render/ShadedPixels.h"

#include "platform/render/Matrix.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace velkaro {

namespace {

// What a part covers of `clip`, as for a whole quad; its corners go round as top left, top right, bottom right and
// bottom left, since it may have four sides that are not parallel, or three.
double shadedByPart(std::span<const Vertex> corners, const Rectangle& clip) {
    const Rectangle inSight = intersect(uprightExtent(corners), clip);
    if (inSight.isEmpty())
        return 0;
    double twiceArea = 0;
    // Walks the outline, as corners are stored row by row; in index order the edges would cross.
    // For (0,0), (4,0), (0,2), (4,2) the sum is 16, so the area is 8.
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}})
        twiceArea += double{corners[from].x} * corners[to].y - double{corners[to].x} * corners[from].y;
    return std::min(std::abs(twiceArea) / 2, inSight.width * inSight.height);
}

} // namespace

bool isUpright(std::span<const Vertex> corners) {
    // Compares exactly, and lets mirrored or empty quads pass.
    return corners[0].x == corners[2].x && corners[1].x == corners[3].x && corners[0].y == corners[1].y &&
           corners[2].y == corners[3].y;
}

Rectangle uprightExtent(std::span<const Vertex> corners) {
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vertex::x));
    const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&Vertex::y));
    return {left, top, right - left, bottom - top};
}

double shadedArea(const DrawList& list, std::size_t first, std::size_t end, const Rectangle& clip,
                  const std::vector<std::uint8_t>* marks, std::span<const float> weights) {
    double shaded = 0;
    for (std::size_t quad = first; quad < end; ++quad) {
        // Marks and weights are indexed by the quad's place in the whole list, not from `first`.
        if (marks && !(*marks)[quad])
            continue;
        const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
        const Rectangle inSight = intersect(uprightExtent(corners), clip);
        if (inSight.isEmpty())
            continue;
        // The fourth corner is not read.
        const double area = std::abs((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                                     (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x));
        // A 10 by 10 quad with 4 by 10 in sight and weight 1.5 adds 60.
        shaded += std::min(area, inSight.width * inSight.height) * (weights.empty() ? 1 : weights[quad]);
    }
    return shaded;
}

void RenderTally::addShaded(const DrawList& list, std::size_t first, std::size_t end, const Rectangle& clip) {
    shaded += shadedArea(list, first, end, clip);
}

void RenderTally::addShadedParts(std::span<const Vertex> parts, const Rectangle& clip) {
    // Vertices beyond the last full four are ignored.
    for (std::size_t part = 0; part < parts.size() / 4; ++part)
        shaded += shadedByPart(parts.subspan(part * 4, 4), clip);
}

void RenderTally::addCovered(double area) {
    pixels += area;
    shaded += area;
}

} // namespace velkaro
