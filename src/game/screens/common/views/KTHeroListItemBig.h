#pragma once

#include "game/screens/common/views/KTHeroListItem.h"

namespace velkaro {

/// A hero of a lineup. Its lock marks one whom the selected chapter requires.
class KTHeroListItemBig : public KTHeroListItem {
public:
    static constexpr double WIDTH = 220;
    static constexpr double HEIGHT = 300;
    /// The opening of the frame, on whose lower edge the face stands.
    static constexpr Rectangle FACE_WINDOW{14, 8, 192, 197};

    void disposeColorFilter();

protected:
    void construct() override;
    void draw() override;
    void confirmImageTexture(const Ref<Texture>& texture) override;
    void setHPEffect(bool tired) override;
    void updateEnergyDrink(bool visible) override;
    void onTick() override;

private:
    void addDrinkAndTiredBox();
    void updateRecoveryTime();

    Ref<Image> _face;
    Ref<Sprite> _stars;
    Ref<Image> _lock;
    Ref<Sprite> _drinkAndTired;
    Ref<ZNGETextField> _recoveryTime;
};

} // namespace velkaro
