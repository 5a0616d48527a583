#pragma once

#include "framework/server/UnfinishedCalls.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/vo/ZNGESaveGameVO.h"
#include "library/nubrix/Response.h"

namespace velkaro {

class ZNGEGameVO;
class ZNGETemplatesModel;
class ZNGETimingService;
struct ZNGERankingWithTargetVO;
struct ZNGEResolveGameCampaignRequest;
struct ZNGEResolveGamePVPEventRequest;

/// The rules: every operation by which the player changes the game's state. It checks the rule, calls the backend for
/// what the backend owns, mirrors the change in the savegame and saves.
///
/// An operation fails with one of the three error codes; a refusal comes before it returns. The manager holds no
/// state, and each step looks the savegame up again, since any save replaces it. Each group of operations below has a
/// source file of its own in `rules/`.
class ZNGEGameManager : public Object {
public:
    using HeroCallback = Callback<Ref<ZNGEHeroVO>>;

    /// The heroes are owned, but the lineup must change.
    static constexpr const char* NEEDS_CONFIGURE_RESOURCES = "needsConfigureResources";
    /// The required heroes that the squad lacks all wait in the reserve.
    static constexpr const char* NEEDS_RESERVE_RESOURCES = "needsReserveResources";
    static constexpr const char* NEEDS_BUY_RESOURCES = "needsBuyResources";
    static constexpr const char* RESTRICTIONS_SATISFIED = "restrictionsSatisfied";

    static constexpr const char* SERVICE_ERROR = "serviceError";
    static constexpr const char* NOT_ENOUGH_RESOURCES_ERROR = "notEnoughResources";
    static constexpr const char* NOT_POSSIBLE_OPERATION_ERROR = "notPossibleOperation";
    /// The backend refused to charge or credit for a hero that another device had changed or sold since this one saw
    /// it. Nothing was paid; the savegame now shows the newer hero, or no longer holds it, and the player is told.
    static constexpr const char* PLAYED_ELSEWHERE_ERROR = "playedElsewhere";

    void updateSavegame(Callback<> onSuccess = {}, Callback<> onError = {}, bool remoteSync = true);

    virtual void initializeLocalNotifications() {}
    /// As the application goes to the background, and as it returns.
    virtual void setLocalNotifications() {}
    virtual void unsetLoadNotifications() {}
    virtual void onSelectApplicationFromNotification(const std::string& /*data*/) {}
    virtual bool isPlayingAGame() const { return false; }

    // Stamina and drinks.

    /// The stamina that every hero has regained and not yet been given.
    double getHeroesHealthIncreasePrecise() const;
    int getHeroesHealthIncrease() const;
    /// In seconds. The lineup does not count during a match.
    double getHeroTimeToRecover(std::string_view heroID) const;
    double getAllHeroesTimeToRecover() const;
    void updateAllHeroesHealth(Callback<> onSuccess, ErrorCallback onError);
    void updateHeroesHealth(const IdList& heroesIds, Callback<> onSuccess, ErrorCallback onError);
    /// Spends one energy drink.
    void recoverHeroHealth(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError);
    /// In milliseconds; next to 0 when drinks do not refill.
    double getDrinksIncreaseTime() const;
    int getDrinksIncrease(std::string_view itemKey = ZNGEGlobalData::ENERGY_DRINK_KEY) const;
    void updateDrinksAmount(Callback<> onSuccess, ErrorCallback onError);
    void refillItem(const std::string& itemID, unsigned amount, Callback<> onSuccess, ErrorCallback onError);

    // Rewards, packets and the shop.

    /// Their heroes go to the reserve. With a `reason`, analytics hears of each element.
    void consumeRewards(const IdList& rewardsId, Callback<> onSuccess = {}, ErrorCallback onError = {},
                        const std::string& reason = "");
    void consumeCurrentRewards(Callback<> onSuccess, ErrorCallback onError = {});
    void consumeCurrentRewardsByType(std::string_view type, Callback<> onSuccess, ErrorCallback onError = {},
                                     const std::string& reason = "");
    void consumeHeroPacket(Ref<ZNGEPacketVO> pack, Callback<> onSuccess, ErrorCallback onError = {});
    void purchasePacket(Ref<ZNGEPackTemplate> item, Callback<> onSuccess, ErrorCallback onError = {});
    void addHeroSpace(Callback<> onSuccess, ErrorCallback onError);
    /// The pack that sells the next place in the squad; none when the shop sells no places.
    Ref<ZNGEPackTemplate> getCurrentSlotPack() const;

    // These three fail with what the backend gives.
    void setDisplayName(const std::string& displayName, Callback<> onSuccess, ResponseCallback onError = {});
    void getPVPEventRival(const std::string& eventKey, const std::string& rankingKey, Callback<> onSuccess,
                          ErrorCallback onError);
    void getRankingWithTarget(const std::string& stageType, const std::string& eventKey, double numElemsRanking,
                              double numElemsTarget, Callback<const ZNGERankingWithTargetVO&> onSuccess,
                              ErrorCallback onError);

    // The reserve.

    /// False for an id that the reserve does not hold; else whether the first with that id has expired.
    bool checkPendingHeroExpired(std::string_view pendingHeroId) const;
    virtual bool hasPendingHeroExpired(const ZNGEPendingHeroVO& pendingHero) const;
    /// Expired copies count too.
    bool hasEvolveCardHero(std::string_view heroTemplateID) const;
    virtual bool isSoldPendingHeroAllowed(std::string_view pendingHeroID, std::string_view heroTemplateID) const;
    /// Those that may be sold together.
    virtual PendingHeroList getAllSoldPendingHeroesAllowed() const;
    /// Takes a reserve hero into the squad.
    void addHeroToTemplate(const std::string& pendingHeroId, HeroCallback onSuccess, ErrorCallback onError);
    /// The same for several, whether or not the squad has places for them.
    void addHeroesToTemplate(const IdList& pendingHeroesIds, Callback<const HeroList&> onSuccess, ErrorCallback onError,
                             bool remoteSync = true);
    void sellPendingHero(const std::string& pendingHeroId, Callback<> onSuccess, ErrorCallback onError);
    void sellAllPendingHeroesAllowed(Callback<> onSuccess, ErrorCallback onError);
    /// Gives those removed, the last of the reserve first.
    void removeExpiredPendingHeroes(Callback<const PendingHeroList&> onSuccess, ErrorCallback onError);

    // The lineup.

    IdList getSelectedHeroes() const;
    bool isSelectedHero(std::string_view heroID) const;
    void setSelectedHeroes(const IdList& selectedIDs, Callback<> onSuccess, ErrorCallback onError,
                           bool remoteSync = true);
    void selectHero(const std::string& heroID, bool select, Callback<> onSuccess, ErrorCallback onError,
                    bool remoteSync = true);
    void switchSelectedHero(const std::string& selectedHeroID, const std::string& unselectedHeroID,
                            Callback<> onSuccess, ErrorCallback onError, bool remoteSync = true);
    virtual bool isRequiredHeroForSelectedChapter(std::string_view heroTemplateID) const;
    bool isExcludedHeroForSelectedChapter(std::string_view heroTemplateID,
                                          const std::optional<std::string>& chapterID = std::nullopt) const;
    /// One of the four restriction results.
    std::string checkChapterRestrictions(const ZNGEChapterTemplate& chapter) const;
    std::string checkEventRestrictions(const ZNGEEventPVPTemplate& event) const;
    /// The template ids of the squad heroes who may play it.
    IdList checkAvailableHerosForChapter(const ZNGEChapterTemplate& chapter) const;

    // Matches.

    bool isUnresolvedMatchStored() const { return static_cast<bool>(getUnresolvedMatch()); }
    Ref<ZNGECurrentMatch> getUnresolvedMatch() const;
    /// Stores the record of the selected match on the device.
    void startMatch(Callback<> onSuccess, Callback<> onError);
    /// Both are false without a record.
    bool updateMatch(const ZNGEGameVO& game);
    bool finishMatch(const ZNGEGameVO& game);
    /// Copies their stamina into the squad. With the flag, recovery starts again from now.
    void setHeroesHealth(const HeroList& heroes, bool setSavegameTimestamp = true);
    void resolveGameCampaign(const HeroList& heroes, const std::string& campaignID, const std::string& actID,
                             const std::string& chapterID, bool isWinner, Callback<> onSuccess, ErrorCallback onError,
                             bool noDailyReward = false);
    void resolveGameEventPVP(const HeroList& heroes, const std::string& eventID, bool isWinner, bool abandoned,
                             int userRes, int rivalRes, Callback<> onSuccess, ErrorCallback onError,
                             bool noDailyReward = false);
    /// Selects the stored match again. True only for a campaign match.
    virtual bool recoverMatch();
    /// Settles the match that an earlier run left stored, if any.
    virtual void resolveMatchNotEnded(Callback<> onSuccess, Callback<> onError);

    // A hero's growth and sale.

    /// By one level, or to the top of the hero's stretch.
    void levelUpHero(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError, bool nextLevel = true);
    /// Evolves the hero with the oldest reserve copy, or for coins when there is none.
    void upgrateHero(const std::string& heroID, HeroCallback onSuccess, ErrorCallback onError);
    void upgradeHeroFromEvolveCard(const std::string& pendingHeroId, HeroCallback onSuccess, ErrorCallback onError);
    void increasePowerLevel(const std::string& heroID, const std::string& templatePowerID, Callback<> onSuccess,
                            ErrorCallback onError);
    virtual bool isSoldHeroAllowed(std::string_view /*heroTemplateID*/) const { return true; }
    void sellHero(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError);

    // Calls whose reply was lost.

    /// Asks the backend about each call of the current savegame that was left unfinished, in this run or an earlier
    /// one, and makes the device's half of those that it applied. Ends in `onSettled` whatever the answers.
    void settleUnfinishedCalls(Callback<> onSettled);
    /// Whether the backend said since the last question that it could no longer tell whether a call was applied,
    /// which may have been too long ago. Such a call keeps its note, and is not asked about again.
    bool takeUnconfirmedCalls() { return std::exchange(_hasUnconfirmedCalls, false); }

protected:
    // Hooks.
    virtual double getLastUpdateTimeByItemKey(std::string_view itemKey) const;
    virtual void increaseHeroesHealth(ZNGESaveGameVO& model, const IdList& heroesIds, int healthIncrease);
    virtual void addedPendingHeroFromPack(const std::string& heroTemplateId, const Ref<ZNGEPacketVO>& pack);
    virtual Ref<ZNGECurrentMatch> createMatch() const { return make<ZNGECurrentMatch>(); }
    virtual Ref<ZNGEHeroVO> addHeroToTemplateInSavegame(ZNGESaveGameVO& saveGame, const ZNGEPendingHeroVO& pendingHero);
    virtual void addPendingHeroToPendingsListInSavegame(const std::string& templateHeroID);
    virtual void registerEventReward(const ZNGERewardItemVO& item, const Ref<ZNGERewardsVO>& reward,
                                     const std::string& reason);
    virtual void setHealthOfHeroesWhenMatchNotEnded(const ZNGECurrentMatch& currentMatch);
    virtual void consumeRewardHeroById(const ZNGETemplatesModel& templateModel, const ZNGETimingService& timingService,
                                       const std::string& templateId, ZNGEClientDataVO& clientData);

    // Accessors, each to the savegame of the moment.
    static Ref<ZNGEHeroVO> getHeroById(std::string_view id);
    static Ref<ZNGEHeroVO> getHeroByTemplateId(std::string_view templateID);
    static bool setHeroWithParams(std::string_view heroID, const Json& params);
    /// Takes the hero out of the lineup too.
    static bool removeHero(const std::string& heroID);
    static Ref<ZNGEPendingHeroVO> getPendingHero(std::string_view pendingHeroId);
    static void removePendingHero(std::string_view pendingHeroID);
    static void removePendingHeroByTemplateId(std::string_view templateID);
    static int slotsHeroAvailable();

    void setCurrentMatchAsComplete();

private:
    using GetHero = decltype(&getHeroById);
    using SetHero = decltype(&setHeroWithParams);
    using RemoveHero = decltype(&removeHero);
    using GetPendingHero = decltype(&getPendingHero);
    using RemovePendingHero = decltype(&removePendingHero);
    using Test = bool (ZNGEGameManager::*)(std::string_view) const;
    using AddHero = decltype(&ZNGEGameManager::addHeroToTemplateInSavegame);
    using ConsumeHero = decltype(&ZNGEGameManager::consumeRewardHeroById);

    // The workers hold the rules. They reach the savegame through the accessors that the public entries pass.
    void consumeRewardsWithHeroesOrShips(const IdList& rewardsId, Callback<> onSuccess, ErrorCallback onError,
                                         ConsumeHero consumeHero, const std::string& reason);
    static Ref<ZNGEPackTemplate> getCurrentSlotHeroOrShipPack(std::string_view sectionType, std::string_view slotKey,
                                                              int slots);
    void addHeroOrShipToTemplate(const std::string& pendingHeroId, HeroCallback onSuccess, ErrorCallback onError,
                                 GetPendingHero getPending, int slotsAvailable, AddHero addHeroInSavegame);
    void sellPendingHeroOrShip(const std::string& pendingHeroId, Callback<> onSuccess, ErrorCallback onError,
                               GetPendingHero getPending, RemovePendingHero removePending);
    void resolveGameHeroOrShipCampaign(const ZNGEResolveGameCampaignRequest& request, Callback<> onSuccess,
                                       ErrorCallback onError);
    void resolveGameHeroOrShipEventPVP(const ZNGEResolveGamePVPEventRequest& request, Callback<> onSuccess,
                                       ErrorCallback onError);
    void levelUpHeroOrShip(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError, GetHero getHero,
                           SetHero setHero, bool nextLevel);
    void upgrateHeroOrShip(const std::string& heroID, HeroCallback onSuccess, ErrorCallback onError, GetHero getHero,
                           Test hasCard, SetHero setHero, RemovePendingHero removeCard);
    void upgradeHeroOrShipFromEvolveCard(const std::string& pendingHeroId, HeroCallback onSuccess,
                                         ErrorCallback onError, GetPendingHero getCard, Test isExpired,
                                         GetHero getByTemplate, SetHero setHero, RemovePendingHero removeCard,
                                         GetHero getHero);
    void increasePowerLevelHeroOrShip(const std::string& heroID, const std::string& templatePowerID,
                                      Callback<> onSuccess, ErrorCallback onError, GetHero getHero);
    void sellHeroOrShip(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError, GetHero getHero,
                        RemoveHero remove);

    /// The request id of an operation that changes the backend's part, noted with the device's half of it, which
    /// `completeCall` makes. The same operation repeated gets the same id.
    std::string openCall(const std::string& key, const std::string& controller, const std::string& action,
                         Json completion);
    /// Saves the device's half of a call, and closes the call once that is on the device.
    void saveCompleted(const std::string& requestId, Callback<> onSuccess, ErrorCallback onError);
    void settleCalls(std::vector<UnfinishedCalls::Call> calls, IdList completed, Callback<> onSettled);
    /// Makes the device's half of a call that the backend applied. Made twice, it changes nothing more.
    void completeCall(const Json& completion);

    static Callback<> serviceError(ErrorCallback onError);
    /// The failure of a paid call for one hero. Refused as made on an older copy, the call is closed, since nothing was
    /// applied, and the newer savegame fetched before `PLAYED_ELSEWHERE_ERROR`.
    static ErrorCallback heroCallFailure(const std::string& requestId, ErrorCallback onError);
    /// The last step of most operations.
    void save(Callback<> onSuccess, ErrorCallback onError, bool remoteSync = true);

    void onDrinkConsumed(const std::string& heroID, const std::string& requestId, Callback<> onSuccess,
                         ErrorCallback onError);
    /// True when any of them holds heroes.
    bool grantRewards(const RewardList& rewards, ConsumeHero consumeHero, const std::string& reason);
    /// None for a missing or expired reserve hero.
    Ref<ZNGEHeroVO> recruit(const Ref<ZNGEPendingHeroVO>& pendingHero, AddHero addHeroInSavegame);
    void saveEvolution(const std::string& heroID, GetHero getHero, HeroCallback onSuccess, ErrorCallback onError);
    static void reportSale(const std::string& templateId, int coins, Ref<Object> sold);

    bool _hasUnconfirmedCalls = false;
};

ZNGEGameManager& gameManager();

} // namespace velkaro
