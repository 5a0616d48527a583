#include "library/nubrix/auth/UserData.h"

#include "platform/core/Date.h"

#include <algorithm>

namespace velkaro {

void UserData::initFromObject(const Json& payload) {
    gifts = json::member(payload, "gifts");
    issues = json::member(payload, "issues");
    lastLogin = date::parseIso(json::text(payload, "lastLogin").value_or(""));
    savegames = json::member(payload, "savegames");
    userRawData = json::member(payload, "user");
}

bool UserData::hasAuthProvider(std::string_view name) const {
    return std::ranges::count(json::texts(json::member(*userRawData, "providers")), name) > 0;
}

} // namespace velkaro
