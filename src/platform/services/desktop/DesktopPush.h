#pragma once

#include "platform/services/PushService.h"

namespace velkaro {

/// Registers with a token of its own making, which it keeps. No message ever arrives.
class DesktopPush : public PushService {
public:
    void setUp() override {}
    void registerDevice(const std::string& senderId) override;
};

} // namespace velkaro
