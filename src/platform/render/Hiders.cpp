#include "platform/render/Hiders.h"

#include "platform/render/DamageAreas.h"
#include "platform/render/Matrix.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <span>

namespace velkaro {

namespace {

/// A hider smaller than this spares less than the passes beside it cost.
constexpr double LEAST_HIDDEN = 64.0 * 64.0;
/// Each rectangle drawn beside a hider costs the driver a pass over the commands before it, about as much as shading
/// as many pixels.
constexpr double PASS_COST = 4096;

} // namespace

void Hiders::find(const DrawList& list) {
    _found.clear();
    _layers.clear();
    int depth = 0;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.kind != DrawCommand::Kind::Quads) {
            if (depth == 0 && command.depthChange() > 0)
                _layers.emplace_back(index, command.area);
            depth = std::max(0, depth + command.depthChange());
            continue;
        }
        if (depth > 0 || (command.blendMode != BlendMode::Normal && command.blendMode != BlendMode::None))
            continue;
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad) {
            const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
            const bool isUpright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                                   corners[0].x == corners[2].x && corners[1].x == corners[3].x;
            if (!isUpright)
                continue;
            const bool hidesAll = command.blendMode == BlendMode::None || isOpaqueQuad(command.page.get(), corners);
            const Rectangle hidden = inward(intersect(
                hidesAll ? uprightExtent(corners) : opaqueInsideQuad(command.page.get(), corners), command.area));
            if (!hidden.isEmpty() && areaOf(hidden) >= LEAST_HIDDEN)
                _found.push_back({index, quad, hidden});
        }
    }
}

// What a hider spares is what the quads of the commands before it shade where it lies; what it costs, a pass for each
// rectangle beside it.
std::optional<Hiders::Hider> Hiders::within(const DrawList& list, const Rectangle& area,
                                            const std::function<bool(std::size_t quad)>& isDrawn) const {
    std::optional<Hider> best;
    double mostSpared = 0;
    std::vector<Rectangle> beside;
    std::vector<Rectangle> parts;
    for (const Hider& hider : _found) {
        const Rectangle hidden = intersect(hider.area, area);
        if (hidden.isEmpty() || !isDrawn(hider.quad))
            continue;
        if (std::ranges::any_of(_layers, [&](const auto& layer) {
                return layer.first < hider.command && !intersect(layer.second, area).isEmpty();
            }))
            break;
        beside.assign(1, area);
        cutOutHidden(beside, {hidden}, parts);
        const double spared = shadedArea(list, 0, list.commands[hider.command].firstQuad, hidden) -
                              PASS_COST * static_cast<double>(beside.size());
        if (spared > mostSpared) {
            mostSpared = spared;
            best = Hider{hider.command, hider.quad, hidden};
        }
    }
    return best;
}

} // namespace velkaro
