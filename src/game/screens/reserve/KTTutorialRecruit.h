#pragma once

#include "game/screens/common/tutorial/KTTutorial.h"

namespace velkaro {

class KTHeroReserveItemRenderer;
class KTReservePlayer;

/// Explains the reserve, and has the player add a hero to the squad on a copy of that hero's row.
class KTTutorialRecruit final : public KTTutorial {
public:
    KTTutorialRecruit(const Rectangle& reserveAreaBounds, Ref<KTReservePlayer> reservePlayer);

private:
    void onStep1();
    void onStep4();
    void onRowCreated();

    Rectangle _reserveAreaBounds;
    Ref<KTReservePlayer> _reservePlayer;
    Ref<KTHeroReserveItemRenderer> _row;
};

} // namespace velkaro
