#include "library/nubrix/services/Issues.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Issues::Issues(Ref<ServiceRequest> serviceRequest) : BaseService(std::move(serviceRequest), "issues") {}

void Issues::sendIncident(const std::string& userId, const std::string& platform, const std::string& email,
                          const std::string& message, Callback<const Response&, const Json&> callback) {
    makeRequest("sendincident", passReply(callback),
                {{"user_id", userId}, {"platform", platform}, {"email", email}, {"message", message}});
}

void Issues::consume(const std::string&, const std::string&, Callback<const Response&, const Json&> callback) {
    makeRequest(CONSUME, [callback](const Response& response) {
        callback(response, json::member(*response.rawData, "instance"));
    });
}

} // namespace velkaro
