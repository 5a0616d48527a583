#pragma once

#include "platform/core/Crypto.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

/// How the stand-ins vouch for a receipt or an identity: with the deployment's signing key, which the backend shares.
inline std::string signForBackend(std::string_view message) {
    return crypto::hmacSha256Hex(runtime().settings().find("VELKARO_SIGNING_KEY").value_or(""), message);
}

} // namespace velkaro
