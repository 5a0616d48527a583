/*
 * Adds an optional link button to the message popup, and derives from it two waiting popups that
 * turn off the close button and closing by the overlay. initializeContent reads the link fields
 * once, so they have to be set before it runs.
 */
#include "game/screens/common/popup/KTPopupInfo.h"

#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "platform/display/FrameClip.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

namespace {

constexpr double SPINNER_Y = 172;

} // namespace

void KTPopupInfo::initializeContent() {
    KTPopupMessage::initializeContent();
    addPanelAndMessage("background_info");
    // A url needs its label as well, but a section is enough by itself, even with an empty
    // urlText.
    if ((!url.empty() && !urlText.empty()) || !section.empty())
        addURLButton();
}

void KTPopupInfo::addURLButton() {
    addGameButton(KTButton::PURPLE_BUTTON_TYPE, urlText, [this] { onURLButton(); });
}

void KTPopupInfo::onURLButton() {
    // A url leaves the popup open behind the browser; without one, the event goes out first and
    // only then is the close requested.
    if (!url.empty()) {
        runtime().openUrl(url);
        return;
    }
    dispatchEventWith(EVENT_SELECTED);
    requestClose();
}

void KTPopupRecoveringConnection::construct() {
    KTPopupInfo::construct();
    resetAnimationFunction = nullptr;
    showAnimationFunction = nullptr;
    hideAnimationFunction = nullptr;
    setTitle(textOf("recovering_connection_title"));
    setMessage(textOf("recovering_connection_message"));
    setCloseButtonEnabled(false);
    closeOnOverlayTouch = false;
}

void KTPopupLoading::construct() {
    KTPopupInfo::construct();
    setTitle(textOf("loading"));
    setCloseButtonEnabled(false);
    closeOnOverlayTouch = false;
}

void KTPopupLoading::initializeContent() {
    KTPopupInfo::initializeContent();
    addSpinner(*_contentContainer, {popUpWidth() / 2, SPINNER_Y});
}

} // namespace velkaro
