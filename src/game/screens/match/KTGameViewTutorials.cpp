#include "game/match/KTEngine.h"
#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/match/CardStrip.h"
#include "game/screens/match/KTGameView.h"
#include "game/screens/match/cards/KTPlayerInterfaceView.h"
#include "game/screens/match/tutorial/KTTutorialFirstMove.h"

#include <algorithm>

namespace velkaro {

namespace {

/// The tutorial waits for the hero's picker, which a tired or paralysed hero never opens.
bool canReleaseAPower(const ZNGEHeroVO& hero, const ZNGEGameVO& game) {
    return hero.currentHP() > 0 && !hero.isParalized() && std::ranges::any_of(hero.powers(), [&](const auto& power) {
               const int energy = game.energy(true, power->type());
               return energy > 0 && energy >= power->energyCost();
           });
}

} // namespace

void KTGameView::showTutorialFirstMove() {
    Rectangle move = engine().getBoundsForRandomMove();
    move.x += engine().x();
    move.y += engine().y();
    const auto tutorial = make<KTTutorialFirstMove>(_layout.board.y, _layout.gemBarTop, move);
    // The move is made on the board, and the first step leaves the pitch, where it will be played, and the score in
    // sight: on a short screen the pitch is a strip that the balloon would cover whole.
    tutorial->setTopic([pitch = Rectangle{0, 0, static_cast<double>(stageWidth()), _layout.gemBarTop}](int step) {
        return step == 1 ? std::vector{pitch} : std::vector<Rectangle>{};
    });
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::GAMEPLAY_FIRST_MOVE, tutorial);
}

void KTGameView::showTutorialGems() {
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::GAMEPLAY_GEMS, make<KTTutorialGems>(_layout.gemBarTop));
}

void KTGameView::showTutorialShot(Callback<> callBack) {
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::GAMEPLAY_FIRST_SHOT,
                                     make<KTTutorialShot>(_layout.gemBarTop, std::move(callBack)));
}

void KTGameView::showTutorialPowerCharged() {
    for (const Ref<KTPlayerInterfaceView>& card : _playersInterfaces->cardsOf(ZNPlayer::USER))
        if (canReleaseAPower(*card->hero(), *game()))
            return lhTutorialManager().showTutorial(
                *this, LHTutorialKeys::GAMEPLAY_POWER_CHARGED,
                make<KTTutorialPowerCharged>(_layout.board.y, CardStrip::upperPartOf(*card)));
}

} // namespace velkaro
