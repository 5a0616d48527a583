#include "platform/render/Hiders.h"

#include "platform/render/DamageAreas.h"
#include "platform/render/Matrix.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <span>

namespace velkaro {

namespace {

/// A rectangle that a quad hides, smaller than this, spares less than the passes beside it cost.
constexpr double LEAST_HIDDEN = 64.0 * 64.0;
/// Each rectangle drawn beside a hider costs the driver a pass over the commands before it, about as much as shading
/// as many pixels.
constexpr double PASS_COST = 4096;

} // namespace

void Hiders::find(const DrawList& list) {
    _found.clear();
    _layers.clear();
    int depth = 0;
    // The scroll that the commands lie directly within, drawn in its place, with its area.
    std::optional<std::pair<std::size_t, Rectangle>> scroll;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.kind != DrawCommand::Kind::Quads) {
            if (depth == 0 && command.depthChange() > 0)
                _layers.emplace_back(index, command.area);
            else if (depth == 1 && scroll && command.depthChange() > 0)
                _layers.emplace_back(index, intersect(command.area, scroll->second));
            if (depth == 0 && command.kind == DrawCommand::Kind::BeginScroll)
                scroll.emplace(index, command.area);
            depth = std::max(0, depth + command.depthChange());
            if (depth == 0)
                scroll.reset();
            continue;
        }
        const bool isInScroll = depth == 1 && scroll;
        if ((depth > 0 && !isInScroll) ||
            (command.blendMode != BlendMode::Normal && command.blendMode != BlendMode::None))
            continue;
        const Rectangle shown = isInScroll ? intersect(command.area, scroll->second) : command.area;
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad) {
            const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
            if (!isUpright(corners))
                continue;
            const bool hidesAll = command.blendMode == BlendMode::None || isOpaqueQuad(command.page.get(), corners);
            // Within a moving scroll, the few opaque cells of a figure spare less than drawing the backdrop in the
            // many parts around them costs, frame after frame; a page's sheet hides all of it.
            if (isInScroll && !hidesAll)
                continue;
            Hider hider{
                .command = index, .quad = quad, .scroll = isInScroll ? std::optional{scroll->first} : std::nullopt};
            for (const Rectangle& inside :
                 hidesAll ? std::vector{uprightExtent(corners)} : opaqueInsidesOfQuad(command.page.get(), corners))
                if (const Rectangle hidden = inward(intersect(inside, shown)); areaOf(hidden) >= LEAST_HIDDEN)
                    hider.areas.push_back(hidden);
            if (!hider.areas.empty())
                _found.push_back(std::move(hider));
        }
    }
}

// What a hider spares is what the quads of the commands before it cost to shade where it lies; what it costs, a pass
// for each rectangle beside it.
std::optional<Hiders::Hider> Hiders::within(const DrawList& list, const Rectangle& area, std::span<const float> weights,
                                            const std::function<bool(std::size_t quad)>& isDrawn,
                                            const std::function<bool(std::size_t scroll)>& isDrawnInPlace) const {
    std::optional<Hider> best;
    double mostSpared = 0;
    std::vector<Rectangle> hidden;
    std::vector<Rectangle> beside;
    std::vector<Rectangle> parts;
    for (const Hider& hider : _found) {
        hidden.clear();
        for (const Rectangle& inside : hider.areas)
            if (const Rectangle there = intersect(inside, area); !there.isEmpty())
                hidden.push_back(there);
        if (hidden.empty() || !isDrawn(hider.quad) || (hider.scroll && !isDrawnInPlace(*hider.scroll)))
            continue;
        if (hasLayerBefore(hider.command, area, hider.scroll))
            break;
        beside.assign(1, area);
        double spared = 0;
        for (const Rectangle& there : hidden) {
            cutOutHidden(beside, {there}, parts);
            spared += shadedArea(list, 0, list.commands[hider.command].firstQuad, there, nullptr, weights);
        }
        if (spared -= PASS_COST * static_cast<double>(beside.size()); spared > mostSpared) {
            mostSpared = spared;
            best = Hider{hider.command, hider.quad, hider.scroll, hidden};
        }
    }
    return best;
}

bool Hiders::hasLayerBefore(std::size_t command, const Rectangle& area, std::optional<std::size_t> except) const {
    return std::ranges::any_of(_layers, [&](const auto& layer) {
        return layer.first < command && layer.first != except && meet(layer.second, area);
    });
}

} // namespace velkaro
