#pragma once

#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class ClipRest;
class TimelineClip;

/// The title over the stadium, waiting for a tap.
class KTSplashView final : public KTScreenView {
public:
    static constexpr const char* EXIT_EVENT = "exitEvent";

    void showEnterAnimation();

private:
    Paths getGeneralAssetsPaths() const override { return {"common", "splash/Splah.zip", "splash/"}; }
    std::vector<GAFDao> getGafsAssetsKey() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addStadium();
    void addTitle();
    void onDispose() override;

    /// Empty when its bundle is missing.
    Ref<TimelineClip> _title;
    /// Empty until the title plays.
    Ref<ClipRest> _rest;
};

} // namespace velkaro
