/*
 * Turns typed requests into parameters for the "game" controller and sends them through
 * `makeRequest` with a handler that fits the reply. `passOutcome` serves the calls whose reply is
 * not read, `mergeReply` those whose reply updates the savegame, and `passPayload` those that hand
 * the reply's content to the caller. Paid calls on one hero pass through `forHero`, which takes
 * the call's basis from the shared savegame model at the moment of sending.
 */
#include "framework/server/ZNGEGameService.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "library/nubrix/ErrorCode.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// With the revision on which this device saw the hero, and the device, by which the backend knows whether another
/// device has changed the hero since. Without an id, the call is as it always was.
Json forHero(Json params, const std::string& savedHeroId, const char* key = "heroId") {
    if (savedHeroId.empty())
        return params;
    params[key] = savedHeroId;
    // `update` overwrites members of the same name, so applying this function twice to the same
    // parameters, as `sellHero` does, still leaves a single basis.
    params.update(savegameModel().callBasis());
    return params;
}

} // namespace

ZNGEGameService::ZNGEGameService(Ref<ServiceRequest> serviceRequest, Weak<EventDispatcher> eventDispatcher)
    : ZNGEBaseService(std::move(serviceRequest), "game", std::move(eventDispatcher)) {}

void ZNGEGameService::resolveGameCampaign(const ZNGEResolveGameCampaignRequest& request, Callback<> onSuccess,
                                          ErrorCallback onError) {
    // The result travels as 1 or 0, while `noDailyReward` stays a JSON boolean.
    const Json params = {
        {"savegameId", request.savegameId},     {"stageType", STAGE_CAMPAIGN},
        {"campaignKey", request.campaignId},    {"actKey", request.actId},
        {"chapterKey", request.chapterId},      {"isWinner", request.isWinner ? 1 : 0},
        {"numCompleted", request.numCompleted}, {"noDailyReward", request.noDailyReward},
    };
    // `Once` only refers to the request's id. That holds because `resolveGame` has built its
    // parameters before it returns, while the request is still alive.
    resolveGame(params, request.dailyRewardType, {request.requestId, request.basedOn}, onSuccess, onError);
}

void ZNGEGameService::resolveEventPVP(const ZNGEResolveGamePVPEventRequest& request, Callback<> onSuccess,
                                      ErrorCallback onError) {
    Json params = {
        {"savegameId", request.savegameId},     {"stageType", STAGE_EVENT_PVP},           {"eventKey", request.eventId},
        {"isWinner", request.isWinner ? 1 : 0}, {"giveUp", request.giveUp ? 1 : 0},       {"userRes", request.userRes},
        {"rivalRes", request.rivalRes},         {"noDailyReward", request.noDailyReward},
    };
    // Without a known rival the parameter is left out instead of being sent empty.
    if (!request.rivalSavegameId.empty())
        params["rivalSavegameId"] = request.rivalSavegameId;
    resolveGame(params, request.dailyRewardType, {request.requestId, request.basedOn}, onSuccess, onError);
}

// The common end of both kinds of resolution: it adds the optional parameters, which are left out
// altogether when they are not set.
void ZNGEGameService::resolveGame(Json params, const std::optional<std::string>& dailyRewardType, const Once& once,
                                  Callback<> onSuccess, ErrorCallback onError) {
    if (dailyRewardType)
        params["dailyRewardType"] = *dailyRewardType;
    // The revision goes only together with a request id. With a revision of 12 and an empty id,
    // neither is sent, since `withRequestId` leaves out the id as well.
    if (once.basedOn && !once.requestId.empty())
        params["basedOn"] = *once.basedOn;
    makeRequest("resolveGame", passOutcome(onSuccess, onError), withRequestId(std::move(params), once.requestId));
}

void ZNGEGameService::consumePacket(const ZNGEConsumePacketRequest& request, Callback<> onSuccess,
                                    ErrorCallback onError) {
    makeRequest("consumePacket", passOutcome(onSuccess, onError),
                withRequestId({{"savegameId", request.savegameId}, {"packetId", request.packetId}}, request.requestId));
}

void ZNGEGameService::sellHero(const ZNGESellHeroRequest& request, Callback<> onSuccess, ErrorCallback onError) {
    // The inner `forHero` names a squad hero as "heroId" and the outer one a reserve hero as
    // "pendingHeroId"; each does nothing when its id is empty. The template id goes separately as
    // "heroKey", so the two kinds of id must not be mixed up here.
    Json params = forHero(
        withRequestId({{"savegameId", request.savegameId}, {"heroKey", request.heroId}, {"heroLevel", request.level}},
                      request.requestId),
        request.savedHeroId);
    makeRequest("sellHero", passOutcome(onSuccess, onError),
                forHero(std::move(params), request.pendingHeroId, "pendingHeroId"));
}

void ZNGEGameService::sellHeroes(const ZNGESellHeroesRequest& request, Callback<> onSuccess, ErrorCallback onError) {
    Json heroes = Json::array();
    // Remembers whether at least one hero is named by its id, because the basis belongs to the
    // call as a whole and not to a single entry. With three heroes of which only the second has an
    // id, only that entry carries "pendingHeroId", and the basis is added once.
    bool namesHeroes = false;
    for (const SellHeroInfo& hero : request.heroesInfo) {
        heroes.push_back({{"heroKey", hero.heroKey}, {"heroLevel", hero.heroLevel}});
        if (!hero.pendingHeroId.empty()) {
            heroes.back()["pendingHeroId"] = hero.pendingHeroId;
            namesHeroes = true;
        }
    }
    // `heroes` is copied into the parameters here, so the list has to be complete by now.
    Json params = withRequestId({{"savegameId", request.savegameId}, {"heroesInfo", heroes}}, request.requestId);
    if (namesHeroes)
        params.update(savegameModel().callBasis());
    makeRequest("sellHeroes", passOutcome(onSuccess, onError), params);
}

// The hero's id is optional here: an item that is not meant for a hero goes without "heroId" and
// without the basis.
void ZNGEGameService::consumeItem(const ZNGEConsumeItemRequest& request, Callback<> onSuccess, ErrorCallback onError) {
    makeRequest(
        "consumeItem", mergeReply(onSuccess, onError),
        forHero(
            withRequestId({{"savegameId", request.savegameId}, {"itemId", request.itemId}, {"amount", request.amount}},
                          request.requestId),
            request.savedHeroId));
}

void ZNGEGameService::refillItem(const ZNGERefillItemRequest& request, Callback<> onSuccess, ErrorCallback onError) {
    makeRequest("refillItem", mergeReply(onSuccess, onError),
                {{"savegameId", request.savegameId}, {"itemId", request.itemId}, {"amount", request.amount}});
}

void ZNGEGameService::levelUpHero(const ZNGELevelUpHeroRequest& request, Callback<> onSuccess, ErrorCallback onError) {
    Json params = forHero(
        withRequestId(
            {{"savegameId", request.savegameId}, {"heroKey", request.heroId}, {"heroNewLevel", request.heroNewLevel}},
            request.requestId),
        request.savedHeroId);
    // Tests whether the experience is set, not its value, so an experience of 0 is sent too.
    if (request.heroXP)
        params["heroXP"] = *request.heroXP;
    makeRequest("levelUpHero", mergeReply(onSuccess, onError), params);
}

// Sends the new maximum level as "maxLevelStretch"; the hero as it stands afterwards comes back
// with the merged reply.
void ZNGEGameService::upgradeHero(const ZNGEUpgradeHeroRequest& request, Callback<> onSuccess, ErrorCallback onError) {
    makeRequest("upgradeHero", mergeReply(onSuccess, onError),
                forHero(withRequestId({{"savegameId", request.savegameId},
                                       {"heroKey", request.heroId},
                                       {"maxLevelStretch", request.heroNewMaxLevelStretch}},
                                      request.requestId),
                        request.savedHeroId));
}

void ZNGEGameService::getPVPEventRival(const std::string& savegameId, const std::string& eventKey,
                                       const std::string& rankingKey, Callback<> onSuccess, ErrorCallback onError,
                                       const std::string& requestId) {
    makeRequest(
        "getPVPEventRival", mergeReply(onSuccess, onError),
        withRequestId({{"savegameId", savegameId}, {"rankingKey", rankingKey}, {"eventKey", eventKey}}, requestId));
}

// The payload goes straight to the caller; the savegame model is not touched, unlike with the
// calls that merge.
void ZNGEGameService::getEventsInfo(const std::string& savegameId, const std::string& stageType, JsonCallback onSuccess,
                                    ErrorCallback onError) {
    makeRequest("getEventsInfo", passPayload(onSuccess, passCode(onError)),
                {{"savegameId", savegameId}, {"stageType", stageType}});
}

void ZNGEGameService::getEventInfo(const std::string& savegameId, const std::string& stageType,
                                   const std::string& eventKey, JsonCallback onSuccess, ErrorCallback onError) {
    makeRequest("getEventInfo", passPayload(onSuccess, passCode(onError)),
                {{"savegameId", savegameId}, {"stageType", stageType}, {"eventKey", eventKey}});
}

// Success is reported through the savegame model, which is given `onSuccess` along with the reply.
// There are two ways to fail: an error from the backend arrives as its own code, and a reply that
// the model rejects arrives as `INVALID_JSON`. The callbacks are captured by value, since the
// reply comes after this method has returned.
ResponseCallback ZNGEGameService::mergeReply(Callback<> onSuccess, ErrorCallback onError) {
    const auto merge = [onSuccess, onError](const Response& response) {
        savegameModel().updateSavegameFromResponse(response, onSuccess,
                                                   [onError] { onError(ErrorCode::INVALID_JSON); });
    };
    return passResponse(merge, passCode(onError));
}

} // namespace velkaro
