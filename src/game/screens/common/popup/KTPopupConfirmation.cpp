/*
 * Turns the info popup into a question with an accept and a cancel button. Each answer is recorded
 * and then dispatched as an event; neither handler closes the popup. Texts left empty fall back to
 * localized defaults.
 */
#include "game/screens/common/popup/KTPopupConfirmation.h"

#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

constexpr double EXTRA_WIDTH = 80;
constexpr double BUTTON_WIDTH = 240;

std::string givenOr(const std::string& given, const char* defaultKey) {
    return given.empty() ? textOf(defaultKey) : given;
}

} // namespace

// An empty label brings the default text back, also on a button that is already built.
void KTPopupConfirmation::setAcceptButtonLabel(std::string label) {
    _acceptButtonLabel = std::move(label);
    if (_acceptButton)
        _acceptButton->setText(givenOr(_acceptButtonLabel, "accept"));
}

void KTPopupConfirmation::setCancelButtonLabel(std::string label) {
    _cancelButtonLabel = std::move(label);
    if (_cancelButton)
        _cancelButton->setText(givenOr(_cancelButtonLabel, "cancel"));
}

void KTPopupConfirmation::initializeContent() {
    // Comes before the base call, which sizes the title and the row by this width. At the default
    // it gives 495 + 80 = 575, enough for two buttons of 240 and their gap of 10.
    setPopUpWidth(popUpWidth() + EXTRA_WIDTH);
    KTPopupInfo::initializeContent();
    setCloseButtonEnabled(false);
    setTitle(givenOr(title(), "default_confirmation_title"));
    setMessage(givenOr(message(), "default_confirmation_message"));

    _acceptButton =
        addGameButton(KTButton::GREEN_BUTTON_TYPE, givenOr(_acceptButtonLabel, "accept"), [this] { onAcceptButton(); });
    _cancelButton =
        addGameButton(KTButton::RED_BUTTON_TYPE, givenOr(_cancelButtonLabel, "cancel"), [this] { onCancelButton(); });
    _acceptButton->setCustomWidth(BUTTON_WIDTH);
    _cancelButton->setCustomWidth(BUTTON_WIDTH);
}

void KTPopupConfirmation::onAcceptButton() {
    // Set before the event goes out, so a listener can already read the answer. False means either
    // cancelled or not answered yet.
    _isAcceptPressed = true;
    dispatchEventWith(ACCEPT_EVENT);
}

void KTPopupConfirmation::onCancelButton() {
    _isAcceptPressed = false;
    dispatchEventWith(CANCEL_EVENT);
}

} // namespace velkaro
