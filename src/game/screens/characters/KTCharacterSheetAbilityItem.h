#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class AssetManager;
class KTCharacterSheetAbilityIcon;
class ProgressBar;
class ZNGEHeroVO;
class ZNGEPowerVO;
class ZNGETextField;

/// One power on the hero sheet, with the track of its three levels. Any level may be tapped, to read about it.
class KTCharacterSheetAbilityItem final : public LayoutGroup {
public:
    static constexpr Size ROW_SIZE{640, 230};
    /// It bubbles, with a `Selection`.
    static constexpr const char* SELECT_ABILITY_LEVEL_EVENT = "selectAbilityLevel";

    struct Selection {
        Ref<ZNGEPowerVO> data;
        int selectedLevel = 0;
    };

    KTCharacterSheetAbilityItem(const Ref<AssetManager>& assets, Ref<ZNGEHeroVO> hero, Ref<ZNGEPowerVO> power);

    const Ref<ZNGEPowerVO>& data() const { return _data; }
    const Ref<KTCharacterSheetAbilityIcon>& levelIcon(int level) const;
    const Ref<KTCharacterSheetAbilityIcon>& firstLevelIcon() const { return levelIcon(1); }

    void unselectAllIcons();
    /// Takes the power as this hero has it, and shows its own level.
    void resetPowersStates(const Ref<ZNGEHeroVO>& hero);
    /// Moves the track on to the level that `hero` now has; the icon pops after `delay`.
    void upgradePowerAnimation(const Ref<ZNGEHeroVO>& hero, double delay);

private:
    void construct() override;
    void addPicture();
    void addTexts();
    void addTrack();
    void selectLevel(int level);
    void showLevel(int level);
    void showStates();

    Ref<ZNGEHeroVO> _hero;
    Ref<ZNGEPowerVO> _data;
    Ref<AssetManager> _assets;
    Ref<ZNGETextField> _cost;
    Ref<ZNGETextField> _description;
    Ref<ProgressBar> _bar;
    std::vector<Ref<KTCharacterSheetAbilityIcon>> _icons;
};

} // namespace velkaro
