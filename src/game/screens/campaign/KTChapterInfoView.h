#pragma once

#include "game/screens/campaign/KTCampaignScreenModel.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class KTButton;
class LayoutGroup;
class RewardPictures;

/// A chapter's panel: its rivals, name, restrictions, rewards and play button, as the savegame stood when it was made.
/// It is `height` high, or as high as its rows where they need more: the rivals' stage and the room about the details
/// take what the rows leave.
class KTChapterInfoView final : public Sprite {
public:
    KTChapterInfoView(const KTActScreenModel& act, KTChapterScreenModel chapter, Ref<AssetManager> assetManager,
                      double height = 0)
        : _actTemplate(act.actTemplate), _chapter(std::move(chapter)), _assetManager(std::move(assetManager)),
          _height(height) {}

    /// Loads the pictures of the rivals and rewards, which then fade in.
    void loadExtraAssets();
    const Ref<KTButton>& playButton() const { return _playButton; }
    /// The rivals' pictures, on the stage.
    std::vector<Rectangle> rivals() const;

private:
    void construct() override;
    void onDispose() override;

    const ZNGEChapterTemplate& chapter() const { return *_chapter.chapterTemplate; }
    Ref<LayoutGroup> addRow(const Rectangle& place, double gap);
    void addRestrictions();
    void addPlayButton();
    void addVictories();
    void showRivals();
    void showRewards();

    Ref<ZNGEActTemplate> _actTemplate;
    KTChapterScreenModel _chapter;
    Ref<AssetManager> _assetManager;
    double _height;
    /// How far the title and the rows of the details lie below their places in a panel without room to spare.
    double _titleDrop = 0;
    double _detailsDrop = 0;
    Ref<RewardPictures> _pictures;
    Ref<LayoutGroup> _rivalsRow;
    Ref<LayoutGroup> _rewardsRow;
    Ref<KTButton> _playButton;
};

} // namespace velkaro
