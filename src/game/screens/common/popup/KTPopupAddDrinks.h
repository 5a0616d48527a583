#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

/// Offers the pack of drinks to a player who has none. Buying it is its opener's business.
class KTPopupAddDrinks : public KTPopupInfo {
public:
    static constexpr const char* BUY_DRINKS_EVENT = "buyDrinksEvent";

protected:
    void initializeContent() override;
};

} // namespace velkaro
