#pragma once

#include "platform/services/SocialLoginService.h"

namespace velkaro {

/// A social network of one: the device has an identity, made at first use and kept, that the backend accepts.
class LocalIdentity : public SocialLoginService {
public:
    /// Two devices with the same id are the same person.
    static void setIdentity(const std::string& id, const std::string& name);

    void initialize(const std::string& /*applicationId*/) override {}
    bool isSessionOpen() const override { return _isOpen; }
    std::optional<std::string> accessToken() const override;
    void openSession(const std::vector<std::string>& permissions, bool allowsLoginScreen,
                     bool usesDeviceAccount) override;
    void closeSession() override;

private:
    bool _isOpen = false;
};

} // namespace velkaro
