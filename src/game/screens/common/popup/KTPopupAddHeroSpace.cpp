/*
 * Sets the texts and one buy button whose colour, icon and price follow the last coin type and
 * cost given, and which dispatches an event when triggered.
 */
#include "game/screens/common/popup/KTPopupAddHeroSpace.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"

namespace velkaro {

void KTPopupAddHeroSpace::updateCost(std::string_view coinType, int cost) {
    // Any key other than the premium one gives the yellow button with the coin icon.
    _isPremium = coinType == ZNGEGlobalData::PREMIUM_COIN_KEY;
    _cost = cost;
    // Before the content is built the values are just stored; `initializeContent` makes the button
    // from them.
    if (_buyButton)
        updateButton();
}

void KTPopupAddHeroSpace::initializeContent() {
    KTPopupInfo::initializeContent();
    setTitle(textOf("buy_hero_space_title"));
    setMessage(textOf("buy_hero_space_message"));
    updateButton();
}

void KTPopupAddHeroSpace::updateButton() {
    // A built button keeps its label's format, which would not suit the other colour.
    disposeAndClear(_buyButton);
    _buyButton = addGameButton(_isPremium ? KTButton::PURPLE_BUTTON_TYPE : KTButton::YELLOW_BUTTON_TYPE,
                               textOf("buy_label"), [this] { dispatchEventWith(BUY_SPACE_EVENT); });
    _buyButton->icon(_isPremium ? KTButton::PREMIUM_ICON_TYPE : KTButton::COIN_ICON_TYPE);
    _buyButton->price(_cost);
}

} // namespace velkaro
