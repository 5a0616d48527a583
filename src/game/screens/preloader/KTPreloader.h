#pragma once

#include "game/screens/loading/KTLoadingView.h"

namespace velkaro {

class Image;
class TweenTimeline;

/// The logo, whose four layers fly together. It is invisible until then.
class KTPreloaderIcon final : public Sprite {
public:
    /// Starts again if it is running; only the new callback is called.
    void playStartAnimation(Callback<> callback = {});
    void startPosition();

private:
    void construct() override;

    Ref<Image> _crest;
    Ref<Image> _name;
    Ref<Image> _band;
    Ref<Image> _stars;
    Ref<TweenTimeline> _intro;
};

/// The first thing that the player sees: the logo, a bar, a message, and a small line for the progress of a download.
class KTPreloader final : public KTLoadingView {
public:
    void showEnterAnimation(Callback<> callback) { _icon->playStartAnimation(std::move(callback)); }
    const std::string& progressMessage() const { return _progressMessage; }
    void setProgressMessage(const std::string& message);

private:
    void onActivate() override;
    Ref<DisplayObject> createIcon() override { return _icon = make<KTPreloaderIcon>(); }
    Ref<DisplayObject> createProgressBarBackground() override;
    Ref<DisplayObject> createProgressBarInnerBar() override;
    void createAdditionalContent() override;
    Point iconOffset() const override;
    Point messageOffset() const override;
    Point progressBarOffset() const override;
    double progressBarWidth() const override;
    double progressBarHeight() const override;

    Ref<KTPreloaderIcon> _icon;
    Ref<TextField> _progressLine;
    std::string _progressMessage;
};

} // namespace velkaro
