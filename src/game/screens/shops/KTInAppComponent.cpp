/*
 * Draws one product as a tile with its box, icon, amount and price, and a tilted ribbon if the
 * product is marked. The price field stays empty until setLoading() fills it, which the shop calls
 * when the store's state may have changed. A tap sends TRIGGERED with the product.
 */
#include "game/screens/shops/KTInAppComponent.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "game/gui/Pieces.h"
#include "platform/gestures/Gestures.h"

#include <algorithm>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr int NUM_ICONS = 5;
constexpr Point ICON_CENTER{100, 172};
constexpr Rectangle AMOUNT_BOX{20, 16, 160, 60};
constexpr Rectangle PRICE_BOX{32, 284, 136, 50};

constexpr Point RIBBON_CENTER{100, 250};
// Centred on the ribbon's origin, as -80 + 160 / 2 and -18 + 36 / 2 are both 0, so that the text
// turns about its middle with the ribbon.
constexpr Rectangle RIBBON_TEXT_BOX{-80, -18, 160, 36};
constexpr double RIBBON_FONT_SIZE = 20;
constexpr double RIBBON_TILT = degreesToRadians(-8);
constexpr double UNAVAILABLE_FONT_SIZE = 20;

} // namespace

KTInAppComponent::KTInAppComponent(const ZNGECustomAssetManager& assetManager, Ref<ZNGEInAppTemplate> inappTemplate,
                                   int index)
    : _product(std::move(inappTemplate)) {
    const bool isBasic = _product->coinType == ZNGEGlobalData::BASIC_COIN_KEY;
    addImage(*this, textureOf(&assetManager, isBasic ? "coinsbox" : "premiumbox"));
    // The index counts from 1 and is held within the five icons: the second basic product gets
    // moneda2, and a seventh would get moneda5.
    addCenteredImage(*this,
                     textureOf(&assetManager, (isBasic ? "moneda" : "gema") + toText(std::clamp(index, 1, NUM_ICONS))),
                     ICON_CENTER);
    addText(*this, Formats::FORMAT_ID_IAPS_AMOUNT, AMOUNT_BOX, toText(_product->amount));
    _price = addText(*this, Formats::FORMAT_ID_IAPS_PRICE, PRICE_BOX);
    // Kept because setLoading() may shrink the text, and has to restore the style's own size
    // afterwards.
    _priceFontSize = _price->fontSize();
    // A product with both marks gets a single ribbon, the one for most popular.
    if (_product->mostPopular || _product->bestValue)
        addRibbon(assetManager, _product->mostPopular ? "most_popular" : "best_value");
}

void KTInAppComponent::construct() {
    Sprite::construct();
    make<TapGesture>(this, [this] { dispatchEventWith(Event::TRIGGERED, true, _product); });
}

// Without a price from the store (it could not be reached, say) the product cannot be bought for now: the button says
// so in smaller words, which it holds whole, rather than as a fault.
void KTInAppComponent::setLoading(bool loading) {
    const std::string price = _product->price.value_or("");
    // A missing price means unavailable only once loading is over; until then the loading text is
    // shown, whatever the price.
    const bool isUnavailable = !loading && price.empty();
    _price->setText(loading ? textOf("loading_reduced") : isUnavailable ? textOf("price_unavailable") : price);
    _price->setFontSize(isUnavailable ? UNAVAILABLE_FONT_SIZE : _priceFontSize);
}

void KTInAppComponent::addRibbon(const ZNGECustomAssetManager& assetManager, const char* textKey) {
    const auto ribbon = add<Sprite>();
    addCenteredImage(*ribbon, textureOf(&assetManager, "Pestana_destacado"), {});
    addText(*ribbon, Formats::FORMAT_ID_IAPS_PRICE, RIBBON_TEXT_BOX, textOf(textKey))->setFontSize(RIBBON_FONT_SIZE);
    ribbon->setPosition(RIBBON_CENTER);
    ribbon->setRotation(RIBBON_TILT);
}

} // namespace velkaro
