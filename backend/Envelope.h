#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace velkaro::backend {

class Refusal;

/// A call as it arrived, with its signature checked.
struct Envelope {
    /// Controller and action, as in "game/resolveGame".
    std::string name;
    /// Empty when none was sent, like the next.
    std::string accessToken;
    std::string providerToken;
    JsonBox params;
    /// The sender's network address, when it is known.
    std::string peer;
};

/// Reads the form of a request. Throws a `Refusal` when it is malformed or not signed with this key.
Envelope openEnvelope(const std::string& form, std::string_view signingKey);

/// Parses a text from outside, unless one of its objects has so many members that parsing would hold up the server.
std::optional<Json> parseBounded(std::string_view text);

std::string successBody(const Json& payload);
std::string errorBody(const Refusal& refusal);

} // namespace velkaro::backend
