/*
 * Puts the bottom bar and a glowing button above the origin, by giving both negative heights on
 * the stage.
 */
#include "game/screens/common/views/KTMainButtonBar.h"

#include "game/gui/KTButton.h"
#include "game/screens/common/views/KTBottomBar.h"

namespace velkaro {

namespace {

constexpr double BUTTON_WIDTH = 275;
constexpr double BUTTON_MARGIN = 12;

} // namespace

KTMainButtonBar::KTMainButtonBar(const std::string& label, Callback<> onTriggered) {
    const auto bar = add<KTBottomBar>();
    bar->setY(-KTBottomBar::HEIGHT);

    const auto place = add<LayoutGroup>();
    // The area reaches from y = -110 to the origin and is as wide as the bar. The anchor centres
    // the button in it and leaves its lower edge at y = -12.
    place->setSize(bar->width(), HEIGHT);
    place->setY(-HEIGHT);
    _button = place->add<KTButton>(KTButton::YELLOW_BUTTON_TYPE);
    _button->setText(label);
    _button->setCustomWidth(BUTTON_WIDTH);
    _button->setGlowAnimation(true);
    _button->setOnTriggered(std::move(onTriggered));
    place->anchor(_button, {.bottom = BUTTON_MARGIN, .centerX = 0});
}

} // namespace velkaro
