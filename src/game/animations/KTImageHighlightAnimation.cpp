/*
 * Times three tweens by their delays: the base shrinks to scaleMin, returns to scale 1, and then
 * the brightened copy grows and fades. The copy is a child of the base and has alpha 0 until the
 * return is complete. It is disposed at the end of the flare or with the animation, whichever
 * comes first.
 */
#include "game/animations/KTImageHighlightAnimation.h"

#include "platform/display/Filters.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double LONGEST_WAIT = 0.2;
constexpr double RECOVERY_START = 0.1;
constexpr double FLARE_START = 0.2;

} // namespace

KTImageHighlightAnimation::KTImageHighlightAnimation(const Ref<Sprite>& base, const Ref<Texture>& texture,
                                                     Callback<> callback, double scaleMin, double scaleMax,
                                                     double scaleDuration, double highlightDuration)
    : _copy(make<Image>(texture)) {
    // Measured before the copy is added, since a child can change the size of the base.
    _copy->setPosition(base->width() / 2, base->height() / 2);
    _copy->alignPivot();
    _copy->setFilter(brightnessFilter(1));
    _copy->setAlpha(0);
    base->addChild(_copy);

    const double wait = runtime().random() * LONGEST_WAIT;
    animate(base, scaleDuration, Transition::LINEAR).scale(scaleMin).delay(wait);
    // With the default scaleDuration of 0.1 the return ends at wait + 0.2, just when the flare
    // starts, so the copy turns opaque as it begins to fade. A change to the delays or the
    // duration has to keep these two together.
    animate(base, scaleDuration, Transition::LINEAR).scale(1).delay(wait + RECOVERY_START).onComplete([copy = _copy] {
        copy->setAlpha(1);
    });
    animate(_copy, highlightDuration, Transition::EASE_OUT)
        .scale(scaleMax)
        .alpha(0)
        .delay(wait + FLARE_START)
        .onComplete([this, callback] {
            disposeAndClear(_copy);
            callback();
        });
}

void KTImageHighlightAnimation::onDispose() {
    disposeAndClear(_copy);
    IAnimation::onDispose();
}

} // namespace velkaro
