#pragma once

#include "library/nubrix/ErrorCode.h"
#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace velkaro {

/// Why a backend call failed, in the terms in which a player may be told.
enum class CallFailure {
    /// The backend answered and turned the call down, so that nothing changed.
    Refused,
    /// No answer came, for want of a connection or because it was lost on the way: the call may have been applied.
    NoAnswer,
    /// The backend could not keep the call, for its disk is full.
    NoRoom,
    /// The backend failed of itself, or answered what cannot be read.
    ServerFailed,
};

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
    /// Meaningful only after a failure.
    CallFailure failure = CallFailure::ServerFailed;
};

/// What these callbacks receive lives only until they return.
using ResponseCallback = Callback<const Response&>;
using JsonCallback = Callback<const Json&>;

} // namespace velkaro
