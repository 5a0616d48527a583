#include "platform/services/desktop/LocalIdentity.h"

#include "platform/services/desktop/Signing.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* RECORD = "desktop_identity";
constexpr int ID_BYTES = 16;

} // namespace

Ref<SocialLoginService> SocialLoginService::makeDefault() {
    return make<LocalIdentity>();
}

void LocalIdentity::setIdentity(const std::string& id, const std::string& name) {
    runtime().records().write(RECORD, {{"id", id}, {"name", name}});
}

std::optional<std::string> LocalIdentity::accessToken() const {
    const Json identity = runtime().records().read(RECORD);
    if (!_isOpen || identity.empty())
        return std::nullopt;
    const std::string claim = crypto::toBase64(json::write(identity));
    return claim + "." + signForBackend(claim);
}

void LocalIdentity::openSession(const std::vector<std::string>&, bool, bool) {
    if (runtime().records().read(RECORD).empty())
        setIdentity(crypto::toHex(crypto::randomBytes(ID_BYTES)), "Player");
    _isOpen = true;
    notifyLater(OPENED, accessToken());
}

void LocalIdentity::closeSession() {
    _isOpen = false;
    notifyLater(CLOSED);
}

} // namespace velkaro
