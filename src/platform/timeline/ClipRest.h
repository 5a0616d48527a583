#pragma once

#include "platform/core/Object.h"

namespace velkaro {

class DelayedCall;
class TimelineClip;

/// Brings a clip that would play for ever to rest once the stage has had no input for a while, and plays it again at
/// the next input, its nested clips with it both times. A clip that stands when the time comes is left standing, and
/// watched again for as long. Whoever makes it disposes it.
class ClipRest final : public Object {
public:
    explicit ClipRest(double seconds) : _seconds(seconds) {}

    /// From now on, in place of any other; empty for none. The wait starts again.
    void watch(const Ref<TimelineClip>& clip);
    bool isResting() const { return _isResting; }

private:
    void construct() override;
    void onDispose() override;
    void wait(double seconds);
    void onInput();
    void onDue();

    double _seconds;
    Weak<TimelineClip> _clip;
    Ref<DelayedCall> _due;
    /// On the frame clock.
    double _lastInput = 0;
    bool _isResting = false;
};

} // namespace velkaro
