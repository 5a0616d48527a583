/*
 * Files the elements of a reward into lists by type, and joins those lists again for callers that
 * want them all. The details of what the reward was given for can also be written out as text,
 * with empty keys and a zero count left out.
 */
#include "framework/zngameengine/models/vo/ZNGERewardsVO.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace velkaro {

Fields ZNGERewardItemInfoVO::fields() {
    return {{"actKey", actKey},       {"chapterKey", chapterKey}, {"desc", desc},
            {"stageKey", stageKey},   {"rankingKey", rankingKey}, {"numCompleted", numCompleted},
            {"rewardDay", rewardDay}, {"reward", reward}};
}

std::string ZNGERewardItemInfoVO::toString() const {
    std::vector<std::string> pieces;
    if (!stageKey.empty())
        pieces.push_back("stageKey;;" + stageKey);
    if (!actKey.empty())
        pieces.push_back("actKey;;" + actKey);
    if (!chapterKey.empty())
        pieces.push_back("chapterKey;;" + chapterKey);
    if (numCompleted != 0)
        pieces.push_back("numCompleted;;" + toText(numCompleted));
    return text::join(pieces, ":");
}

void ZNGERewardsVO::addReward(const ZNGERewardItemVO& reward) {
    const bool isPremium = reward.type == COINS && reward.key == ZNGEGlobalData::PREMIUM_COIN_KEY;
    // Premium coins arrive as "coins" with the premium key and are moved to their own list here.
    // An element that already calls itself "premium" is refused like an unknown type.
    const auto list = rewards.find(isPremium ? PREMIUN_COINS : reward.type);
    if (list == rewards.end() || reward.type == PREMIUN_COINS)
        return log::debug("The reward \"{}\" has an element of the unknown type \"{}\"", id, reward.type);
    list->second.push_back(reward);
}

ZNGERewardsVO::Items ZNGERewardsVO::rewardItems() const {
    Items all;
    for (const Items* list : {&coins(), &heroes(), &premiunCoins(), &packets(), &items()})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

} // namespace velkaro
