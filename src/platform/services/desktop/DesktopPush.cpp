/*
 * Makes up a random token at the first registration, keeps it in a record, and reports the same
 * one at later registrations. The sender's id plays no part.
 */
#include "platform/services/desktop/DesktopPush.h"

#include "platform/core/Crypto.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* RECORD = "desktop_push";
constexpr const char* TOKEN = "token";
constexpr int TOKEN_BYTES = 16;

} // namespace

Ref<PushService> PushService::makeDefault() {
    return make<DesktopPush>();
}

void DesktopPush::registerDevice(const std::string&) {
    auto token = json::text(runtime().records().read(RECORD), TOKEN);
    if (!token) {
        // Sixteen bytes give 32 hexadecimal digits.
        token = crypto::toHex(crypto::randomBytes(TOKEN_BYTES));
        runtime().records().writeMember(RECORD, TOKEN, *token);
    }
    notifyLater(REGISTERED, token);
}

} // namespace velkaro
