/*
 * Reports the player's progress as platform achievements. A key leads to a definition in the
 * global model, the definition to the id for this platform, and the id to the service's record,
 * which tells whether anything is left to unlock. Stepped achievements are counted in the savegame
 * and sent to each child of their ladder; campaign achievements are worked out afresh from the
 * stored act progress at each check.
 */
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"

#include "framework/zngameengine/managers/ZNGEGameServicesManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* FINISH_ACT_ID = "finish_act_";
constexpr const char* FULL_SUFFIX = "_full";
constexpr const char* FINISH_CAMPAIGN_ID = "finish_campaign";

// Callers must test the result, since a key may have no definition.
template <class Kind> Ref<Kind> definitionOf(const std::string& key) {
    return valueOrDefault(globalModel().achievements, key).template as<Kind>();
}

const std::string& platformId(const auto& definition) {
    return gameServicesManager().gameCenterSupported() ? definition.ios : definition.android;
}

// Game Center takes a percentage, other services the bare number of steps: a count of 3 towards 10
// steps is sent as 30 or as 3. Where steps are counted, a record that is ahead lifts the count to
// one past itself, so 3 against a recorded 7 becomes 8, and the later children are measured with 8
// too. The counter in the savegame stays at 3.
void reportCount(const ZNGEAchievementIncremental& ladder, int count) {
    ZNGEGameServicesManager& services = gameServicesManager();
    const bool countsInPercent = services.gameCenterSupported();
    for (const ZNGEAchievementChild& child : ladder.children) {
        const auto record = services.getAchievement(platformId(child));
        if (!record || child.numSteps <= 0)
            continue;
        // The service is ahead of the savegame when the player has started anew.
        if (!countsInPercent && record->currentSteps > count)
            count = record->currentSteps + 1;
        // Tested after the count has been lifted, so that an unlocked child still passes its steps
        // on to the children that follow.
        if (record->isUnlocked())
            continue;
        if (count >= child.numSteps)
            services.unlockAchievement(record->id);
        services.setStepsAchievement(record->id, countsInPercent ? toInt(count * 100.0 / child.numSteps) : count);
    }
}

// A chapter must have been completed at least as often as it has rewards: with three rewards, two
// completions are not enough.
bool hasEveryReward(const ZNGEActTemplate& act, const ZNGEActProgressVO& progress) {
    return std::ranges::all_of(act.chapters, [&](const Ref<ZNGEChapterTemplate>& chapter) {
        return progress.getNumCompletedChapter(chapter->id) >= chapter->numRewards();
    });
}

} // namespace

void ZNGEAchievementsManager::unlockAchievement(const std::string& key) {
    const auto definition = definitionOf<ZNGEAchievementStandard>(key);
    if (!definition)
        return;
    const auto record = gameServicesManager().getAchievement(platformId(*definition));
    if (!record)
        log::debug("The achievement {} does not exist", key);
    else if (!record->isUnlocked())
        gameServicesManager().unlockAchievement(record->id);
}

void ZNGEAchievementsManager::increaseAchievementWithPrefix(const std::string& prefix) {
    ZNGEAchievementsVO& counters = currentClientData().achievements;
    const int count = counters.getValuForKey(prefix) + 1;
    counters.setValueForKey(prefix, count);
    if (const auto ladder = definitionOf<ZNGEAchievementIncremental>(prefix)) {
        reportCount(*ladder, count);
        // Comes last because a save may replace the savegame that `counters` refers to.
        savegameModel().updateSavegame({}, {}, false);
    }
}

void ZNGEAchievementsManager::checkCampaignAchievements(const std::string& campaignId) {
    const auto campaign = templatesModel().getCampaignById(campaignId);
    if (!campaign)
        return;
    bool isFull = true;
    for (const Ref<ZNGEActTemplate>& act : campaign->acts) {
        const auto progress = currentSavegame().getActProgressbyId(CAMPAIGN_ID, act->id);
        const std::string key = FINISH_ACT_ID + std::to_string(act->order);
        // The act is finished when its progress holds as many chapters as its template. The first
        // unfinished act ends the check, so neither later acts nor the campaign are claimed.
        if (!progress || !claim(key, progress->chapters.size() == progress->act->chapters.size()))
            return;
        // claim() stands before isFull on purpose: the other way round, one act without all its
        // rewards would keep the later acts from being claimed.
        isFull = claim(key + FULL_SUFFIX, hasEveryReward(*progress->act, *progress)) && isFull;
    }
    claim(FINISH_CAMPAIGN_ID, isFull);
}

bool ZNGEAchievementsManager::claim(const std::string& key, bool isEarned) {
    const auto definition = definitionOf<ZNGEAchievementStandard>(key);
    // What the platform already holds counts even if the savegame no longer shows it.
    if (definition && gameServicesManager().isAchievementUnlocked(platformId(*definition)))
        return true;
    if (isEarned)
        unlockAchievement(key);
    return isEarned;
}

ZNGEAchievementsManager& achievementsManager() {
    return registered<ZNGEAchievementsManager>(ZNGEModelContainerKeys::ACHIEVEMENTS_MANAGER);
}

} // namespace velkaro
