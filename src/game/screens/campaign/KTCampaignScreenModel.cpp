/*
 * Joins an act's templates with the player's progress to tell which chapters are played, current
 * or unlocked, and which acts can be reached from it. The act model must be complete before the
 * campaign model is built, since the way forward depends on its chapters.
 */
#include "game/screens/campaign/KTCampaignScreenModel.h"

#include "game/globals/KTConstants.h"

#include <algorithm>

namespace velkaro {

bool KTChapterScreenModel::isUnlocked() const {
    return isCurrent || isPlayed() || KTConstants::campaignAllEnabled();
}

KTActScreenModel::KTActScreenModel(Ref<ZNGEActTemplate> act, Ref<ZNGEActProgressVO> progress)
    : actTemplate(std::move(act)), actProgress(std::move(progress)) {
    // numChapters() is read before the new entry is added, so positions run 0, 1, 2 in template
    // order.
    for (const Ref<ZNGEChapterTemplate>& chapter : actTemplate->chapters)
        chapters.push_back(
            {chapter, actProgress ? actProgress->getChapterProgressByID(chapter->id) : nullptr, numChapters()});
    calculateCurrentChapter();
}

void KTActScreenModel::calculateCurrentChapter() {
    // With two of five chapters played, index 2 becomes current. With all five played, the limit
    // keeps it at index 4, the last one.
    if (!chapters.empty())
        chapters[std::min(numChaptersCompleted(), numChapters() - 1)].isCurrent = true;
}

int KTActScreenModel::numChaptersCompleted() const {
    return static_cast<int>(std::ranges::count_if(chapters, &KTChapterScreenModel::isPlayed));
}

// Returns a copy, so later changes to it do not reach the act's own list.
std::optional<KTChapterScreenModel> KTActScreenModel::getChapterScreenModelByID(std::string_view chapterId) const {
    for (const KTChapterScreenModel& chapter : chapters)
        if (chapter.chapterTemplate->id == chapterId)
            return chapter;
    return std::nullopt;
}

KTCampaignScreenModel::KTCampaignScreenModel(Ref<ZNGECampaignTemplate> shownCampaign, KTActScreenModel act)
    : campaign(std::move(shownCampaign)), currentAct(std::move(act)) {
    const auto& acts = campaign->acts;
    const int index = static_cast<int>(std::ranges::find(acts, currentAct.actTemplate) - acts.begin());
    if (index > 0)
        previousAct = acts[index - 1];
    // The way back needs no progress, but the way forward opens only once each chapter of this act
    // has been played or all of the campaign is enabled.
    if (index + 1 < countOf(acts) && (currentAct.isActComplete() || KTConstants::campaignAllEnabled()))
        nextAct = acts[index + 1];
}

} // namespace velkaro
