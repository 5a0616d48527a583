#include "game/screens/common/views/KTHeroListItemBig.h"

#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "platform/display/Filters.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Rectangle NAME_BOX{24, 208, 172, 30};
constexpr Rectangle HP_BOX{34, 262, 152, 26};
constexpr Rectangle LEVEL_BOX{16, 10, 42, 44};
constexpr Rectangle POSITION_BOX{17, 175, 43, 26};
constexpr Point FIRST_STAR{37, 249};
constexpr Point STAR_STEP{27, 0};
constexpr Point LOCK_CENTER{40, 100};

constexpr Point DRINK_CENTER{180, 46};
constexpr Point TIRED_BOX_CORNER{80, 146};
constexpr double TIRED_BOX_SCALE = 0.8;
constexpr Rectangle TIRED_TITLE_BOX{12, 8, 132, 26};
constexpr Rectangle TIRED_TIME_BOX{12, 31, 132, 30};

} // namespace

void KTHeroListItemBig::construct() {
    KTHeroListItem::construct();
    setSize(WIDTH, HEIGHT);

    const auto window = _container->add<Sprite>();
    // Cuts off whatever part of the face reaches beyond the window. The frame is added afterwards
    // and so lies over the face.
    window->setClipRect(FACE_WINDOW);
    _face = window->add<Image>();
    _frameImage = addGuiImage(*_container, pictures().frame);
    _nameLabel = addText(*_container, Formats::FORMAT_ID_12, NAME_BOX, "NONAME", HAlign::Left);
    _stars = _container->add<Sprite>();
    _stars->setPosition(FIRST_STAR);
    _hpLabel = addText(*_container, Formats::FORMAT_ID_13_1, HP_BOX, "0/0");
    _levelLabel = addText(*_container, Formats::FORMAT_ID_22_1, LEVEL_BOX, "0");
    _demarcationLabel = addText(*_container, Formats::FORMAT_ID_DEMAR_SPECIAL_1, POSITION_BOX, "...");
    _lock = addCenteredImage(*_container, guiTexture("candado"), LOCK_CENTER);
    _lock->setVisible(false);
    addDrinkAndTiredBox();
}

void KTHeroListItemBig::addDrinkAndTiredBox() {
    // This is a child of the tile, not of `_container`, which takes the tile's own taps and
    // swipes.
    _drinkAndTired = add<Sprite>();
    _drinkAndTired->setVisible(false);

    const Ref<Button> drink = getEnergyDrinkIcon();
    drink->setIcon(addGuiImage(*_drinkAndTired, ENERGY_DRINK_ICON_IMAGE_NAME));
    _drinkAndTired->addChild(drink);
    drink->alignPivot();
    drink->setPosition(DRINK_CENTER);

    const auto box = _drinkAndTired->add<Sprite>();
    box->setPosition(TIRED_BOX_CORNER);
    box->setScale(TIRED_BOX_SCALE);
    // The box is only to be looked at, so it takes no touches itself.
    box->setTouchable(false);
    addGuiImage(*box, "tired_background");
    addText(*box, Formats::FORMAT_ID_13_2, TIRED_TITLE_BOX, textOf("tired"));
    _recoveryTime = addText(*box, Formats::FORMAT_ID_13_3, TIRED_TIME_BOX, "0s");
}

void KTHeroListItemBig::draw() {
    KTHeroListItem::draw();
    // Without a hero the pieces keep what they last showed, since everything below reads the hero.
    if (!hero())
        return;
    updateLabels();
    updateRecoveryTime();
    _lock->setVisible(showLocked() && gameManager().isRequiredHeroForSelectedChapter(hero()->templateID()));
    showStars(*_stars, KTConstants::CHARACTER_LIST_ITEM_STAR_BIG, hero()->tierNum(), STAR_STEP);
    updateHP();
    updatePowerEffect();
}

void KTHeroListItemBig::confirmImageTexture(const Ref<Texture>& texture) {
    showTexture(*_face, texture);
    // The pivot is worked out from the picture's size, so it has to be set again after each change
    // of texture.
    _face->alignPivot(0.5, 1);
    _face->setPosition(FACE_WINDOW.center().x, FACE_WINDOW.bottom());
}

void KTHeroListItemBig::onTick() {
    KTHeroListItem::onTick();
    updateRecoveryTime();
}

void KTHeroListItemBig::updateRecoveryTime() {
    const double seconds = hero() ? gameManager().getHeroTimeToRecover(hero()->id()) : 0;
    _recoveryTime->setText(ZNGETimingService::timeToSimpleString(seconds * 1000));
}

void KTHeroListItemBig::updateEnergyDrink(bool visible) {
    _drinkAndTired->setVisible(visible);
}

void KTHeroListItemBig::setHPEffect(bool tired) {
    if (!tired) {
        // A filter already in place is kept, so repeated calls for a tired hero don't build a new
        // one each time.
        disposeColorFilter();
    } else if (!_hpLabel->filter()) {
        const auto filter = brightnessFilter(0.1);
        filter->tint(TIRED_COLOR);
        _hpLabel->setFilter(filter);
    }
}

void KTHeroListItemBig::disposeColorFilter() {
    _hpLabel->setFilter(nullptr);
}

} // namespace velkaro
