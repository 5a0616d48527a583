/*
 * Draws one reward as a box with a prize in it, a badge for its state and the number of victories
 * it takes. construct places the parts from back to front and leaves the prize to addPrize, which
 * picks the picture by the prize's kind.
 */
#include "game/screens/campaign/KTRewardItemComponent.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "game/screens/common/views/component/Prize.h"
#include "library/localization/Locale.h"
#include "platform/display/Filters.h"

namespace velkaro {

namespace {

constexpr double HEIGHT = 114;
constexpr Point BOX_CENTER{54, 44};
constexpr Size PICTURE_ROOM{70, 70};
constexpr double CARD_RATIO = 0.225;
constexpr Point BADGE_CENTER{96, 18};
constexpr Rectangle AMOUNT_BOX{100, 38, 78, 40};
// Its middle is at -16 + 70 = 54, right under the centre of the box.
constexpr Rectangle VICTORIES_BOX{-16, 86, 140, 28};

} // namespace

void KTRewardItemComponent::construct() {
    LayoutGroup::construct();
    setSize(WIDTH, HEIGHT);

    addCenteredImage(*this, textureOf(_assetManager.get(), "cajapremio"), BOX_CENTER);
    // A reward without items still shows its box, badge and victories, just without a prize or an
    // amount.
    if (!_reward.items.empty())
        addPrize(Prize::of(_reward.items.front()));
    addCenteredImage(*this, textureOf(_assetManager.get(), _completed ? "check" : "candado"), BADGE_CENTER);
    addText(*this, KTTextFormatConstants::FORMAT_ID_8, VICTORIES_BOX,
            Locale::getInstance().getText(_reward.times == 1 ? "num_victory" : "num_victories", _reward.times));
    if (!_completed)
        setFilter(saturationFilter(-1));
}

// Coin pictures come from the shared interface textures, and the others from the store that the
// panel has loaded. A hero without a template, or a kind not handled here, gets no picture, but
// its amount is still written.
void KTRewardItemComponent::addPrize(const Prize& prize) {
    if (prize.kind == Prize::Kind::Coins) {
        const bool isPremium = prize.key == ZNGEGlobalData::PREMIUM_COIN_KEY;
        addCenteredImage(*this, guiTexture(isPremium ? "header_premium" : "header_coin"), BOX_CENTER, PICTURE_ROOM);
    } else if (prize.kind == Prize::Kind::Item || prize.kind == Prize::Kind::Packet) {
        addCenteredImage(*this, textureOf(_pictures.get(), prize.pictureName()), BOX_CENTER, PICTURE_ROOM);
    } else if (const auto hero = templatesModel().getHeroTemplateByID(prize.key);
               hero && prize.kind == Prize::Kind::Hero) {
        const auto card = add<KTHeroCardItem>(_pictures, CARD_RATIO);
        card->setData(hero);
        // The card is placed by its top left corner, so half its size is taken off to centre it on
        // the box.
        card->setPosition(BOX_CENTER - Point{card->cardWidth(), card->cardHeight()} * 0.5);
    }
    addText(*this, KTTextFormatConstants::FORMAT_ID_7, AMOUNT_BOX, "x" + toText(prize.amount), HAlign::Left);
}

} // namespace velkaro
