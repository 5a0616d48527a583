/*
 * Declares a hub listener that subclasses can adapt to their game. Reports come in through the
 * on... methods, overridable lookups choose currency and item, and the add... methods pass the
 * result to the extension. The keys and the declared lists matter only during construct(). After
 * that the handler's state is the extension, the names of the running progressions and the chapter
 * started last.
 */
#pragma once

#include "framework/zngameengine/models/stats/ZNGEBaseStatHandler.h"
#include "framework/zngameengine/models/stats/ZNGEStatsEvents.h"
#include "platform/core/Numbers.h"

#include <set>

namespace velkaro {

class GameAnalyticsExtension;

/// Turns the hub's reports into the design, progression, resource, business and error events of the game analytics
/// service.
class ZNGEGameAnalitycsV2 : public ZNGEBaseStatHandler {
public:
    // The secret key comes first, as in ZNGEGameAnalyticsManager::init(). Both are plain strings,
    // so the compiler does not notice when they are swapped.
    ZNGEGameAnalitycsV2(std::string secretKey, std::string gameKey)
        : _secretKey(std::move(secretKey)), _gameKey(std::move(gameKey)) {}

protected:
    using Report = const ZNGEStatsEvent&;
    using Names = std::vector<std::string>;

    /// What a resource was spent on, or came from. Without both, nothing is sent.
    struct ItemData {
        std::string itemType;
        std::string itemId;
    };

    static constexpr const char* PROGRESSION_MENU_LEVEL = "Menu";
    static constexpr const char* PROGRESSION_EVENT = "Event_";

    // These names are sent to the service as they stand. The two coin names also serve as the item
    // type of a business event.
    static constexpr const char* CURRENCY_BASIC_COINS = "mainCurrency";
    static constexpr const char* CURRENCY_PREMIUM_COINS = "secondCurrency";
    static constexpr const char* CURRENCY_HEAL_CHARACTER = "healCharacter";
    static constexpr const char* CURRENCY_CHARACTER = "Character";
    static constexpr const char* CURRENCY_POWERUP = "PowerUp";
    static constexpr const char* CURRENCY_POINTS = "Point";

    static constexpr const char* ITEM_TYPE_PACK = "Pack";
    static constexpr const char* ITEM_TYPE_UPGRADE = "Upgrade";
    static constexpr const char* ITEM_TYPE_USE = "Use";
    static constexpr const char* ITEM_TYPE_REWARD = "Reward";
    static constexpr const char* ITEM_TYPE_GAME = "Game";
    static constexpr const char* ITEM_TYPE_PURCHASE = "Purchase";
    static constexpr const char* ITEM_TYPE_SELL = "Sell";
    static constexpr const char* ITEM_TYPE_SLOT = "Slot";
    static constexpr const char* ITEM_TYPE_HEALTH = "Health";

    void construct() override;
    void initializeListeners() override;

    // An empty list is not declared to the service.
    virtual Names getCustomDimensions01() const { return {}; }
    // Like the other lists, this one reaches the service only if this handler's construct() is the
    // call that creates the extension; the manager ignores the lists of later handlers.
    virtual Names getCustomDimensions02() const { return {}; }
    virtual Names getCustomDimensions03() const { return {}; }
    virtual Names getAvailableResourceCurrencies() const { return {}; }
    virtual Names getAvailableResourceItemTypes() const { return {}; }

    // An override replaces the whole reaction to the report, so it has to call this version to
    // keep the standard events.
    virtual void onScreenEvent(const ZNGEStatsScreenEvent& event);
    virtual void onStartGame(Report report);
    virtual void onEndGame(Report report);
    virtual void onPurchaseEvent(const ZNGEStatsPurchaseEvent& event);
    virtual void onAddCharacter(Report report);
    virtual void onSellHero(Report report);

    virtual void addResourceEventWithFlowSink(const std::string& currency, int amount, Report report);
    virtual void addResourceEventWithFlowSource(const std::string& currency, int amount, Report report);
    /// The currency of a reported item; empty for one that is none.
    virtual std::string getCurrencyByData(Report report) const;
    // This class ignores the currency in both lookups; it is there for overrides that choose the
    // item by it.
    virtual ItemData getItemDataForResourceEventWithFlowSink(Report report, const std::string& currency) const;
    virtual ItemData getItemDataForResourceEventWithFlowSource(Report report, const std::string& currency) const;

    /// Dropped without a savegame, and so is a second start of one name before its end.
    virtual void addProgressionEvent(const std::string& status, const std::string& name, double score = NOT_A_NUMBER);
    // The filter for repeated starts sits in this method, so it also covers a subclass that calls
    // it with progress counts of its own.
    virtual void addProgressionEventWithProgression(const std::string& status, const std::string& name, double score,
                                                    int campaignProgress, int eventsProgress);

    // True if the word occurs anywhere in the reason, which lets a reason carry further text such
    // as a product id.
    static bool hasReason(Report report, std::string_view word);
    /// The id of the pack or item that is the report's item info.
    static std::string itemInfoId(Report report);
    static std::string capitalized(std::string_view word);

    // Filled in construct() before any listener is subscribed, and used without a null check from
    // then on.
    Ref<GameAnalyticsExtension> _analytics;

private:
    void onStartApp(Report report);
    void onStartGamePVPEvent(Report report);
    void onEndGamePVPEvent(Report report);
    void onTutorialStep(Report report);
    void onSettings(Report report);
    void onItem(Report report);
    void onCoins(Report report);
    void onPower(Report report);
    void onPointsEarned(Report report);
    void onError(const ZNGEStatsErrorEvent& event);
    void addCompletedPurchase(const ZNGEStatsPurchaseEvent& event);
    void addResourceEvent(const char* flowType, const std::string& currency, int amount, const ItemData& item);
    void startMatchProgression(const std::string& name);
    void endMatchProgression(const std::string& name, Report report);

    std::string _secretKey;
    std::string _gameKey;
    // Names that were started and have not ended. A start inserts its name, and a completion or
    // failure erases it.
    std::set<std::string> _startedProgressions;
    // The fallback name for an end report without a chapter; empty until the first onStartGame().
    std::string _lastStartedChapter;
};

} // namespace velkaro
