#pragma once

#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"

namespace velkaro {

class KTBottomBar;
class KTButton;
class KTOpenPacketAnimation;
class TouchEvent;
class TweenTimeline;

struct KTOpenPacketEvent {
    /// The last hero has left.
    static constexpr const char* END = "END";
};

struct KTOpenPackScreenModel {
    /// In the packet's order, and never empty once the view is built.
    TemplateList<ZNGEHeroTemplate> heroes;
    /// The section of the packs shop that the pack belongs to, whose look its packet has; empty when none.
    std::string sectionId;
};

/// Reveals a packet's heroes one by one. A touch hurries the reveal on, but only the button leaves the last hero.
class KTOpenPacketView final : public ZNGEScreenView {
public:
    /// Set before the assets load.
    KTOpenPackScreenModel model;

    void startAnimations();

private:
    Paths getGeneralAssetsPaths() const override;
    std::string getApplicationAssetsRelativePath() const override { return "assets/"; }
    void initializeUIComponents(Callback<> onComplete) override;

    bool hasNextHero() const { return _heroIndex < countOf(model.heroes) - 1; }
    void revealHero(int index, double delay);
    void holdHero();
    void dismissHero();
    void onHeroGone();
    void onTouch(const TouchEvent& touch);
    void showButton();
    void hideButton();

    Ref<KTOpenPacketAnimation> _animation;
    Ref<KTBottomBar> _bar;
    Ref<KTButton> _nextButton;
    Ref<TweenTimeline> _slide;
    int _heroIndex = 0;
};

} // namespace velkaro
