#pragma once

#include "game/screens/common/popup/KTPopupMessage.h"

namespace velkaro {

/// A message in the colours of a failure. Texts that are left empty take their defaults.
class KTPopupError : public KTPopupMessage {
protected:
    void construct() override;
    void initializeContent() override;
};

} // namespace velkaro
