#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

/// The rival's offer to concede. Accepting it sends `KTGameEvent::CONCEDE_GAME`; any other way out sends nothing.
class KTPopupConcede final : public KTPopupInfo {
private:
    void initializeContent() override;
    void onAccept();
    void onCancel();
};

} // namespace velkaro
