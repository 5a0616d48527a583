#include "library/nubrix/services/Gifts.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

ResponseCallback passItems(Gifts::ItemsCallback callback) {
    return [callback](const Response& response) {
        const Json& reply = *response.rawData;
        callback(response, json::member(reply, "items"), json::integer(reply, "numitems").value_or(0));
    };
}

} // namespace

Gifts::Gifts(Ref<ServiceRequest> serviceRequest) : BaseService(std::move(serviceRequest), "gifts") {}

void Gifts::save(const std::string& typeaccount, const std::string& friendId, const Json& gift,
                 ReplyCallback callback) {
    makeRequest(SAVE, passReply(callback), {{"typeaccount", typeaccount}, {"user", friendId}, {"gift", gift}});
}

void Gifts::list(const std::string& typeaccount, ItemsCallback callback) {
    makeRequest(LIST, passItems(callback), {{"typeaccount", typeaccount}});
}

void Gifts::recipients(const std::string& typeaccount, const std::vector<std::string>& friendsIds, double timeout,
                       ReplyCallback callback) {
    makeRequest("getrecipients", passReply(callback),
                {{"typeaccount", typeaccount}, {"friends", friendsIds}, {"timeout", timeout}});
}

void Gifts::consume(const std::string& typeaccount, const std::vector<std::string>& friendsIds,
                    ItemsCallback callback) {
    makeRequest(CONSUME, passItems(callback), {{"typeaccount", typeaccount}, {"friends", friendsIds}});
}

} // namespace velkaro
