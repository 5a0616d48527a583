#pragma once

#include "game/screens/common/popup/KTPopupError.h"

namespace velkaro {

/// Says that a connection is needed, whatever texts it was given. Only its opener can remove it.
class KTPopupRetry : public KTPopupError {
public:
    static constexpr const char* RETRY_EVENT = "retryEvent";

protected:
    void initializeContent() override;
    virtual void onButtonTriggered();
};

} // namespace velkaro
