#pragma once

#include "platform/display/DisplayObject.h"

namespace velkaro {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A step of the one finger. It goes to the object where the touch began, and bubbles; once that object has left the
/// stage, it goes to the nearest of its former ancestors that has not.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";
    /// Sent by the stage alone, for every step of every touch and before `TOUCH`: nothing can hide a touch from it.
    static constexpr const char* ANY_TOUCH = "anyTouch";
    /// A plain event of the stage: a scroll has taken the touch, which is then no tap, press or swipe.
    static constexpr const char* TAKEN = "touchTaken";

    TouchEvent(std::string_view type, TouchPhase phase, Point position, Point start, Ref<DisplayObject> touched)
        : Event(type, true), _phase(phase), _position(position), _start(start), _touched(std::move(touched)) {}

    TouchPhase phase() const { return _phase; }
    /// On the stage: where the finger is, and where it came down.
    Point position() const { return _position; }
    Point start() const { return _start; }
    Point positionIn(const Ref<DisplayObject>& space) const { return space->globalToLocal(_position); }
    /// What the touch began on; the stage itself where nothing took it.
    const Ref<DisplayObject>& touched() const { return _touched; }

private:
    TouchPhase _phase;
    Point _position;
    Point _start;
    Ref<DisplayObject> _touched;
};

/// Bubbles from what lies under the pointer.
class WheelEvent : public Event {
public:
    static constexpr const char* WHEEL = "wheel";

    explicit WheelEvent(Point notches) : Event(WHEEL, true), _notches(notches) {}

    /// Positive away from the player.
    Point notches() const { return _notches; }

private:
    Point _notches;
};

} // namespace velkaro
