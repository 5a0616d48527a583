#pragma once

#include "framework/zngameengine/models/IZNGEStoryProgress.h"
#include "framework/zngameengine/models/vo/ZNGESaveGameVO.h"
#include "library/nubrix/auth/UserData.h"
#include "platform/core/EventDispatcher.h"

namespace velkaro {

class ISavegameStorageStrategy;
struct Response;

class ZNGESavegameEvent : public Event {
public:
    static constexpr const char* SAVEGAME_UPDATED = "ZNGESavegameEvent.SAVEGAME_UPDATED";
    static constexpr const char* SAVEGAME_ERROR = "ZNGESavegameEvent.SAVEGAME_ERROR";
    /// After a save or merge, while the device keeps refusing to store the savegame.
    static constexpr const char* SAVEGAME_NOT_STORED = "ZNGESavegameEvent.SAVEGAME_NOT_STORED";
    /// After a save, merge or login that put this device's changes together with those of another device, which had
    /// played on meanwhile.
    static constexpr const char* SAVEGAME_PLAYED_ELSEWHERE = "ZNGESavegameEvent.SAVEGAME_PLAYED_ELSEWHERE";

    using Event::Event;

    /// None with an error.
    Ref<ZNGESaveGameVO> savegame;
};

/// The one owner of the saved state. Register the backend facade before making it, and load the templates before a
/// login. The document's readers and writers have their sources in `savegame/`.
class ZNGESavegameModel : public EventDispatcher, public IZNGEStoryProgress {
public:
    /// None before the first login. It outlasts a logout.
    Ref<ZNGESaveGameVO> currentSaveGame;

    std::optional<UserData>& currentUser() { return _currentUser; }
    void setCurrentUser(std::optional<UserData> user) { _currentUser = std::move(user); }
    /// Empty while nobody is logged in.
    std::string displayName() const;

    /// Loads the user's savegame, or creates one and gives it its first run.
    void initFromUserData(const UserData& userData, Callback<> onSuccessLoadCallback,
                          Callback<> onErrorLoadCallback = {});
    /// Stores the client part on the device, whatever the backend then answers. Without `remoteSync` it ends before it
    /// returns, and the changes travel with the next synchronised save.
    void updateSavegame(Callback<> onUpdateSuccessCallback = {}, Callback<> onUpdateErrorCallback = {},
                        bool remoteSync = true);
    /// Takes the backend's members from the reply's document, and the client part as last saved.
    void updateSavegameFromResponse(const Response& response, Callback<> onUpdateSuccessCallback,
                                    Callback<> onUpdateErrorCallback = {});
    /// Tells the listeners, without saving.
    void savegameUpdated();
    /// Empties the device's copies.
    void clear();
    /// Whether the device holds a copy of some savegame, which a logout would have emptied.
    bool hasLocalCopy() const;
    /// Whether the device keeps refusing to store the savegame, which then lasts only as long as this run.
    bool isStoringRefused() const;
    /// Whether this device's changes have been put together with another device's since this was last asked: the
    /// savegame now shows both, and the player is to be told.
    bool takePlayedElsewhere();
    /// What a paid call for one hero carries, so that the backend refuses it when another device has changed that hero
    /// since this device last synchronised: the revision of that synchronisation and the device's id.
    Json callBasis();
    /// After such a refusal: fetches the backend's newer document, puts this device's unsent changes over it, and tells
    /// the player that the game was played on another device.
    void catchUp(Callback<> onSuccess, Callback<> onError);

    Ref<ZNGERewardsVO> getEventFinishedRewards() const;
    /// `rivals` is a list of hero records. They come rested.
    ZNGERivalPVPEventVO createPVPRival(std::string rivalUser, std::string rivalSavegameId, double pointsToWin,
                                       const Json& rivals) const;

    bool hasCompletedAct(std::string_view campaignId, std::string_view actId) const override;
    bool hasCompletedChapter(std::string_view campaignId, std::string_view actId,
                             std::string_view chapterId) const override;

protected:
    void construct() override;
    virtual void initializeSaveGameManager();
    /// The first run of a new savegame.
    virtual void initializeSavegame(Callback<> onCompleteCallback, Callback<> onErrorCallback);
    /// Whether the first run of the loaded savegame was cut short. An override may restore what it needs to run again.
    virtual bool recoverFirstRun();
    void savegameError();

    virtual Ref<ZNGESaveGameVO> savegameFactory() const { return make<ZNGESaveGameVO>(); }
    virtual Ref<ZNGEClientDataVO> clientDataFactory() const { return make<ZNGEClientDataVO>(); }

    // The readers skip an entry that the templates lack, and take a member of the wrong type as absent.
    virtual Ref<ZNGESaveGameVO> getSavegameFromObjectData(const Json& data) const;
    void getCoinsFromObjectData(ZNGESaveGameVO& savegame, const Json& coins) const;
    ByKey<ZNGEItemVO> getItemsFromObjectData(const Json& items) const;
    Ref<ZNGEEventProgressVO> getEventFromObjectData(const std::string& rankingKey, const Json& entry) const;
    Ref<ZNGERewardsVO> getRewardFromObjectData(const Json& rewardData) const;
    RewardList getRewardsFromObjectData(const Json& rewards) const;
    Ref<ZNGEClientDataVO> getClientDataFromObjectData(const Json& data) const;
    HeroList getHeroesFromObjectData(const Json& heroes) const;
    const Json& getPowerElem(const ZNGEPowerTemplate& powerTemplate, const Json& powersElems) const;
    ZNGEAchievementsVO getAchievementsFromObjectData(const Json& achievementsData) const;
    virtual Ref<ZNGECurrentMatch> getCurrentMatchFromObjectData(const Json& data) const;
    static void fillCurrentMatch(ZNGECurrentMatch& match, const Json& data);

    /// {"clientData": the client part}
    Json getObjectDataFomSavegame(const ZNGESaveGameVO& savegame) const;
    Json getObjectDataFromHero(ZNGEHeroVO& hero) const;
    Json getObjectDataFromCurrentMatch(const Ref<ZNGECurrentMatch>& match) const;
    virtual void addCustomParamsIntoClientDataResult(const ZNGESaveGameVO& /*savegame*/,
                                                     Json& /*clientDataResult*/) const {}

    Ref<ISavegameStorageStrategy> _storage;

private:
    void onSavegameLoaded(const Json& document, bool isNew, Callback<> onSuccess, Callback<> onError);
    Callback<const Json&> adoptThen(Callback<> onSuccess);
    Callback<> reportErrorThen(Callback<> onError);

    std::optional<UserData> _currentUser;
    bool _isPlayedElsewhere = false;
};

ZNGESavegameModel& savegameModel();
/// These two throw before the first login. What they give is replaced by the next save.
ZNGESaveGameVO& currentSavegame();
ZNGEClientDataVO& currentClientData();

} // namespace velkaro
