#include "platform/render/Veil.h"

#include "platform/render/DrawList.h"
#include "platform/render/Matrix.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>

namespace velkaro {

namespace {

constexpr std::uint32_t OPAQUE = 0xFF;

/// Light added to what lies beneath saturates, which a veil over it would have darkened.
bool blendsInProportion(const DrawCommand& command) {
    return command.kind == DrawCommand::Kind::Quads && command.colorMatrix < 0 &&
           command.blendMode != BlendMode::Inherit && command.blendMode != BlendMode::Add;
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

} // namespace

// A quad blended normally over what lies beneath gives c + d (1 - a), which a black veil that keeps k of it darkens to
// k c + k d (1 - a): the quad's colour darkened over what is darkened already. Premultiplied, c is at most a, so that
// the sum never saturates. Quads that replace or erase what lies beneath do the same. The window starts black, which
// stays black.
bool foldVeil(DrawList& list, Size target) {
    struct Found {
        std::size_t command;
        std::size_t quad;
    };
    std::optional<Found> veil;
    for (std::size_t index = 0; index < list.commands.size() && blendsInProportion(list.commands[index]); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.page || command.blendMode != BlendMode::Normal)
            continue;
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad)
            if (isVeil(std::span(list.vertices).subspan(4 * quad, 4), target))
                veil = Found{index, quad};
    }
    if (!veil)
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
    return true;
}

} // namespace velkaro
