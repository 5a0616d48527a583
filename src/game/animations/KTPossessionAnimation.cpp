/*
 * Repeats one sway by booking itself again: a pass resets the target, starts a new chain and asks
 * for the next pass after 0.7 + 0.5 + 0.05 = 1.25. This goes on until the animation is disposed or
 * a pass finds its target disposed.
 */
#include "game/animations/KTPossessionAnimation.h"

#include "framework/animations/MoveFadeChainAnimation.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

constexpr double SWAY = 20;
constexpr double STARTING_ALPHA = 0.3;
constexpr double PAUSE = 0.05;
const std::vector<double> DURATIONS{0.7, 0.5};
const std::vector<double> ALPHAS{1, 0.2};

} // namespace

KTPossessionAnimation::KTPossessionAnimation(Ref<DisplayObject> target, Point startingPos, int direction)
    : _target(std::move(target)), _startingPos(startingPos), _direction(direction) {
    sway();
}

void KTPossessionAnimation::sway() {
    if (_target->isDisposed())
        return dispose();
    // For a start at x 100 and direction 1 the target goes from 80 through 100 to 120, brightening
    // to 1 and then dimming to 0.2.
    const Point reach{SWAY * _direction, 0};
    _target->setX(_startingPos.x - reach.x);
    _target->setAlpha(STARTING_ALPHA);
    _chain = make<MoveFadeChainAnimation>(_target, DURATIONS, std::vector{_startingPos, _startingPos + reach}, ALPHAS);
    _chain->setAmbient();
    frameClock().delayCall(this, DURATIONS[0] + DURATIONS[1] + PAUSE, [this] { sway(); })->ambient();
}

void KTPossessionAnimation::onDispose() {
    disposeAndClear(_chain);
    IAnimation::onDispose();
}

} // namespace velkaro
