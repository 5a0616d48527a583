/*
 * Turns the error popup into one that neither the close button nor the overlay dismisses, with a
 * retry button. Its handler dispatches the event and leaves the popup open, so the event can come
 * more than once.
 */
#include "game/screens/common/popup/KTPopupRetry.h"

#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

constexpr double BUTTON_WIDTH = 275;

} // namespace

void KTPopupRetry::initializeContent() {
    KTPopupError::initializeContent();
    setCloseButtonEnabled(false);
    closeOnOverlayTouch = false;
    setTitle(textOf("initialization_error_title"));
    setMessage(textOf("initialization_error_message"));
    const auto retry = addGameButton(KTButton::YELLOW_BUTTON_TYPE, textOf("retry"), [this] { onButtonTriggered(); });
    retry->setCustomWidth(BUTTON_WIDTH);
}

void KTPopupRetry::onButtonTriggered() {
    dispatchEventWith(RETRY_EVENT);
}

} // namespace velkaro
