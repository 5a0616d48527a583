/*
 * Answers what a player has won by searching the progress records and comparing them with the
 * templates. A chapter or act without a record counts as not won. Reward counts are added up from
 * chapters to acts.
 */
#include "framework/zngameengine/models/vo/ZNGEProgressVO.h"

#include "platform/core/Date.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

int ZNGEChapterDataProgressVO::getRewardsEarned() const {
    int earned = 0;
    for (const ZNGERewardTemplate& step : chapter->rewards)
        earned += step.times <= numCompleted;
    return earned;
}

Ref<ZNGEChapterDataProgressVO> ZNGEActProgressVO::getChapterProgressByID(std::string_view chapterId) const {
    return firstWith(chapters, &ZNGEChapterDataProgressVO::id, chapterId);
}

int ZNGEActProgressVO::getNumCompletedChapter(std::string_view chapterId) const {
    const auto record = getChapterProgressByID(chapterId);
    return record ? record->numCompleted : 0;
}

int ZNGEActProgressVO::getRewardsEarned() const {
    int earned = 0;
    for (const auto& record : chapters)
        earned += record->getRewardsEarned();
    return earned;
}

Ref<ZNGEActProgressVO> ZNGECampaignDataProgressVO::getActProgressByID(std::string_view actId) const {
    return firstWith(acts, &ZNGEActProgressVO::id, actId);
}

bool ZNGECampaignDataProgressVO::getIsCompletedAct(std::string_view actID) const {
    const auto record = getActProgressByID(actID);
    // Goes through the template's chapters and not the records, because an unwon chapter has no
    // record and would go unnoticed.
    return record && std::ranges::all_of(record->act->getChapterIds(), [&](const std::string& chapterId) {
               return record->getNumCompletedChapter(chapterId) > 0;
           });
}

void ZNGEDailyRewardProgressVO::setLastDate(double moment) {
    // Rounds down, so 1999 milliseconds become 1000; an unset moment stays not a number.
    _lastDate = std::floor(moment / date::SECOND) * date::SECOND;
}

Ref<ZNGERewardsVO> ZNGEDailyRewardProgressVO::getRewardByDay(int day) const {
    return firstWith(
        history, [](const ZNGERewardsVO& reward) { return reward.info.rewardDay; }, day);
}

} // namespace velkaro
