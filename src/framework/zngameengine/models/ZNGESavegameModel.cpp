/*
 * Keeps one savegame in memory in step with a storage object that deals with the device and the
 * backend. Loads, saves, merges and catch-ups hand back a document, from which a new tree is built
 * and put into currentSaveGame. Apart from the load itself, results pass through adoptThen and
 * errors through reportErrorThen, and both tell the listeners before they call the caller back.
 * currentSavegame and currentClientData reach into that shared tree, so they need a loaded
 * savegame.
 */
#include "framework/zngameengine/models/ZNGESavegameModel.h"

#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/savegame/ZNGESavegameStorage.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace velkaro {

void ZNGESavegameModel::construct() {
    EventDispatcher::construct();
    // Called here and not from the constructor, where C++ would not reach an override of it.
    initializeSaveGameManager();
}

void ZNGESavegameModel::initializeSaveGameManager() {
    _storage = make<ZNGESavegameStorage>(&nubrix(), ZNGEGlobalData::SAVE_GAME_LOCAL_URL);
}

std::string ZNGESavegameModel::displayName() const {
    return _currentUser ? json::text(*_currentUser->userRawData, "displayName").value_or("") : "";
}

void ZNGESavegameModel::initFromUserData(const UserData& userData, Callback<> onSuccessLoadCallback,
                                         Callback<> onErrorLoadCallback) {
    _currentUser = userData;
    const auto onLoaded = [=, self = Ref(this)](const Json& document, bool isNew) {
        self->onSavegameLoaded(document, isNew, onSuccessLoadCallback, onErrorLoadCallback);
    };
    _storage->initFromUserData(userData, onLoaded, onErrorLoadCallback);
}

void ZNGESavegameModel::onSavegameLoaded(const Json& document, bool isNew, Callback<> onSuccess, Callback<> onError) {
    currentSaveGame = getSavegameFromObjectData(document);
    // A savegame with its first run behind it is saved without the backend, which also updates its
    // level and, through adoptThen, tells the listeners. A new or interrupted one goes on to
    // initializeSavegame instead.
    if (!isNew && !recoverFirstRun())
        return updateSavegame(onSuccess, onError, false);

    const auto onInitialized = [self = Ref(this), onSuccess] {
        statsManager().registerInstall(self->currentSaveGame);
        onSuccess();
    };
    initializeSavegame(onInitialized, onError);
}

bool ZNGESavegameModel::recoverFirstRun() {
    const ZNGEClientDataVO& client = *currentSaveGame->clientData;
    // One hero is enough to count the first run as done, even if firstRun is still set. With no
    // heroes, either that flag or a remaining default reward brings the first run back.
    return client.heroes.empty() &&
           (client.firstRun || !currentSaveGame->getRewardsByType(ZNGERewardsVO::DEFAULT_TYPE).empty());
}

void ZNGESavegameModel::initializeSavegame(Callback<> onCompleteCallback, Callback<>) {
    // Nothing is saved here: the values live only in currentSaveGame until the next
    // updateSavegame.
    ZNGEClientDataVO& client = *currentSaveGame->clientData;
    client.soundEnabled = client.musicEnabled = client.notificationsEnabled = true;
    client.firstRun = true;
    client.alertsInitialized = false;
    client.lastHealthUpdateTimestamp = client.lastDrinksUpdateTimestamp = timingService().getTime();
    onCompleteCallback();
}

void ZNGESavegameModel::updateSavegame(Callback<> onUpdateSuccessCallback, Callback<> onUpdateErrorCallback,
                                       bool remoteSync) {
    const Callback<> onError = reportErrorThen(onUpdateErrorCallback);
    if (!currentSaveGame)
        return onError();

    currentSaveGame->updateLevel();
    // Taken before the version goes up. From a tree at version 7, the storage makes the stored one
    // 8, and the increment below brings the tree to 8 as well.
    const Json saveGame = getObjectDataFomSavegame(*currentSaveGame);
    // The storage raises the stored version. This tree keeps in step, since it may be saved again before any reply.
    ++currentSaveGame->clientData->version;
    _storage->update(saveGame, adoptThen(onUpdateSuccessCallback), onError, remoteSync);
}

void ZNGESavegameModel::updateSavegameFromResponse(const Response& response, Callback<> onUpdateSuccessCallback,
                                                   Callback<> onUpdateErrorCallback) {
    _storage->updateFromServer(response.payload(), adoptThen(onUpdateSuccessCallback),
                               reportErrorThen(onUpdateErrorCallback));
}

Callback<const Json&> ZNGESavegameModel::adoptThen(Callback<> onSuccess) {
    return [self = Ref(this), onSuccess](const Json& document) {
        // The tree is replaced as a whole before the events and onSuccess, so they find the new
        // state. References into the old tree do not follow.
        self->currentSaveGame = self->getSavegameFromObjectData(document);
        self->savegameUpdated();
        if (self->isStoringRefused())
            self->dispatchEvent(ZNGESavegameEvent(ZNGESavegameEvent::SAVEGAME_NOT_STORED));
        if (self->_storage->takePlayedElsewhere()) {
            // Set before the event, so a listener may already clear it through
            // takePlayedElsewhere. Otherwise it waits for whoever asks next.
            self->_isPlayedElsewhere = true;
            self->dispatchEvent(ZNGESavegameEvent(ZNGESavegameEvent::SAVEGAME_PLAYED_ELSEWHERE));
        }
        onSuccess();
    };
}

Callback<> ZNGESavegameModel::reportErrorThen(Callback<> onError) {
    return [self = Ref(this), onError] {
        self->savegameError();
        onError();
    };
}

void ZNGESavegameModel::savegameUpdated() {
    ZNGESavegameEvent event(ZNGESavegameEvent::SAVEGAME_UPDATED);
    event.savegame = currentSaveGame;
    dispatchEvent(event);
}

void ZNGESavegameModel::savegameError() {
    dispatchEvent(ZNGESavegameEvent(ZNGESavegameEvent::SAVEGAME_ERROR));
}

void ZNGESavegameModel::clear() {
    // currentSaveGame and the current user stay as they are.
    _storage->clear();
}

bool ZNGESavegameModel::hasLocalCopy() const {
    return _storage->hasLocalCopy();
}

bool ZNGESavegameModel::isStoringRefused() const {
    return _storage->isRefusedByTheDevice();
}

bool ZNGESavegameModel::takePlayedElsewhere() {
    // Reading resets the flag, so a second call gives false until adoptThen sets it again.
    return std::exchange(_isPlayedElsewhere, false);
}

Json ZNGESavegameModel::callBasis() {
    return _storage->callBasis();
}

void ZNGESavegameModel::catchUp(Callback<> onSuccess, Callback<> onError) {
    _storage->catchUp(adoptThen(std::move(onSuccess)), reportErrorThen(std::move(onError)));
}

Ref<ZNGERewardsVO> ZNGESavegameModel::getEventFinishedRewards() const {
    return currentSaveGame
               ? firstWith(currentSaveGame->rewards, &ZNGERewardsVO::type, ZNGERewardsVO::EVENT_FINISHED_TYPE)
               : nullptr;
}

bool ZNGESavegameModel::hasCompletedAct(std::string_view campaignId, std::string_view actId) const {
    // Having no savegame or no progress in the campaign counts as not completed.
    const auto campaign = currentSaveGame ? currentSaveGame->getCampaignProgressById(campaignId) : nullptr;
    return campaign && campaign->getIsCompletedAct(actId);
}

bool ZNGESavegameModel::hasCompletedChapter(std::string_view campaignId, std::string_view actId,
                                            std::string_view chapterId) const {
    return currentSaveGame && currentSaveGame->getNumCompletedChapter(campaignId, actId, chapterId) > 0;
}

ZNGESavegameModel& savegameModel() {
    return registered<ZNGESavegameModel>(ZNGEModelContainerKeys::SAVEGAME_MODEL);
}

ZNGESaveGameVO& currentSavegame() {
    // The reference does not keep the tree alive. Code that needs the same tree across a save has
    // to hold a copy of the Ref.
    return *savegameModel().currentSaveGame;
}

ZNGEClientDataVO& currentClientData() {
    return *currentSavegame().clientData;
}

} // namespace velkaro
