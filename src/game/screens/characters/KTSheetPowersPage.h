#pragma once

#include "game/screens/characters/KTCharacterSheetAbilityItem.h"

namespace velkaro {

class ScrollContainer;

/// The hero sheet's second page: a row for each power, of which one at most has a level selected.
class KTSheetPowersPage final : public LayoutGroup {
public:
    KTSheetPowersPage(Ref<AssetManager> assets, Size size);

    /// Builds the rows anew.
    void show(const Ref<ZNGEHeroVO>& hero);
    /// Shows and sounds the rise of one power, then brings every row up to date with `hero`.
    void upgradePowerAnimation(const Ref<ZNGEHeroVO>& hero, const ZNGEPowerVO& power, Callback<> callback);
    const std::vector<Ref<KTCharacterSheetAbilityItem>>& rows() const { return _rows; }

private:
    void onLevelSelected(Event& event);

    Ref<AssetManager> _assets;
    Ref<ScrollContainer> _list;
    Ref<DisplayObject> _noPowersLabel;
    std::vector<Ref<KTCharacterSheetAbilityItem>> _rows;
};

} // namespace velkaro
