/*
 * Translates the stats hub's reports into calls on the shared game analytics extension.
 * construct() obtains the extension and only then subscribes, since the listeners use it straight
 * away. Coin and item reports pass through a flow method that derives an item type and id from the
 * report's reason, and addResourceEvent() sends them only if both are filled. Menu and matches go
 * through addProgressionEvent(), which needs a savegame and tracks the running progressions by
 * name, so a start and its end must use the same name.
 */
#include "framework/zngameengine/models/stats/ZNGEGameAnalitycsV2.h"

#include "framework/zngameengine/globals/ZNGEGameResult.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/stats/ZNGEGameAnalyticsManager.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/models/vo/ZNGEPowerVO.h"
#include "framework/zngameengine/models/vo/ZNGESaveGameVO.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

using Hub = ZNGEStatsManager;

constexpr const char* SOURCE = GameAnalyticsExtension::GAResourceFlowTypeSource;
constexpr const char* SINK = GameAnalyticsExtension::GAResourceFlowTypeSink;
constexpr const char* START = GameAnalyticsExtension::GAProgressionStatusStart;
constexpr const char* COMPLETE = GameAnalyticsExtension::GAProgressionStatusComplete;
constexpr const char* FAIL = GameAnalyticsExtension::GAProgressionStatusFail;

constexpr const char* CART_TYPE = "shop";
constexpr const char* ITEM_INFO = "itemInfo";

/// The item info may be a hero, a hero of the reserve or a hero's template.
std::string heroTemplateId(const ZNGEStatsEvent& report) {
    // The first type that fits decides. If none does, the id is empty and addResourceEvent() sends
    // nothing.
    if (const auto hero = report.object<ZNGEHeroVO>(ITEM_INFO))
        return hero->templateID();
    if (const auto pending = report.object<ZNGEPendingHeroVO>(ITEM_INFO))
        return pending->heroTemplateID();
    const auto heroTemplate = report.object<ZNGEHeroTemplate>(ITEM_INFO);
    return heroTemplate ? heroTemplate->id : "";
}

} // namespace

void ZNGEGameAnalitycsV2::construct() {
    // Has to precede the base construct(), which subscribes the listeners that use _analytics. The
    // lists come from virtual getters, so a subclass declares its own by overriding them.
    _analytics = ZNGEGameAnalyticsManager::instance().init(
        _secretKey, _gameKey, getCustomDimensions01(), getCustomDimensions02(), getCustomDimensions03(),
        getAvailableResourceCurrencies(), getAvailableResourceItemTypes());
    ZNGEBaseStatHandler::construct();
}

void ZNGEGameAnalitycsV2::initializeListeners() {
    ZNGEBaseStatHandler::initializeListeners();
    using Self = ZNGEGameAnalitycsV2;
    // Member pointers dispatch virtually, so a subclass's override of onStartGame(), for example,
    // is what receives the report.
    const auto on = [this](const char* type, auto listener) { statsManager().addEventListener(type, this, listener); };
    on(ZNGEStatsEvent::START_APP, &Self::onStartApp);
    on(ZNGEStatsScreenEvent::STATS_SCREEN_EVENT, &Self::onScreenEvent);
    on(ZNGEStatsEvent::START_MATCH, &Self::onStartGame);
    on(ZNGEStatsEvent::END_MATCH, &Self::onEndGame);
    on(ZNGEStatsEvent::START_MATCH_PVP_EVENT, &Self::onStartGamePVPEvent);
    on(ZNGEStatsEvent::END_MATCH_PVP_EVENT, &Self::onEndGamePVPEvent);
    on(ZNGEStatsEvent::START_TUTORIAL, &Self::onTutorialStep);
    on(ZNGEStatsEvent::END_TUTORIAL, &Self::onTutorialStep);
    on(ZNGEStatsEvent::SETTINGS, &Self::onSettings);
    on(ZNGEStatsEvent::USE_ITEM, &Self::onItem);
    on(ZNGEStatsEvent::RECEIVE_ITEM, &Self::onItem);
    on(ZNGEStatsEvent::USE_HARD_COIN, &Self::onCoins);
    on(ZNGEStatsEvent::RECEIVE_HARD_COIN, &Self::onCoins);
    on(ZNGEStatsEvent::USE_SOFT_COIN, &Self::onCoins);
    on(ZNGEStatsEvent::RECEIVE_SOFT_COIN, &Self::onCoins);
    on(ZNGEStatsEvent::ADD_CHARACTER, &Self::onAddCharacter);
    on(ZNGEStatsEvent::SELL_HERO, &Self::onSellHero);
    on(ZNGEStatsEvent::POWER_CHARGED, &Self::onPower);
    on(ZNGEStatsEvent::POWER_LAUNCHED, &Self::onPower);
    on(ZNGEStatsEvent::POINTS_EARNED_IN_EVENT, &Self::onPointsEarned);
    on(ZNGEStatsPurchaseEvent::STATS_PURCHASE_EVENT, &Self::onPurchaseEvent);
    on(ZNGEStatsErrorEvent::STATS_ERROR_EVENT, &Self::onError);
}

// Design and error events.

void ZNGEGameAnalitycsV2::onStartApp(Report report) {
    _analytics->addDesignEventWithEventId("Start_app", report.number("times"));
    // With a savegame present, the menu counts as running from here on, and a main menu screen
    // event that follows is dropped as a second start.
    addProgressionEvent(START, PROGRESSION_MENU_LEVEL);
}

void ZNGEGameAnalitycsV2::onTutorialStep(Report report) {
    const char* moment = report.type() == ZNGEStatsEvent::START_TUTORIAL ? "Start" : "End";
    _analytics->addDesignEventWithEventId(
        fmt::format("Tutorial:{}:{}{}", report.text("tutorial"), report.number("step"), moment),
        report.number("elapsedTime"));
}

void ZNGEGameAnalitycsV2::onSettings(Report report) {
    _analytics->addDesignEventWithEventId(
        fmt::format("Settings:{}:{}", capitalized(report.text("option")), report.flag("state")), 1);
}

void ZNGEGameAnalitycsV2::onError(const ZNGEStatsErrorEvent& event) {
    _analytics->addErrorEventWithSeverity(GameAnalyticsExtension::GAErrorSeverityError, event.errorMessage);
}

// Progression.

void ZNGEGameAnalitycsV2::onScreenEvent(const ZNGEStatsScreenEvent& event) {
    if (event.screenId == ZNGEScreensTags::MAIN_MENU)
        addProgressionEvent(START, PROGRESSION_MENU_LEVEL);
}

void ZNGEGameAnalitycsV2::onStartGame(Report report) {
    _lastStartedChapter = report.text("subStageKey");
    startMatchProgression(_lastStartedChapter);
}

void ZNGEGameAnalitycsV2::onEndGame(Report report) {
    // An end report without a string subStageKey is booked on the chapter started last, so that it
    // still closes the name inserted at the start.
    endMatchProgression(report.field("subStageKey").find<std::string>().value_or(_lastStartedChapter), report);
}

void ZNGEGameAnalitycsV2::onStartGamePVPEvent(Report report) {
    // The end report must carry the same eventId, because the full name is the key in the set of
    // running progressions: id "12" is started and ended as "Event_12".
    startMatchProgression(PROGRESSION_EVENT + report.text("eventId"));
}

void ZNGEGameAnalitycsV2::onEndGamePVPEvent(Report report) {
    endMatchProgression(PROGRESSION_EVENT + report.text("eventId"), report);
}

// Completing the menu removes "Menu" from the running set; without that, the next main menu screen
// could not start it again. One full round is Start Menu, Complete Menu, Start chapter, Complete
// or Fail chapter, Start Menu.
void ZNGEGameAnalitycsV2::startMatchProgression(const std::string& name) {
    addProgressionEvent(COMPLETE, PROGRESSION_MENU_LEVEL);
    addProgressionEvent(START, name);
}

void ZNGEGameAnalitycsV2::endMatchProgression(const std::string& name, Report report) {
    addProgressionEvent(report.text("result") == ZNGEGameResult::WIN ? COMPLETE : FAIL, name);
}

void ZNGEGameAnalitycsV2::addProgressionEvent(const std::string& status, const std::string& name, double score) {
    if (const auto savegame = findSavegame())
        addProgressionEventWithProgression(status, name, score, savegame->getCampaignProgression(),
                                           savegame->getEventsProgression());
}

void ZNGEGameAnalitycsV2::addProgressionEventWithProgression(const std::string& status, const std::string& name,
                                                             double score, int campaignProgress, int eventsProgress) {
    // Checked here too, as a subclass can call this method directly. It comes before the set is
    // touched, so a start dropped for want of a savegame does not block a later one.
    if (!findSavegame())
        return;
    // An end frees the name and is sent even if no start was recorded. A start is sent only if
    // insert() really added the name: Start, Start sends one event, while Start, Complete, Start
    // sends three.
    if (status != START)
        _startedProgressions.erase(name);
    else if (!_startedProgressions.insert(name).second)
        return log::debug("Cuidadin {} se esta llamando dos veces con el status Start", name);
    // Both counts are padded with zeros to five digits: 7 gives "Completed_00007" and 120 gives
    // "Completed_00120".
    _analytics->addProgressionEventWithProgressionStatus(status, name, fmt::format("Completed_{:05}", campaignProgress),
                                                         fmt::format("Events_{:05}", eventsProgress), score);
}

// Purchases.

void ZNGEGameAnalitycsV2::onPurchaseEvent(const ZNGEStatsPurchaseEvent& event) {
    // INIT sends nothing. Of the rest, COMPLETE ends in "ok", CANCELED in "cancel" and every other
    // status in "error", so a completed product "p1" gives "IAP:shop:p1:ok".
    if (event.status == ZNGEStatsPurchaseEvent::INIT)
        return;
    const bool isComplete = event.status == ZNGEStatsPurchaseEvent::COMPLETE;
    const char* end = isComplete ? "ok" : event.status == ZNGEStatsPurchaseEvent::CANCELED ? "cancel" : "error";
    _analytics->addDesignEventWithEventId(fmt::format("IAP:{}:{}:{}", CART_TYPE, event.inapp->id, end), 0);
    if (isComplete)
        addCompletedPurchase(event);
}

void ZNGEGameAnalitycsV2::addCompletedPurchase(const ZNGEStatsPurchaseEvent& event) {
    const ZNGEInAppTemplate& product = *event.inapp;
    const bool isBasic = product.coinType == ZNGEGlobalData::BASIC_COIN_KEY;
    // The product id follows the reason word. hasReason() looks for a part of the text, so this
    // longer reason still matches REASON_BUY_INAPP.
    const std::string reason = fmt::format("{}:{}", Hub::REASON_BUY_INAPP, product.id);
    if (isBasic)
        statsManager().receiveSoftCoin(product.amount, reason, event.inapp);
    else
        statsManager().receiveHardCoin(product.amount, reason, event.inapp);

    // The amount is sent in hundredths of the currency. Rounding matters because 19.99 * 100 lands
    // just below 1999 in floating point, and cutting off the fraction would give 1998.
    _analytics->addBusinessEvent({
        .platform = ZNGEPlatformUtils::isIOS() ? BusisnesEventData::IOS : BusisnesEventData::ANDROID,
        .currency = product.currencyCode,
        .amount = toInt(roundHalfUp(product.priceAprox * 100)),
        .itemType = isBasic ? CURRENCY_BASIC_COINS : CURRENCY_PREMIUM_COINS,
        .itemId = product.sku,
        .cartType = CART_TYPE,
        .receipt = event.receipt,
        .signature = event.signature,
    });
}

// Resources.

void ZNGEGameAnalitycsV2::onItem(Report report) {
    // An item without a currency is not reported as a resource. In this class only ids that
    // contain ENERGY_DRINK_KEY have one.
    const std::string currency = getCurrencyByData(report);
    if (currency.empty())
        return;
    if (report.type() == ZNGEStatsEvent::USE_ITEM)
        addResourceEventWithFlowSink(currency, 1, report);
    else
        addResourceEventWithFlowSource(currency, 1, report);
}

// The report type settles currency and direction separately: USE_HARD_COIN becomes a sink of
// "secondCurrency", RECEIVE_SOFT_COIN a source of "mainCurrency".
void ZNGEGameAnalitycsV2::onCoins(Report report) {
    const std::string& type = report.type();
    const bool isPremium = type == ZNGEStatsEvent::USE_HARD_COIN || type == ZNGEStatsEvent::RECEIVE_HARD_COIN;
    const char* currency = isPremium ? CURRENCY_PREMIUM_COINS : CURRENCY_BASIC_COINS;
    const int amount = toInt(report.number("coins"));
    if (type == ZNGEStatsEvent::USE_HARD_COIN || type == ZNGEStatsEvent::USE_SOFT_COIN)
        addResourceEventWithFlowSink(currency, amount, report);
    else
        addResourceEventWithFlowSource(currency, amount, report);
}

void ZNGEGameAnalitycsV2::onAddCharacter(Report report) {
    addResourceEventWithFlowSource(CURRENCY_CHARACTER, 1, report);
}

void ZNGEGameAnalitycsV2::onSellHero(Report report) {
    // The sale itself fixes the item type, so no reason is looked up; an empty heroId still stops
    // the event.
    addResourceEvent(SINK, CURRENCY_CHARACTER, 1, {ITEM_TYPE_SELL, report.text("heroId")});
}

void ZNGEGameAnalitycsV2::onPower(Report report) {
    // A power report has to carry its ZNGEPowerVO under "power". Charging counts as gaining one
    // power-up, launching as using one.
    const std::string powerId = report.object<ZNGEPowerVO>("power")->templateID();
    if (report.type() == ZNGEStatsEvent::POWER_CHARGED)
        addResourceEvent(SOURCE, CURRENCY_POWERUP, 1, {ITEM_TYPE_GAME, powerId});
    else
        addResourceEvent(SINK, CURRENCY_POWERUP, 1, {ITEM_TYPE_USE, powerId});
}

void ZNGEGameAnalitycsV2::onPointsEarned(Report report) {
    addResourceEvent(SOURCE, CURRENCY_POINTS, toInt(report.number("points")), {ITEM_TYPE_GAME, report.text("eventId")});
}

void ZNGEGameAnalitycsV2::addResourceEventWithFlowSink(const std::string& currency, int amount, Report report) {
    addResourceEvent(SINK, currency, amount, getItemDataForResourceEventWithFlowSink(report, currency));
}

void ZNGEGameAnalitycsV2::addResourceEventWithFlowSource(const std::string& currency, int amount, Report report) {
    addResourceEvent(SOURCE, currency, amount, getItemDataForResourceEventWithFlowSource(report, currency));
}

void ZNGEGameAnalitycsV2::addResourceEvent(const char* flowType, const std::string& currency, int amount,
                                           const ItemData& item) {
    // The lookups return blank fields for a reason they do not cover, and this check is what turns
    // that into no event.
    if (!item.itemType.empty() && !item.itemId.empty())
        _analytics->addResourceEventWithFlowType(flowType, currency, amount, item.itemType, item.itemId);
}

std::string ZNGEGameAnalitycsV2::getCurrencyByData(Report report) const {
    return text::contains(report.text("itemId"), ZNGEGlobalData::ENERGY_DRINK_KEY) ? CURRENCY_HEAL_CHARACTER : "";
}

// The tests are tried in order and match parts of the reason, so a reason that holds several of
// these words takes the first branch that fits.
auto ZNGEGameAnalitycsV2::getItemDataForResourceEventWithFlowSink(Report report, const std::string&) const -> ItemData {
    if (hasReason(report, Hub::REASON_BUY_PACK))
        return {ITEM_TYPE_PACK, itemInfoId(report)};
    if (hasReason(report, Hub::REASON_BUY_DRINKS))
        return {ITEM_TYPE_HEALTH, itemInfoId(report)};
    if (hasReason(report, Hub::REASON_LEVELUP_HERO) || hasReason(report, Hub::REASON_UPGRADE_HERO))
        return {ITEM_TYPE_UPGRADE, heroTemplateId(report)};
    // A reason that also names the rival refresh is left out here and falls through to the empty
    // result.
    if (hasReason(report, Hub::REASON_RECOVER_ENERY) && !hasReason(report, Hub::REASON_REFRESH_RIVAL_EVENT))
        return {ITEM_TYPE_USE, heroTemplateId(report)};
    return {};
}

auto ZNGEGameAnalitycsV2::getItemDataForResourceEventWithFlowSource(Report report, const std::string&) const
    -> ItemData {
    if (hasReason(report, Hub::REASON_DAILY_REWARD))
        return {ITEM_TYPE_REWARD, "Daily"};
    if (const auto reward = report.object<ZNGERewardsVO>(ITEM_INFO);
        reward && hasReason(report, Hub::REASON_MATCH_WIN)) {
        // A count of 1 gives "Complete"; any other count goes into the id, so 4 gives "Farm_4".
        const int wins = reward->info.numCompleted;
        return {ITEM_TYPE_GAME, wins == 1 ? "Complete" : fmt::format("Farm_{}", wins)};
    }
    if (const auto product = report.object<ZNGEInAppTemplate>(ITEM_INFO);
        product && hasReason(report, Hub::REASON_BUY_INAPP))
        return {ITEM_TYPE_PURCHASE, product->sku};
    if (hasReason(report, Hub::REASON_SELL_HERO))
        return {ITEM_TYPE_SELL, heroTemplateId(report)};
    // A heroId in the report wins over the packet's own template. With neither, the empty result
    // below applies.
    if (hasReason(report, Hub::REASON_PACKET)) {
        if (const std::string heroId = report.text("heroId"); !heroId.empty())
            return {ITEM_TYPE_PURCHASE, heroId};
        if (const auto packet = report.object<ZNGEPacketVO>(ITEM_INFO))
            return {ITEM_TYPE_PACK, packet->itemTemplateId};
    }
    return {};
}

bool ZNGEGameAnalitycsV2::hasReason(Report report, std::string_view word) {
    return text::contains(report.text("reason"), word);
}

std::string ZNGEGameAnalitycsV2::itemInfoId(Report report) {
    if (const auto pack = report.object<ZNGEPackTemplate>(ITEM_INFO))
        return pack->id;
    const auto item = report.object<ZNGEItemTemplate>(ITEM_INFO);
    return item ? item->id : "";
}

// Only the first character changes: "music" becomes "Music".
std::string ZNGEGameAnalitycsV2::capitalized(std::string_view word) {
    return text::upperCased(text::cut(word, 0, 1)) + text::cut(word, 1);
}

} // namespace velkaro
