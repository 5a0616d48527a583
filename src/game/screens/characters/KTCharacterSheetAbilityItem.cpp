/*
 * Builds one power's row: picture, name, cost, description and a track of three level icons joined
 * by a bar. The pieces are created once in construct; after that showLevel fills the texts for one
 * level, and showStates sets the icons and the bar from the power's own level. A tap changes the
 * selection and the texts and sends the choice up as an event, but raises nothing itself. After a
 * raise the bar glides first and resetPowersStates then takes over the new hero and power, so the
 * row holds the old ones until the glide ends.
 */
#include "game/screens/characters/KTCharacterSheetAbilityItem.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/globals/KTConstants.h"
#include "game/gui/GemIcons.h"
#include "game/gui/HeroTexts.h"
#include "game/gui/Pieces.h"
#include "game/screens/characters/KTCharacterSheetAbilityIcon.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Filters.h"
#include "platform/gestures/Gestures.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ProgressBar.h"

#include <stdexcept>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;
using IconState = KTCharacterSheetAbilityIcon::State;

constexpr int LEVELS = 3;

constexpr Point PLATE{14, 6};
constexpr Point PICTURE_CENTER{94, 82};
constexpr Rectangle TITLE_BOX{176, 16, 310, 44};
constexpr Point COST_GEM{516, 40};
constexpr Rectangle COST_BOX{542, 18, 72, 44};
constexpr Rectangle DESCRIPTION_BOX{176, 62, 420, 84};

// Origin of the first level's icon; with a pitch of 221 the three icons stand at x 119, 340 and
// 561.
constexpr Point TRACK_START{119, 180};
constexpr double LEVEL_PITCH = 221;
constexpr double TRACK_LENGTH = (LEVELS - 1) * LEVEL_PITCH;
constexpr double FILL_SECONDS = 0.5;

// Distance along the track to a level's icon. It places the icons and is also the bar's value,
// which keeps the two aligned. Levels 0 and 1 both give 0, level 2 gives 221 and level 3 gives
// 442.
double fillFor(int level) {
    return std::clamp(level - 1, 0, LEVELS - 1) * LEVEL_PITCH;
}

} // namespace

KTCharacterSheetAbilityItem::KTCharacterSheetAbilityItem(const Ref<AssetManager>& assets, Ref<ZNGEHeroVO> hero,
                                                         Ref<ZNGEPowerVO> power)
    : _hero(std::move(hero)), _data(std::move(power)), _assets(assets) {}

void KTCharacterSheetAbilityItem::construct() {
    LayoutGroup::construct();
    // Checked before any child is added, because addTexts draws this same icon beside the cost.
    if (!smallGemIcon(_data->type()))
        throw std::invalid_argument("Bad type for gem. Use only the KTConstants...._GEM_ID types.");
    setSize(ROW_SIZE.width, ROW_SIZE.height);
    addImage(*this, textureOf(_assets.get(), "sheet_power_plate"), PLATE);
    addPicture();
    addTexts();
    addTrack();
    showLevel(_data->level());
    showStates();
}

void KTCharacterSheetAbilityItem::addPicture() {
    const AssetManager* assets = _assets.get();
    const std::string& gemType = _data->type();
    addTurningRing(*this, textureOf(assets, "circulo1"), PICTURE_CENTER,
                   KTConstants::gemTypeToPowerIconOutterCircleColor(gemType), 3 + runtime().random(), 1);
    addTurningRing(*this, textureOf(assets, "circulo2"), PICTURE_CENTER,
                   KTConstants::gemTypeToPowerIconInnerCircleColor(gemType), 2.5 + runtime().random() / 2, -1);
    const std::string name =
        ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_POWER_ICON_PATH, _data->templateID());
    addCenteredImage(*this, textureOf(assets, name), PICTURE_CENTER);
}

void KTCharacterSheetAbilityItem::addTexts() {
    addText(*this, Formats::FORMAT_ID_9_2, TITLE_BOX, _data->name(), HAlign::Left);
    addCenteredImage(*this, smallGemIcon(_data->type()), COST_GEM);
    // Created empty, like the description below: showLevel fills both, so they must exist before
    // it runs.
    _cost = addText(*this, Formats::FORMAT_ID_2, COST_BOX, {}, HAlign::Left);
    _cost->setFilter(tintFilter(KTConstants::gemTypeToColor(_data->type())));
    _description = addText(*this, Formats::FORMAT_ID_8_3, DESCRIPTION_BOX, {}, HAlign::Left);
    _description->setVAlign(VAlign::Top);
}

void KTCharacterSheetAbilityItem::addTrack() {
    // Added before the icons, so that they are drawn over it.
    _bar = add<ProgressBar>(makeBarSkin(textureOf(_assets.get(), "barraparadar-color"), 3, 3),
                            makeBarSkin(textureOf(_assets.get(), "fondobarra"), 10, 3));
    _bar->setWidth(TRACK_LENGTH);
    // The range equals the width, so a value from fillFor ends at that level's icon.
    _bar->setRange(0, TRACK_LENGTH);
    _bar->setPosition(TRACK_START.x, TRACK_START.y + 3 - _bar->height() / 2);
    _bar->setFilter(tintFilter(KTConstants::gemTypeToColor(_data->type())));

    for (int level = 1; level <= LEVELS; ++level) {
        const auto icon = add<KTCharacterSheetAbilityIcon>(_assets, level);
        icon->setPosition(TRACK_START + Point{fillFor(level), 0});
        make<TapGesture>(icon, [this, level] { selectLevel(level); });
        _icons.push_back(icon);
    }
}

const Ref<KTCharacterSheetAbilityIcon>& KTCharacterSheetAbilityItem::levelIcon(int level) const {
    // Levels count from 1, the vector from 0. For level 0 or 4, at() throws std::out_of_range, so
    // an unchecked level has to be tested first.
    return _icons.at(static_cast<std::size_t>(level - 1));
}

// Works for locked levels too. Whether the level can be bought is decided by the view that
// receives the event.
void KTCharacterSheetAbilityItem::selectLevel(int level) {
    unselectAllIcons();
    levelIcon(level)->setSelected(true);
    showLevel(level);
    dispatchEventWith(SELECT_ABILITY_LEVEL_EVENT, true, Selection{_data, level});
}

void KTCharacterSheetAbilityItem::unselectAllIcons() {
    for (const auto& icon : _icons)
        icon->setSelected(false);
}

void KTCharacterSheetAbilityItem::showLevel(int level) {
    _cost->setVisible(level > 0);
    // Also runs for level 0, where the text is set but stays hidden; the description has its own
    // text for that case.
    _cost->setText("x" + toText(_data->getEnergyCostByLevel(level)));
    _description->setText(level > 0 ? describePower(_data->getDescriptionByLevel(level), *_hero, HeroValues::Rounded)
                                    : textOf("no_powers_level_description"));
}

void KTCharacterSheetAbilityItem::showStates() {
    const int reached = _data->level();
    for (const auto& icon : _icons) {
        // With level 1 reached and a point to spend, icon 1 is unlocked, icon 2 available and icon
        // 3 locked. Without a point, icon 2 is locked as well.
        const bool isAvailable = icon->level() == reached + 1 && _hero->availablePowerLevels() > 0;
        icon->setState(icon->level() <= reached ? IconState::Unlocked
                       : isAvailable            ? IconState::Available
                                                : IconState::Locked,
                       KTConstants::gemTypeToColor(_data->type()));
    }
    _bar->setValue(fillFor(reached));
}

void KTCharacterSheetAbilityItem::resetPowersStates(const Ref<ZNGEHeroVO>& hero) {
    _hero = hero;
    // If the hero has no such power, the row keeps the one it had.
    if (const Ref<ZNGEPowerVO> power = hero->getPowerById(_data->templateID()))
        _data = power;
    unselectAllIcons();
    showLevel(_data->level());
    showStates();
}

void KTCharacterSheetAbilityItem::upgradePowerAnimation(const Ref<ZNGEHeroVO>& hero, double delay) {
    const Ref<ZNGEPowerVO> raised = hero->getPowerById(_data->templateID());
    // levelIcon would throw for a level outside 1 to 3, so such a power leaves the row as it is.
    if (!raised || raised->level() < 1 || raised->level() > LEVELS)
        return;
    // The bar starts at once; the delay applies to the icon's pop alone. A raise to level 2 glides
    // to 221 in half a second.
    glideBar(_bar, fillFor(raised->level()), FILL_SECONDS).onComplete([this, hero] { resetPowersStates(hero); });
    levelIcon(raised->level())->upgradeLevelAnimation(delay);
}

} // namespace velkaro
