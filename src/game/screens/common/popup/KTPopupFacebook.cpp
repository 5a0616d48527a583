/*
 * Offers two picture buttons whose handlers only dispatch an event: one carries the Facebook
 * provider's name, the other asks for the name popup. Neither handler closes the popup, which is
 * left to whoever listens.
 */
#include "game/screens/common/popup/KTPopupFacebook.h"

#include "game/gui/Pieces.h"
#include "library/nubrix/auth/AuthProviders.h"

namespace velkaro {

void KTPopupFacebook::initializeContent() {
    KTPopupInfo::initializeContent();
    positionOffsetY = KTPopupLogin::OFFSET_Y;
    setTitle(textOf("login_fb_popup_title"));
    setMessage(textOf("login_fb_popup_message"));

    const auto logIn = [this] { dispatchEventWith(LOGIN_FACEBOOK_EVENT, false, AuthProviders::FACEBOOK); };
    const auto chooseName = [this] { dispatchEventWith(SET_NAME_POPUP_EVENT); };
    addPictureButton("fb", "fb2", logIn);
    addPictureButton("guest", "guest2", chooseName, textOf("set_name"));
}

} // namespace velkaro
