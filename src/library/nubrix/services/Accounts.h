#pragma once

#include "library/nubrix/services/BaseService.h"

namespace velkaro {

class Accounts : public BaseService {
public:
    Accounts(Ref<ServiceRequest> serviceRequest, Weak<EventDispatcher> eventDispatcher);

    void registerAccount(const std::string& username, const std::string& email, const std::string& password,
                         Callback<> onSuccess, ResponseCallback onError = {});
};

} // namespace velkaro
