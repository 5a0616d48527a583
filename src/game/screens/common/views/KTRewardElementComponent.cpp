/*
 * Draws one row for a prize: a banner, a title and value on the left, and a picture on the right.
 * Entering the stage starts the building, and the prize's kind picks the method that draws it.
 * `addTexts` and `addPicture` give the kinds a common layout. A prize whose hero or item template
 * is unknown is logged and shown by its key.
 */
#include "game/screens/common/views/KTRewardElementComponent.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

/// The banner lies low, so that pictures may stand out over its top.
constexpr Rectangle BANNER{0, 14, 600, 130};
constexpr Rectangle TITLE_BOX{32, 30, 350, 38};
constexpr Rectangle VALUE_BOX{32, 68, 370, 56};
constexpr Size COIN_ICON_ROOM{52, 52};
constexpr double COIN_ICON_GAP = 36;

constexpr Point PICTURE_CENTER{505, 72};
constexpr Size COINS_ROOM{170, 140};
constexpr Size PACKET_ROOM{150, 144};
constexpr Size ITEM_ROOM{120, 116};
constexpr double CARD_RATIO = 0.375;
constexpr double STARS_X = 432;
constexpr Point STAR_STEP{0, 34};

} // namespace

void KTRewardElementComponent::onEnterStage() {
    Sprite::onEnterStage();
    // A row can enter the stage more than once, for instance when its list is taken off and put
    // back. The exchange sets the flag and gives its old value, so the pieces are added only the
    // first time.
    if (std::exchange(_isBuilt, true))
        return;

    // Gives every row the same bounds, whatever it shows.
    add<Quad>(BANNER.width, BANNER.bottom())->setVisible(false);
    addCenteredImage(*this, textureOf(assetManager.get(), "reward_bg"), BANNER.center());
    // A prize of another kind than these four gets the bare banner.
    if (_item.kind == Prize::Kind::Hero)
        drawHero();
    else if (_item.kind == Prize::Kind::Coins)
        drawCoins();
    else if (_item.kind == Prize::Kind::Item || _item.kind == Prize::Kind::Packet)
        drawItem();
}

void KTRewardElementComponent::drawHero() {
    const Ref<ZNGEHeroTemplate> hero = templatesModel().getHeroTemplateByID(_item.key);
    // The key takes the place of the name if there is no template. The text is written before the
    // check below, so even an unknown hero leaves a readable row.
    addTexts(Formats::FORMAT_ID_7_1, "reward_hero_title", hero ? text::upperCased(hero->name) : _item.key);
    if (!hero) {
        log::warning("A reward names the unknown hero {}", _item.key);
        return;
    }

    const auto card = add<KTHeroCardItem>(assetManager, CARD_RATIO);
    card->setData(hero);
    // The card is placed by its corner, so half its size is taken off to centre it. A card of 100
    // by 140 would go to (455, 2).
    card->setPosition(PICTURE_CENTER - Point{card->cardWidth(), card->cardHeight()} * 0.5);

    const auto stars = add<Sprite>();
    showStars(*stars, "estrella_grande", hero->tier->tier, STAR_STEP);
    // The pivot has to wait until the stars are in, because it is the middle of what the sprite
    // then holds.
    stars->alignPivot();
    stars->setPosition(STARS_X, BANNER.center().y);
}

void KTRewardElementComponent::drawCoins() {
    // Coins with any other key than the basic one are drawn as premium coins.
    const bool isBasic = _item.key == ZNGEGlobalData::BASIC_COIN_KEY;
    addPicture(isBasic ? "reward_coins" : "reward_premium", COINS_ROOM);
    const auto count = addTexts(isBasic ? Formats::FORMAT_ID_7 : Formats::FORMAT_ID_7_2,
                                isBasic ? "basic_coins_label" : "premium_coins_label", toText(_item.amount));
    // The icon follows the number's actual width, not the box. If the text ends 100 into a field
    // at x = 32, the icon's centre lies at 32 + 100 + 36 = 168. As the icon is at most 52 wide, at
    // least 10 stay free between them.
    addCenteredImage(*this, guiTexture(isBasic ? "header_coin" : "header_premium"),
                     {count->x() + count->textBounds().right() + COIN_ICON_GAP, VALUE_BOX.center().y}, COIN_ICON_ROOM);
}

void KTRewardElementComponent::drawItem() {
    const Ref<ZNGEItemTemplate> item = templatesModel().getItemById(_item.key);
    if (!item)
        log::warning("A reward names the unknown item {}", _item.key);
    // An unknown item goes on with its key for a name, and its picture is still looked up.
    const std::string name = item ? item->name : _item.key;

    if (_item.kind == Prize::Kind::Packet) {
        addPicture(_item.pictureName(), PACKET_ROOM);
        // A packet shows its name alone; only items get the amount, as in "name x3".
        addTexts(Formats::FORMAT_ID_7, "reward_packs_label", name);
    } else {
        addPicture(_item.pictureName(), ITEM_ROOM);
        addTexts(Formats::FORMAT_ID_7, "reward_item_title", name + " x" + toText(_item.amount));
    }
}

void KTRewardElementComponent::addPicture(const std::string& name, Size room) {
    // The picture comes from the row's own asset manager, which is why that has to be set before
    // the row reaches the stage.
    addCenteredImage(*this, textureOf(assetManager.get(), name), PICTURE_CENTER, room);
}

Ref<TextField> KTRewardElementComponent::addTexts(const char* titleFormat, const char* titleKey,
                                                  const std::string& value) {
    addText(*this, titleFormat, TITLE_BOX, textOf(titleKey) + ":", HAlign::Left);
    const auto field = addText(*this, Formats::FORMAT_ID_1_1, VALUE_BOX, value, HAlign::Left);
    field->setColor(Colors::WHITE);
    return field;
}

} // namespace velkaro
