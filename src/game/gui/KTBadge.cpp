/*
 * Puts a centred number over a disc picture and shrinks the whole to 0.6.
 */
#include "game/gui/KTBadge.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/display/Image.h"

namespace velkaro {

namespace {

constexpr double SCALE = 0.6;

} // namespace

void KTBadge::construct() {
    Sprite::construct();
    const auto disc = add<Image>(uiAssetManager().getTexture("bullet"));
    _text = ZNGETextManager::getTextfield(KTTextFormatConstants::FORMAT_ID_9, ZNGETextFormat::HALIGN_CENTER,
                                          ZNGETextFormat::VALIGN_CENTER);
    // The field takes the disc's size, so its centre alignment lands in the middle of the disc.
    _text->setSize(disc->width(), disc->height());
    addChild(_text);
    setScale(SCALE);
}

// Needs the field that construct() makes.
void KTBadge::setCount(int count) {
    _text->setText(toText(count));
}

} // namespace velkaro
