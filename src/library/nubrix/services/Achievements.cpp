#include "library/nubrix/services/Achievements.h"

#include <nlohmann/json.hpp>

namespace velkaro {

// The misspelling is the backend's name for the controller.
Achievements::Achievements(Ref<ServiceRequest> serviceRequest)
    : BaseService(std::move(serviceRequest), "archievements") {}

void Achievements::list(const Json& options, Callback<const Response&, const Json&> callback) {
    const auto onReply = [callback](const Response& response, const Json& reply) {
        callback(response, response.success ? json::member(reply, "achievements") : Json::array());
    };
    makeRequest(LIST, passReply(onReply), options);
}

void Achievements::stream(const Json& options, Callback<const Response&, const Json&, int> callback) {
    const auto onReply = [callback](const Response& response, const Json& reply) {
        callback(response, response.success ? json::member(reply, "achievements") : Json::object(),
                 json::integer(reply, "numachievements").value_or(0));
    };
    makeRequest(STREAM, passReply(onReply), options);
}

void Achievements::save(const Json& achievement, ResponseCallback onSaveComplete) {
    makeRequest(SAVE, std::move(onSaveComplete), achievement);
}

} // namespace velkaro
