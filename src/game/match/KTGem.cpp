/*
 * Shows what happens to a gem on the board: selection, markers, a change of type, a burst and its
 * end. The glow is shared between selection and marker, so each path checks the other before it
 * takes the glow away, and the slow pulse lives on the glow itself. Steps that run later are tied
 * to the object they touch. Of the two ways to go, destroy leads on to onDestroyed, while
 * destroyAnimated only plays the burst.
 */
#include "game/match/KTGem.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "game/animations/KTImageHighlightAnimation.h"
#include "game/gui/Pieces.h"
#include "platform/core/Log.h"
#include "platform/display/Filters.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"

namespace velkaro {

namespace {

constexpr double SELF_CHECK_PERIOD = 600;
constexpr double DESTRUCTION_TIME = 0.5;
constexpr double SELECTION_GLOW_TIME = 0.3;

constexpr double CHANGE_TIME = 0.1;
constexpr double CHANGE_SCALE = 0.5;
constexpr double FLASH_TIME = 0.3;
constexpr double FLASH_SCALE = 2;

constexpr double BURST_TIME = 0.3;
constexpr double BURST_SCALE = 1.5;
constexpr double BURST_EMISSION_TIME = 0.1;
/// Undoes the emitter's own source position.
constexpr Point BURST_OFFSET{-146, -48};

constexpr double MARKER_START_SCALE = 2;
constexpr double MARKER_START_ALPHA = 0.2;
constexpr double MARKER_DELAY = 0.3;
constexpr double MARKER_TIME = 0.4;
constexpr double MARKER_FLARE_MIN_SCALE = 0.5;
constexpr double MARKER_FLARE_MAX_SCALE = 1.5;

constexpr double PULSE_PAUSE = 3;
constexpr double PULSE_OUT_TIME = 0.7;
constexpr double PULSE_IN_TIME = 0.5;

} // namespace

void KTGem::construct() {
    ZNGEGem::construct();
    frameClock().repeatCall(this, SELF_CHECK_PERIOD, [this] { disposeIfAbandoned(); });
}

// A gem that is off the stage when the check comes round disposes itself, so one held aside for
// later use would be lost.
void KTGem::disposeIfAbandoned() {
    if (stage())
        return;
    log::debug("Hey, I wasnt disposed!! {}", id());
    dispose();
}

void KTGem::setType(const std::string& type) {
    if (hasModifier()) {
        // The glow's picture is named after the gem's type, so a marked gem's glow has to go
        // before the type changes.
        removeGlow();
        removeModifier();
    }
    ZNGEGem::setType(type);
}

void KTGem::animChangeType(const std::string& newType) {
    // The type is swapped while the gem is fully faded out, which hides the change of picture;
    // then the gem grows back and flashes.
    make<ScaleFadeAnimation>(this, CHANGE_TIME, CHANGE_SCALE, 0, guard([this, newType] {
                                 setType(newType);
                                 make<ScaleFadeAnimation>(this, CHANGE_TIME, 1, 1, guard(&KTGem::flashWhite));
                             }));
}

void KTGem::flashWhite() {
    const auto copy = setImage(textureForType(type()));
    // The copy grows to twice its size and would otherwise catch touches meant for neighbouring
    // gems.
    copy->setTouchable(false);
    copy->setFilter(brightnessFilter(1));
    make<ScaleFadeAnimation>(
        copy, FLASH_TIME, FLASH_SCALE, 0, [copy] { copy->dispose(); }, Transition::EASE_OUT);
}

void KTGem::destroy() {
    setTouchable(false);
    // This glow is added even when one is already showing, and is not kept in the field, so
    // removeGlow does not reach it.
    addGlowImage();
    frameClock().delayCall(this, DESTRUCTION_TIME, [this] { onDestroyed(); });
}

void KTGem::destroyAnimated() {
    make<ScaleFadeAnimation>(this, BURST_TIME, BURST_SCALE, 0, nullptr, Transition::EASE_OUT);
    // Without particles the gem still grows and fades.
    if (const auto particles = addParticles(*this, assetManager(), "gemparticles2b")) {
        particles->setPosition(BURST_OFFSET);
        particles->start(BURST_EMISSION_TIME);
    }
}

void KTGem::showSelection(bool selected) {
    if (selected)
        addGlow(true, SELECTION_GLOW_TIME);
    else if (!hasModifier())
        removeGlow();
}

void KTGem::addGlow(bool animated, double duration) {
    // A second call keeps the present glow, so selecting a marked gem does not stack two.
    if (_glow)
        return;
    _glow = addGlowImage();
    if (_glow && animated) {
        _glow->setAlpha(0);
        make<FadeInAnimation>(_glow, duration);
    }
}

void KTGem::removeGlow() {
    disposeAndClear(_glow);
}

void KTGem::setModifier(Ref<ZNGEBaseModifier> modifier) {
    removeSecondaryTexture();
    ZNGEGem::setModifier(modifier);
    // Without a marker to show, the gem goes back to the look of its selection.
    if (!modifier || !modifier->modifierDisplayObject())
        return showSelection(selected());

    addGlow();
    animateModifier(modifier->modifierDisplayObject());
    // Comes after the glow and the marker have been added, so that both are put in order.
    updateTextruesZIndexes();
    pulseGlowLater();
}

void KTGem::animateModifier(const Ref<DisplayObject>& marker) {
    marker->setFilter(make<GlowFilter>(Colors::WHITE));
    marker->setScale(MARKER_START_SCALE);
    marker->setAlpha(MARKER_START_ALPHA);
    // The marker waits large and faint, then shrinks into place, and is settled 0.7 after it was
    // set.
    make<ScaleFadeAnimation>(marker, MARKER_TIME, 1, 1, nullptr, Transition::EASE_IN, MARKER_DELAY);

    const auto flare = add<Sprite>();
    flare->setTouchable(false);
    make<KTImageHighlightAnimation>(
        flare, textureForType(type()), [flare] { flare->dispose(); }, MARKER_FLARE_MIN_SCALE, MARKER_FLARE_MAX_SCALE);
}

void KTGem::pulseGlowLater() {
    // A missing glow ends the chain. Otherwise one round lasts 3 + 0.7 + 0.5 = 4.2, and its last
    // step calls this method again.
    if (!_glow)
        return;
    // The glow owns each step, so the pulse ends with it, and never outlives this gem.
    Image* glow = _glow.get();
    frameClock().delayCall(glow, PULSE_PAUSE, [this, glow] {
        make<FadeOutAnimation>(glow, PULSE_OUT_TIME, glow->guard([this, glow] {
            make<FadeInAnimation>(glow, PULSE_IN_TIME, glow->guard([this] { pulseGlowLater(); }));
        }));
    });
}

} // namespace velkaro
