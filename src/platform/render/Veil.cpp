#include "platform/render/Veil.h"

#include "platform/render/DrawList.h"
#include "platform/render/Matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>

namespace velkaro {

namespace {

constexpr std::uint32_t OPAQUE = 0xFF;
/// Beyond this share of the target, the bounds over added light cost about what the veil does.
constexpr double MOST_BOUNDED_SHARE = 0.75;

/// Each channel of the quads is scaled alike, whatever lies beneath: only added light saturates, which the fold bounds.
bool foldsInto(const DrawCommand& command) {
    return command.kind == DrawCommand::Kind::Quads && command.colorMatrix < 0 &&
           command.blendMode != BlendMode::Inherit && command.blendMode != BlendMode::Darken;
}

bool isVeil(std::span<const Vertex> corners, Size target) {
    const std::uint32_t alpha = corners[0].color >> 24;
    if ((corners[0].color & 0xFFFFFF) != 0 || alpha == 0 || alpha == OPAQUE)
        return false;
    const bool isUpright = corners[0].y == corners[1].y && corners[0].x == corners[2].x &&
                           corners[3].x == corners[1].x && corners[3].y == corners[2].y;
    return isUpright &&
           std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == corners[0].color; }) &&
           std::min(corners[0].x, corners[3].x) <= 0 && std::min(corners[0].y, corners[3].y) <= 0 &&
           std::max(corners[0].x, corners[3].x) >= target.width &&
           std::max(corners[0].y, corners[3].y) >= target.height;
}

/// Premultiplied, so that each channel, alpha aside, scales.
std::uint32_t darkened(std::uint32_t color, std::uint32_t kept) {
    const auto channel = [&](int shift) { return ((color >> shift & 0xFF) * kept + OPAQUE / 2) / OPAQUE << shift; };
    return (color & 0xFF000000) | channel(16) | channel(8) | channel(0);
}

Rectangle aroundQuads(std::span<const Vertex> vertices) {
    auto [left, right] = std::ranges::minmax(vertices | std::views::transform(&Vertex::x));
    auto [top, bottom] = std::ranges::minmax(vertices | std::views::transform(&Vertex::y));
    return {left, top, right - left, bottom - top};
}

/// Where a run of commands of added light ends, and the rectangles that its quads touch.
struct Bound {
    std::size_t end;
    std::vector<Rectangle> areas;
};

std::vector<Bound> boundsOverLight(const DrawList& list, std::size_t end) {
    std::vector<Bound> bounds;
    for (std::size_t index = 0; index < end; ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.blendMode != BlendMode::Add)
            continue;
        if (bounds.empty() || bounds.back().end != index)
            bounds.push_back({});
        bounds.back().end = index + 1;
        // In whole pixels: what the light does not touch is at most k already, which the bound leaves as it is.
        if (const Rectangle touched = intersect(command.extent, command.area); !touched.isEmpty()) {
            const double left = std::floor(touched.x);
            const double top = std::floor(touched.y);
            bounds.back().areas.push_back(
                {left, top, std::ceil(touched.right()) - left, std::ceil(touched.bottom()) - top});
        }
    }
    return bounds;
}

/// A plain quad over `area` that keeps of what lies beneath at most `kept` in each channel, drawn after `end`.
void insertBound(DrawList& list, std::size_t end, std::span<const Rectangle> areas, std::uint32_t kept) {
    const std::size_t firstQuad = end > 0 ? list.commands[end - 1].firstQuad + list.commands[end - 1].quadCount : 0;
    const std::uint32_t color = OPAQUE << 24 | kept << 16 | kept << 8 | kept;
    std::vector<Vertex> corners;
    for (const Rectangle& area : areas) {
        const auto left = static_cast<float>(area.x);
        const auto top = static_cast<float>(area.y);
        const auto right = static_cast<float>(area.right());
        const auto bottom = static_cast<float>(area.bottom());
        corners.insert(corners.end(), {{left, top, 0, 0, color},
                                       {right, top, 0, 0, color},
                                       {left, bottom, 0, 0, color},
                                       {right, bottom, 0, 0, color}});
    }
    list.vertices.insert(list.vertices.begin() + static_cast<std::ptrdiff_t>(4 * firstQuad), corners.begin(),
                         corners.end());
    for (DrawCommand& later : std::span(list.commands).subspan(end))
        later.firstQuad += areas.size();
    const Rectangle around = aroundQuads(corners);
    list.commands.insert(list.commands.begin() + static_cast<std::ptrdiff_t>(end),
                         DrawCommand{.kind = DrawCommand::Kind::Quads,
                                     .blendMode = BlendMode::Darken,
                                     .area = around,
                                     .tinted = true,
                                     .firstQuad = firstQuad,
                                     .quadCount = areas.size(),
                                     .extent = around});
}

} // namespace

// A quad blended normally over what lies beneath gives c + d (1 - a), which a black veil that keeps k of it darkens to
// k c + k d (1 - a): the quad's colour darkened over what is darkened already. Premultiplied, c is at most a, so that
// the sum never saturates. Quads that replace or erase what lies beneath do the same. Added light gives the smaller of
// 1 and c + d, which the veil darkens to the smaller of k and k c + k d: the light's colour darkened, and then what it
// touches bounded by k, which a plain quad drawn after it does by keeping the darker of the two. The window starts
// black, which stays black.
bool foldVeil(DrawList& list, Size target) {
    struct Found {
        std::size_t command;
        std::size_t quad;
    };
    std::optional<Found> veil;
    for (std::size_t index = 0; index < list.commands.size() && foldsInto(list.commands[index]); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.page || command.blendMode != BlendMode::Normal)
            continue;
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad)
            if (isVeil(std::span(list.vertices).subspan(4 * quad, 4), target))
                veil = Found{index, quad};
    }
    if (!veil)
        return false;
    const std::vector<Bound> bounds = boundsOverLight(list, veil->command);
    double bounded = 0;
    for (const Bound& bound : bounds)
        for (const Rectangle& area : bound.areas)
            bounded += area.width * area.height;
    if (bounded > MOST_BOUNDED_SHARE * target.width * target.height)
        return false;

    const std::uint32_t kept = OPAQUE - (list.vertices[4 * veil->quad].color >> 24);
    for (Vertex& vertex : std::span(list.vertices).first(4 * veil->quad))
        vertex.color = darkened(vertex.color, kept);
    for (DrawCommand& command : std::span(list.commands).first(veil->command + 1))
        command.tinted = true;

    list.vertices.erase(list.vertices.begin() + static_cast<std::ptrdiff_t>(4 * veil->quad),
                        list.vertices.begin() + static_cast<std::ptrdiff_t>(4 * veil->quad + 4));
    for (DrawCommand& later : std::span(list.commands).subspan(veil->command + 1))
        --later.firstQuad;
    DrawCommand& command = list.commands[veil->command];
    if (--command.quadCount == 0) {
        list.commands.erase(list.commands.begin() + static_cast<std::ptrdiff_t>(veil->command));
    } else {
        command.extent = intersect(
            command.area, aroundQuads(std::span(list.vertices).subspan(4 * command.firstQuad, 4 * command.quadCount)));
        command.tinted =
            std::ranges::any_of(std::span(list.vertices).subspan(4 * command.firstQuad, 4 * command.quadCount),
                                [](const Vertex& vertex) { return vertex.color != 0xFFFFFFFF; });
    }
    // From the last, so that the places of those before stay as they are.
    for (const Bound& bound : bounds | std::views::reverse)
        if (!bound.areas.empty())
            insertBound(list, bound.end, bound.areas, kept);
    return true;
}

} // namespace velkaro
