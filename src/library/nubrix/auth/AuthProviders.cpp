#include "library/nubrix/auth/AuthProviders.h"

#include <nlohmann/json.hpp>

namespace velkaro {

AuthOptions FacebookAuthProvider::generateAuthOptions() const {
    return {.params = Json::object({{"provider", AuthProviders::FACEBOOK}}),
            .authParams = {{"access_token", _accessToken}}};
}

AuthOptions SimpleAuthProvider::generateAuthOptions() const {
    return {.params = Json::object({{"email", _email}, {"password", _password}})};
}

} // namespace velkaro
