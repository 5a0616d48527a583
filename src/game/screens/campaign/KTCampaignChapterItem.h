#pragma once

#include "game/screens/campaign/KTCampaignScreenModel.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class Image;

/// A chapter's ball, drawn around its centre. Unless it is locked, a tap sends `KTCampaignEvent::CHAPTER_SELECTED`.
class KTCampaignChapterItem final : public Sprite {
public:
    KTCampaignChapterItem(KTChapterScreenModel chapter, Ref<AssetManager> assetManager)
        : _chapter(std::move(chapter)), _assetManager(std::move(assetManager)) {}

    const KTChapterScreenModel& chapter() const { return _chapter; }
    void select();
    void unselected();
    void update();

private:
    void construct() override;
    const char* getBgImageTextureName() const;
    void addMark(const char* texture, Point center);
    void addStars();

    KTChapterScreenModel _chapter;
    Ref<AssetManager> _assetManager;
    Ref<Image> _ball;
    bool _isSelected = false;
};

/// The track between the balls, filled as far as the player has come. Its origin is the middle of its left end.
class KTActProgressBar final : public Sprite {
public:
    /// `sep` is the gap between two segments.
    KTActProgressBar(const AssetManager& assetManager, const KTActScreenModel& act, double sep = 75);
};

} // namespace velkaro
