#include "library/nubrix/services/Savegame.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

Json upload(const std::string& id, const Json& savegame) {
    return {{"savegameId", id}, {"savegame", {{"clientData", json::member(savegame, "clientData")}}}};
}

} // namespace

Savegame::Savegame(Ref<ServiceRequest> serviceRequest) : BaseService(std::move(serviceRequest), "savegames") {}

void Savegame::create(JsonCallback onSuccess, ResponseCallback onError) {
    makeRequest(CREATE_SAVEGAME, passObject(onSuccess, onError));
}

void Savegame::list(JsonCallback onSuccess, ResponseCallback onError) {
    makeRequest(LIST, passPayload(onSuccess, onError));
}

void Savegame::save(const std::string& id, const Json& savegame, JsonCallback onSuccess, ResponseCallback onError) {
    makeRequest(SAVE, passPayload(onSuccess, onError), upload(id, savegame));
}

void Savegame::update(const std::string& id, const Json& savegame, JsonCallback onSuccess, ResponseCallback onError,
                      const Json& basis) {
    Json params = upload(id, savegame);
    if (basis.is_object())
        params.update(basis);
    makeRequest(UPDATE, passObject(onSuccess, onError), params);
}

void Savegame::last(JsonCallback onSuccess, ResponseCallback onError) {
    makeRequest(LIST, [onSuccess, onError](const Response& response) {
        if (const auto savegames = json::elements(response.payload()); !savegames.empty())
            onSuccess(savegames.back());
        else
            onError(response);
    });
}

void Savegame::load(const std::string& id, JsonCallback onSuccess, ResponseCallback onError) {
    makeRequest(GET, passObject(onSuccess, onError), {{"savegameId", id}});
}

void Savegame::consumeRewards(const std::string& savegameId, const std::vector<std::string>& rewardsIds,
                              ResponseCallback onSuccess, Callback<> onError, const std::string& requestId) {
    Json params = {{"savegameId", savegameId}, {"rewards", rewardsIds}};
    if (!requestId.empty())
        params["requestId"] = requestId;
    makeRequest(CONSUME_REWARDS, passResponse(onSuccess, onError), params);
}

} // namespace velkaro
