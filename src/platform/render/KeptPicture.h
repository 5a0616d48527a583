#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderState.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace velkaro {

class FrameDamage;

/// A picture of the pieces of the window's list that stand still beneath what moves, which a frame copies where it
/// draws in place of drawing them. Decides when the picture is made, taken in again or given up: once the pieces have
/// stood still for a while and drawing them shades enough more than copying it, and for how long it waits again after
/// a picture that did not pay.
class KeptPicture {
public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    /// Whether the frame copies the picture, made when it pays where the frame draws (`changes`, or all of the window)
    /// and they have stayed as they are for a while; `draw` then draws the list into it, leaving out what it does not
    /// hold. What a pixel of each quad costs to shade, counted in pixels of the copy, its weight says, where the driver
    /// gives them; else each costs one.
    bool isUsed(const DrawList& list, Size window, const std::vector<Rectangle>* changes,
                std::span<const float> weights, FrameDamage& damage, RenderState& state,
                const std::function<void(const RenderTarget&)>& draw);
    const RenderTarget& picture() const { return _kept; }
    /// Whether the picture holds the quad of the window's list, or the layer that begins at its command.
    bool holdsQuad(std::size_t quad) const { return _keptQuads[quad] != 0; }
    bool holdsLayer(std::size_t command) const { return _keptLayers[command] != 0; }
    void release(FrameDamage& damage, RenderState& state);
    /// The context has gone, and the picture with it.
    void forget() { _kept = {}; }

private:
    static constexpr int FRAMES_TO_KEEP = 10;

    RenderTarget _kept;
    /// For each quad of the window's list, and each command that begins a layer, whether the picture shows it.
    std::vector<std::uint8_t> _keptQuads;
    std::vector<std::uint8_t> _keptLayers;
    /// How many frames a piece stands still before the picture is drawn, and since the last picture was given up.
    int _framesToKeep = FRAMES_TO_KEEP;
    int _framesSinceKept = 0;
    /// Since the picture was drawn, and how many it takes to save what drawing it cost.
    int _framesKept = 0;
    double _framesToPayBack = 0;
};

} // namespace velkaro
