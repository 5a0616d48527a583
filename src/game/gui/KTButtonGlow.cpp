/*
 * Moves a light to and fro behind a mask without end, changing the delay between sweeps at each
 * turn.
 */
#include "game/gui/KTButtonGlow.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double ALPHA = 0.6;
constexpr double SWEEP_DURATION = 0.5;
constexpr double REST = 3;

} // namespace

void KTButtonGlow::construct() {
    MaskedSprite::construct();
    setTouchable(false);
    const auto light = add<Image>(uiAssetManager().getTexture("glow"));
    light->alignPivot();
    light->setAlpha(ALPHA);
    light->setY(mask()->height() / 2);

    // The pivot is the light's centre, so both ends lie clear of the mask: with a mask of 200 and
    // a light of 80, it travels from 280 to -80.
    double from = mask()->width() + light->width();
    double to = -light->width();
    if (_leftToRight)
        std::swap(from, to);
    _sweep = tween(this, light, SWEEP_DURATION).x(to).from(from).ease(easing::CUBIC_IN);
    _sweep->repeat(Tween::FOR_EVER).yoyo().onRepeat([this] { togglePause(); });
}

void KTButtonGlow::togglePause() {
    // Starts as true, so the first turn sets the delay to 0, the second to 3, and so on in turn.
    _rests = !_rests;
    _sweep->repeat(Tween::FOR_EVER, _rests ? REST : 0);
}

} // namespace velkaro
