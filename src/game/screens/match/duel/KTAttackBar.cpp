/*
 * Shows a length by sliding a full-length picture out from behind a clip window that begins at the
 * origin. update and contract both set the length through slideTo, and a timed update adds a flash
 * and, on a glowing bar, a burst of sparks.
 */
#include "game/screens/match/duel/KTAttackBar.h"

#include "framework/animations/HighlightAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/globals/KTQuality.h"
#include "game/gui/Pieces.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double FLASH_PEAK_SCALE = 1.1;
constexpr double FLASH_END_SCALE = 1.2;
constexpr double BURST_DURATION = 0.1;
/// All that lies right of the origin, the swollen flash included.
constexpr Rectangle WINDOW{0, 0, KTAttackBar::MAX_SIZE.width* FLASH_END_SCALE,
                           KTAttackBar::MAX_SIZE.height* FLASH_END_SCALE};

} // namespace

KTAttackBar::KTAttackBar(Ref<ZNGECustomAssetManager> assetManager, Color color, bool glow)
    : _assetManager(std::move(assetManager)), _glows(glow && KTQuality::isHigh()) {
    const auto window = add<Sprite>();
    window->setClipRect(WINDOW);
    _holder = window->add<Sprite>();

    const Ref<Texture> texture = textureOf(_assetManager.get(), "attack_bar");
    addImage(*_holder, texture)->setColor(color);
    _flash = addImage(*_holder, texture);
    _flash->setAlpha(0);
    if (_glows) {
        const auto tip = addImage(*_holder, textureOf(_assetManager.get(), "attack_bar_glow"));
        tip->setX(_flash->width() - tip->width());
    }
    // Measured after the pictures are in, so that at length 0 they lie wholly left of the window.
    // Art 188 wide starts at -188, and a length of 94 moves it to -94, showing its right half.
    _startOffset = -toInt(_holder->width());
    _holder->setX(_startOffset);
}

void KTAttackBar::update(double percent, double duration, Transition transition) {
    slideTo(toInt(MAX_SIZE.width * percent), duration, transition);
    // An immediate update has no flash and no sparks.
    if (duration <= 0)
        return;
    disposeAndClear(_pulse);
    _pulse = make<ScaleFadeHighlightAnimation>(_flash, duration, FLASH_PEAK_SCALE, FLASH_END_SCALE, 1, 0);
    // The sparks start 0.1 seconds before the bar arrives: after 0.3 for a duration of 0.4.
    if (_glows)
        frameClock().delayCall(this, duration - BURST_DURATION, [this] { burst(); });
}

void KTAttackBar::contract(double duration) {
    slideTo(0, duration, Transition::EASE_OUT);
}

void KTAttackBar::slideTo(int length, double duration, Transition transition) {
    // Holds the target at once, so burst can place the sparks at the bar's end while it is still
    // moving.
    _size = length;
    stopTweens(_holder);
    if (duration > 0)
        tween(this, _holder, duration).x(_startOffset + length).ease(transition.easing);
    else
        _holder->setX(_startOffset + length);
}

void KTAttackBar::burst() {
    // Added to the bar itself and not to the window, which would clip the sparks.
    if (const auto sparks = addParticles(*this, *_assetManager, "attack_particle")) {
        sparks->setPosition(_size, MAX_SIZE.height / 2);
        sparks->start(BURST_DURATION);
    }
}

void KTAttackBar::onDispose() {
    disposeAndClear(_pulse);
    Sprite::onDispose();
}

} // namespace velkaro
