#pragma once

#include "framework/zngameengine/screens/game/ZNGEHeroView.h"

namespace velkaro {

/// A hero's bar of name, stamina and first power.
class ZNGEHeroInterfaceView : public ZNGEHeroView {
public:
    static constexpr const char* STATS_BG_LABEL = "stats_bg";
    static constexpr const char* LIFEBAR_BG_LABEL = "lifebar_bg";
    static constexpr const char* LIFEBAR_LABEL = "lifebar";
    static constexpr const char* GEMS_BG_LABEL = "gems_bg";
    static constexpr const char* GEMS_LABEL = "gems";

    std::string powerLabel() const { return atlasName() + "_power"; }
    /// Empty for a hero without powers.
    Ref<ZNGEPowerVO> power() const { return hero()->powers().empty() ? nullptr : hero()->powers().front(); }
    int maxHP() const { return hero()->maxHP(); }

protected:
    void draw() override;
    virtual void drawPowers();
};

} // namespace velkaro
