#pragma once

#include "platform/services/DeviceService.h"

namespace velkaro {

/// The device's push messages. The data of each notice is a text: the token, a reason or the payload.
class PushService : public DeviceService {
public:
    static constexpr const char* REGISTERED = "pushRegistered";
    static constexpr const char* REGISTRATION_FAILED = "pushRegistrationFailed";
    static constexpr const char* UNREGISTERED = "pushUnregistered";
    static constexpr const char* RECEIVED = "pushReceived";
    static constexpr const char* RECEIVED_IN_BACKGROUND = "pushReceivedInBackground";
    static constexpr const char* RECEIVED_IN_FOREGROUND = "pushReceivedInForeground";
    static constexpr const char* ERROR = "pushError";

    static Ref<PushService> makeDefault();

    virtual void setUp() = 0;
    /// Throws when the device refuses.
    virtual void registerDevice(const std::string& senderId) = 0;
};

} // namespace velkaro
