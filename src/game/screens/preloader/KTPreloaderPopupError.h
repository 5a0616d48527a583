#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

/// The one answer to a failed start: a message and a button. It needs no loaded asset or text format.
class KTPreloaderPopupError final : public Sprite {
public:
    static constexpr const char* RETRY_EVENT = "retryEvent";

    KTPreloaderPopupError(const std::string& title, const std::string& message, const std::string& buttonText);
};

} // namespace velkaro
