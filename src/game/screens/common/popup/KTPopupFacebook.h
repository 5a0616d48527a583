#pragma once

#include "game/screens/common/popup/KTPopupLogin.h"

namespace velkaro {

/// Asks a guest to log in or to choose a name before an event.
class KTPopupFacebook : public KTPopupInfo {
public:
    static constexpr const char* LOGIN_FACEBOOK_EVENT = KTPopupLogin::LOGIN_FACEBOOK_EVENT;
    static constexpr const char* SET_NAME_POPUP_EVENT = "setNamePopupEvent";

protected:
    void initializeContent() override;
};

} // namespace velkaro
