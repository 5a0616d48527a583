#include "library/nubrix/services/Accounts.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Accounts::Accounts(Ref<ServiceRequest> serviceRequest, Weak<EventDispatcher> eventDispatcher)
    : BaseService(std::move(serviceRequest), "accounts", std::move(eventDispatcher)) {}

void Accounts::registerAccount(const std::string& username, const std::string& email, const std::string& password,
                               Callback<> onSuccess, ResponseCallback onError) {
    makeRequest(REGISTER, passResponse(onSuccess, onError),
                {{"username", username}, {"email", email}, {"password", password}});
}

} // namespace velkaro
