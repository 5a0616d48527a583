#pragma once

#include "library/nubrix/ErrorCode.h"
#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace velkaro {

/// How a backend call ended.
struct Response {
    Response(bool succeeded, std::string code);
    Response(bool succeeded, std::string code, const Json& data);

    /// The failure of a reply that cannot be understood.
    static Response unreadable();

    /// The reply's "success" member; null when it has none.
    const Json& payload() const { return json::member(*rawData, "success"); }

    /// The whole reply; an empty object after a failure.
    JsonBox rawData;
    /// "0" on success, but also for an unknown error: only `success` tells them apart.
    std::string errorCode;
    bool success;
    std::string errorMessage = "Unknown Error";
};

/// What these callbacks receive lives only until they return.
using ResponseCallback = Callback<const Response&>;
using JsonCallback = Callback<const Json&>;

} // namespace velkaro
