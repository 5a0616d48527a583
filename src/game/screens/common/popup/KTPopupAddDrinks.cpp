/*
 * Fills the info popup with the localized drinks texts and a purple button that shows the pack's
 * name and premium price, and dispatches an event when triggered.
 */
#include "game/screens/common/popup/KTPopupAddDrinks.h"

#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/globals/KTConstants.h"
#include "game/gui/KTButton.h"
#include "library/localization/Locale.h"

namespace velkaro {

void KTPopupAddDrinks::initializeContent() {
    KTPopupInfo::initializeContent();
    setTitle(Locale::getInstance().getText("buy_drinks_title"));
    setMessage(Locale::getInstance().getText("buy_drinks_message"));

    const auto pack = templatesModel().getPackById(KTConstants::DRINK_5_PACK);
    // Without the pack's template the popup keeps its texts but gets no button.
    if (!pack)
        return;
    const auto button =
        addGameButton(KTButton::PURPLE_BUTTON_TYPE, pack->name, [this] { dispatchEventWith(BUY_DRINKS_EVENT); });
    button->icon(KTButton::PREMIUM_ICON_TYPE);
    button->price(pack->cost);
}

} // namespace velkaro
