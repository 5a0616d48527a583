/*
 * Ends a match, by force or by the normal course, and carries its result to the game manager, the
 * statistics and the result screen. The view's closing animation comes first, and its end starts
 * the saving, which can be retried after an error. Only a successful save leads on to the
 * statistics, then the achievements, then the results.
 */
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEGameResult.h"
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTGameEvent.h"
#include "game/globals/KTScreenTags.h"
#include "game/match/KTGameModel.h"
#include "game/models/stats/KTStatsManager.h"
#include "game/models/vo/KTGameVO.h"
#include "game/screens/match/KTGameController.h"
#include "game/screens/match/KTGameView.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <fmt/core.h>

namespace velkaro {

namespace {

/// The chapter of the first act from which daily rewards are granted.
constexpr int DAILY_REWARD_CHAPTER = 6;
constexpr int MAX_REWARDED_GOAL_DIFFERENCE = 3;

// True while the act has no current chapter or one before the limit: order 5 gives no reward,
// order 6 does. Both ways to resolve a match pass it on to the game manager.
bool noDailyReward() {
    const auto chapter = currentSavegame().getActualChapterByActId(KTConstants::TUTORIAL_ACT_ID);
    return !chapter || chapter->order < DAILY_REWARD_CHAPTER;
}

/// "h7_20_5_74": the template, the level of each power, the hero's level and the percentage of stamina.
std::string descriptorOf(const ZNGEHeroVO& hero) {
    // The power levels are joined without a separator, so levels 2 and 0 read "20".
    std::string levels;
    for (const Ref<ZNGEPowerVO>& power : hero.powers())
        levels += std::to_string(power->level());
    // Multiplying by 100.0 first keeps the division out of integers: 37 of 50 gives 74, where an
    // integer division of the two would give 0.
    return fmt::format("{}_{}_{}_{}", hero.templateID(), levels, hero.currentLevel(),
                       toInt(hero.currentHP() * 100.0 / hero.maxHP()));
}

std::vector<std::string> descriptorsOf(const HeroList& heroes) {
    std::vector<std::string> descriptors;
    for (const Ref<ZNGEHeroVO>& hero : heroes)
        descriptors.push_back(descriptorOf(*hero));
    // Sorted with letter case ignored, so the list does not depend on field positions. The lowered
    // text is used only to compare; the descriptors keep their case.
    std::ranges::sort(descriptors, {}, text::lowerCased);
    return descriptors;
}

// Abandonment is tested first and so hides the score. A result of 0 falls to the last branch and
// is reported as a loss.
const char* resultTextOf(const KTGameVO& match) {
    return match.abandoned      ? ZNGEStatsManager::RESULT_ABANDONED
           : match.result() > 0 ? ZNGEGameResult::WIN
                                : ZNGEGameResult::LOSE;
}

void reportAchievements(int goalDifference) {
    using Achievements = ZNGEAchievementsManager;
    achievementsManager().increaseAchievementWithPrefix(Achievements::WIN_MATCH_PREFIX);
    // The difference becomes part of the identifier, so 2 unlocks the one ending in "2". Zero, a
    // negative difference or one above 3 unlocks nothing here.
    if (goalDifference >= 1 && goalDifference <= MAX_REWARDED_GOAL_DIFFERENCE)
        achievementsManager().unlockAchievement(Achievements::DIFF_GOAL_ID + std::to_string(goalDifference));
    if (globalModel().gameMode == ZNGEGameMode::CAMPAIGN)
        achievementsManager().checkCampaignAchievements(KTConstants::MAIN_CAMPAIGN_ID);
    else
        achievementsManager().unlockAchievement(Achievements::GO_EVENT_ID);
}

} // namespace

// The model takes the forced outcome first, because the steps that onGameFinished starts read the
// result from the record.
void KTGameController::forceEnd(bool win, bool abandoned) {
    model().forceEndGame(win, abandoned);
    onGameFinished();
}

void KTGameController::onGameFinished() {
    // An ending can be asked for more than once, for instance by a forced end after a normal one.
    // Without this check the listener below would be added again and the match resolved twice.
    if (hasEnded())
        return;
    ZNGEGameController::onGameFinished();
    // Added before the view is told to finish, so the event is not missed even if the animation
    // ends at once.
    view().addEventListener(KTGameEvent::END_GAME_ANIM_FINISHED, this, &KTGameController::resolve);
    view().onGameFinished();
}

KTMatchResultVO KTGameController::matchResult() const {
    return {record().userGoals, record().rivalGoals, record().abandoned};
}

void KTGameController::resolve() {
    const bool isEvent = globalModel().gameMode == ZNGEGameMode::EVENT_PVP;
    callCriticalOperation(
        guard(isEvent ? &KTGameController::resolvePVPEventMatch : &KTGameController::resolveMatch),
        [goalDifference = record().result(), show = Callback<>(guard(&KTGameController::showResults))] {
            reportAchievements(goalDifference);
            show();
        });
}

// Runs the operation under a loading popup, and on failure offers a retry that calls this method
// again with the same arguments. The number of retries has no limit, and the callback waits until
// one attempt succeeds.
void KTGameController::callCriticalOperation(const Operation& method, Callback<> callback) {
    view().showLoadingPopup();
    method(callback, guard([=, this] {
               // The answer may come after the view has gone, and then there is nothing to show
               // the popup on.
               if (hasView())
                   view().showRetryPopup(guard([=, this] { callCriticalOperation(method, callback); }));
           }));
}

void KTGameController::resolveMatch(Callback<> onSuccess, ErrorCallback onError) {
    const ZNGEGlobalModel& global = globalModel();
    // The callback holds its own reference to the record, so the record outlives the wait for the
    // answer. The number of completions is read here, before the game manager is asked to resolve
    // this match.
    const Callback<> report = [match = Ref(&record()), numCompleted = timesChapterCompleted(), onSuccess] {
        ktStatsManager().endMatchV2(descriptorsOf(match->userHeroes), resultTextOf(*match), numCompleted,
                                    match->secondsPlayed());
        onSuccess();
    };
    gameManager().resolveGameCampaign(record().userHeroes, global.selectedCampaignID().value_or(""),
                                      global.selectedActID().value_or(""), global.selectedChapterID().value_or(""),
                                      matchResult().win(), report, onError, noDailyReward());
}

void KTGameController::resolvePVPEventMatch(Callback<> onSuccess, ErrorCallback onError) {
    const std::string eventId = globalModel().selectedEventID().value_or("");
    // Unlike the campaign's report, this one sends the match's maximum number of turns and not the
    // seconds played. The statistics are sent before the caller's onSuccess goes on.
    const Callback<> report = [match = Ref(&record()), eventId, onSuccess] {
        statsManager().endMatchPVPEvent(descriptorsOf(match->userHeroes), resultTextOf(*match), ZNGEGameMode::EVENT_PVP,
                                        eventId, match->maxTurns());
        onSuccess();
    };
    gameManager().resolveGameEventPVP(record().userHeroes, eventId, matchResult().win(), record().abandoned,
                                      record().userGoals, record().rivalGoals, report, onError, noDailyReward());
}

void KTGameController::showResults() {
    // The result travels as a value in the screen's parameters, so the next screen does not need
    // this controller's record.
    screenManager().showScreen(KTScreenTags::RESULT_MATCH, false, {{KTExtraParamKey::MATH_RESULT, matchResult()}});
}

} // namespace velkaro
