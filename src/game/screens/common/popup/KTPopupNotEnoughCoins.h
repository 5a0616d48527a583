#pragma once

#include "game/screens/common/popup/KTPopupError.h"

namespace velkaro {

class KTPopupNotEnoughCoins : public KTPopupError {
public:
    /// The popup stays until its opener removes it.
    static constexpr const char* GO_TO_SHOP_EVENT = "goToShop";

protected:
    void initializeContent() override;
};

} // namespace velkaro
