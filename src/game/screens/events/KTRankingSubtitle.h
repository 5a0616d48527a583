#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;

/// The marker under the rows that the player has yet to pass for the next reward. Its content is made when it first
/// comes on the stage.
class KTRankingSubtitle final : public Sprite {
public:
    explicit KTRankingSubtitle(Ref<AssetManager> assetManager) : _assetManager(std::move(assetManager)) {}

protected:
    void onEnterStage() override;

private:
    Ref<AssetManager> _assetManager;
    bool _isMade = false;
};

} // namespace velkaro
