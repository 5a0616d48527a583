/*
 * Defines the events that the stats hub sends to its handlers, in two shapes. General reports
 * share one class: the type text says what happened, and the arguments travel in a map that
 * handlers read by name through typed accessors. Reports with a fixed set of data have a struct of
 * their own, which passes only its type text to the base and keeps its arguments in public
 * members. A handler therefore picks an event by its type, then reads either named fields or the
 * members of the matching struct.
 */
#pragma once

#include "platform/core/Event.h"

#include <vector>

namespace velkaro {

class ZNGEHeroVO;
class ZNGEInAppTemplate;
class ZNGEPackTemplate;
class ZNGEPendingHeroVO;
class ZNGESaveGameVO;

/// A report whose data is a `ValueMap` of the reporter's arguments, under their names.
class ZNGEStatsEvent : public Event {
public:
    // Handlers match on the text, which need not follow the constant's name: `END_MATCH` is
    // "ZNGEEventEndGame" and `SETTINGS` is "ZNGEEventOptions". Listen through the constant, and
    // treat a changed text as a new event type.
    static constexpr const char* START_APP = "ZNGEEventStartApp";
    static constexpr const char* ADD_CHARACTER = "ZNGEEventAddCharacter";
    static constexpr const char* LEVEL_UP_CHARACTER = "ZNGEEventLevelUpCharacter";
    static constexpr const char* UPGRADE_CHARACTER = "ZNGEEventUpgradeCharacter";
    static constexpr const char* UPGRADE_POWER_CHARACTER = "ZNGEEventUpgradePowerCharacter";
    static constexpr const char* START_TUTORIAL = "ZNGEEventStarTutorial";
    static constexpr const char* END_TUTORIAL = "ZNGEEventEndTutorial";
    static constexpr const char* SHOW_STORY_SCENE = "ZNGEEventShowStoryScene";
    static constexpr const char* END_STORY = "ZNGEEventEndStory";
    static constexpr const char* VISTIT_STORE = "ZNGEEventStore";
    /// Its data is the savegame itself.
    static constexpr const char* BUY_INAPP = "ZNGEEventBuy";
    static constexpr const char* SETTINGS = "ZNGEEventOptions";
    // Carries campaign and stage fields, while the PVP type below carries an `eventId` instead. A
    // handler that counts both sorts of match must listen to both types, and likewise to both end
    // types.
    static constexpr const char* START_MATCH = "ZNGEEventStarGame";
    static constexpr const char* START_MATCH_PVP_EVENT = "ZNGEEventStarGamePVPEvent";
    static constexpr const char* END_MATCH = "ZNGEEventEndGame";
    static constexpr const char* END_MATCH_PVP_EVENT = "ZNGEEventEndGamePVPEvent";
    static constexpr const char* USE_ITEM = "ZNGEEventUseItem";
    static constexpr const char* RECEIVE_ITEM = "ZNGEEventReceiveItem";
    static constexpr const char* USE_HARD_COIN = "ZNGEEventUseHardCoin";
    static constexpr const char* RECEIVE_HARD_COIN = "ZNGEEventReceiveHardCoin";
    static constexpr const char* USE_SOFT_COIN = "ZNGEEventUseSoftCoin";
    static constexpr const char* RECEIVE_SOFT_COIN = "ZNGEEventReceiveSoftCoin";
    static constexpr const char* SEND_TO_BACKGROUND = "ZNGEEventSendToBackground";
    static constexpr const char* START_PAUSE = "ZNGEEventStartPause";
    static constexpr const char* END_PAUSE = "ZNGEEventEndPause";
    static constexpr const char* POWER_CHARGED = "ZNGEPowerCharged";
    static constexpr const char* POWER_LAUNCHED = "ZNGEPowerLaunched";
    static constexpr const char* POINTS_EARNED_IN_EVENT = "ZNGEPointsEarnedInEvent";
    static constexpr const char* SELL_HERO = "ZNGESellHero";
    static constexpr const char* DAILY_REWARD = "ZNGEDailyReward";
    static constexpr const char* ALTERNATIVE_ASSETS_REQUESTED = "ZNGEAlternativeAssetRequested";

    // The base is initialised before `_fields`, so it must be given `fields` without a move:
    // moving there would leave nothing for the accessors to read.
    ZNGEStatsEvent(std::string_view type, ValueMap fields) : Event(type, false, fields), _fields(std::move(fields)) {}

    /// A field that the report lacks is none, the empty text, 0, false or an empty `Ref`.
    const Value& field(std::string_view name) const { return valueAt(_fields, name); }
    // The name must be spelled exactly as the reporter wrote it, since a misspelled one reads as
    // empty text, just like a missing one.
    std::string text(std::string_view name) const { return field(name).find<std::string>().value_or(""); }
    double number(std::string_view name) const { return field(name).find<double>().value_or(0); }
    // False means either that the report said so or that it has no such field; look at `field`
    // where the difference matters.
    bool flag(std::string_view name) const { return field(name).find<bool>().value_or(false); }
    // The caller names the class, as in `object<ZNGEPowerVO>("power")`, and must test the result
    // before using it.
    template <class T> Ref<T> object(std::string_view name) const {
        return field(name).find<Ref<T>>().value_or(nullptr);
    }

private:
    ValueMap _fields;
};

struct ZNGEStatsErrorEvent : Event {
    static constexpr const char* STATS_ERROR_EVENT = "STATS_ERROR_EVENT";

    ZNGEStatsErrorEvent(std::string kind, std::string message)
        : Event(STATS_ERROR_EVENT), errorType(std::move(kind)), errorMessage(std::move(message)) {}

    std::string errorType;
    std::string errorMessage;
};

struct ZNGEStatsEvolveHeroEvent : Event {
    static constexpr const char* STATS_EVOLVE_HERO_EVENT = "STATS_EVOLVE_HERO_EVENT";

    ZNGEStatsEvolveHeroEvent(Ref<ZNGEHeroVO> evolved, bool spentDuplicate)
        : Event(STATS_EVOLVE_HERO_EVENT), hero(std::move(evolved)), fromEvolveCard(spentDuplicate) {}

    Ref<ZNGEHeroVO> hero;
    bool fromEvolveCard;
};

struct ZNGEStatsInstallEvent : Event {
    static constexpr const char* STATS_INSTALL_EVENT = "STATS_INSTALL";

    explicit ZNGEStatsInstallEvent(Ref<ZNGESaveGameVO> current)
        : Event(STATS_INSTALL_EVENT), savegameVO(std::move(current)) {}

    // Called `savegameVO` here and in the user-authenticated event, but `savegame` in the other
    // structs that carry one.
    Ref<ZNGESaveGameVO> savegameVO;
};

struct ZNGEStatsPendingHeroesExpiredEvent : Event {
    static constexpr const char* STATS_PENDING_HEROES_EVENT = "STATS_PENDING_HEROES_EVENT";

    ZNGEStatsPendingHeroesExpiredEvent(std::vector<Ref<ZNGEPendingHeroVO>> expired, Ref<ZNGESaveGameVO> current)
        : Event(STATS_PENDING_HEROES_EVENT), pendingHeroesExpired(std::move(expired)), savegame(std::move(current)) {}

    // Holds the list exactly as the reporter gave it, so a handler must cope with an empty one.
    std::vector<Ref<ZNGEPendingHeroVO>> pendingHeroesExpired;
    Ref<ZNGESaveGameVO> savegame;
};

// One type serves every stage of a purchase, so a handler must look at `status` before it counts
// anything: a purchase that starts and is then cancelled sends two of these events, first with
// `INIT` and then with `CANCELED`.
struct ZNGEStatsPurchaseEvent : Event {
    static constexpr const char* STATS_PURCHASE_EVENT = "StatsPurchaseEvent";

    static constexpr const char* INIT = "INIT";
    static constexpr const char* COMPLETE = "COMPLETE";
    static constexpr const char* CANCELED = "CANCELED";
    static constexpr const char* ERROR = "ERROR";

    ZNGEStatsPurchaseEvent(Ref<ZNGEInAppTemplate> product, std::string outcome, std::string storeReceipt,
                           std::string storeSignature)
        : Event(STATS_PURCHASE_EVENT), inapp(std::move(product)), status(std::move(outcome)),
          receipt(std::move(storeReceipt)), signature(std::move(storeSignature)) {}

    Ref<ZNGEInAppTemplate> inapp;
    std::string status;
    /// Empty when there is none.
    std::string receipt;
    // Through the hub only a completed purchase can bring a signature, and even there it is
    // optional, so a receipt may come without one.
    std::string signature;
};

struct ZNGEStatsPurchasePacketEvent : Event {
    static constexpr const char* STATS_PURCHASE_PACKET_EVENT = "STATS_BUY_ITEM_EVENT";

    ZNGEStatsPurchasePacketEvent(Ref<ZNGEPackTemplate> pack, Ref<ZNGESaveGameVO> current)
        : Event(STATS_PURCHASE_PACKET_EVENT), item(std::move(pack)), savegame(std::move(current)) {}

    Ref<ZNGEPackTemplate> item;
    Ref<ZNGESaveGameVO> savegame;
};

struct ZNGEStatsScreenEvent : Event {
    static constexpr const char* STATS_SCREEN_EVENT = "STATS_SCREEN_EVENT";

    ZNGEStatsScreenEvent(std::string tag, std::optional<std::string> sectionName, ValueMap extraParams)
        : Event(STATS_SCREEN_EVENT), screenId(std::move(tag)), section(std::move(sectionName)),
          params(std::move(extraParams)) {}

    std::string screenId;
    // No section at all is kept apart from a section whose name is empty, so test the optional
    // before reading it.
    std::optional<std::string> section;
    ValueMap params;
};

// Carries the savegame and is separate from `START_MATCH`, which describes the match by named
// fields; the two types have different texts and are sent by different calls.
struct ZNGEStatsStartGameEvent : Event {
    static constexpr const char* STATS_START_GAME_EVENT = "STATS_START_GAME_EVENT";

    explicit ZNGEStatsStartGameEvent(Ref<ZNGESaveGameVO> current)
        : Event(STATS_START_GAME_EVENT), savegame(std::move(current)) {}

    Ref<ZNGESaveGameVO> savegame;
};

struct ZNGEStatsUserAuthenticatedEvent : Event {
    static constexpr const char* STATS_USER_AUTHENTICATED_EVENT = "STATS_USER_AUTHENTICATED_EVENT";

    explicit ZNGEStatsUserAuthenticatedEvent(Ref<ZNGESaveGameVO> current)
        : Event(STATS_USER_AUTHENTICATED_EVENT), savegameVO(std::move(current)) {}

    Ref<ZNGESaveGameVO> savegameVO;
};

/// For handlers that count consumed items; the hub itself does not send it.
struct ZNGEStatsConsumeItemEvent : Event {
    static constexpr const char* STATS_CONSUME_ITEM_EVENT = "CONSUME_ITEM_EVENT";

    // The two ids are both plain strings, so swapping them still compiles: the item comes first,
    // then the hero.
    ZNGEStatsConsumeItemEvent(std::string item, std::string hero, Ref<ZNGESaveGameVO> current)
        : Event(STATS_CONSUME_ITEM_EVENT), itemId(std::move(item)), heroId(std::move(hero)),
          savegame(std::move(current)) {}

    std::string itemId;
    std::string heroId;
    Ref<ZNGESaveGameVO> savegame;
};

} // namespace velkaro
