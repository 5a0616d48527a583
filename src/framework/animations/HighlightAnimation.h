#pragma once

#include "framework/animations/IAnimation.h"

namespace velkaro {

/// The base of the pulses: to a first value in `duration`, to a second in as long, then a rest of `delay` before the
/// next round. A negative delay rests for one duration.
class HighlightAnimation : public IAnimation {
protected:
    struct Legs {
        Tween& there;
        Tween& back;
    };

    /// The subclass gives the two tweens their end values.
    Legs start(const Ref<DisplayObject>& target, double duration, int repeatCount, double delay, Callback<> callback,
               bool reverseTransition = false);
};

class ScaleHighlightAnimation final : public HighlightAnimation {
public:
    ScaleHighlightAnimation(const Ref<DisplayObject>& target, double duration, double scaleValue1 = 1.5,
                            double scaleValue2 = 1, int repeatCount = 1, double delay = -1, Callback<> callback = {});
};

class FadeHighlightAnimation final : public HighlightAnimation {
public:
    /// Unlike the other pulses it takes its delay before its values.
    FadeHighlightAnimation(const Ref<DisplayObject>& target, double duration, double delay = -1,
                           double fadeValue1 = 0.2, double fadeValue2 = 0.8, int repeatCount = FOR_EVER,
                           Callback<> callback = {}, bool reverseTransition = true);
};

class ScaleFadeHighlightAnimation final : public HighlightAnimation {
public:
    ScaleFadeHighlightAnimation(const Ref<DisplayObject>& target, double duration, double scaleValue1 = 1.5,
                                double scaleValue2 = 1, double fadeValue1 = 1.5, double fadeValue2 = 1,
                                int repeatCount = 1, double delay = -1, Callback<> callback = {});
};

} // namespace velkaro
