#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class KTSheetButton;
class ZNGEHeroVO;
class ZNGETextField;

/// The hero sheet's evolve and sell buttons.
class KTSheetActionFooter final : public Sprite {
public:
    explicit KTSheetActionFooter(const Ref<AssetManager>& assets);

    /// With a duplicate in the reserve, evolving has no price.
    void show(const ZNGEHeroVO& hero, bool hasDuplicate);
    const Ref<KTSheetButton>& evolveButton() const { return _evolve; }
    const Ref<KTSheetButton>& sellButton() const { return _sell; }

private:
    Ref<KTSheetButton> _evolve;
    Ref<DisplayObject> _duplicateMark;
    Ref<KTSheetButton> _sell;
};

/// The hero's unspent power levels, and the button that spends one.
class KTSheetPowerFooter final : public Sprite {
public:
    explicit KTSheetPowerFooter(const Ref<AssetManager>& assets);

    /// Disables the button until a level has been chosen again.
    void show(int unspentLevels);
    const Ref<KTSheetButton>& upgradeButton() const { return _upgrade; }

private:
    Ref<ZNGETextField> _count;
    Ref<KTSheetButton> _upgrade;
};

} // namespace velkaro
