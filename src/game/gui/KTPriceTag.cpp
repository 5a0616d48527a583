/*
 * Lays out a price on a plate that grows with its text. Each call of show() replaces the icon and
 * works out the whole layout and span again.
 */
#include "game/gui/KTPriceTag.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/display/SlicedImage.h"

namespace velkaro {

namespace {

constexpr double PLATE_CAP = 16;
constexpr double PLATE_MIDDLE = 45;
constexpr double TEXT_MARGIN = 10;
constexpr double TEXT_DROP = 2;

} // namespace

void KTPriceTag::construct() {
    Sprite::construct();
    setTouchable(false);
    _plate = add<ThreeSliceImage>(uiAssetManager().getTexture("price_button_background"), PLATE_CAP, PLATE_MIDDLE);
    _plate->alignPivot(0, 0.5);
    _text = ZNGETextManager::getTextfield(KTTextFormatConstants::FORMAT_ID_7, ZNGETextFormat::HALIGN_CENTER,
                                          ZNGETextFormat::VALIGN_CENTER);
    // Lets the field's width follow the text, which show() relies on to size the plate.
    _text->setAutoSize(AutoSize::Horizontal);
    _text->alignPivot(0, 0.5);
    addChild(_text);
}

void KTPriceTag::show(double price, const Ref<DisplayObject>& icon, double plateY, double iconY) {
    // The old icon leaves before the new one is added, and null just removes it.
    removeChild(std::exchange(_icon, icon));
    if (icon) {
        icon->alignPivot(0, 0.5);
        icon->setPosition(0, iconY);
        addChild(icon);
    }
    // The plate starts under the icon's middle. With an icon 40 wide and a text of 50, it is 90
    // wide from x 20, the span is 110 and the text starts at 50, 10 past the icon.
    const double halfIcon = icon ? icon->width() / 2 : 0;
    _text->setText(toText(price));
    _plate->setWidth(halfIcon + _text->width() + 2 * TEXT_MARGIN);
    _plate->setPosition(halfIcon, plateY);
    _span = halfIcon + _plate->width();
    _text->setPosition(_span - TEXT_MARGIN - _text->width(), plateY + TEXT_DROP);
}

} // namespace velkaro
