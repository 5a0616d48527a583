/*
 * Builds the button's skins from named textures and lays a caption and a price over them.
 * construct() makes the two text fields, so captions and prices can be set only after it has run.
 * setSkins() may be called again to change the look; it keeps the up texture, from which pulseOn()
 * makes its copy.
 */
#include "game/screens/characters/KTSheetButton.h"

#include "framework/animations/BasicAnimation.h"
#include "game/gui/Pieces.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

/// The lip and the shadow under a skin's face.
constexpr double SKIN_FOOT = 12;
// Its y and height go unused: construct() gives the price the height of the skin's face.
constexpr Rectangle PRICE_BOX{215, 0, 69, 0};
constexpr double PULSE_SCALE = 1.5;
constexpr double PULSE_SECONDS = 0.3;

} // namespace

KTSheetButton::KTSheetButton(Ref<AssetManager> assets, const char* captionFormat, const char* disabledSkin)
    : _assets(std::move(assets)), _captionFormat(captionFormat), _disabledSkinName(disabledSkin) {}

void KTSheetButton::construct() {
    Button::construct();
    const Ref<Image> disabled = skin(_disabledSkinName);
    // A skin 92 high leaves 80 for the texts, which keeps them off the foot.
    const double faceHeight = disabled->height() - SKIN_FOOT;
    setDisabledSkin(disabled);
    _caption = addText(*this, _captionFormat, {.height = faceHeight});
    _price = addText(*this, KTTextFormatConstants::FORMAT_ID_7, {PRICE_BOX.x, 0, PRICE_BOX.width, faceHeight});
}

Ref<Image> KTSheetButton::skin(const char* name) const {
    auto image = make<Image>();
    showTexture(*image, textureOf(_assets.get(), name));
    return image;
}

void KTSheetButton::setSkins(const char* up, const char* down) {
    const Ref<Image> upSkin = skin(up);
    _upTexture = upSkin->texture();
    setDefaultSkin(upSkin);
    setDownSkin(skin(down));
}

void KTSheetButton::setCaption(const char* textKey, double left, double right) {
    _caption->setText(text::upperCased(textOf(textKey)));
    _caption->setX(left);
    _caption->setWidth(right - left);
}

void KTSheetButton::setPrice(std::optional<int> price) {
    // No price empties the text, while a price of 0 is still written out.
    setPriceText(price ? toText(*price) : "");
}

void KTSheetButton::setPriceText(const std::string& text) {
    _price->setText(text);
}

void KTSheetButton::pulseOn(Sprite& layer) {
    // The button's bounds are taken in the layer's coordinates, as the two may have different
    // parents. The copy is untouchable so that it doesn't take the taps meant for the button under
    // it.
    const Ref<Image> copy = addCenteredImage(layer, _upTexture, boundsIn(&layer).center());
    copy->setTouchable(false);
    make<ScaleFadeAnimation>(
        copy, PULSE_SECONDS, PULSE_SCALE, 0, [copy] { copy->dispose(); }, Transition::LINEAR);
}

} // namespace velkaro
