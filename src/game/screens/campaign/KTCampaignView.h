#pragma once

#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/campaign/KTCampaignScreenModel.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class Gesture;
class KTChapterInfoView;
class KTChapterMenuComponent;
class ParallaxAccelerator;

/// An act's backdrop and title, its strip of chapters, and the panel of the selected chapter over a shade.
class KTCampaignView final : public KTScreenView, public ICampaignTutorials {
public:
    static constexpr const char* ACT_PICTURE_NAME = "actPicture";

    KTCampaignView() { showDailyRewards = true; }

    /// Set before the assets are loaded.
    Ref<KTCampaignScreenModel> model;

    /// Slides the panel in, with all input locked, or replaces the open one at once.
    void showChapterInfoView(const KTChapterScreenModel& chapter, bool playSound = true, Callback<> onComplete = {});
    void closeChapterInfoView(Callback<> onComplete = {});
    void tutorialPlayGame() override;

private:
    /// The next rivals, while a chapter's panel is open, the chapter's ball and the player's coins.
    std::vector<Rectangle> tutorialTopic() const override;
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void onDispose() override;

    Ref<Image> makeActImage(const char* pattern) const;
    void addBackdrop();
    void addTitle();
    void updateHorizontalPositions();

    void startChapterInfoAnimation(const Ref<KTChapterInfoView>& panel, Callback<> onComplete);
    void changeChapterInfoView(const Ref<KTChapterInfoView>& panel);
    void onShowChapterInfoViewComplete();

    Ref<ParallaxAccelerator> _parallax;
    Ref<KTChapterMenuComponent> _strip;
    /// Hidden while a panel is open.
    Ref<Image> _actPicture;
    /// These are empty from the moment that the panel begins to close.
    Ref<KTChapterInfoView> _panel;
    Ref<DisplayObject> _shade;
    Ref<Gesture> _swipe;
};

} // namespace velkaro
