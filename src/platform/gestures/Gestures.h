#pragma once

#include "platform/display/TouchEvent.h"
#include "platform/gestures/VelocityTracker.h"

#include <functional>

namespace velkaro {

class DelayedCall;
class Stage;

/// Watches the touches that begin on a display object or below it, without swallowing them. The first gesture to be
/// recognised, the innermost on a tie, fails the others, and so does a scroll.
///
/// Its target keeps it, so it needs holding only to be disposed earlier, and its callbacks need no guard when they
/// belong to the target or to an ancestor that disposes it: `make<TapGesture>(card, [this] { select(); });`
class Gesture : public Object {
public:
    /// How far a finger may stray and still count as resting, in stage units.
    static constexpr double SLOP = 20;

    /// Where the finger is, on the stage.
    Point location() const { return _location; }

protected:
    explicit Gesture(const Ref<DisplayObject>& target) : _target(target) {}

    void construct() override;
    void onDispose() override;

    /// Whether to follow the touch that has just begun.
    virtual bool begin() { return true; }
    /// The finger has moved or, with `lifted`, left. A touch that ends unrecognised fails the gesture.
    virtual void follow(Point travelled, bool lifted) = 0;
    virtual void onFailed() {}

    /// Fails the others and stops following. False, after failing, when the target no longer takes touches.
    [[nodiscard]] bool recognize();
    void fail();

private:
    void onTargetTouch(TouchEvent& touch);
    void onAnyTouch(TouchEvent& touch);
    void stopFollowing();

    Weak<DisplayObject> _target;
    /// Set while a touch is followed.
    Weak<Stage> _stage;
    Point _location;
};

class TapGesture final : public Gesture {
public:
    TapGesture(const Ref<DisplayObject>& target, Callback<> onTap) : Gesture(target), _onTap(std::move(onTap)) {}

private:
    void follow(Point travelled, bool lifted) override;

    Callback<> _onTap;
};

struct Swipe {
    /// Along the main axis of the stroke; the other part is 0.
    Point offset;
    /// Where the finger is, on the stage.
    Point location;
};

/// Recognised while the finger is still down: once it has travelled `minOffset`, or half of that in a quick flick.
class SwipeGesture final : public Gesture {
public:
    SwipeGesture(const Ref<DisplayObject>& target, Callback<Swipe> onSwipe, double minOffset = 2 * SLOP)
        : Gesture(target), _onSwipe(std::move(onSwipe)), _minOffset(minOffset) {}

private:
    bool begin() override;
    void follow(Point travelled, bool lifted) override;

    Callback<Swipe> _onSwipe;
    double _minOffset;
    VelocityTracker _finger;
};

class LongPressGesture final : public Gesture {
public:
    struct Handlers {
        /// Asked as a touch begins, with its place on the stage. Empty takes every touch.
        std::function<bool(Point)> takesTouch = {};
        /// The finger has rested long enough, at that place on the stage.
        Callback<Point> onBegan = {};
        /// A touch that it took has strayed, ended, been cancelled or gone to another gesture before that.
        Callback<> onFailed = {};
    };

    LongPressGesture(const Ref<DisplayObject>& target, double seconds, Handlers handlers)
        : Gesture(target), _seconds(seconds), _handlers(std::move(handlers)) {}

private:
    bool begin() override;
    void follow(Point travelled, bool lifted) override;
    void onFailed() override;

    double _seconds;
    Handlers _handlers;
    Ref<DelayedCall> _wait;
};

} // namespace velkaro
