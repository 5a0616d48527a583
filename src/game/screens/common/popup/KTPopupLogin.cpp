#include "game/screens/common/popup/KTPopupLogin.h"

#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "library/nubrix/auth/AuthProviders.h"

namespace velkaro {

void KTPopupLogin::construct() {
    KTPopupInfo::construct();
    positionOffsetY = OFFSET_Y;
    setCloseButtonEnabled(false);
    closeOnOverlayTouch = false;
}

void KTPopupLogin::initializeContent() {
    KTPopupInfo::initializeContent();
    // Shown on its own too, where no login was ever checked.
    const auto auth = findRegistered<ZNGEAuthModel>(ZNGEModelContainerKeys::AUTH_MODEL);
    const bool isLost = auth && auth->hasLostLogin();
    // The embedded backend kept the account itself, so no login brings back what its damaged database held.
    const bool isDamaged = isLost && !KTConstants::setAsideDatabase().empty();
    setTitle(textOf(isLost ? "login_lost_title" : "login_popup_title"));
    setMessage(textOf(isDamaged ? "login_damaged_message" : isLost ? "login_lost_message" : "login_popup_message"));
    addPictureButton("fb", "fb2", [this] { onFbButton(); });
    addPictureButton("guest", "guest2", guard(&KTPopupLogin::onAnonButton), textOf("login_popup_anon_btn"));
}

void KTPopupLogin::onFbButton() {
    dispatchEventWith(LOGIN_FACEBOOK_EVENT, false, AuthProviders::FACEBOOK);
}

void KTPopupLogin::onAnonButton() {
    dispatchEventWith(LOGIN_ANONYMOUS_EVENT);
}

} // namespace velkaro
