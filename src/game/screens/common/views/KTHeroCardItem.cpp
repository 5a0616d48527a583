/*
 * Builds the card's pieces once at full size, then fills them from the hero's template when the
 * layout redraws. construct lays out the picture, labels and stars inside one sprite scaled by the
 * ratio; setData only stores the template and invalidates, and draw does the filling. Without a
 * template draw stops early and leaves the pieces as they are.
 */
#include "game/screens/common/views/KTHeroCardItem.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "game/models/templates/KTHeroTemplate.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"

namespace velkaro {

namespace {

constexpr Rectangle NAME_BOX{16, 274, 205, 47};
constexpr Rectangle LEVEL_BOX{14, 6, 72, 54};
constexpr Rectangle POSITION_BOX{14, 232, 62, 32};
constexpr Point FIRST_STAR{38, 103};
constexpr Point STAR_STEP{0, 36};

} // namespace

void KTHeroCardItem::construct() {
    LayoutGroup::construct();
    setSize(cardWidth(), cardHeight());

    const auto card = add<Sprite>();
    // The boxes above are in full-size units, so this one scale fits them to the size set on the
    // item: at a ratio of 0.5 the name box starts at 8, 137.
    card->setScale(_ratio);
    _picture = card->add<Image>();
    _nameLabel = addText(*card, KTTextFormatConstants::FORMAT_ID_8_1, NAME_BOX);
    _stars = card->add<Sprite>();
    _stars->setPosition(FIRST_STAR);
    _levelLabel = addText(*card, KTTextFormatConstants::FORMAT_ID_22_2, LEVEL_BOX);
    _demarcationLabel = addText(*card, KTTextFormatConstants::FORMAT_ID_DEMAR, POSITION_BOX);
}

void KTHeroCardItem::setData(Ref<ZNGEHeroTemplate> data) {
    _data = std::move(data);
    invalidate();
}

void KTHeroCardItem::draw() {
    LayoutGroup::draw();
    if (!_data)
        return;

    const std::string cover =
        ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_COVER_PATH, _data->id);
    showTexture(*_picture, _assetManager ? _assetManager->getTexture(cover) : nullptr);
    if (!_picture->visible())
        log::debug("The card of {} has no picture", _data->id);

    _nameLabel->setText(_data->shortName);
    _levelLabel->setText(toText(_data->tier->initialLevel));
    showStars(*_stars, "estrella_grande", _data->tier->tier, STAR_STEP);

    // The lineup is read through KTHeroTemplate, so the data must be of that type.
    const std::string& lineup = _data.as<KTHeroTemplate>()->lineup;
    _demarcationLabel->setText(KTConstants::demarcationTypeToAbbrLocaleString(lineup));
    _demarcationLabel->setColor(KTConstants::demarcationTypeToColor(lineup));
}

} // namespace velkaro
