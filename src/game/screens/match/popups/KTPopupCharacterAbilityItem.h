#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class ZNGEHeroVO;
class ZNGEPowerVO;

/// One power in a hero's popup: icon, name, cost and description.
class KTPopupCharacterAbilityItem final : public LayoutGroup {
public:
    static constexpr Size ROW_SIZE{597, 205};

    KTPopupCharacterAbilityItem(const ZNGEHeroVO& hero, const ZNGEPowerVO& power, bool showSeparator);

private:
    void addCost(const ZNGEPowerVO& power);
};

} // namespace velkaro
