#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class ZNEngine;

/// What bursts and flies over the board. Its coordinates are the stage's.
class BoardSplashes final : public Sprite {
public:
    explicit BoardSplashes(Ref<AssetManager> assets) : _assets(std::move(assets)) { setTouchable(false); }

    /// Small gems fly one after another.
    void flyEnergy(const std::string& gemType, int count, Point from, Point to);
    /// The name of the move that a match stands for and, a moment later, the multiplier that its size earns.
    void splashMatch(const std::string& gemType, int numGems, const std::string& moveText, Point centre,
                     double rotation);
    /// The value of each of the side's markers that counts for an attack of this gem type.
    void splashMarkers(ZNEngine& engine, int side, const std::string& gemType);

private:
    Ref<DisplayObject> splash(const std::string& gemType, const std::string& text, Point centre,
                              std::vector<double> textScales = {});

    Ref<AssetManager> _assets;
};

} // namespace velkaro
