#include "library/nubrix/services/Leaderboards.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Leaderboards::Leaderboards(Ref<ServiceRequest> serviceRequest) : BaseService(std::move(serviceRequest), SECTION_NAME) {}

void Leaderboards::getRanking(const LeaderboardsRequest& params, Callback<const Json&, const Json&> successHandler,
                              Callback<> errorHandler) {
    const auto onPayload = [successHandler](const Json& payload) {
        successHandler(json::member(payload, "ranking"), json::member(payload, "userRanking"));
    };
    makeRequest(RANKING_ACTION, passObject(onPayload, errorHandler),
                {{"rankingKey", json::fromText(params.rankingKey)},
                 {"numElems", params.numElems},
                 {"page", params.page},
                 {"typeAccount", json::fromText(params.typeAccount)},
                 {"users", params.users ? Json(*params.users) : Json()}});
}

} // namespace velkaro
