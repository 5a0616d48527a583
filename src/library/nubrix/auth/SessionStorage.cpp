#include "library/nubrix/auth/SessionStorage.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

SessionStorage::SessionStorage(std::string name)
    : _name(std::move(name)), _accessToken(json::text(runtime().records().read(_name), ACCESS_TOKEN)) {}

void SessionStorage::setAccessToken(std::optional<std::string> token) {
    _accessToken = std::move(token);
    runtime().records().writeMember(_name, ACCESS_TOKEN, json::fromText(_accessToken));
}

void SessionStorage::clear() {
    _accessToken.reset();
    runtime().records().remove(_name);
}

} // namespace velkaro
