/*
 * Builds one fixed-size row for a power: icon on the left, name and cost on top, description below
 * and, on request, a line at the bottom. Everything is made in the constructor from the power and
 * the hero, and neither is kept. The popup's page height is a multiple of this row's height, so a
 * change to the row changes the page as well.
 */
#include "game/screens/match/popups/KTPopupCharacterAbilityItem.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/vo/ZNGEPowerVO.h"
#include "game/globals/KTConstants.h"
#include "game/gui/GemIcons.h"
#include "game/gui/HeroTexts.h"
#include "game/gui/Pieces.h"
#include "platform/display/Filters.h"
#include "platform/ui/ImageLoader.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Rectangle ICON_BOX{36, 46, 108, 108};
constexpr Rectangle TITLE_BOX{160, 12, 284, 50};
constexpr Point COST_ICON{472, 37};
// Its middle, 15 + 22, is the y of the gem's middle, so number and picture share a line.
constexpr Rectangle COST_BOX{496, 15, 70, 44};
constexpr Rectangle DESCRIPTION_BOX{160, 68, 402, 126};
constexpr double SEPARATOR_HEIGHT = 2;
constexpr double SEPARATOR_ALPHA = 0.8;

} // namespace

KTPopupCharacterAbilityItem::KTPopupCharacterAbilityItem(const ZNGEHeroVO& hero, const ZNGEPowerVO& power,
                                                         bool showSeparator) {
    setSize(ROW_SIZE.width, ROW_SIZE.height);
    const auto icon = add<ImageLoader>();
    icon->setPosition(ICON_BOX.x, ICON_BOX.y);
    icon->setSize(ICON_BOX.width, ICON_BOX.height);
    icon->load(
        ZNGEAssetsData::getAssetFirstExistingAbsolutePath(ZNGEAssetsData::ASSETS_POWER_ICON_PATH, power.templateID()));

    addText(*this, Formats::FORMAT_ID_9, TITLE_BOX, power.name(), HAlign::Left);
    addCost(power);
    // The hero is needed to fill in the description. Top alignment starts a short text right under
    // the name.
    addText(*this, Formats::FORMAT_ID_8, DESCRIPTION_BOX, describePower(power.description(), hero, HeroValues::Exact),
            HAlign::Left)
        ->setVAlign(VAlign::Top);
    // Whatever belongs to every row has to stand above this return.
    if (!showSeparator)
        return;
    const auto separator = add<Quad>(DESCRIPTION_BOX.width, SEPARATOR_HEIGHT, Colors::BLACK);
    separator->setPosition(DESCRIPTION_BOX.x, ROW_SIZE.height - SEPARATOR_HEIGHT);
    separator->setAlpha(SEPARATOR_ALPHA);
}

void KTPopupCharacterAbilityItem::addCost(const ZNGEPowerVO& power) {
    const auto cost = addText(*this, Formats::FORMAT_ID_2, COST_BOX, "x" + toText(power.energyCost()), HAlign::Left);
    // The number is shown in any case. A power type without a small gem picture gets neither the
    // picture nor the tint, so its cost keeps the format's own colour.
    if (const Ref<Texture> gem = smallGemIcon(power.type())) {
        addCenteredImage(*this, gem, COST_ICON);
        cost->setFilter(tintFilter(KTConstants::gemTypeToColor(power.type())));
    }
}

} // namespace velkaro
