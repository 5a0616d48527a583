/*
 * Builds pulses from two repeating tweens on one target, one towards the first value and one
 * towards the second. The shared start method makes and times both, and each subclass then sets
 * the end values on the legs it returns. The callback hangs on the second leg, which finishes
 * last.
 */
#include "framework/animations/HighlightAnimation.h"

#include "platform/tween/Tween.h"

namespace velkaro {

HighlightAnimation::Legs HighlightAnimation::start(const Ref<DisplayObject>& target, double duration, int repeatCount,
                                                   double delay, Callback<> callback, bool reverseTransition) {
    // Each leg also waits out the other's run. With a duration of 0.5 and a delay of 0.2 the pause
    // is 0.7: the first leg runs at 0 and 1.2, the second at 0.5 and 1.7. A delay of -1 gives a
    // pause of 1 and a round of 1.5.
    const double pause = duration + (delay < 0 ? duration : delay);
    Transition first = Transition::EASE_IN;
    Transition second = Transition::EASE_OUT;
    if (reverseTransition)
        std::swap(first, second);
    // Braces evaluate from left to right, so the first leg's tween is started before the second's.
    return {animate(target, duration, first, repeatCount, pause),
            animate(target, duration, second, repeatCount, pause).delay(duration).onComplete(std::move(callback))};
}

ScaleHighlightAnimation::ScaleHighlightAnimation(const Ref<DisplayObject>& target, double duration, double scaleValue1,
                                                 double scaleValue2, int repeatCount, double delay,
                                                 Callback<> callback) {
    const Legs legs = start(target, duration, repeatCount, delay, std::move(callback));
    legs.there.scale(scaleValue1);
    legs.back.scale(scaleValue2);
}

FadeHighlightAnimation::FadeHighlightAnimation(const Ref<DisplayObject>& target, double duration, double delay,
                                               double fadeValue1, double fadeValue2, int repeatCount,
                                               Callback<> callback, bool reverseTransition) {
    const Legs legs = start(target, duration, repeatCount, delay, std::move(callback), reverseTransition);
    legs.there.alpha(fadeValue1);
    legs.back.alpha(fadeValue2);
}

ScaleFadeHighlightAnimation::ScaleFadeHighlightAnimation(const Ref<DisplayObject>& target, double duration,
                                                         double scaleValue1, double scaleValue2, double fadeValue1,
                                                         double fadeValue2, int repeatCount, double delay,
                                                         Callback<> callback) {
    const Legs legs = start(target, duration, repeatCount, delay, std::move(callback));
    legs.there.scale(scaleValue1).alpha(fadeValue1);
    legs.back.scale(scaleValue2).alpha(fadeValue2);
}

} // namespace velkaro
