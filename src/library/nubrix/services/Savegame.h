#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

class Savegame : public BaseService {
public:
    explicit Savegame(Ref<ServiceRequest> serviceRequest);

    void create(JsonCallback onSuccess, ResponseCallback onError = {});
    void list(JsonCallback onSuccess, ResponseCallback onError = {});
    /// Both send only the document's "clientData": the rest is the backend's to change.
    void save(const std::string& id, const Json& savegame, JsonCallback onSuccess, ResponseCallback onError = {});
    /// `basis` says what the change was made against ({"basedOn": the document's revision, "device": the sender's id}),
    /// so that the backend can refuse it as out of date when another device has written the client part since.
    void update(const std::string& id, const Json& savegame, JsonCallback onSuccess, ResponseCallback onError = {},
                const Json& basis = json::null());
    /// Without any savegame, `onError` receives the successful response.
    void last(JsonCallback onSuccess, ResponseCallback onError = {});
    void load(const std::string& id, JsonCallback onSuccess, ResponseCallback onError = {});
    /// With a `requestId`, the backend answers a repeat of the call as it answered the call, without applying it again.
    void consumeRewards(const std::string& savegameId, const std::vector<std::string>& rewardsIds,
                        ResponseCallback onSuccess, Callback<> onError = {}, const std::string& requestId = {});

private:
    static constexpr const char* CREATE_SAVEGAME = "createSavegame";
    static constexpr const char* CONSUME_REWARDS = "consumeRewards";
};

} // namespace velkaro
