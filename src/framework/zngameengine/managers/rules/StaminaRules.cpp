/*
 * Works out how much health and how many drinks have been earned since the stored timestamps, and
 * hands them out when an update is called. No timer runs here: the getters compute the gain from
 * the clock, and the two update methods turn it into a change, move the timestamp and save. Health
 * is changed on the device, whereas drinks are refilled and consumed through the backend first.
 * Restoring a hero with a drink leaves a note before the request goes out, so that
 * settleUnfinishedCalls can complete an interrupted call later.
 */
#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "platform/core/Date.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* DRINK = ZNGEGlobalData::ENERGY_DRINK_KEY;

/// 0 for a moment in the future, which the updates then bring back to now (`bringMomentsBackTo`).
double millisecondsSince(double moment) {
    return std::max(0.0, timingService().getTime() - moment);
}

// Counts the health already earned but not yet handed out as `regained`. With maxHP 100, currentHP
// 40, regained 10 and 0.5 points a second, 50 points are missing and 100 seconds remain. A hero at
// or above the maximum gives 0, not a negative time.
double secondsToRecover(const ZNGEHeroVO& hero, double regained) {
    return std::max(0.0, (hero.maxHP() - (hero.currentHP() + regained)) / globalModel().healthIncreasePerSecond);
}

std::optional<ZNGERefillItemInfo> refillRule(std::string_view itemKey) {
    const auto configuration = templatesModel().getConfigurationTemplate();
    return configuration ? configuration->getRefillItemInfo(itemKey) : std::nullopt;
}

} // namespace

double ZNGEGameManager::getHeroesHealthIncreasePrecise() const {
    if (!savegameModel().currentSaveGame)
        return 0;
    // The clock counts milliseconds and the rate is per second: 30 seconds at 0.2 points a second
    // give 6 points.
    const double seconds = millisecondsSince(currentClientData().lastHealthUpdateTimestamp) / date::SECOND;
    return globalModel().healthIncreasePerSecond * seconds;
}

// Half a point already rounds up to a whole one: 0.4 gives 0, 0.5 gives 1.
int ZNGEGameManager::getHeroesHealthIncrease() const {
    return toInt(roundHalfUp(getHeroesHealthIncreasePrecise()));
}

double ZNGEGameManager::getHeroTimeToRecover(std::string_view heroID) const {
    const auto hero = getHeroById(heroID);
    // The hero being played gets no recovery time while the game lasts, and an unknown ID gives
    // the same 0.
    if (!hero || (isSelectedHero(heroID) && isPlayingAGame()))
        return 0;
    return secondsToRecover(*hero, getHeroesHealthIncreasePrecise());
}

double ZNGEGameManager::getAllHeroesTimeToRecover() const {
    double longest = 0;
    // Heroes recover side by side, so the slowest one decides and the times are not added up.
    // During a game the selected hero is left out, as in getHeroTimeToRecover.
    for (const auto& hero : isPlayingAGame() ? currentClientData().getUnselectedHeroes() : currentClientData().heroes)
        longest = std::max(longest, secondsToRecover(*hero, getHeroesHealthIncrease()));
    return longest;
}

void ZNGEGameManager::updateAllHeroesHealth(Callback<> onSuccess, ErrorCallback onError) {
    if (!savegameModel().currentSaveGame)
        return onSuccess();
    updateHeroesHealth(currentClientData().heroesId(), onSuccess, onError);
}

void ZNGEGameManager::updateHeroesHealth(const IdList& heroesIds, Callback<> onSuccess, ErrorCallback onError) {
    const double now = timingService().getTime();
    // Timestamps ahead of the clock are brought back to now. That correction has to be saved even
    // when there is no health to give, hence the flag.
    const bool wasAhead = savegameModel().currentSaveGame && currentClientData().bringMomentsBackTo(now);
    // This is 0 without a savegame, so the early return below also keeps currentSavegame from
    // being used then.
    const int gain = getHeroesHealthIncrease();
    // The timestamp stays until there is a point to give, so that the fraction goes on growing.
    if (gain <= 0)
        return wasAhead ? save(onSuccess, onError, false) : onSuccess();
    increaseHeroesHealth(currentSavegame(), heroesIds, gain);
    currentClientData().lastHealthUpdateTimestamp = now;
    save(onSuccess, onError, false);
}

// Changes the heroes in memory only; updateHeroesHealth moves the timestamp and saves afterwards.
void ZNGEGameManager::increaseHeroesHealth(ZNGESaveGameVO& model, const IdList& heroesIds, int healthIncrease) {
    for (const auto& hero : model.clientData->getHeroes(heroesIds))
        hero->setCurrentHP(hero->currentHP() + std::min(healthIncrease, hero->maxHP()));
}

void ZNGEGameManager::recoverHeroHealth(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError) {
    const auto hero = getHeroById(heroID);
    // The drink is checked before the health, so a healthy hero with no drinks in stock reports
    // missing resources. An unknown hero falls through to the second check.
    if (hero && currentSavegame().getItemAmount(DRINK) <= 0)
        return onError(NOT_ENOUGH_RESOURCES_ERROR);
    if (!hero || hero->currentHP() >= hero->maxHP())
        return onError(NOT_POSSIBLE_OPERATION_ERROR);

    // The note is opened before the request because the answer may get lost. Its `hero` and
    // `restored` fields are what completeCall reads to reset the health later.
    const std::string requestId = openCall(fmt::format("consumeItem {} {}", DRINK, heroID), UnfinishedCalls::GAME,
                                           "consumeItem", {{"hero", heroID}, {"restored", true}});
    const auto onConsumed = [=, self = Ref(this)] { self->onDrinkConsumed(heroID, requestId, onSuccess, onError); };
    nubrix().game().consumeItem({currentSavegame().id, DRINK, 1, requestId, heroID}, onConsumed,
                                heroCallFailure(requestId, onError));
}

void ZNGEGameManager::onDrinkConsumed(const std::string& heroID, const std::string& requestId, Callback<> onSuccess,
                                      ErrorCallback onError) {
    const auto hero = getHeroById(heroID);
    // The note stays open here, since saveCompleted, which closes it, is not reached.
    if (!hero)
        return onError(SERVICE_ERROR);
    // The health is reset before saveCompleted, which saves the change and then closes the note.
    // In the opposite order, an interruption between the two could lose the paid recovery.
    hero->resetHP();
    const auto onSaved = [hero, onSuccess] {
        statsManager().useItem(DRINK, 1, ZNGEStatsManager::REASON_RECOVER_ENERY, hero);
        onSuccess();
    };
    saveCompleted(requestId, onSaved, onError);
}

double ZNGEGameManager::getDrinksIncreaseTime() const {
    const auto rule = refillRule(DRINK);
    // Without a refill rule the result is the smallest positive double, so it stays above 0.
    return rule ? rule->refillTime : std::numeric_limits<double>::denorm_min();
}

// The key is ignored: whatever the item, the answer is the timestamp of the drinks.
double ZNGEGameManager::getLastUpdateTimeByItemKey(std::string_view) const {
    return currentClientData().lastDrinksUpdateTimestamp;
}

int ZNGEGameManager::getDrinksIncrease(std::string_view itemKey) const {
    const auto rule = refillRule(itemKey);
    if (!rule || !savegameModel().currentSaveGame)
        return 0;
    const double missing = static_cast<double>(rule->maxRefillAmount) - currentSavegame().getItemAmount(itemKey);
    const double last = getLastUpdateTimeByItemKey(itemKey);
    // A full stock earns nothing, and a timestamp of 0 counts as no starting point.
    if (missing <= 0 || last == 0)
        return 0;
    // Rounds down to whole items. With refillValue 1, refillTime 600000 and 1500000 milliseconds
    // gone by, 2.5 becomes 2; if just 1 is missing, the next line cuts it to 1.
    const double earned = std::floor(rule->refillValue * millisecondsSince(last) / rule->refillTime);
    return toInt(std::min(earned, missing));
}

void ZNGEGameManager::updateDrinksAmount(Callback<> onSuccess, ErrorCallback onError) {
    const bool wasAhead =
        savegameModel().currentSaveGame && currentClientData().bringMomentsBackTo(timingService().getTime());
    const int due = getDrinksIncrease();
    if (due <= 0)
        return wasAhead ? save(onSuccess, onError, false) : onSuccess();
    // The timestamp moves only once the backend has accepted the refill. After a failure it stays,
    // and the next update claims the same time again.
    const auto onRefilled = [=, self = Ref(this)] {
        currentClientData().lastDrinksUpdateTimestamp = timingService().getTime();
        self->save(onSuccess, onError, false);
    };
    // `due` is above 0 here, so its conversion to unsigned keeps the value.
    refillItem(DRINK, due, onRefilled, onError);
}

void ZNGEGameManager::refillItem(const std::string& itemID, unsigned amount, Callback<> onSuccess,
                                 ErrorCallback onError) {
    if (runtime().device().isDebugger)
        log::debug("REFILL ITEM {} NUM: {}", itemID, amount);
    nubrix().game().refillItem({currentSavegame().id, itemID, static_cast<double>(amount)}, onSuccess,
                               serviceError(onError));
}

} // namespace velkaro
