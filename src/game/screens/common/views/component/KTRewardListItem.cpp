/*
 * Draws a reward tile for subclasses that supply the data. On each change of data `commitData` has
 * `getValues` fill in the label and the prize, clears the old picture, draws the new prize by its
 * kind, and lets `applyStyles` finish the look with `setCheck` or `disableFilter`. The prize lies
 * in `_element`, which can be animated apart from the label and the marks.
 */
#include "game/screens/common/views/component/KTRewardListItem.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "platform/core/Log.h"
#include "platform/display/Filters.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr const char* PLAIN_BACKGROUND = "reward_type_1";
constexpr const char* DRINK_BACKGROUND = "reward_type_2";
constexpr const char* RARE_BACKGROUND = "reward_type_3";
constexpr const char* GOLDEN_BACKGROUND = "reward_type_4";
constexpr const char* PREMIUM_BACKGROUND = "reward_type_5";

constexpr Rectangle AREA{5, 20, 170, 240};
constexpr Rectangle LABEL_BOX{4, 261, 172, 40};
constexpr Point MARK_CENTER{154, 28};
constexpr Size MARK_ROOM{48, 48};

// Within the area.
constexpr Rectangle TYPE_BOX{30, 11, 110, 28};
constexpr Rectangle COUNT_BOX{14, 186, 140, 44};
constexpr Point PICTURE_CENTER{85, 124};
constexpr Size PICTURE_ROOM{150, 150};
constexpr double CARD_RATIO = 0.4;

} // namespace

void KTRewardListItem::construct() {
    ItemRenderer::construct();
    setSize(WIDTH, HEIGHT);

    _element = add<Sprite>();
    // The pivot in the middle makes the prize grow and shrink about its centre. The pivot (85,
    // 120) lands on (90, 140), so at normal size the area's corner lies at (5, 20) as given.
    _element->setPivot(AREA.width / 2, AREA.height / 2);
    _element->setPosition(AREA.center());
    _backgroundImage = _element->add<Image>();
    // Holds only what belongs to the current prize, so that it can be emptied without touching the
    // background or the type.
    _itemElement = _element->add<Sprite>();
    _typeElement = addText(*_element, Formats::FORMAT_ID_CARTER_WHITE_15_BORDER, TYPE_BOX);

    _labelElement = addText(*this, Formats::FORMAT_ID_8_4, LABEL_BOX);
    _checkImage = addCenteredImage(*this, guiTexture("check"), MARK_CENTER);
    // Shares its place with the tick, so the two styles below show one and hide the other.
    _blockImage = addCenteredImage(*this, guiTexture("candado"), MARK_CENTER, MARK_ROOM);
    _checkImage->setVisible(false);
    _blockImage->setVisible(false);
}

void KTRewardListItem::commitData() {
    getValues();
    // The tile may have shown another prize before, whose picture and count would otherwise stay
    // underneath.
    _itemElement->disposeChildren();
    _backgroundImage->setVisible(false);
    _labelElement->setText(_label);
    drawPrize();
    // Comes last because `disableFilter` replaces the background that drawing the prize has
    // chosen.
    applyStyles();
}

void KTRewardListItem::setCheck() {
    _checkImage->setVisible(true);
    _blockImage->setVisible(false);
    // Takes away the grey that an earlier `disableFilter` may have left on the background.
    _backgroundImage->setFilter(nullptr);
}

void KTRewardListItem::disableFilter() {
    const auto greyed = make<ColorMatrixFilter>();
    greyed->adjustSaturation(-0.8).adjustBrightness(0.03).tint(0x0092FF, 0.6);
    // A locked tile has the same background whatever its prize, so its colour doesn't tell the
    // kind.
    showTexture(*_backgroundImage, guiTexture(PREMIUM_BACKGROUND));
    _backgroundImage->setFilter(greyed);
    _checkImage->setVisible(false);
    _blockImage->setVisible(true);
}

void KTRewardListItem::drawPrize() {
    switch (_prize.kind) {
    case Prize::Kind::Coins:
        drawCoins();
        break;
    case Prize::Kind::Hero:
        drawHero();
        break;
    case Prize::Kind::Item:
        setKind(_prize.key == "energy_drink" ? DRINK_BACKGROUND : PLAIN_BACKGROUND, "reward_item_title");
        addPicture(_assetManager.get(), _prize.pictureName());
        break;
    case Prize::Kind::Packet:
        drawPacket();
        break;
    case Prize::Kind::Random:
        setKind(PLAIN_BACKGROUND, "reward_random_title");
        addPicture(&uiAssetManager(), "monedagenericasola");
        // Leaves without a count, as a surprise has no amount to show.
        return;
    case Prize::Kind::Unknown:
        return;
    }
    // Reached by coins, heroes, items and packets. It runs after the picture is added, so the
    // count lies on top.
    addCount();
}

void KTRewardListItem::drawCoins() {
    // Coins with any other key than the premium one are drawn as basic coins.
    const bool isPremium = _prize.key == ZNGEGlobalData::PREMIUM_COIN_KEY;
    setKind(isPremium ? PREMIUM_BACKGROUND : GOLDEN_BACKGROUND,
            isPremium ? "premium_coins_label" : "basic_coins_label");
    addPicture(&uiAssetManager(), isPremium ? "reward_premium" : "monedas1");
}

void KTRewardListItem::drawHero() {
    const Ref<ZNGEHeroTemplate> hero = templatesModel().getHeroTemplateByID(_prize.key);
    // An unknown hero counts as tier 0 and so gets the plain background.
    const int tier = hero ? hero->tier->tier : 0;
    // Tier 3 is golden, tier 2 rare, and any other tier plain.
    setKind(tier == 3 ? GOLDEN_BACKGROUND : tier == 2 ? RARE_BACKGROUND : PLAIN_BACKGROUND, "hero_label");
    if (!hero) {
        log::warning("A reward names the unknown hero {}", _prize.key);
        // Only the card is left out: the background and type are already set, and the caller still
        // adds the count.
        return;
    }
    const auto card = _itemElement->add<KTHeroCardItem>(_assetManager, CARD_RATIO);
    card->setData(hero);
    // Takes off half the card's size, since the card is placed by its corner.
    card->setPosition(PICTURE_CENTER - Point{card->cardWidth(), card->cardHeight()} * 0.5);
}

void KTRewardListItem::drawPacket() {
    // The keys are compared whole, so a packet of any other size falls to the plain look with the
    // general label.
    if (_prize.key == "pro_packet_x1" || _prize.key == "pro_packet_x5")
        setKind(GOLDEN_BACKGROUND, "professional");
    else if (_prize.key == "amateur_packet_x1" || _prize.key == "amateur_packet_x5")
        setKind(RARE_BACKGROUND, "amateur");
    else
        setKind(PLAIN_BACKGROUND, "packet_label");
    addPicture(_assetManager.get(), _prize.pictureName());
}

void KTRewardListItem::setKind(const char* background, const char* textKey) {
    showTexture(*_backgroundImage, guiTexture(background));
    _typeElement->setText(textOf(textKey));
}

void KTRewardListItem::addPicture(const AssetManager* assets, const std::string& name) {
    // Added to `_itemElement`, so the next `commitData` removes it. The same holds for the card
    // and the count.
    addCenteredImage(*_itemElement, textureOf(assets, name), PICTURE_CENTER, PICTURE_ROOM);
}

void KTRewardListItem::addCount() {
    addText(*_itemElement, Formats::FORMAT_ID_9, COUNT_BOX, "x" + toText(_prize.amount), HAlign::Right);
}

} // namespace velkaro
