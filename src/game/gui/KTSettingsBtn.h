/*
 * Gives the back button a settings look by handing its base class another pair of pictures, the
 * off one first, with a padding of 20 on both axes.
 */
#pragma once

#include "framework/zngameengine/gui/ZNGEBackBtn.h"

namespace velkaro {

class KTSettingsBtn final : public ZNGEBackBtn {
public:
    static constexpr const char* BUTTON_SETTINGS_ON_IMAGE_NAME = "settings_on";
    static constexpr const char* BUTTON_SETTINGS_OFF_IMAGE_NAME = "settings_off";
    static constexpr int HORIZONTAL_PADDING = 20;
    static constexpr int VERTICAL_PADDING = 20;

    KTSettingsBtn()
        : ZNGEBackBtn(BUTTON_SETTINGS_OFF_IMAGE_NAME, BUTTON_SETTINGS_ON_IMAGE_NAME, HORIZONTAL_PADDING,
                      VERTICAL_PADDING) {}
};

} // namespace velkaro
