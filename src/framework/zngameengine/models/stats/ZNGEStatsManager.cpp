/*
 * Turns each call on the stats hub into one event and dispatches it at once. Most calls list their
 * arguments under fixed names and go through `report`, which wraps the list in a `ZNGEStatsEvent`.
 * The `register...` calls for installs, screens, errors, purchases and the like build a struct of
 * their own instead, and the four purchase stages share `reportPurchase`. Nothing is stored, added
 * up or checked here, so totals and filtering are up to the handlers. The field names are a
 * contract with those handlers: renaming one compiles, but readers of the old name then get the
 * default value.
 */
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"

namespace velkaro {

void ZNGEStatsManager::startApp(int times) {
    report(ZNGEStatsEvent::START_APP, {{"times", times}});
}

void ZNGEStatsManager::sendToBackground(const Value& currentScreen) {
    report(ZNGEStatsEvent::SEND_TO_BACKGROUND, {{"currentScreen", currentScreen}});
}

void ZNGEStatsManager::changeSettings(Text option, bool state) {
    report(ZNGEStatsEvent::SETTINGS, {{"option", option}, {"state", state}});
}

// When the caller gives no url the field is still sent, as empty text, so `text("url")` cannot
// tell that from a missing field.
void ZNGEStatsManager::alternativeAssetRequested(Text url) {
    report(ZNGEStatsEvent::ALTERNATIVE_ASSETS_REQUESTED, {{"url", url}});
}

void ZNGEStatsManager::startTutorial(Text tutorial, int step) {
    report(ZNGEStatsEvent::START_TUTORIAL, {{"tutorial", tutorial}, {"step", step}});
}

void ZNGEStatsManager::endTutorial(Text tutorial, int step, double elapsedTime) {
    report(ZNGEStatsEvent::END_TUTORIAL, {{"tutorial", tutorial}, {"step", step}, {"elapsedTime", elapsedTime}});
}

void ZNGEStatsManager::showStoryScene(Text dialogKey) {
    report(ZNGEStatsEvent::SHOW_STORY_SCENE, {{"dialogKey", dialogKey}});
}

void ZNGEStatsManager::endStory(Text dialogKey, bool skip, double time) {
    report(ZNGEStatsEvent::END_STORY, {{"dialogKey", dialogKey}, {"skip", skip}, {"time", time}});
}

// `numCompleted` is passed on as the caller gives it; nothing here counts matches or pairs a start
// with its end.
void ZNGEStatsManager::startMach(Text gameMode, Text campaignId, Text stageKey, Text subStageKey, int numCompleted) {
    report(ZNGEStatsEvent::START_MATCH, {{"gameMode", gameMode},
                                         {"campaignId", campaignId},
                                         {"stageKey", stageKey},
                                         {"subStageKey", subStageKey},
                                         {"numCompleted", numCompleted}});
}

void ZNGEStatsManager::startMachPVPEvent(Text gameMode, Text eventId) {
    report(ZNGEStatsEvent::START_MATCH_PVP_EVENT, {{"gameMode", gameMode}, {"eventId", eventId}});
}

// Repeats the fields that describe the match at its start, so a handler can report a finished
// match without remembering the start event. `result` can also be `RESULT_ABANDONED`, so anything
// other than a win is not necessarily a defeat.
void ZNGEStatsManager::endMatch(HeroSummaries heroes, Text result, Text gameMode, Text campaignId, Text stageKey,
                                Text subStageKey, int numCompleted, int numMovements) {
    report(ZNGEStatsEvent::END_MATCH, {{"heroes", heroes},
                                       {"result", result},
                                       {"gameMode", gameMode},
                                       {"campaignId", campaignId},
                                       {"stageKey", stageKey},
                                       {"subStageKey", subStageKey},
                                       {"numCompleted", numCompleted},
                                       {"numMovements", numMovements}});
}

// Has no campaign, stage or `numCompleted` fields; a handler shared with `endMatch` would read
// those as empty text and 0.
void ZNGEStatsManager::endMatchPVPEvent(HeroSummaries heroes, Text result, Text gameMode, Text eventId,
                                        int numMovements) {
    report(ZNGEStatsEvent::END_MATCH_PVP_EVENT, {{"heroes", heroes},
                                                 {"result", result},
                                                 {"gameMode", gameMode},
                                                 {"eventId", eventId},
                                                 {"numMovements", numMovements}});
}

// The power travels as an object, unlike in `upgradePowerCharacter`, which sends only its id and
// level.
void ZNGEStatsManager::registerPowerCharged(Text heroId, const Ref<ZNGEPowerVO>& power) {
    report(ZNGEStatsEvent::POWER_CHARGED, {{"heroId", heroId}, {"power", power}});
}

void ZNGEStatsManager::registerPowerLaunched(Text heroId, const Ref<ZNGEPowerVO>& power) {
    report(ZNGEStatsEvent::POWER_LAUNCHED, {{"heroId", heroId}, {"power", power}});
}

void ZNGEStatsManager::registerPointsEarnedInEvent(Text eventId, int points) {
    report(ZNGEStatsEvent::POINTS_EARNED_IN_EVENT, {{"eventId", eventId}, {"points", points}});
}

void ZNGEStatsManager::addCharacter(Text heroId, Text reason, const Value& itemInfo) {
    report(ZNGEStatsEvent::ADD_CHARACTER, {{"heroId", heroId}, {"reason", reason}, {"itemInfo", itemInfo}});
}

void ZNGEStatsManager::levelUpCharacter(Text heroId, int level) {
    report(ZNGEStatsEvent::LEVEL_UP_CHARACTER, {{"heroId", heroId}, {"level", level}});
}

void ZNGEStatsManager::upgradeCharacter(Text heroId, int upgrade) {
    report(ZNGEStatsEvent::UPGRADE_CHARACTER, {{"heroId", heroId}, {"upgrade", upgrade}});
}

void ZNGEStatsManager::upgradePowerCharacter(Text heroId, Text powerId, int powerLevel) {
    report(ZNGEStatsEvent::UPGRADE_POWER_CHARACTER,
           {{"heroId", heroId}, {"powerId", powerId}, {"powerLevel", powerLevel}});
}

void ZNGEStatsManager::sellHero(Text heroId) {
    report(ZNGEStatsEvent::SELL_HERO, {{"heroId", heroId}});
}

// Sends the same four fields as `receiveItem`, and `amount` keeps the sign the caller gave it.
// Only the event type tells spending from gaining: a handler keeping a balance must subtract 3 for
// a use of 3 and add 3 for a receipt of 3.
void ZNGEStatsManager::useItem(Text itemId, double amount, Text reason, const Value& itemInfo) {
    report(ZNGEStatsEvent::USE_ITEM,
           {{"itemId", itemId}, {"amount", amount}, {"reason", reason}, {"itemInfo", itemInfo}});
}

void ZNGEStatsManager::receiveItem(Text itemId, double amount, Text reason, const Value& itemInfo) {
    report(ZNGEStatsEvent::RECEIVE_ITEM,
           {{"itemId", itemId}, {"amount", amount}, {"reason", reason}, {"itemInfo", itemInfo}});
}

// `good` exists only when coins are used; the events for received coins lack it, so it reads there
// as empty text. Reason, good and `itemInfo` may all be left out by the caller, and are then sent
// with their default values.
void ZNGEStatsManager::useHardCoin(double coins, Text reason, Text good, const Value& itemInfo) {
    report(ZNGEStatsEvent::USE_HARD_COIN,
           {{"coins", coins}, {"reason", reason}, {"good", good}, {"itemInfo", itemInfo}});
}

void ZNGEStatsManager::useSoftCoin(double coins, Text reason, Text good, const Value& itemInfo) {
    report(ZNGEStatsEvent::USE_SOFT_COIN,
           {{"coins", coins}, {"reason", reason}, {"good", good}, {"itemInfo", itemInfo}});
}

void ZNGEStatsManager::receiveHardCoin(double coins, Text reason, const Value& itemInfo) {
    report(ZNGEStatsEvent::RECEIVE_HARD_COIN, {{"coins", coins}, {"reason", reason}, {"itemInfo", itemInfo}});
}

void ZNGEStatsManager::receiveSoftCoin(double coins, Text reason, const Value& itemInfo) {
    report(ZNGEStatsEvent::RECEIVE_SOFT_COIN, {{"coins", coins}, {"reason", reason}, {"itemInfo", itemInfo}});
}

void ZNGEStatsManager::dailyReward(int day, Text rewardId) {
    report(ZNGEStatsEvent::DAILY_REWARD, {{"day", day}, {"rewardId", rewardId}});
}

void ZNGEStatsManager::visitStore(Text store) {
    report(ZNGEStatsEvent::VISTIT_STORE, {{"store", store}});
}

// Goes round `report` because the data is the savegame itself and not a map of named fields, so
// handlers of this type cannot look anything up by field name.
void ZNGEStatsManager::butInApp(Savegame savegame) {
    dispatchEventWith(ZNGEStatsEvent::BUY_INAPP, false, savegame);
}

// The field is a constant and tells nothing; handlers should go by the event type to know that a
// pause began. `endPause` works the same way.
void ZNGEStatsManager::startPause() {
    report(ZNGEStatsEvent::START_PAUSE, {{"startPause", false}});
}

void ZNGEStatsManager::endPause() {
    report(ZNGEStatsEvent::END_PAUSE, {{"endPause", false}});
}

void ZNGEStatsManager::registerInstall(Savegame savegame) {
    dispatchEvent(ZNGEStatsInstallEvent(savegame));
}

void ZNGEStatsManager::registerUserAuthenticated(Savegame savegame) {
    dispatchEvent(ZNGEStatsUserAuthenticatedEvent(savegame));
}

// `section` and `extraParams` are taken by value and moved on into the event, so a caller that has
// finished with its map can move it in and avoid a copy.
void ZNGEStatsManager::registerScreenEvent(Text screenId, std::optional<std::string> section, ValueMap extraParams) {
    dispatchEvent(ZNGEStatsScreenEvent(screenId, std::move(section), std::move(extraParams)));
}

void ZNGEStatsManager::registerError(Text errorType, Text errorMessage) {
    dispatchEvent(ZNGEStatsErrorEvent(errorType, errorMessage));
}

void ZNGEStatsManager::registerStartGame(Savegame savegame) {
    dispatchEvent(ZNGEStatsStartGameEvent(savegame));
}

void ZNGEStatsManager::registerEvolveHero(const Ref<ZNGEHeroVO>& hero, bool fromEvolveCard) {
    dispatchEvent(ZNGEStatsEvolveHeroEvent(hero, fromEvolveCard));
}

// The list is moved along into the event. An empty list still sends an event, so callers that want
// silence when nothing expired must check first.
void ZNGEStatsManager::registerPendingHerosExpired(std::vector<Ref<ZNGEPendingHeroVO>> pendingHeros,
                                                   Savegame savegame) {
    dispatchEvent(ZNGEStatsPendingHeroesExpiredEvent(std::move(pendingHeros), savegame));
}

void ZNGEStatsManager::registerPurchasePacket(const Ref<ZNGEPackTemplate>& item, Savegame savegame) {
    dispatchEvent(ZNGEStatsPurchasePacketEvent(item, savegame));
}

void ZNGEStatsManager::registerPurchaseInit(InApp inappTemplate) {
    reportPurchase(inappTemplate, ZNGEStatsPurchaseEvent::INIT);
}

// The only stage that hands over a receipt and a signature; the other three leave both to the
// empty defaults of `reportPurchase`.
void ZNGEStatsManager::registerPurchaseComplete(InApp inappTemplate, Text receipt, Text signature) {
    reportPurchase(inappTemplate, ZNGEStatsPurchaseEvent::COMPLETE, receipt, signature);
}

void ZNGEStatsManager::registerPurchaseCanceled(InApp inappTemplate) {
    reportPurchase(inappTemplate, ZNGEStatsPurchaseEvent::CANCELED);
}

void ZNGEStatsManager::registerPurchaseError(InApp inappTemplate) {
    reportPurchase(inappTemplate, ZNGEStatsPurchaseEvent::ERROR);
}

// The default texts are temporaries that last only for the call, which is enough because the
// event's constructor takes its strings by value.
void ZNGEStatsManager::reportPurchase(InApp inapp, const char* status, Text receipt, Text signature) {
    dispatchEvent(ZNGEStatsPurchaseEvent(inapp, status, receipt, signature));
}

// Looks the hub up under its key on each call and keeps no copy of its own, so the hub must be
// registered before anything reports.
ZNGEStatsManager& statsManager() {
    return registered<ZNGEStatsManager>(ZNGEModelContainerKeys::STATS_MANAGER);
}

} // namespace velkaro
