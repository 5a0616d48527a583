#pragma once

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace velkaro {

/// The user as the backend describes them at login. What the payload lacks is null.
struct UserData {
    UserData() = default;
    explicit UserData(const Json& payload) { initFromObject(payload); }

    void initFromObject(const Json& payload);
    /// `name` is one of `AuthProviders`.
    bool hasAuthProvider(std::string_view name) const;

    JsonBox gifts;
    JsonBox issues;
    /// Milliseconds since 1970 in UTC.
    double lastLogin = NOT_A_NUMBER;
    /// Each is a whole document with an "_id", or a bare id.
    JsonBox savegames;
    /// Holds "displayName" and "providers".
    JsonBox userRawData;
};

} // namespace velkaro
