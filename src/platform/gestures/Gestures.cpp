/*
 * Turns raw touches into taps, swipes and long presses. A touch beginning on the target makes the
 * gesture listen on the stage, where later steps reach `follow`. A subclass then calls
 * `recognize`, which makes rival gestures fail through a stage event, or `fail`. `_stage` is the
 * state that matters: it is set while a touch is followed and cleared before any outcome is
 * announced, so one touch has at most one outcome.
 */
#include "platform/gestures/Gestures.h"

#include "platform/display/Stage.h"
#include "platform/runtime/FrameClock.h"

#include <cmath>

namespace velkaro {

namespace {

/// Sent by the stage.
constexpr const char* GESTURE_RECOGNIZED = "gestureRecognized";
/// In units a second.
constexpr double FLICK_SPEED = 300;

double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

// One untouchable ancestor is enough to refuse. A null target, or one that is off the stage, is
// refused too.
bool takesTouches(const DisplayObject* target) {
    for (const DisplayObject* object = target; object; object = object->parent())
        if (!object->touchable())
            return false;
    return target && target->stage();
}

} // namespace

void Gesture::construct() {
    Object::construct();
    // The listener holds a strong reference, so the gesture lives as long as the target keeps the
    // listener. `onDispose` removes it, which gives that reference up.
    _target->addEventListener(TouchEvent::TOUCH, this, [self = Ref(this)](Event& event) {
        self->onTargetTouch(dynamic_cast<TouchEvent&>(event));
    });
}

void Gesture::onDispose() {
    stopFollowing();
    if (_target)
        _target->removeEventListeners(TouchEvent::TOUCH, this);
    Object::onDispose();
}

void Gesture::onTargetTouch(TouchEvent& touch) {
    if (touch.phase() != TouchPhase::Began || !_target->stage())
        return;
    _location = touch.position();
    _stage = _target->stage();
    // `begin` may run a caller's handler, which can dispose the gesture. Listening starts after
    // it, so a refused touch ends without `onFailed`.
    if (!begin() || isDisposed())
        return stopFollowing();
    // The router sends ANY_TOUCH before TOUCH, so the Began step has already passed the stage and
    // cannot reach `onAnyTouch`, which would take it for an end.
    _stage->addEventListener(TouchEvent::ANY_TOUCH, this, &Gesture::onAnyTouch);
    _stage->addEventListener(TouchEvent::TAKEN, this, &Gesture::fail);
    _stage->addEventListener(GESTURE_RECOGNIZED, this, &Gesture::fail);
}

void Gesture::onAnyTouch(TouchEvent& touch) {
    if (!_stage)
        return;
    _location = touch.position();
    // The lift goes to `follow` first, as a tap is recognised by it. If that succeeded, `_stage`
    // is already empty and the `fail` below does nothing.
    if (touch.phase() != TouchPhase::Cancelled)
        follow(touch.position() - touch.start(), touch.phase() == TouchPhase::Ended);
    if (touch.phase() != TouchPhase::Moved)
        fail();
}

bool Gesture::recognize() {
    const Ref<Stage> stage = _stage.lock();
    if (!stage || !takesTouches(_target.get())) {
        fail();
        return false;
    }
    // Listening stops before the event goes out, or this gesture would hear its own announcement
    // and fail. A listener may dispose it meanwhile, hence the result.
    stopFollowing();
    stage->dispatchEventWith(GESTURE_RECOGNIZED);
    return !isDisposed();
}

void Gesture::fail() {
    if (!_stage)
        return;
    stopFollowing();
    if (_target && !_target->isDisposed())
        onFailed();
}

void Gesture::stopFollowing() {
    if (const Ref<Stage> stage = std::exchange(_stage, nullptr).lock())
        for (const char* type : {TouchEvent::ANY_TOUCH, TouchEvent::TAKEN, GESTURE_RECOGNIZED})
            stage->removeEventListeners(type, this);
}

void TapGesture::follow(Point travelled, bool lifted) {
    if (lengthOf(travelled) > SLOP)
        fail();
    else if (lifted && recognize())
        _onTap();
}

bool SwipeGesture::begin() {
    _finger.restart(location());
    return true;
}

void SwipeGesture::follow(Point travelled, bool /*lifted*/) {
    _finger.add(location());
    // The longer axis wins, and a tie goes to the vertical. With the default `minOffset` of 40, a
    // stroke of (30, 10) gives the offset (30, 0): enough at 300 units a second, where 20 is
    // needed, but not when slower.
    const Point offset = std::abs(travelled.x) > std::abs(travelled.y) ? Point{travelled.x, 0} : Point{0, travelled.y};
    const double needed = lengthOf(_finger.velocity()) >= FLICK_SPEED ? _minOffset / 2 : _minOffset;
    if (lengthOf(offset) >= needed && recognize())
        _onSwipe({offset, location()});
}

bool LongPressGesture::begin() {
    if (_handlers.takesTouch && !_handlers.takesTouch(location()))
        return false;
    // After a recognised press `_wait` still holds the old call, because `onFailed` did not run to
    // clear it.
    disposeAndClear(_wait);
    _wait = frameClock().delayCall(this, _seconds, [this] {
        if (recognize())
            _handlers.onBegan(location());
    });
    return true;
}

void LongPressGesture::follow(Point travelled, bool /*lifted*/) {
    if (lengthOf(travelled) > SLOP)
        fail();
}

void LongPressGesture::onFailed() {
    disposeAndClear(_wait);
    _handlers.onFailed();
}

} // namespace velkaro
