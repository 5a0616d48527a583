#pragma once

#include "platform/services/DeviceService.h"

namespace velkaro {

/// The device's session with the social network.
class SocialLoginService : public DeviceService {
public:
    /// Its data, when it has any, is the session's access token.
    static constexpr const char* OPENED = "sessionOpened";
    static constexpr const char* CLOSED = "sessionClosed";
    static constexpr const char* OPEN_FAILED = "sessionOpenFailed";
    static constexpr const char* OPEN_CANCELLED = "sessionOpenCancelled";
    static constexpr const char* CLOSE_FAILED = "sessionCloseFailed";
    static constexpr const char* DISABLED = "sessionDisabled";

    static Ref<SocialLoginService> makeDefault();

    virtual void initialize(const std::string& applicationId) = 0;
    virtual bool isSessionOpen() const = 0;
    virtual std::optional<std::string> accessToken() const = 0;
    virtual void openSession(const std::vector<std::string>& permissions, bool allowsLoginScreen,
                             bool usesDeviceAccount) = 0;
    virtual void closeSession() = 0;
};

} // namespace velkaro
