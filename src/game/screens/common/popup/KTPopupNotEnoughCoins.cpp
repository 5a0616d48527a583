/*
 * Fills the error popup with its own title and message, set after the base content so that they
 * replace earlier ones, and adds a button that only dispatches an event.
 */
#include "game/screens/common/popup/KTPopupNotEnoughCoins.h"

#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

constexpr double BUTTON_WIDTH = 275;

} // namespace

void KTPopupNotEnoughCoins::initializeContent() {
    KTPopupError::initializeContent();
    setTitle(textOf("not_enough_coins_title"));
    setMessage(textOf("not_enough_coins_message"));
    addGameButton(KTButton::YELLOW_BUTTON_TYPE, textOf("not_enough_coins_button"), [this] {
        dispatchEventWith(GO_TO_SHOP_EVENT);
    })->setCustomWidth(BUTTON_WIDTH);
}

} // namespace velkaro
