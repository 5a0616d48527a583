#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class TweenTimeline;

/// The final whistle. It plays when it first reaches the stage, and leaves the stage black.
class KTEndOfMatchAnimation final : public Sprite {
public:
    explicit KTEndOfMatchAnimation(Ref<AssetManager> assetsManager, Callback<> endCallback = {})
        : _assetsManager(std::move(assetsManager)), _endCallback(std::move(endCallback)) {}

private:
    void onEnterStage() override;
    void onDispose() override;
    void playCurtain(Size stage);
    void playReferee(Size stage, double barY);
    void playBanner(Size stage, double barY);
    void playStar(Size stage);

    Ref<AssetManager> _assetsManager;
    Callback<> _endCallback;
    Ref<TweenTimeline> _timeline;
};

} // namespace velkaro
