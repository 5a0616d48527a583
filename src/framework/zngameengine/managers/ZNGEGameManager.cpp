/*
 * Holds the parts of the game manager that its groups of rules share: saving, the translation of
 * failures into error codes, and access to heroes, reserve and places in the current savegame. It
 * also makes three backend calls, for the display name, a rival and a ranking. The accessors read
 * or change the savegame in memory only, so a change lasts once a save has followed it.
 */
#include "framework/zngameengine/managers/ZNGEGameManager.h"

#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/server/ZNGERankingService.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "library/nubrix/services/Users.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velkaro {

void ZNGEGameManager::updateSavegame(Callback<> onSuccess, Callback<> onError, bool remoteSync) {
    savegameModel().updateSavegame(std::move(onSuccess), std::move(onError), remoteSync);
}

void ZNGEGameManager::save(Callback<> onSuccess, ErrorCallback onError, bool remoteSync) {
    updateSavegame(std::move(onSuccess), serviceError(std::move(onError)), remoteSync);
}

// A save fails without saying why, whereas operations promise their caller a code; this adapter
// supplies it.
Callback<> ZNGEGameManager::serviceError(ErrorCallback onError) {
    return [onError] { onError(SERVICE_ERROR); };
}

void ZNGEGameManager::setDisplayName(const std::string& displayName, Callback<> onSuccess, ResponseCallback onError) {
    const auto onRenamed = [onSuccess, displayName](const Json& payload) {
        // The user is looked up when the reply arrives, as there may be none by then; success is
        // reported either way. The name in the reply wins over the one asked for, which serves
        // only when the reply has none.
        if (auto& user = savegameModel().currentUser(); user && user->userRawData->is_object())
            (*user->userRawData)["displayName"] = json::text(payload, "displayName").value_or(displayName);
        onSuccess();
    };
    nubrix().user().setDisplayName(displayName, onRenamed, onError);
}

void ZNGEGameManager::getPVPEventRival(const std::string& eventKey, const std::string& rankingKey, Callback<> onSuccess,
                                       ErrorCallback onError) {
    // A rival is given for the event's state as this device knows it: the same state asks again under the same id,
    // and a new rival after a match or another refresh is a call of its own. The device's half is the reply's savegame.
    const auto progress = currentSavegame().getEventProgressByRankingId(rankingKey);
    const int numRivals = progress ? progress->numRivals : 0;
    // A missing progress or a negative refresh count is taken as 0. With 3 rivals and 1 refresh
    // the key ends in "3 1", and after another refresh in "3 2", which makes it a different call.
    const int numRefreshes = progress && progress->refreshRival >= 0 ? static_cast<int>(progress->refreshRival) : 0;
    const std::string requestId =
        openCall(fmt::format("getPVPEventRival {} {} {}", rankingKey, numRivals, numRefreshes), UnfinishedCalls::GAME,
                 "getPVPEventRival", Json::object());
    // The call is closed only after the reply has been merged. After a failure it stays open, and
    // asking again in the same state uses the same request id.
    const auto onMerged = [requestId, onSuccess] {
        UnfinishedCalls::close(requestId);
        onSuccess();
    };
    nubrix().game().getPVPEventRival(currentSavegame().id, eventKey, rankingKey, onMerged, onError, requestId);
}

void ZNGEGameManager::getRankingWithTarget(const std::string& stageType, const std::string& eventKey,
                                           double numElemsRanking, double numElemsTarget,
                                           Callback<const ZNGERankingWithTargetVO&> onSuccess, ErrorCallback onError) {
    nubrix().rankings().getRankingWithTarget(stageType, currentSavegame().id, eventKey, numElemsRanking, numElemsTarget,
                                             NOT_A_NUMBER, onSuccess, onError);
}

// This and the accessors below are static, so that the workers can receive them as plain function
// pointers such as `GetHero` and `RemoveHero`. Keep the signatures in step with those aliases.
Ref<ZNGEHeroVO> ZNGEGameManager::getHeroById(std::string_view id) {
    return currentClientData().getHero(id);
}

Ref<ZNGEHeroVO> ZNGEGameManager::getHeroByTemplateId(std::string_view templateID) {
    return currentClientData().getHeroByTemplateId(templateID);
}

bool ZNGEGameManager::setHeroWithParams(std::string_view heroID, const Json& params) {
    return currentClientData().setHero(heroID, params);
}

bool ZNGEGameManager::removeHero(const std::string& heroID) {
    // The lineup is cleared first, so that it does not name a hero the squad has lost. The result
    // tells only of the removal from the squad.
    currentClientData().setSelectedHero(heroID, false);
    return currentClientData().removeHero(heroID);
}

Ref<ZNGEPendingHeroVO> ZNGEGameManager::getPendingHero(std::string_view pendingHeroId) {
    return currentClientData().getPendingHero(pendingHeroId);
}

void ZNGEGameManager::removePendingHero(std::string_view pendingHeroID) {
    currentClientData().removePendingHeroByID(pendingHeroID);
}

// Shares its signature with removePendingHero(), so either fits a worker's `RemovePendingHero`
// parameter; the worker must then pass the matching kind of id.
void ZNGEGameManager::removePendingHeroByTemplateId(std::string_view templateID) {
    currentClientData().removePendingHeroByTemplateID(templateID);
}

int ZNGEGameManager::slotsHeroAvailable() {
    return currentSavegame().getAvailableSlots();
}

ZNGEGameManager& gameManager() {
    return registered<ZNGEGameManager>(ZNGEModelContainerKeys::GAME_MANAGER);
}

} // namespace velkaro
