/*
 * Fills the top bar with the player's counters and a shop button and keeps the numbers in step
 * with the savegame. Drawing makes the children first, writes the amounts once, then subscribes to
 * savegame updates, so a refresh finds its labels in place. Strip and shade follow one flag, which
 * may be set before or after the drawing. The backend's loading events are heard from construction
 * on, ahead of any drawing.
 */
#include "framework/zngameengine/gui/ZNGEHeader.h"

#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "library/nubrix/ServiceRequest.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace velkaro {

namespace {

constexpr const char* BACKGROUND_TEXTURE = "header_bg";
/// The shade that the bar casts, beneath its strip. The strip is a picture of its own without a clear pixel, so that
/// what moves beneath it is not drawn again.
constexpr const char* SHADE_TEXTURE = "header_shade";
constexpr const char* DRINK_ITEM = "energy_drink";

constexpr double GAP = 5;
constexpr double ICON_SCALE = 0.7;
constexpr double SHOP_ICON_SCALE = 0.8;
constexpr Padding SHOP_PADDING{.top = 5, .right = 16, .bottom = 5};

Ref<Image> scaledIcon(const char* textureName, double scale) {
    auto icon = make<Image>(uiAssetManager().getTexture(textureName));
    icon->setScale(scale);
    return icon;
}

} // namespace

// An override of onLoading() or onLoadingComplete() may run before draw(), when the counters are
// still empty.
void ZNGEHeader::construct() {
    ZNGEHeaderFooter::construct();
    nubrix().addEventListener(ServiceRequest::ON_LOADING, this, &ZNGEHeader::onLoading);
    nubrix().addEventListener(ServiceRequest::ON_LOADING_COMPLETE, this, &ZNGEHeader::onLoadingComplete);
}

void ZNGEHeader::draw() {
    ZNGEHeaderFooter::draw();
    // Strip and shade go in before the row, so the icons and numbers lie over them.
    _background = add<Image>(uiAssetManager().getTexture(BACKGROUND_TEXTURE));
    _background->setVisible(_hasBG);
    _shade = add<Image>(uiAssetManager().getTexture(SHADE_TEXTURE));
    // The shade hangs below the strip: with a strip 60 high it starts at y 60.
    _shade->setY(_background->height());
    _shade->setVisible(_hasBG);

    const auto row = add<LayoutGroup>();
    // The row spans the whole stage and packs its children to the right, so the order of adding
    // reads from left to right: drinks, premium coins, coins, shop.
    row->setSize(StageLayoutUtils::stageWidth(), params().height);
    row->setHorizontalLayout({.gap = GAP, .hAlign = HAlign::Right, .vAlign = VAlign::Center});
    _drinks = addCounter(*row, DRINK_TEXTURE);
    _premiumCoins = addCounter(*row, PREMIUM_TEXTURE);
    _coins = addCounter(*row, COIN_TEXTURE);
    addShopButton(*row);

    // Needs the three counters made above, and a savegame, for currentAmounts() throws without
    // one.
    updateCoins();
    initListeners();
}

// Empty before draw(), when no counter has an icon or a label. A part that is off the stage is
// left out, so there are at most six areas.
std::vector<Rectangle> ZNGEHeader::countersBounds() const {
    std::vector<Rectangle> areas;
    for (const Counter* counter : {&_drinks, &_premiumCoins, &_coins})
        for (const Ref<DisplayObject>& part : {counter->icon.as<DisplayObject>(), counter->amount.as<DisplayObject>()})
            if (part && part->stage())
                areas.push_back(part->stageBounds());
    return areas;
}

ZNGEHeader::Counter ZNGEHeader::addCounter(LayoutGroup& row, const char* textureName) const {
    Counter counter{scaledIcon(textureName, ICON_SCALE), ZNGETextManager::getLabel(params().textFormatID)};
    counter.amount->setText("0");
    row.addChild(counter.icon);
    row.addChild(counter.amount);
    return counter;
}

void ZNGEHeader::addShopButton(LayoutGroup& row) {
    const auto button = row.add<Button>();
    button->setIcon(scaledIcon(SHOP_TEXTURE, SHOP_ICON_SCALE));
    button->setPadding(SHOP_PADDING);
    button->addEventListener(Event::TRIGGERED, this, &ZNGEHeader::showShop);
    _shopBtn = button;
}

void ZNGEHeader::initListeners() {
    savegameModel().addEventListener(ZNGESavegameEvent::SAVEGAME_UPDATED, this, &ZNGEHeader::updateCoins);
}

void ZNGEHeader::setHasBG(bool hasBG) {
    _hasBG = hasBG;
    // Before draw() there is no picture yet; the flag is kept and draw() applies it.
    if (_background)
        _background->setVisible(hasBG);
    if (_shade)
        _shade->setVisible(hasBG);
}

ZNGEHeader::Amounts ZNGEHeader::currentAmounts() {
    const ZNGESaveGameVO& savegame = currentSavegame();
    // A savegame that lists no drinks reports -1.
    return {std::max(savegame.getItemAmount(DRINK_ITEM), 0), savegame.premiumCoins, savegame.basicCoins};
}

void ZNGEHeader::updateCoins() {
    const Amounts amounts = currentAmounts();
    _drinks.amount->setText(toText(amounts.drinks));
    _premiumCoins.amount->setText(toText(amounts.premiumCoins));
    _coins.amount->setText(toText(amounts.coins));
}

void ZNGEHeader::showShop() {
    screenManager().showScreen(ZNGEScreensTags::IAPS);
}

} // namespace velkaro
