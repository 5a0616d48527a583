#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Easing.h"

#include <vector>

namespace velkaro {

class Tween;

/// An easing, given by its name or as a curve. An unknown name throws; an empty one is linear.
struct Transition {
    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";

    Transition(const char* name) : Transition(std::string(name)) {}
    Transition(const std::string& name);
    Transition(Easing curve) : easing(curve) {}

    Easing easing;
};

/// An animation runs from the moment it is made, and needs no holder:
///
///     make<FadeOutAnimation>(image, 0.3, guard([this] { next(); }));
///
/// Disposing it stops it silently. Otherwise it runs to its end and calls back even when its target has been disposed,
/// so a callback that touches its owner is guarded. An endless one ends with its target. Animations of one property run
/// side by side, and the later one wins the frame. Times are in seconds.
class IAnimation : public Object {
public:
    static constexpr int FOR_EVER = 0;

    ~IAnimation() override;

    /// Draws it at the rate of motion that goes on for ever by itself, for an animation that a loop starts again and
    /// again. Parts added later are not.
    void setAmbient();
    /// Whether nothing of it runs any more: it was disposed, or each of its tweens and parts has ended.
    bool hasEnded() const;

protected:
    IAnimation();

    /// Starts a tween that ends with this animation: `runs` in all, with `pause` between them.
    Tween& animate(const Ref<DisplayObject>& target, double duration, Transition transition, int runs = 1,
                   double pause = 0);
    /// Makes another animation a part of this one, to be disposed with it.
    void include(Ref<IAnimation> part);
    void onDispose() override;

private:
    std::vector<Ref<Object>> _parts;
};

using AnimationList = std::vector<Ref<IAnimation>>;

/// Puts an animation in its owner's list, to be disposed with the owner, and lets go of those in the list that have
/// ended, so that a list that the owner keeps for its whole life holds only what may still run.
void keepRunning(AnimationList& list, Ref<IAnimation> animation);

} // namespace velkaro
