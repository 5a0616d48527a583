#pragma once

#include "framework/zngameengine/models/stats/ZNGEStatsEvents.h"
#include "platform/core/EventDispatcher.h"

namespace velkaro {

class ZNGEPowerVO;

/// The analytics hub. Each report becomes one event, which every handler has heard when the call returns.
class ZNGEStatsManager : public EventDispatcher {
public:
    using Text = const std::string&;
    using Savegame = const Ref<ZNGESaveGameVO>&;
    using InApp = const Ref<ZNGEInAppTemplate>&;
    using HeroSummaries = const std::vector<std::string>&;

    // A reason is one of these words, mostly followed by ":" and a detail.
    static constexpr const char* REASON_RECOVER_ENERY = "RecoverEnergy";
    static constexpr const char* REASON_BUY_INAPP = "BuyInApp";
    static constexpr const char* REASON_BUY_DRINKS = "BuyDrinks";
    static constexpr const char* REASON_BUY_PACK = "BuyPack";
    static constexpr const char* REASON_MATCH_ENDED = "MatchEnded";
    static constexpr const char* REASON_MATCH_WIN = "MatchWin";
    static constexpr const char* REASON_DAILY_REWARD = "DailyReward";
    static constexpr const char* REASON_PACKET = "Packet";
    static constexpr const char* REASON_SELL_HERO = "SellHero";
    static constexpr const char* REASON_UPGRADE_HERO = "UpgradeHero";
    static constexpr const char* REASON_LEVELUP_HERO = "LevelUpHero";
    static constexpr const char* REASON_REFRESH_RIVAL_EVENT = "useHardCoinGoodRefreshRivalEvent";

    /// The result of a match that was given up; the others are those of `ZNGEGameResult`.
    static constexpr const char* RESULT_ABANDONED = "ABANDONED";

    // The application.
    virtual void startApp(int times);
    void sendToBackground(const Value& currentScreen);
    void changeSettings(Text option, bool state);
    void registerInstall(Savegame savegame);
    void registerUserAuthenticated(Savegame savegame);
    void registerScreenEvent(Text screenId, std::optional<std::string> section = {}, ValueMap extraParams = {});
    void registerError(Text errorType, Text errorMessage);
    void alternativeAssetRequested(Text url = "");

    // Tutorials and the story. Times are in seconds.
    void startTutorial(Text tutorial, int step);
    void endTutorial(Text tutorial, int step, double elapsedTime);
    void showStoryScene(Text dialogKey);
    void endStory(Text dialogKey, bool skip, double time);

    // Matches. A stage is an act, and a sub-stage a chapter.
    void startMach(Text gameMode, Text campaignId, Text stageKey, Text subStageKey, int numCompleted);
    void startMachPVPEvent(Text gameMode, Text eventId);
    void endMatch(HeroSummaries heroes, Text result, Text gameMode, Text campaignId, Text stageKey, Text subStageKey,
                  int numCompleted, int numMovements);
    void endMatchPVPEvent(HeroSummaries heroes, Text result, Text gameMode, Text eventId, int numMovements);
    void registerStartGame(Savegame savegame);
    void startPause();
    void endPause();
    void registerPowerCharged(Text heroId, const Ref<ZNGEPowerVO>& power);
    void registerPowerLaunched(Text heroId, const Ref<ZNGEPowerVO>& power);
    void registerPointsEarnedInEvent(Text eventId, int points);

    // Heroes, by their template ids.
    void addCharacter(Text heroId, Text reason, const Value& itemInfo);
    void levelUpCharacter(Text heroId, int level);
    void upgradeCharacter(Text heroId, int upgrade);
    void upgradePowerCharacter(Text heroId, Text powerId, int powerLevel);
    void sellHero(Text heroId);
    void registerEvolveHero(const Ref<ZNGEHeroVO>& hero, bool fromEvolveCard);
    void registerPendingHerosExpired(std::vector<Ref<ZNGEPendingHeroVO>> pendingHeros, Savegame savegame);

    // Items and coins. `itemInfo` is the object that the reason speaks of: a pack, a hero, a reward, a product.
    void useItem(Text itemId, double amount, Text reason, const Value& itemInfo = {});
    void receiveItem(Text itemId, double amount, Text reason, const Value& itemInfo = {});
    /// Using coins saves on the device, so look the savegame and its heroes up again afterwards.
    void useHardCoin(double coins, Text reason = "", Text good = "", const Value& itemInfo = {});
    void useSoftCoin(double coins, Text reason = "", Text good = "", const Value& itemInfo = {});
    void receiveHardCoin(double coins, Text reason, const Value& itemInfo = {});
    void receiveSoftCoin(double coins, Text reason, const Value& itemInfo = {});
    void dailyReward(int day, Text rewardId);

    // The shops.
    void visitStore(Text store);
    void butInApp(Savegame savegame);
    void registerPurchaseInit(InApp inappTemplate);
    void registerPurchaseComplete(InApp inappTemplate, Text receipt, Text signature = "");
    void registerPurchaseCanceled(InApp inappTemplate);
    void registerPurchaseError(InApp inappTemplate);
    void registerPurchasePacket(const Ref<ZNGEPackTemplate>& item, Savegame savegame);

protected:
    void report(std::string_view type, ValueMap fields) { dispatchEvent(ZNGEStatsEvent(type, std::move(fields))); }

private:
    void reportPurchase(InApp inapp, const char* status, Text receipt = "", Text signature = "");
};

ZNGEStatsManager& statsManager();

} // namespace velkaro
