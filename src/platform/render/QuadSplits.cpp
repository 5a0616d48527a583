#include "platform/render/QuadSplits.h"

#include "platform/render/TexturePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace velkaro {

bool showsTexelsAsTheyAre(const TexturePage& page, std::span<const Vertex> corners) {
    // Far below what would move a sample an eighth of a colour step from its texel's centre.
    constexpr double TOLERANCE = 1e-4;
    const auto [topLeft, topRight, bottomLeft, bottomRight] =
        std::array{corners[0], corners[1], corners[2], corners[3]};
    if (topLeft.y != topRight.y || bottomLeft.y != bottomRight.y || topLeft.x != bottomLeft.x ||
        topRight.x != bottomRight.x || topLeft.v != topRight.v || bottomLeft.v != bottomRight.v ||
        topLeft.u != bottomLeft.u || topRight.u != bottomRight.u)
        return false;
    const auto isWhole = [&](double value) { return std::abs(value - std::round(value)) < TOLERANCE; };
    const auto isSame = [&](double first, double second) { return std::abs(first - second) < TOLERANCE; };
    const double left = double{topLeft.u} * page.width;
    const double top = double{topLeft.v} * page.height;
    const double width = double{topRight.x} - topLeft.x;
    const double height = double{bottomLeft.y} - topLeft.y;
    return width > 0 && height > 0 && isSame(double{topRight.u} * page.width - left, width) &&
           isSame(double{bottomLeft.v} * page.height - top, height) && isWhole(topLeft.x - left) &&
           isWhole(topLeft.y - top);
}

namespace {

/// A quad that shows each texel on a pixel of its own, with an opaque colour, is drawn as the rectangle in its middle
/// whose texels are all opaque, unblended, and the rim around it, once the middle is at least this large.
constexpr double LEAST_OPAQUE_MIDDLE = 64.0 * 64.0;
/// A quad that covers at least this many pixels may be drawn as the parts of it whose texels are not all empty, when
/// the pixels that they leave out save more than they cost the driver: each part its set-up, counted as so many
/// pixels, and each pixel of their edges, along which the driver shades blocks of pixels that the part only partly
/// covers, as so many more.
constexpr double LEAST_SPLIT_AREA = 64.0 * 64.0;
constexpr double PART_COST = 400;
constexpr double EDGE_COST = 2;
/// How many rows of cells the parts are high, of which the one that costs least is taken.
constexpr std::array BAND_ROWS{1, 2, 4, 8};

} // namespace

void QuadSplits::split(const DrawList& list, bool leavesOutEmptyCells) {
    using Kind = DrawCommand::Kind;
    const std::size_t quads = list.vertices.size() / 4;
    _isOpaque.assign(quads, 0);
    _showsTexels.assign(quads, 0);
    _quadParts.assign(quads, {});
    _parts.clear();
    for (const DrawCommand& command : list.commands) {
        if (command.kind != Kind::Quads)
            continue;
        // Where a texel is transparent black, these blend modes leave what lies beneath as it is.
        const bool addsNothingWhereEmpty = command.blendMode == BlendMode::Normal ||
                                           command.blendMode == BlendMode::Add || command.blendMode == BlendMode::Erase;
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad) {
            const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
            if (command.blendMode == BlendMode::Normal)
                _isOpaque[quad] = isOpaqueQuad(command.page.get(), corners);
            if (command.page)
                _showsTexels[quad] = showsTexelsAsTheyAre(*command.page, corners);
            const std::size_t first = quads + _parts.size() / 4;
            if (command.blendMode == BlendMode::Normal && _showsTexels[quad] && !_isOpaque[quad] &&
                corners[0].color >> 24 == 0xFF && splitAtOpaqueMiddle(*command.page, corners))
                _quadParts[quad] = {.first = first, .count = RIM_PARTS + 1, .isSplit = true, .hasOpaqueMiddle = true};
            else if (bool isUpright = false; leavesOutEmptyCells && command.page && addsNothingWhereEmpty &&
                                             !_isOpaque[quad] && splitAtEmptyCells(*command.page, corners, isUpright))
                _quadParts[quad] = {.first = first,
                                    .count = quads + _parts.size() / 4 - first,
                                    .isSplit = true,
                                    .isDrawnInBoxes = isUpright};
        }
    }
}

// The rim around the middle is four quads: above it, below it, and beside it on the left and on the right. Their outer
// edges are those of the quad itself, and the inner ones lie between pixels, so that each pixel is drawn by one part
// from the very texel that the whole quad shows there.
bool QuadSplits::splitAtOpaqueMiddle(const TexturePage& page, std::span<const Vertex> corners) {
    const Vertex& topLeft = corners[0];
    const Vertex& bottomRight = corners[3];
    const double left = topLeft.x;
    const double top = topLeft.y;
    const double right = bottomRight.x;
    const double bottom = bottomRight.y;
    const double offsetX = std::round(left - double{topLeft.u} * page.width);
    const double offsetY = std::round(top - double{topLeft.v} * page.height);
    std::optional<Rectangle> middle;
    for (const double share : {0.0, 0.25}) {
        const double inset = std::max<double>(Opacity::CELL, share * std::min(right - left, bottom - top));
        const Rectangle inside{std::ceil(left) + inset, std::ceil(top) + inset,
                               std::floor(right) - std::ceil(left) - 2 * inset,
                               std::floor(bottom) - std::ceil(top) - 2 * inset};
        if (inside.isEmpty() || inside.width * inside.height < LEAST_OPAQUE_MIDDLE)
            return false;
        if (page._opacity.isOpaque({inside.x - offsetX, inside.y - offsetY, inside.width, inside.height})) {
            middle = inside;
            break;
        }
    }
    if (!middle)
        return false;
    const auto u = [&](double x) {
        return x == left ? topLeft.u : x == right ? bottomRight.u : static_cast<float>((x - offsetX) / page.width);
    };
    const auto v = [&](double y) {
        return y == top ? topLeft.v : y == bottom ? bottomRight.v : static_cast<float>((y - offsetY) / page.height);
    };
    const auto add = [&](double fromX, double fromY, double toX, double toY) {
        for (const double y : {fromY, toY})
            for (const double x : {fromX, toX})
                _parts.push_back({static_cast<float>(x), static_cast<float>(y), u(x), v(y), topLeft.color});
    };
    add(left, top, right, middle->y);
    add(left, middle->bottom(), right, bottom);
    add(left, middle->y, middle->x, middle->bottom());
    add(middle->right(), middle->y, right, middle->bottom());
    add(middle->x, middle->y, middle->right(), middle->bottom());
    return true;
}

// The parts are those of the cells whose texels are not all empty, mapped through the quad's own corners, so that each
// pixel inside a part shows what the whole quad shows there, and those outside would show nothing. An upright quad's
// parts are upright boxes on the screen, in which the quad itself is drawn. A turned quad is drawn as its parts, whose
// shared corners are reckoned the same way for each; they meet only at whole edges and only the quad's own corners lie
// on its edges, so that no pixel along an edge falls to two parts or to none.
bool QuadSplits::splitAtEmptyCells(const TexturePage& page, std::span<const Vertex> corners, bool& isUpright) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] =
        std::array{corners[0], corners[1], corners[2], corners[3]};
    if (std::ranges::any_of(corners,
                            [&topLeft = topLeft](const Vertex& corner) { return corner.color != topLeft.color; }))
        return false;
    // Upright on the page, along the quad's edges either way round, and a parallelogram on the screen, so that one map
    // takes the page to the screen.
    const bool isAcross = topLeft.v == topRight.v && topLeft.u == bottomLeft.u && bottomLeft.v == bottomRight.v &&
                          topRight.u == bottomRight.u;
    const bool isDown = topLeft.u == topRight.u && topLeft.v == bottomLeft.v && bottomLeft.u == bottomRight.u &&
                        topRight.v == bottomRight.v;
    constexpr double TOLERANCE = 1e-3;
    if ((!isAcross && !isDown) || std::abs(double{bottomRight.x} - topRight.x - bottomLeft.x + topLeft.x) > TOLERANCE ||
        std::abs(double{bottomRight.y} - topRight.y - bottomLeft.y + topLeft.y) > TOLERANCE)
        return false;
    const double area = std::abs((double{topRight.x} - topLeft.x) * (double{bottomLeft.y} - topLeft.y) -
                                 (double{topRight.y} - topLeft.y) * (double{bottomLeft.x} - topLeft.x));
    if (area < LEAST_SPLIT_AREA)
        return false;
    isUpright = (topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                 topRight.x == bottomRight.x) ||
                (topLeft.x == topRight.x && bottomLeft.x == bottomRight.x && topLeft.y == bottomLeft.y &&
                 topRight.y == bottomRight.y);
    const auto pageX = [&](const Vertex& corner) { return double{corner.u} * page.width; };
    const auto pageY = [&](const Vertex& corner) { return double{corner.v} * page.height; };
    const Opacity::Region region{
        std::min(pageX(topLeft), pageX(bottomRight)), std::min(pageY(topLeft), pageY(bottomRight)),
        std::max(pageX(topLeft), pageX(bottomRight)), std::max(pageY(topLeft), pageY(bottomRight))};
    const double pagePixels = (region.right - region.left) * (region.bottom - region.top);
    if (!(pagePixels > 0))
        return false;
    const double scale = area / pagePixels;

    const double lengthScale = std::sqrt(scale);
    const Opacity::Cover* cheapest = nullptr;
    double leastCost = area + 2 * (region.right - region.left + region.bottom - region.top) * lengthScale * EDGE_COST;
    for (const int bandRows : BAND_ROWS) {
        const Opacity::Cover& cover = page._opacity.cover(region, page.mipmapped, bandRows, !isUpright);
        if (const double cost = cover.area * scale + cover.edges * lengthScale * EDGE_COST +
                                (static_cast<double>(cover.parts.size()) - 1) * PART_COST;
            cost < leastCost) {
            cheapest = &cover;
            leastCost = cost;
        }
    }
    if (!cheapest)
        return false;
    // The quad's edges from its top left corner, and where a point of the page lies along each.
    const double acrossSpan = isAcross ? pageX(topRight) - pageX(topLeft) : pageY(topRight) - pageY(topLeft);
    const double downSpan = isAcross ? pageY(bottomLeft) - pageY(topLeft) : pageX(bottomLeft) - pageX(topLeft);
    for (const Opacity::Part& part : cheapest->parts)
        for (const Point point : part) {
            const double along = ((isAcross ? point.x - pageX(topLeft) : point.y - pageY(topLeft))) / acrossSpan;
            const double down = ((isAcross ? point.y - pageY(topLeft) : point.x - pageX(topLeft))) / downSpan;
            if (along == 1 && down == 1) {
                _parts.push_back(bottomRight);
                continue;
            }
            const auto at = [&](float origin, float acrossEnd, float downEnd) {
                return static_cast<float>(origin + along * (double{acrossEnd} - origin) +
                                          down * (double{downEnd} - origin));
            };
            _parts.push_back({at(topLeft.x, topRight.x, bottomLeft.x), at(topLeft.y, topRight.y, bottomLeft.y),
                              at(topLeft.u, topRight.u, bottomLeft.u), at(topLeft.v, topRight.v, bottomLeft.v),
                              topLeft.color});
        }
    return true;
}

} // namespace velkaro
