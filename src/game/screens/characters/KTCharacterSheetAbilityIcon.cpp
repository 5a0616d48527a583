/*
 * Shows an ability as a disc with a symbol, a padlock and a glow, and animates each of them apart
 * from the others. setState chooses the symbol, tint, padlock and pulse, while setSelected
 * controls the glow, whose visibility is also the record of the selection. The upgrade animation
 * works on the disc and on the holder around the symbol.
 */
#include "game/screens/characters/KTCharacterSheetAbilityIcon.h"

#include "game/gui/Pieces.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Filters.h"
#include "platform/tween/TweenTimeline.h"

namespace velkaro {

namespace {

constexpr Point DISC_CENTER{0, 3};
constexpr Point PADLOCK_CORNER{1, -3};
constexpr double SYMBOL_PULSE_SCALE = 1.5;
constexpr double SYMBOL_PULSE_SECONDS = 0.3;
constexpr double GLOW_DIMMEST = 0.3;
constexpr double GLOW_PULSE_SECONDS = 1.3;

} // namespace

KTCharacterSheetAbilityIcon::KTCharacterSheetAbilityIcon(Ref<AssetManager> assets, int level)
    : _assets(std::move(assets)), _level(level) {
    _disc = addCenteredImage(*this, textureOf(_assets.get(), "botonparadar-color"), DISC_CENTER);
    _glow = addCenteredImage(*this, textureOf(_assets.get(), "destelloicono2"), {});
    _glow->setTouchable(false);
    _glow->setVisible(false);
    // The pulse scales the symbol and the upgrade animation scales this holder, so the two can run
    // together without fighting over one scale.
    _symbolHolder = add<Sprite>();
    _symbol = _symbolHolder->add<Image>();
    _padlock = addImage(*this, textureOf(_assets.get(), "candado"), PADLOCK_CORNER);
}

Rectangle KTCharacterSheetAbilityIcon::localBounds() const {
    // Only the disc counts, so the glow and the padlock do not enlarge the icon's bounds. A disc
    // of 60 by 60 gives a box from (-30, -27).
    const Rectangle disc = _disc->localBounds();
    return {DISC_CENTER.x - disc.width / 2, DISC_CENTER.y - disc.height / 2, disc.width, disc.height};
}

void KTCharacterSheetAbilityIcon::setState(State state, Color gemColor) {
    _state = state;
    showTexture(*_symbol, textureOf(_assets.get(), state == State::Unlocked ? "check" : "iconoint"));
    // The two textures may differ in size, so the pivot is centred anew after each change.
    _symbol->alignPivot();
    _disc->setFilter(state == State::Unlocked ? tintFilter(gemColor) : nullptr);
    _padlock->setVisible(state == State::Locked);
    if (state != State::Available) {
        stopTweens(_symbol);
        // A pulse can be stopped at any size up to 1.5, so the scale is put back.
        _symbol->setScale(1);
    } else if (!isTweening(_symbol)) {
        tween(this, _symbol, SYMBOL_PULSE_SECONDS)
            .scale(SYMBOL_PULSE_SCALE)
            .ease(easing::LINEAR)
            .repeat(Tween::FOR_EVER)
            .yoyo();
    }
}

bool KTCharacterSheetAbilityIcon::selected() const {
    return _glow->visible();
}

void KTCharacterSheetAbilityIcon::setSelected(bool selected) {
    // Ends the earlier pulse first, so that selecting twice leaves one tween, which starts again
    // from full brightness.
    stopTweens(_glow);
    _glow->setVisible(selected);
    if (selected)
        tween(this, _glow, GLOW_PULSE_SECONDS)
            .alpha(GLOW_DIMMEST)
            .from(1)
            .ease(easing::LINEAR)
            .repeat(Tween::FOR_EVER)
            .yoyo();
}

void KTCharacterSheetAbilityIcon::upgradeLevelAnimation(double delay) {
    setSelected(false);
    // Both parts shrink to half size by 0.1 seconds, swell to 1.5 by 0.3 and settle at 1 by 0.5,
    // counted from the end of the delay. The state is not touched here.
    TweenTimeline& pop = tweenTimeline(this).delay(delay);
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(_disc), Ref<DisplayObject>(_symbolHolder)}) {
        pop.at(0, part, 0.1).scale(0.5).alpha(0.3).ease(easing::CUBIC_OUT);
        pop.at(0.1, part, 0.2).scale(1.5).alpha(1).ease(easing::CUBIC_OUT);
        pop.at(0.3, part, 0.2).scale(1).ease(easing::CUBIC_IN);
    }
}

} // namespace velkaro
