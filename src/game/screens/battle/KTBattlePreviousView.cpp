/*
 * Lays out the pre-match screen around the stage's middle line, with the player's row above, the
 * rivals' below and the versus band between them. Building the components also starts the entrance
 * tweens, whose delays bring in the bands first and the tiles after them. Presses leave as events
 * for the controller, which changes the model and calls updateUI() to have the player's row
 * follow. The rows hold nothing but hero tiles, and the refresh, the drink animation and the
 * tutorial all rely on that.
 */
#include "game/screens/battle/KTBattlePreviousView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/gui/ImageCenterSkin.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/tutorial/KTNavigationTutorials.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "game/screens/common/views/KTMainButtonBar.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double ROW_HEIGHT = KTHeroListItemBig::HEIGHT;
// Distance between the left edges of neighbouring tiles, not the gap between them.
constexpr double ITEM_PITCH = 210;
constexpr double VERSUS_HEIGHT = 90;
/// The emblem stays clear of the tiles' stamina.
constexpr Size VERSUS_ROOM{160, 116};
// How far to the side a row's band starts before it slides in.
constexpr double BAND_TRAVEL = 1000;

constexpr double FIRST_ITEM_TIME = 0.8;
constexpr double ITEM_INTERVAL = 0.2;

} // namespace

// The faces come from the model, so both lineups must be in place before the paths are asked for.
ZNGEScreenView::Paths KTBattlePreviousView::getGeneralAssetsPaths() const {
    Paths paths{"previous/"};
    for (const HeroList* side : {&model.userHeroes, &model.rivalHeroes})
        for (const auto& hero : *side)
            paths.push_back(
                ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ASSETS_HERO_FACE_PATH, hero->templateID()));
    return paths;
}

void KTBattlePreviousView::initializeUIComponents(Callback<> onComplete) {
    // The two sides meet in the picture's middle, and so in the window's.
    addBackdropPart(*this, findTexture("fondo"),
                    {0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())});

    // With a stage height of 1000 the middle is 500: the player's row ends at 455 and the rivals'
    // begins at 545, which leaves 90 for the versus band. The bands start on opposite sides, the
    // player's at +1000 and the rivals' at -1000.
    const double middle = stageHeight() / 2.0;
    addVersusBackdrop(middle);
    _userRow = addRow(middle - VERSUS_HEIGHT / 2 - ROW_HEIGHT, BAND_TRAVEL, model.userHeroes);
    _rivalRow = addRow(middle + VERSUS_HEIGHT / 2, -BAND_TRAVEL, model.rivalHeroes);
    // Added after the rows so that the band and emblem are drawn over them.
    addVersusBand(middle);

    _startBar = add<KTMainButtonBar>(textOf("start"), [this] {
        soundManager().playSound(KTSound::PLAY_MATCH_SOUND);
        dispatchEventWith(KTBattlePreviousEvent::START);
    });
    _startBar->setY(stageHeight());
    // Passes a tile's request on under the screen's own event, with the hero still as its data, so
    // the controller need not know the tiles.
    addEventListener(KTHeroListItem::ENERGY_DRINK_EVENT, this, [this](const Event& event) {
        dispatchEventWith(KTBattlePreviousEvent::CONSUME_ENERGY_DRINK, false, event.data());
    });
    onComplete();
}

void KTBattlePreviousView::addVersusBackdrop(double middle) {
    const auto backdrop = makeImage("fondovs");
    backdrop->setWidth(stageWidth());
    backdrop->setY(middle - VERSUS_HEIGHT);
    addChild(backdrop);
    tween(this, backdrop, 0.2).alpha(1).from(0).delay(0.6).ease(easing::LINEAR);
}

void KTBattlePreviousView::addVersusBand(double middle) {
    const auto band = makeImage("barravs");
    // The pivot is centred across only, so the band is placed by its top edge and grows from the
    // middle of that edge.
    band->alignPivot(0.5, 0);
    band->setPosition(stageWidth() / 2.0, middle - VERSUS_HEIGHT / 2);
    band->setTouchable(false);
    addChild(band);
    tween(this, band, 0.2).scale(1).from(0).alpha(1).from(0).delay(0.35).ease(easing::CUBIC_IN);

    const auto versus = addCenteredImage(*this, findTexture("vs"), {stageWidth() / 2.0, middle}, VERSUS_ROOM);
    versus->setTouchable(false);
    tween(this, versus, 0.3).alpha(1).from(0).delay(0.75).ease(easing::LINEAR);
}

// The band is a child of the screen, not of the returned row, so the row's child indices match the
// hero indices.
Ref<Sprite> KTBattlePreviousView::addRow(double top, double bandOffset, const HeroList& heroes) {
    const auto band = make<ImageCenterSkin>(makeImage("fondo_layout"), false, true);
    band->setWidth(stageWidth());
    band->setHeight(ROW_HEIGHT);
    band->setY(top);
    addChild(band);
    tween(this, band, 0.35).x(0).from(bandOffset).delay(0.3).ease(easing::CUBIC_OUT);

    auto row = add<Sprite>();
    row->setY(top);
    fillRow(*row, heroes);
    // Tiles fade in one after another: the first three start at 0.8, 1.0 and 1.2 seconds. Both
    // rows use the same delays, so facing tiles appear together.
    for (int index = 0; index < row->numChildren(); ++index)
        tween(this, row->childAt(index), 0.45)
            .alpha(1)
            .from(0)
            .delay(FIRST_ITEM_TIME + ITEM_INTERVAL * index)
            .ease(easing::LINEAR);
    return row;
}

void KTBattlePreviousView::fillRow(Sprite& row, const HeroList& heroes) {
    // The old tiles go first, or a refill would stack new ones over them.
    row.disposeChildren();
    // Centres the row. Three heroes span two pitches plus one tile, 420 + WIDTH, and half of the
    // remaining stage width becomes the left margin. With no heroes the value goes unused.
    double x = (stageWidth() - ITEM_PITCH * (countOf(heroes) - 1) - KTHeroListItemBig::WIDTH) / 2;
    for (const auto& hero : heroes) {
        const auto item = row.add<KTHeroListItemBig>();
        item->setData(hero);
        item->setImageTexture(assetManager()->getTexture(
            ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_FACE_PATH, hero->templateID())));
        // Places the tile at the current x and moves x on by one pitch in the same step.
        item->setX(std::exchange(x, x + ITEM_PITCH));
    }
}

void KTBattlePreviousView::updateUI() {
    // The first tiles may still be fading in; a refresh before the screen is shown keeps them.
    if (animationFinished)
        return fillRow(*_userRow, model.userHeroes);
    // Stops at the shorter of the two lists, so a lineup that has grown or shrunk gets its right
    // number of tiles only from a full refill.
    for (int index = 0; index < std::min(_userRow->numChildren(), countOf(model.userHeroes)); ++index)
        _userRow->childAt(index).as<KTHeroListItem>()->setData(model.userHeroes[index]);
}

// Finds the tile by the hero's id. An id that is not in the player's row has no effect, not even a
// sound.
void KTBattlePreviousView::animationEnergy(std::string_view heroId) {
    for (const auto& child : _userRow->children()) {
        if (const auto item = child.as<KTHeroListItem>(); item->hero()->id() == heroId) {
            soundManager().playSound(KTSound::RECOVER_ENERGY);
            item->animateDrinkButton();
        }
    }
}

// The step asks the player to look at both lineups.
void KTBattlePreviousView::tutorialPlayGame() {
    const auto tutorial = make<KTTutorialGoPreviousPlayGame>(_startBar->button(), KTBattlePreviousEvent::START);
    // The rows are held weakly, so the tutorial does not keep them alive, and a row that has gone
    // is skipped. The bounds are gathered on each call, so they follow tiles that were replaced or
    // moved meanwhile.
    tutorial->setTopic([rows = std::array{Weak(_userRow), Weak(_rivalRow)}](int) {
        std::vector<Rectangle> heroes;
        for (const Weak<Sprite>& row : rows)
            if (const Ref<Sprite> shown = row.lock())
                for (const Ref<DisplayObject>& item : shown->children())
                    heroes.push_back(item->stageBounds());
        return heroes;
    });
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_PLAY_GAME, tutorial);
}

} // namespace velkaro
