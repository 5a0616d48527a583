#pragma once

#include "game/screens/common/tutorial/KTTutorial.h"

namespace velkaro {

class KTHeroListItemBig;
class ZNGEHeroVO;

/// Has the player give a tired hero a drink, on a copy of the hero's tile. It then sends the lineup view's
/// `GIVE_ENERGY_DRINK_EVENT`.
class KTTutorialDrink final : public KTTutorial {
public:
    KTTutorialDrink(Ref<ZNGEHeroVO> hero, const Ref<DisplayObject>& item);

private:
    void onStep1();
    void onStep2();
    void onStep3();
    void onEnergyDrink();
    void skipIfRested();
    void leaveStep2();

    Ref<ZNGEHeroVO> _hero;
    Point _position;
    Rectangle _dialogBounds;
    Ref<KTHeroListItemBig> _heroItem;
    Ref<DisplayObject> _hand;
};

} // namespace velkaro
