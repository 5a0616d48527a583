#pragma once

#include "framework/animations/IAnimation.h"

namespace velkaro {

/// The base of the animations of one tween. Target positions and widths are cut to whole numbers.
class BasicAnimation : public IAnimation {
protected:
    /// The subclass gives the tween its end values.
    Tween& play(const Ref<DisplayObject>& target, double duration, Callback<> callback, Transition transition,
                double delay, int runs = 1, double pause = 0);
};

class FadeAnimation : public BasicAnimation {
public:
    /// A `repeatDelay` of -1 pauses for the duration and the delay together.
    FadeAnimation(const Ref<DisplayObject>& target, double duration, double fadeValue, Callback<> callback = {},
                  Transition transition = Transition::LINEAR, double delay = 0, int repeatCount = 1,
                  int repeatDelay = -1);
};

class FadeInAnimation final : public FadeAnimation {
public:
    FadeInAnimation(const Ref<DisplayObject>& target, double duration, Callback<> callback = {}, double delay = 0,
                    int repeatCount = 1, int repeatDelay = -1);
};

class FadeOutAnimation final : public FadeAnimation {
public:
    FadeOutAnimation(const Ref<DisplayObject>& target, double duration, Callback<> callback = {}, double delay = 0,
                     int repeatCount = 1, int repeatDelay = -1);
};

class MoveFadeAnimation final : public BasicAnimation {
public:
    MoveFadeAnimation(const Ref<DisplayObject>& target, double duration, double x, double y, double alpha = 0,
                      Callback<> callback = {}, Transition transition = Transition::EASE_IN, double delay = 0);
};

class ScaleFadeAnimation final : public BasicAnimation {
public:
    ScaleFadeAnimation(const Ref<DisplayObject>& target, double duration, double scaleValue, double alpha = 0,
                       Callback<> callback = {}, Transition transition = Transition::EASE_IN, double delay = 0);
};

class ScaleAnimation final : public BasicAnimation {
public:
    ScaleAnimation(const Ref<DisplayObject>& target, double duration, double scaleValue, Callback<> callback = {},
                   Transition transition = Transition::LINEAR, double delay = 0);
};

class ChangeWidthAnimation final : public BasicAnimation {
public:
    ChangeWidthAnimation(const Ref<DisplayObject>& target, double duration, double newWidth, Callback<> callback = {},
                         Transition transition = Transition::EASE_OUT, double delay = 0);
};

class MoveToAnimation : public BasicAnimation {
public:
    /// With `reverseTransition` it starts at once and goes there and back `repeatCount` times, resting for `delay`
    /// after each round; it then calls back only when that count is 1.
    MoveToAnimation(const Ref<DisplayObject>& target, double duration, double x, double y, Callback<> callback = {},
                    Transition transition = Transition::EASE_OUT, double delay = 0, int repeatCount = FOR_EVER,
                    bool reverseTransition = false);
};

class MoveByAnimation final : public MoveToAnimation {
public:
    MoveByAnimation(const Ref<DisplayObject>& target, double duration, double dx, double dy, Callback<> callback = {},
                    Transition transition = Transition::EASE_OUT, double delay = 0, int repeatCount = FOR_EVER,
                    bool reverseTransition = false);
};

} // namespace velkaro
