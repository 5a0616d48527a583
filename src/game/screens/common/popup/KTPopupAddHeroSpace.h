#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

/// Offers one more place in the squad.
class KTPopupAddHeroSpace : public KTPopupInfo {
public:
    static constexpr const char* BUY_SPACE_EVENT = "buySpaceEvent";

    void updateCost(std::string_view coinType, int cost);

protected:
    void initializeContent() override;

private:
    void updateButton();

    bool _isPremium = false;
    int _cost = 0;
    Ref<KTButton> _buyButton;
};

} // namespace velkaro
