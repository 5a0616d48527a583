#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

/// The player's settings. It applies the switches itself, and only asks for a login, a logout or a new name.
class KTPopupSettings : public KTPopupInfo {
public:
    /// The data of these two is the provider's name.
    static constexpr const char* LOGIN_REQUEST_EVENT = "loginRequestEvent";
    static constexpr const char* LOGOUT_REQUEST_EVENT = "logoutRequestEvent";
    static constexpr const char* CHANGE_NAME_EVENT = "changeNameEvent";

protected:
    void initializeContent() override;

private:
    void addSwitchRow(int row, const char* textKey, bool isOn, Callback<> onChange);
    void addAccountDetails();
    void addLoginBand();
    void drawGameServices();
    void refreshGameServices();
    void onGameServicesButton();
    void onSocialButton();

    Ref<Sprite> _achievementsRow;
    /// Everything under the rows, which makes way for the achievements.
    Ref<Sprite> _account;
    Ref<Button> _gameServicesButton;
};

} // namespace velkaro
