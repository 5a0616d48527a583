/*
 * Describes a gem together with a hero: the hero's damage for the gem's type, the same damage
 * times the move's factor, and the marker on the gem if it has one. The setters for hero and
 * factor store their value and call refreshView, which does nothing until the content exists, so
 * they may come before or after initializeContent. The marker panel is rebuilt on every refresh.
 */
#include "game/screens/match/popups/KTPopupGem.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/gui/GemIcons.h"
#include "game/gui/KTHexagonBackdrop.h"
#include "game/gui/Pieces.h"
#include "game/match/KTGem.h"
#include "library/localization/Locale.h"
#include "platform/ui/ImageLoader.h"

#include <cmath>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Point HEXAGON_CENTER{180, 220};
constexpr Size HERO_SIZE{280, 360};
constexpr Rectangle NAME_BOX{340, 36, 224, 64};

constexpr double BASE_GROUP_Y = 118;
constexpr double MOVE_GROUP_Y = 262;
constexpr Rectangle GROUP_TITLE{358, 12, 194, 36};
constexpr Point GROUP_ICON{392, 62};
constexpr Rectangle GROUP_NUMBER{446, 62, 104, 44};

constexpr Point MARKER_PANEL{40, 410};
constexpr Rectangle MARKER_MESSAGE{20, 44, 480, 80};
constexpr Rectangle MARKER_VALUE{20, 126, 480, 44};

// Player type 0 selects the texts for the player's side, any other the rival's. Life markers have
// a message of their own, while attack and defence share one with the bonus as second argument.
// Another kind of marker gives an empty message, though its value is still shown.
std::string markerMessage(const Ref<ZNGEBaseModifier>& marker) {
    Locale& locale = Locale::getInstance();
    const bool isPlayers = marker->playerType == 0;
    if (marker.as<ZNGELifeModifier>())
        return locale.getText("gem_modified_message_life", textOf(isPlayers ? "player_life" : "rival_life"));
    const char* bonus = marker.as<ZNGEAttackModifier>()    ? "attack_bonification"
                        : marker.as<ZNGEDefenseModifier>() ? "defense_bonification"
                                                           : nullptr;
    return bonus ? locale.getText("gem_modified_message", textOf(isPlayers ? "player" : "rival"), textOf(bonus)) : "";
}

// Works on a copy, so both groups can start from the same boxes: the title at y 12 lands at 130 in
// the first group and at 274 in the second.
Rectangle lowered(Rectangle box, double distance) {
    box.y += distance;
    return box;
}

} // namespace

std::string KTPopupGem::gemType() const {
    return _gem ? _gem->type() : "";
}

void KTPopupGem::setHero(Ref<ZNGEHeroVO> hero) {
    _data = std::move(hero);
    refreshView();
}

void KTPopupGem::setFactor(double factor) {
    _moveFactor = factor;
    refreshView();
}

void KTPopupGem::initializeContent() {
    KTPopupBase::initializeContent();
    setCloseButtonEnabled(false);
    // Added ahead of the frame so that the marker panel lies behind it, even though the panel
    // itself is made later.
    _modifierContainer = _contentContainer->add<Sprite>();
    addImage(*_contentContainer, textureOf(_assetManager.get(), "gems_info_frame"));
    _contentContainer->add<KTHexagonBackdrop>(_assetManager.get())->setPosition(HEXAGON_CENTER);

    _nameLabel = addText(*_contentContainer, Formats::FORMAT_ID_1, NAME_BOX);
    _image = _contentContainer->add<ImageLoader>();
    _image->setSize(HERO_SIZE.width, HERO_SIZE.height);
    // The pivot comes from the size set above, as no texture is loaded yet; this centres the
    // picture on the hexagon.
    _image->alignPivot();
    _image->setPosition(HEXAGON_CENTER);
    _baseValue = addValueGroup("base_effectiveness", BASE_GROUP_Y);
    _moveValue = addValueGroup("move", MOVE_GROUP_Y);
    refreshView();
}

KTPopupGem::ValueGroup KTPopupGem::addValueGroup(const char* titleKey, double y) {
    addText(*_contentContainer, Formats::FORMAT_ID_8, lowered(GROUP_TITLE, y), textOf(titleKey));
    const auto icon = _contentContainer->add<Image>();
    icon->setPosition(GROUP_ICON + Point{0, y});
    return {icon, addText(*_contentContainer, Formats::FORMAT_ID_3, lowered(GROUP_NUMBER, y), {}, HAlign::Left)};
}

void KTPopupGem::refreshView() {
    // The label is the sign that the content is built, so initializeContent must not refresh
    // before its last piece is made.
    if (!_nameLabel)
        return;
    _nameLabel->setText(_data ? _data->shortName() : "NONAME");
    _image->setTexture(_data ? textureOf(_assetManager.get(),
                                         ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_BODY_PATH,
                                                                                  _data->templateID()))
                             : nullptr);

    const double base = _data ? _data->damageForType(gemType()) : 0;
    // A factor of 0 or NaN counts as 1, so the move value then equals the rounded base. Base 25
    // with factor 1.5 gives 37.5, shown as 38. Without a hero both numbers are 0.
    const double factor = _moveFactor == 0 || std::isnan(_moveFactor) ? 1 : _moveFactor;
    _baseValue.number->setText(toText(base));
    _moveValue.number->setText(toText(toInt(roundHalfUp(base * factor))));
    showTexture(*_baseValue.icon, smallGemIcon(gemType()));
    showTexture(*_moveValue.icon, smallGemIcon(gemType()));
    drawModifierInfoView();
}

void KTPopupGem::drawModifierInfoView() {
    // Clearing comes before the check, so a panel from an earlier refresh also goes when the gem
    // or its marker is gone.
    _modifierContainer->disposeChildren();
    if (!_gem || !_gem->modifier())
        return;
    const Ref<ZNGEBaseModifier>& marker = _gem->modifier();
    const auto panel = _modifierContainer->add<Sprite>();
    panel->setPosition(MARKER_PANEL);
    addImage(*panel, textureOf(_assetManager.get(), "modifier_bg"));
    addText(*panel, Formats::FORMAT_ID_8_2, MARKER_MESSAGE, markerMessage(marker), HAlign::Left)
        ->setVAlign(VAlign::Top);
    // A positive value gets its sign here, as in "+ 5"; a negative one brings its own minus, and
    // zero stands bare.
    addText(*panel, Formats::FORMAT_ID_8_1, MARKER_VALUE, (marker->value > 0 ? "+ " : "") + toText(marker->value));
}

} // namespace velkaro
