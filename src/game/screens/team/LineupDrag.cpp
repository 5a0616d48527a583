/*
 * Draws a drag into the lineup without deciding its outcome. `begin` makes the ghost, `moveTo`
 * follows the finger, swaps the tile's size and lights a place, and `end` sends the ghost off to
 * wherever the caller says. `resetGlows` has to run before a place can light up, and `begin`
 * before `moveTo` or `end`, which use the ghost unchecked.
 */
#include "game/screens/team/LineupDrag.h"

#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/gui/Pieces.h"
#include "game/screens/team/HeroPictures.h"
#include "game/screens/team/KTTeamView.h"
#include "platform/tween/Tween.h"

#include <type_traits>

namespace velkaro {

namespace {

constexpr int PLACES = KTTeamView::MAIN_HEROES_MAX_ELEMENTS;

constexpr double GLOW_SCALE = 0.85;
constexpr double GLOW_FADE_TIME = 0.3;

constexpr double GHOST_FIRST_ALPHA = 0.3;
constexpr double GHOST_AWAY_SCALE = 0.8;
constexpr double GHOST_SCALE_TIME = 0.1;
constexpr double GHOST_FLIGHT_TIME = 0.2;

double placeWidth() {
    return static_cast<double>(KTTeamView::stageWidth()) / PLACES;
}

} // namespace

LineupDrag::LineupDrag(Ref<AssetManager> assets, Ref<Sprite> glowLayer)
    : _assets(std::move(assets)), _glowLayer(std::move(glowLayer)) {
    // The ghost lies under the finger and must not catch the touches meant for what is beneath it.
    setTouchable(false);
}

double LineupDrag::middleLine() {
    return KTTeamView::stageHeight() / 2.0;
}

// On a stage 960 wide with three places, each is 320 wide and place 1 has its centre at x = 480.
// The height is a quarter of the stage, the middle of the upper half.
Point LineupDrag::centerOf(int place) {
    return {(place + 0.5) * placeWidth(), middleLine() / 2};
}

void LineupDrag::resetGlows() {
    _glowLayer->disposeChildren();
    _activePlace.reset();
    // The glows are added in the order of the places, as `setActivePlace` takes a child's index
    // for its place.
    for (int place = 0; place < PLACES; ++place) {
        const auto glow = addCenteredImage(*_glowLayer, textureOf(_assets.get(), "brillo"), centerOf(place));
        glow->setScale(GLOW_SCALE);
        glow->setAlpha(0);
    }
}

void LineupDrag::begin(const Ref<ZNGEHeroVO>& hero, Point start) {
    _hero = hero;
    _start = start;
    // The last ghost may still be in flight. The old tile has to go as well: were it a small one,
    // `showGhostAs` would take it for the new ghost's and return early.
    disposeAndClear(_tile);
    disposeAndClear(_ghost);
    _ghost = add<Sprite>();
    _ghost->setPosition(start);
    showGhostAs<KTHeroListItemSmall>();
    tween(_ghost, _ghost, GHOST_SCALE_TIME).scale(1).from(GHOST_AWAY_SCALE).alpha(1).from(GHOST_FIRST_ALPHA);
    soundManager().playSound("select_character");
}

template <class Item> void LineupDrag::showGhostAs() {
    // `moveTo` comes here for each move, so the tile is rebuilt only when its kind changes.
    if (_tile.as<Item>())
        return;
    disposeAndClear(_tile);
    const auto tile = _ghost->add<Item>();
    tile->setDisplayEnergyDrinkIcon(false);
    // A small ghost is as large as the bench's tiles.
    const double scale = std::is_same_v<Item, KTHeroListItemSmall> ? KTTeamView::benchScale() : 1;
    tile->setScale(scale);
    // Moves the tile's top left corner back by half its scaled size, which puts its middle on the
    // finger.
    tile->setPosition(-Item::WIDTH * scale / 2, -Item::HEIGHT * scale / 2);
    showHero(*tile, _hero, *_assets);
    _tile = tile;
}

void LineupDrag::moveTo(Point finger) {
    _ghost->setPosition(finger);
    // A finger exactly on the line keeps the tile it has, though no place is active there.
    if (finger.y < middleLine())
        showGhostAs<KTHeroListItemBig>();
    else if (finger.y > middleLine())
        showGhostAs<KTHeroListItemSmall>();

    // The bounds on x keep the index valid: at a width of 960, x = 959 gives place 2, while 960
    // would give 3.
    const bool isOverAPlace = finger.y < middleLine() && finger.x >= 0 && finger.x < KTTeamView::stageWidth();
    setActivePlace(isOverAPlace ? std::optional(toInt(finger.x / placeWidth())) : std::nullopt);
}

void LineupDrag::setActivePlace(std::optional<int> place) {
    // Stores the new place and compares the old one, so that fades start only on a change.
    if (std::exchange(_activePlace, place) == place)
        return;
    // An empty `place` equals no index, so all glows fade out.
    for (int index = 0; index < _glowLayer->numChildren(); ++index)
        tween(this, _glowLayer->childAt(index), GLOW_FADE_TIME).alpha(index == place ? 1 : 0).ease(easing::LINEAR);
}

void LineupDrag::end(std::optional<int> place) {
    if (!place)
        showGhostAs<KTHeroListItemSmall>();
    tween(_ghost, _ghost, GHOST_SCALE_TIME).scale(GHOST_AWAY_SCALE).ease(easing::LINEAR);
    tween(_ghost, _ghost, GHOST_FLIGHT_TIME).position(place ? centerOf(*place) : _start).ease(easing::CUBIC_OUT);
    tween(_ghost, _ghost, GHOST_FLIGHT_TIME).alpha(0).ease(easing::LINEAR).onComplete([this] { _ghost->dispose(); });
    // This clears `activePlace()`, so a caller who needs it has to read it before `end`.
    setActivePlace(std::nullopt);
    soundManager().playSound("select_character_drop");
}

} // namespace velkaro
