/*
 * Starts tweens that fade, move, scale or resize a display object. The work is done in the
 * constructors: each one goes through the shared `play`, directly or by way of its base class, and
 * chains onto the returned tween the end values to reach. Positions and widths are made whole
 * numbers first, while scales and alphas stay fractional.
 */
#include "framework/animations/BasicAnimation.h"

#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

Point whole(double x, double y) {
    return {static_cast<double>(toInt(x)), static_cast<double>(toInt(y))};
}

} // namespace

// Sets only the timing and the callback; without a property chained onto the result, the tween has
// nothing to change.
Tween& BasicAnimation::play(const Ref<DisplayObject>& target, double duration, Callback<> callback,
                            Transition transition, double delay, int runs, double pause) {
    return animate(target, duration, transition, runs, pause).delay(delay).onComplete(std::move(callback));
}

FadeAnimation::FadeAnimation(const Ref<DisplayObject>& target, double duration, double fadeValue, Callback<> callback,
                             Transition transition, double delay, int repeatCount, int repeatDelay) {
    // A `repeatDelay` of -1 stands for a pause as long as the fade and its delay together: a
    // duration of 0.5 with a delay of 0.2 pauses for 0.7.
    const double pause = repeatDelay == -1 ? duration + delay : repeatDelay;
    play(target, duration, std::move(callback), transition, delay, repeatCount, pause).alpha(fadeValue);
}

FadeInAnimation::FadeInAnimation(const Ref<DisplayObject>& target, double duration, Callback<> callback, double delay,
                                 int repeatCount, int repeatDelay)
    : FadeAnimation(target, duration, 1, std::move(callback), Transition::LINEAR, delay, repeatCount, repeatDelay) {}

FadeOutAnimation::FadeOutAnimation(const Ref<DisplayObject>& target, double duration, Callback<> callback, double delay,
                                   int repeatCount, int repeatDelay)
    : FadeAnimation(target, duration, 0, std::move(callback), Transition::LINEAR, delay, repeatCount, repeatDelay) {}

MoveFadeAnimation::MoveFadeAnimation(const Ref<DisplayObject>& target, double duration, double x, double y,
                                     double alpha, Callback<> callback, Transition transition, double delay) {
    // Position and alpha share one tween, so they end together and the callback belongs to both.
    play(target, duration, std::move(callback), transition, delay).position(whole(x, y)).alpha(alpha);
}

ScaleFadeAnimation::ScaleFadeAnimation(const Ref<DisplayObject>& target, double duration, double scaleValue,
                                       double alpha, Callback<> callback, Transition transition, double delay) {
    play(target, duration, std::move(callback), transition, delay).scale(scaleValue).alpha(alpha);
}

ScaleAnimation::ScaleAnimation(const Ref<DisplayObject>& target, double duration, double scaleValue,
                               Callback<> callback, Transition transition, double delay) {
    play(target, duration, std::move(callback), transition, delay).scale(scaleValue);
}

ChangeWidthAnimation::ChangeWidthAnimation(const Ref<DisplayObject>& target, double duration, double newWidth,
                                           Callback<> callback, Transition transition, double delay) {
    play(target, duration, std::move(callback), transition, delay).width(toInt(newWidth));
}

MoveToAnimation::MoveToAnimation(const Ref<DisplayObject>& target, double duration, double x, double y,
                                 Callback<> callback, Transition transition, double delay, int repeatCount,
                                 bool reverseTransition) {
    if (!reverseTransition) {
        play(target, duration, std::move(callback), transition, delay).position(whole(x, y));
        return;
    }
    // There and back are two tweens, the second held back by one duration. Each pauses while the
    // other runs, plus `delay`, which here spaces the rounds and does not postpone the first. With
    // a duration of 1 and a delay of 0.5, the target leaves at 0, turns at 1, is back at 2 and
    // leaves again at 2.5.
    const double pause = duration + delay;
    play(target, duration, {}, transition, 0, repeatCount, pause).position(whole(x, y));
    // The callback goes with the way back, and only for a single run; with any other count it is
    // dropped. The place to return to is read now, at construction, and made whole too.
    play(target, duration, repeatCount == 1 ? std::move(callback) : nullptr, transition, duration, repeatCount, pause)
        .position(whole(target->x(), target->y()));
}

// The offset counts from where the target is at construction, so `target` must not be null, and a
// move begun during another starts from the point reached by then.
MoveByAnimation::MoveByAnimation(const Ref<DisplayObject>& target, double duration, double dx, double dy,
                                 Callback<> callback, Transition transition, double delay, int repeatCount,
                                 bool reverseTransition)
    : MoveToAnimation(target, duration, target->x() + toInt(dx), target->y() + toInt(dy), std::move(callback),
                      transition, delay, repeatCount, reverseTransition) {}

} // namespace velkaro
