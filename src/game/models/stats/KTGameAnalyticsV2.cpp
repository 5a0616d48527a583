/*
 * Translates the game's stats events into GameAnalytics design events, whose ids are parts joined
 * by colons, and sorts resource flows and players into categories. `initializeListeners` connects
 * the hub to the handlers, and the handlers build an id from the report and send it with a number.
 * The currencies, item types and tiers have to be declared to GameAnalytics up front, so the
 * `get...` lists must cover whatever the handlers send later.
 */
#include "game/models/stats/KTGameAnalyticsV2.h"

#include "framework/extensions/GameAnalyticsExtension.h"
#include "framework/zngameengine/globals/ZNGEGameResult.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/stats/KTStatsManager.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <fmt/core.h>

namespace velkaro {

namespace {

constexpr const char* REASON_BUY_DRINKS_PACK = "BuyPack:drinks_pack";

/// Reached by spending that many coins of either kind.
struct SpendingTier {
    const char* name;
    // Either threshold is enough on its own.
    double premiumCoins;
    double basicCoins;
};

// Must stay in rising order, because `updateSpendingTier` keeps the last tier that fits. The zeros
// make the first one fit everybody.
constexpr std::array<SpendingTier, 4> SPENDING_TIERS{{
    {"Spender", 0, 0},
    {"MediumSpender", 300, 10000},
    {"BigSpender", 1000, 50000},
    {"HighSpender", 2000, 100000},
}};

// The abandoned result is defined by the stats manager, not among the game results.
const char* matchEndName(std::string_view result) {
    if (result == ZNGEGameResult::WIN)
        return "Win_puzzle";
    if (result == ZNGEGameResult::LOSE)
        return "Lose_puzzle";
    return result == ZNGEStatsManager::RESULT_ABANDONED ? "Exit_puzzle" : "";
}

// A group brings its own colon, so that it adds a level to the id, while a screen without a group
// adds none.
const char* navigationGroup(std::string_view screen) {
    if (screen == KTScreenTags::EVENTS_MAIN || screen == KTScreenTags::RANKING || screen == KTScreenTags::EVENT_REWARDS)
        return "Events:";
    return screen == ZNGEScreensTags::IAPS || screen == ZNGEScreensTags::PACKS ? "Store:" : "";
}

} // namespace

// Takes the names from the table that `updateSpendingTier` uses, so a new tier is declared without
// a change here.
auto KTGameAnalyticsV2::getCustomDimensions01() const -> Names {
    Names names{"Tutorial"};
    for (const SpendingTier& tier : SPENDING_TIERS)
        names.emplace_back(tier.name);
    return names;
}

auto KTGameAnalyticsV2::getAvailableResourceCurrencies() const -> Names {
    return {CURRENCY_BASIC_COINS, CURRENCY_CHARACTER, CURRENCY_HEAL_CHARACTER,
            CURRENCY_POINTS,      CURRENCY_POWERUP,   CURRENCY_PREMIUM_COINS};
}

// Includes the slot and health types, which `getItemDataForResourceEventWithFlowSink` gives to
// packs.
auto KTGameAnalyticsV2::getAvailableResourceItemTypes() const -> Names {
    return {ITEM_TYPE_GAME,    ITEM_TYPE_PACK, ITEM_TYPE_PURCHASE, ITEM_TYPE_REWARD, ITEM_TYPE_SELL,
            ITEM_TYPE_UPGRADE, ITEM_TYPE_USE,  ITEM_TYPE_SLOT,     ITEM_TYPE_HEALTH};
}

void KTGameAnalyticsV2::initializeListeners() {
    ZNGEGameAnalitycsV2::initializeListeners();
    ZNGEStatsManager& hub = statsManager();
    hub.addEventListener(KTStatsEvent::END_MATCH, this, &KTGameAnalyticsV2::onEndGame);
    hub.addEventListener(KTStatsEvent::STORY_START, this, &KTGameAnalyticsV2::onStoryStart);
    hub.addEventListener(KTStatsEvent::STORY_END, this, &KTGameAnalyticsV2::onStoryEnd);
    hub.addEventListener(KTStatsEvent::INSTALL, this, &KTGameAnalyticsV2::onInstall);
    // Both kinds of coins lead to the same handler, which looks at both totals whichever was
    // spent.
    hub.addEventListener(ZNGEStatsEvent::USE_HARD_COIN, this, &KTGameAnalyticsV2::updateSpendingTier);
    hub.addEventListener(ZNGEStatsEvent::USE_SOFT_COIN, this, &KTGameAnalyticsV2::updateSpendingTier);
    hub.addEventListener(ZNGEStatsEvent::DAILY_REWARD, this, &KTGameAnalyticsV2::onDailyReward);
}

void KTGameAnalyticsV2::onStartGame(Report report) {
    ZNGEGameAnalitycsV2::onStartGame(report);
    _analytics->addDesignEventWithEventId(
        fmt::format("Start_puzzle:{}:{}", report.text("gameMode"), report.number("numCompleted")), 0);
}

// Each hero becomes a level of its own: a win after 12 completed matches with heroes "a" and "b"
// is sent as "Win_puzzle:12:a:b", with the seconds played as its value. This goes out before the
// base class reports the end.
void KTGameAnalyticsV2::onEndGame(Report report) {
    const std::string heroes = text::join(report.field("heroes").as<Names>(), ":");
    _analytics->addDesignEventWithEventId(
        fmt::format("{}:{}:{}", matchEndName(report.text("result")), report.number("numCompleted"), heroes),
        report.number("secondsPlayed"));
    ZNGEGameAnalitycsV2::onEndGame(report);
}

void KTGameAnalyticsV2::onScreenEvent(const ZNGEStatsScreenEvent& event) {
    ZNGEGameAnalitycsV2::onScreenEvent(event);
    const std::string& screen = event.screenId;
    // "DailyReward" is written out because lowering the id and raising its first letter cannot
    // give the inner capital. An ungrouped screen "SQUAD" becomes "Navigation:Squad".
    const std::string name =
        screen == KTScreenTags::DAILY_REWARD ? "DailyReward" : capitalized(text::lowerCased(screen));
    _analytics->addDesignEventWithEventId(fmt::format("Navigation:{}{}", navigationGroup(screen), name), 1);
}

// Gives packs of energy drinks and of slots a type of their own. Only a purchase of a pack counts,
// and everything else is left to the base class.
auto KTGameAnalyticsV2::getItemDataForResourceEventWithFlowSink(Report report, const std::string& currency) const
    -> ItemData {
    const auto pack = report.object<ZNGEPackTemplate>("itemInfo");
    if (pack && !pack->items.empty() && hasReason(report, ZNGEStatsManager::REASON_BUY_PACK)) {
        // The first item alone decides, so a pack of a slot followed by drinks counts as a slot
        // pack. The test for an empty pack above must come before this.
        const std::string& firstItem = pack->items.front().item->id;
        if (firstItem == ZNGEGlobalData::ENERGY_DRINK_KEY)
            return {ITEM_TYPE_HEALTH, pack->id};
        if (firstItem == ZNGEGlobalData::SLOT_KEY)
            return {ITEM_TYPE_SLOT, pack->id};
    }
    return ZNGEGameAnalitycsV2::getItemDataForResourceEventWithFlowSink(report, currency);
}

auto KTGameAnalyticsV2::getItemDataForResourceEventWithFlowSource(Report report, const std::string& currency) const
    -> ItemData {
    // Marks what comes in through a drinks pack as a purchase, under the id of the report's item.
    if (hasReason(report, REASON_BUY_DRINKS_PACK))
        return {ITEM_TYPE_PURCHASE, itemInfoId(report)};
    return ZNGEGameAnalitycsV2::getItemDataForResourceEventWithFlowSource(report, currency);
}

void KTGameAnalyticsV2::onInstall() {
    const DeviceProfile& device = runtime().device();
    const std::string id =
        fmt::format("Install:{}:{}:{}", ZNGEPlatformUtils::platform(), device.operatingSystem, device.runtimeVersion);
    // Spaces are dropped and commas become underscores, so "iOS 9" is sent as "iOS9" and "4,1" as
    // "4_1". The colons between the parts stay.
    _analytics->addDesignEventWithEventId(text::replaceAll(text::replaceAll(id, " ", ""), ",", "_"), 1);
}

void KTGameAnalyticsV2::onStoryStart(Report report) {
    _analytics->addDesignEventWithEventId(
        fmt::format("Story:{}:Start:{}", report.text("storyId"), report.text("chapterId")), 0);
}

// A skipped chapter "c1" of story "intro" is sent as "Story:intro:End:c1:skip", with the report's
// time as its value.
void KTGameAnalyticsV2::onStoryEnd(Report report) {
    const char* how = report.flag("skip") ? "skip" : "continue";
    _analytics->addDesignEventWithEventId(
        fmt::format("Story:{}:End:{}:{}", report.text("storyId"), report.text("chapterId"), how),
        report.number("time"));
}

void KTGameAnalyticsV2::onDailyReward(Report report) {
    _analytics->addDesignEventWithEventId(
        fmt::format("DailyReward:{}:{}", report.number("day"), report.text("rewardId")), 1);
}

// The counters hear of a use after this handler, so the tier is that of the totals before it.
void KTGameAnalyticsV2::updateSpendingTier() {
    const ZNGEClientDataVO& totals = currentClientData();
    // The first spending already finds this tier, even though both totals are still 0.
    const char* reached = SPENDING_TIERS.front().name;
    // Runs through all tiers without stopping. With 400 hard and 60000 soft coins spent, the hard
    // coins reach "MediumSpender" and the soft coins "BigSpender", which is kept because it comes
    // later. "HighSpender" needs 2000 or 100000.
    for (const SpendingTier& tier : SPENDING_TIERS)
        if (totals.totalSpentHardCoin >= tier.premiumCoins || totals.totalSpentSoftCoin >= tier.basicCoins)
            reached = tier.name;
    _analytics->setCustomDimension01(reached);
}

} // namespace velkaro
