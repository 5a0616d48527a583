/*
 * Lays out the sheet's two footers, whose buttons sit at fixed corners and start from the same
 * skins. The action footer gives the evolve button one of three looks, depending on whether the
 * hero can evolve and whether a duplicate is there to be used. The power footer shows a count
 * beside its one button. Neither handles taps itself; callers reach the buttons through the
 * getters.
 */
#include "game/screens/characters/KTSheetFooters.h"

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/gui/Pieces.h"
#include "game/screens/characters/KTSheetButton.h"
#include "platform/assets/AssetManager.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Point LEFT_BUTTON{14, 16};
constexpr Point RIGHT_BUTTON{326, 16};
constexpr double CAPTION_LEFT = 18;
constexpr double CAPTION_RIGHT = 282;
constexpr double CAPTION_BEFORE_COIN = 168;
constexpr double CAPTION_AFTER_MARK = 76;
constexpr Point DUPLICATE_MARK{46, 40};

constexpr Rectangle POINTS_TITLE{14, 36, 170, 46};
constexpr Rectangle POINTS_COUNT{196, 36, 70, 46};

Ref<KTSheetButton> addButton(Sprite& footer, const Ref<AssetManager>& assets, Point corner) {
    auto button = footer.add<KTSheetButton>(assets, Formats::FORMAT_ID_BUTTON_BLUE, "boton_pie_disabled");
    button->setSkins("boton_pie", "boton_pie_on");
    button->setPosition(corner);
    return button;
}

} // namespace

KTSheetActionFooter::KTSheetActionFooter(const Ref<AssetManager>& assets)
    : _evolve(addButton(*this, assets, LEFT_BUTTON)), _sell(addButton(*this, assets, RIGHT_BUTTON)) {
    // A child of the button, so its position counts from the button's corner.
    _duplicateMark = addCenteredImage(*_evolve, textureOf(assets.get(), "ejemplotarjeta"), DUPLICATE_MARK);
    _sell->setSkins("boton_pie_vender", "boton_pie_venderb");
    _sell->setCaption("sell", CAPTION_LEFT, CAPTION_BEFORE_COIN);
}

void KTSheetActionFooter::show(const ZNGEHeroVO& hero, bool hasDuplicate) {
    _sell->setPrice(hero.sellingValue().amount);
    _evolve->setEnabled(hero.canEvolve());
    // Has to be set before the caption, which reads the mark's visibility to find its left edge.
    _duplicateMark->setVisible(hero.canEvolve() && hasDuplicate);
    // Without a duplicate, evolving costs coins: the caption ends at 168 and leaves the right of
    // the button to coin and price.
    if (hero.canEvolve() && !hasDuplicate) {
        _evolve->setSkins("boton_pie_monedas", "boton_pie_monedasb");
        _evolve->setCaption("evolve_abbr", CAPTION_LEFT, CAPTION_BEFORE_COIN);
        _evolve->setPrice(hero.upgradingCost().value_or(ZNGECoinValueVO()).amount);
    } else {
        // Here either a duplicate stands in for the price, or the hero cannot evolve and the
        // button is disabled. The caption runs from 76 to 282 beside the mark, and from 18 without
        // it.
        _evolve->setSkins("boton_pie", "boton_pie_on");
        _evolve->setCaption("evolve", _duplicateMark->visible() ? CAPTION_AFTER_MARK : CAPTION_LEFT, CAPTION_RIGHT);
        _evolve->setPrice(std::nullopt);
    }
}

KTSheetPowerFooter::KTSheetPowerFooter(const Ref<AssetManager>& assets)
    : _upgrade(addButton(*this, assets, RIGHT_BUTTON)) {
    _upgrade->setCaption("upgrate_power_label", CAPTION_LEFT, CAPTION_RIGHT);
    addText(*this, Formats::FORMAT_ID_3, POINTS_TITLE, titleOf("available_power_points"), HAlign::Right);
    _count = addText(*this, Formats::FORMAT_ID_7, POINTS_COUNT, {}, HAlign::Left);
    show(0);
}

void KTSheetPowerFooter::show(int unspentLevels) {
    _count->setText(toText(unspentLevels));
    _upgrade->setEnabled(false);
}

} // namespace velkaro
