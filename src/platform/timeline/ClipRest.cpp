/*
 * Puts a watched clip to rest with one delayed call at a time. `watch` starts the wait, `onInput`
 * stamps `_lastInput`, and `onDue` compares that stamp with the clock to wait on, keep watching or
 * stop the clip. At rest no call is pending until input or `watch` starts a new wait.
 */
#include "platform/timeline/ClipRest.h"

#include "platform/display/Stage.h"
#include "platform/runtime/FrameClock.h"
#include "platform/timeline/TimelineClip.h"

namespace velkaro {

void ClipRest::construct() {
    Object::construct();
    if (Stage* stage = Stage::current())
        stage->addEventListener(Stage::INPUT, this, &ClipRest::onInput);
    _lastInput = frameClock().elapsedTime();
    wait(_seconds);
}

void ClipRest::onDispose() {
    disposeAndClear(_due);
    Object::onDispose();
}

void ClipRest::watch(const Ref<TimelineClip>& clip) {
    _clip = clip;
    _isResting = false;
    _lastInput = frameClock().elapsedTime();
    wait(_seconds);
}

void ClipRest::wait(double seconds) {
    disposeAndClear(_due);
    _due = frameClock().delayCall(this, seconds, [this] { onDue(); });
}

void ClipRest::onInput() {
    _lastInput = frameClock().elapsedTime();
    if (!std::exchange(_isResting, false))
        return;
    if (const Ref<TimelineClip> clip = _clip.lock())
        clip->play(TimelineClip::Nested::Included);
    wait(_seconds);
}

// Input only notes its time, and the call, once due, waits again for what is left: input comes far more often than
// the wait ends.
void ClipRest::onDue() {
    _due = nullptr;
    // With 30 seconds to wait and input at second 20, the call due at 30 finds 20 left and waits
    // until 50.
    if (const double left = _lastInput + _seconds - frameClock().elapsedTime(); left > FrameClock::TOLERANCE)
        return wait(left);
    const Ref<TimelineClip> clip = _clip.lock();
    if (!clip || !clip->isPlaying())
        return wait(_seconds);
    clip->stop(TimelineClip::Nested::Included);
    _isResting = true;
}

} // namespace velkaro
