/*
 * Asks the "rankings" controller for a ranking with its target and turns the payload into a value
 * object before the caller sees it.
 */
#include "framework/server/ZNGERankingService.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "library/nubrix/ErrorCode.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace velkaro {

ZNGERankingService::ZNGERankingService(Ref<ServiceRequest> serviceRequest)
    : ZNGEBaseService(std::move(serviceRequest), "rankings") {}

void ZNGERankingService::getRankingWithTarget(const std::string& stageType, const std::string& savegameId,
                                              const std::string& eventKey, double numElemsRanking,
                                              double numElemsTarget, double numElemsTop,
                                              Callback<const ZNGERankingWithTargetVO&> onSuccess,
                                              ErrorCallback onError) {
    Json params = {{"stageType", stageType},
                   {"savegameId", savegameId},
                   {"eventKey", eventKey},
                   {"numElemsRanking", numElemsRanking},
                   {"numElemsTarget", numElemsTarget}};
    // Not-a-number equals nothing, itself included, so a plain comparison could not detect it.
    if (!std::isnan(numElemsTop))
        params["numElemsTop"] = numElemsTop;

    const auto read = [onSuccess, onError](const Json& payload) {
        // The display name is read when the reply arrives, not when the call is made. A payload
        // that gives no ranking ends in the same callback as a backend error. The ranking lives
        // only until `onSuccess` returns, so a receiver has to copy what it keeps.
        if (const auto ranking = ZNGERankingWithTargetVO::fromReply(payload, savegameModel().displayName()))
            onSuccess(*ranking);
        else
            onError(ErrorCode::INVALID_JSON);
    };
    makeRequest("rankingWithTarget", passPayload(read, passCode(onError)), params);
}

} // namespace velkaro
