#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

/// Asks a player who is not logged in how to play. Only its opener can remove it.
class KTPopupLogin : public KTPopupInfo {
public:
    /// Its data is the provider's name.
    static constexpr const char* LOGIN_FACEBOOK_EVENT = "UseFacebookLoginEvent";
    static constexpr const char* LOGIN_ANONYMOUS_EVENT = "useAnonymousLoginEvent";
    /// From the middle of the stage.
    static constexpr double OFFSET_Y = -180;

protected:
    void construct() override;
    void initializeContent() override;
    virtual void onFbButton();
    virtual void onAnonButton();
};

} // namespace velkaro
