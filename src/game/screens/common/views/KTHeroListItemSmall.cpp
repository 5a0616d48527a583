/*
 * Builds and refreshes the small hero tile. The frame, face and texts lie in `_container`, whose
 * filter greys them for a locked or disabled hero, while the lock and the drink lie on the tile
 * itself and keep their colours. `setState` stores the state and asks for a redraw, in which
 * `updateLook` picks the filter.
 */
#include "game/screens/common/views/KTHeroListItemSmall.h"

#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "platform/display/Filters.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Point FACE_FOOT{84, 98};
constexpr Rectangle NAME_BOX{12, 98, 138, 24};
constexpr Rectangle HP_BOX{15, 120, 86, 22};
constexpr Rectangle POSITION_BOX{108, 122, 40, 19};
constexpr Rectangle LEVEL_TITLE_BOX{9, 6, 36, 15};
constexpr Rectangle LEVEL_BOX{13, 21, 28, 26};
constexpr double LEVEL_FONT_SIZE = 23;
/// They stack upward, away from the drink.
constexpr Point FIRST_STAR{141, 84};
constexpr Point STAR_STEP{0, -20};
constexpr Point LOCK_CENTER{80, 62};
constexpr Point DRINK_CENTER{140, 14};
constexpr double DRINK_SCALE = 0.8;

constexpr Color LOCKED_TINT = 0xFF0000;
constexpr Color SWITCHED_OFF_TINT = 0x00A7FF;

// Takes out all colour first and then mixes in a quarter of the tint, so that the hero's own
// colours don't show through.
Ref<Filter> greyedToward(Color tint) {
    const auto filter = saturationFilter(-1);
    filter->tint(tint, 0.25);
    return filter;
}

} // namespace

void KTHeroListItemSmall::construct() {
    KTHeroListItem::construct();
    setSize(WIDTH, HEIGHT);

    _frameImage = addGuiImage(*_container, pictures().frame);
    _face = _container->add<Image>();
    addGuiImage(*_container, "escudo_nivel_pequeno");
    _nameLabel = addText(*_container, Formats::FORMAT_ID_24, NAME_BOX, "NONAME");
    _stars = _container->add<Sprite>();
    _stars->setPosition(FIRST_STAR);
    _hpLabel = addText(*_container, Formats::FORMAT_ID_13, HP_BOX, "0/0", HAlign::Left);
    // Remembers the format's own colour, to which `setHPEffect` returns once the hero is no longer
    // tired.
    _restedColor = _hpLabel->color();
    addText(*_container, Formats::FORMAT_ID_23, LEVEL_TITLE_BOX, textOf("level"));
    _levelLabel = addText(*_container, Formats::FORMAT_ID_22, LEVEL_BOX, "0");
    // Replaces the size that the text format brings along.
    _levelLabel->setFontSize(LEVEL_FONT_SIZE);
    _demarcationLabel = addText(*_container, Formats::FORMAT_ID_DEMAR, POSITION_BOX);

    // Added to the tile rather than to `_container`, or the filter that marks a locked hero would
    // tint the lock too.
    _lock = addCenteredImage(*this, guiTexture("candado"), LOCK_CENTER);
    _lock->setVisible(false);
    // Lets a touch on the lock reach the tile beneath it.
    _lock->setTouchable(false);

    const Ref<Button> drink = getEnergyDrinkIcon();
    drink->setDefaultSkin(addGuiImage(*this, ENERGY_DRINK_ICON_IMAGE_NAME));
    addChild(drink);
    drink->alignPivot();
    drink->setScale(DRINK_SCALE);
    drink->setPosition(DRINK_CENTER);
    drink->setVisible(false);
}

KTHeroListItem::Pictures KTHeroListItemSmall::pictures() const {
    return {"moduloinfo2", "moduloinfo2b", "modulopotenciado2", "nuevo_hueco_2"};
}

void KTHeroListItemSmall::setState(std::string state) {
    _state = std::move(state);
    invalidate();
}

void KTHeroListItemSmall::draw() {
    KTHeroListItem::draw();
    if (!hero())
        return;
    updateHP();
    // The stamina is refreshed in each draw with a hero, but the labels and stars only when the
    // tile has been invalidated.
    if (isInvalid()) {
        updateLabels();
        _demarcationLabel->setColor(KTConstants::demarcationTypeToColor(lineup()));
        showStars(*_stars, CHARACTER_LIST_ITEM_STAR_SMALL, hero()->tierNum(), STAR_STEP);
    }
    updateLook();
}

void KTHeroListItemSmall::updateLook() {
    const bool isLocked = showLocked() && gameManager().isExcludedHeroForSelectedChapter(hero()->templateID());
    _lock->setVisible(isLocked);
    // The lock goes before the state: a hero who is both excluded and disabled turns red, not
    // blue. With neither, the null filter brings back the plain look.
    if (isLocked)
        _container->setFilter(greyedToward(LOCKED_TINT));
    else
        _container->setFilter(_state == DISABLED_STATE ? greyedToward(SWITCHED_OFF_TINT) : nullptr);
}

void KTHeroListItemSmall::confirmImageTexture(const Ref<Texture>& texture) {
    showTexture(*_face, texture);
    // Set again for each texture, since the pivot depends on the picture's size.
    _face->alignPivot(0.5, 1);
    _face->setPosition(FACE_FOOT);
}

void KTHeroListItemSmall::setHPEffect(bool tired) {
    _hpLabel->setColor(tired ? TIRED_COLOR : _restedColor);
}

} // namespace velkaro
