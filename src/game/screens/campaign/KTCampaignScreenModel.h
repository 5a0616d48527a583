#pragma once

#include "framework/zngameengine/models/vo/ZNGEProgressVO.h"

namespace velkaro {

/// A chapter as the player stands in it.
struct KTChapterScreenModel {
    /// A record makes it played, whatever its victories.
    bool isPlayed() const { return static_cast<bool>(chapterProgress); }
    bool isUnlocked() const;
    int numComplete() const { return chapterProgress ? chapterProgress->numCompleted : 0; }
    int numRewardEarned() const { return chapterProgress ? chapterProgress->getRewardsEarned() : 0; }
    int numTotalRewards() const { return chapterTemplate->numRewards(); }
    bool isAllComplete() const { return numTotalRewards() > 0 && numRewardEarned() >= numTotalRewards(); }

    Ref<ZNGEChapterTemplate> chapterTemplate;
    Ref<ZNGEChapterDataProgressVO> chapterProgress;
    /// Its place in the act, from 0.
    int pos = 0;
    bool isCurrent = false;
};

struct KTActScreenModel {
    /// `progress` is empty for an act that has not been begun.
    KTActScreenModel(Ref<ZNGEActTemplate> act, Ref<ZNGEActProgressVO> progress);

    const std::string& id() const { return actTemplate->id; }
    const std::string& name() const { return actTemplate->name; }
    int numChapters() const { return countOf(chapters); }
    int numChaptersCompleted() const;
    bool isActComplete() const { return numChapters() == numChaptersCompleted(); }
    std::optional<KTChapterScreenModel> getChapterScreenModelByID(std::string_view chapterId) const;

    Ref<ZNGEActTemplate> actTemplate;
    Ref<ZNGEActProgressVO> actProgress;
    std::vector<KTChapterScreenModel> chapters;

private:
    void calculateCurrentChapter();
};

/// What one showing of the map shows: an act, and the ways out of it.
class KTCampaignScreenModel : public Object {
public:
    KTCampaignScreenModel(Ref<ZNGECampaignTemplate> shownCampaign, KTActScreenModel act);

    bool hasNext() const { return static_cast<bool>(nextAct); }
    bool hasPrevious() const { return static_cast<bool>(previousAct); }

    Ref<ZNGECampaignTemplate> campaign;
    KTActScreenModel currentAct;
    Ref<ZNGEActTemplate> previousAct;
    /// Empty until the act shown is complete.
    Ref<ZNGEActTemplate> nextAct;
    /// The one whose panel is open.
    std::optional<KTChapterScreenModel> chapterSelected;
};

} // namespace velkaro
