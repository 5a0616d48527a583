/*
 * Moves timed entries on by a frame's seconds and tells the frame loop how long it may sleep.
 * Calls made by `delayCall` and `repeatCall` are entries like others, which count down and then
 * run their callback. `advance` starts what is due, steps the entries that were there as the frame
 * began from one moment to the next, and then drops those that have ended. Callbacks may add,
 * remove or dispose entries meanwhile, so places in the list are emptied during a frame and erased
 * at its end.
 */
#include "platform/runtime/FrameClock.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace velkaro {

DelayedCall::DelayedCall(double delay, int repeatCount, Callback<> callback)
    : _delay(delay > 0 ? delay : 0), _remaining(_delay), _repeatCount(repeatCount), _callback(std::move(callback)) {}

DelayedCall& DelayedCall::ambient() {
    _isAmbient = true;
    return *this;
}

// The wait starts afresh from the full delay with no overshoot carried over, since
// `FrameClock::advance` ends a slice at each moment.
void DelayedCall::advanceTime(double seconds) {
    _remaining -= seconds;
    if (_remaining > FrameClock::TOLERANCE)
        return;
    _remaining = _delay;
    // Copied because `dispose()` clears the member, here after the last round or from within the
    // callback itself.
    const Callback<> callback = _callback;
    if (_repeatCount != FOR_EVER && --_repeatCount == 0)
        dispose();
    callback();
}

void DelayedCall::onDispose() {
    _callback = nullptr;
}

bool FrameClock::Entry::isRunning() const {
    // An entry without an owner runs on, while a disposed owner stops its entry at once, even
    // within a frame.
    return animatable && !animatable.object()->isDisposed() && !(owner && owner->isDisposed());
}

void FrameClock::add(const Ref<Animatable>& entry, Object* owner) {
    if (!contains(entry.get()))
        _entries.push_back({entry, owner});
}

void FrameClock::remove(const Animatable* entry) {
    // The place stays until the frame ends, since the entries may be being walked.
    for (Entry& candidate : _entries)
        if (candidate.animatable == entry)
            candidate = {};
}

bool FrameClock::contains(const Animatable* entry) const {
    return std::ranges::any_of(
        _entries, [&](const Entry& candidate) { return candidate.animatable == entry && candidate.isRunning(); });
}

Ref<DelayedCall> FrameClock::delayCall(Object* owner, double seconds, Callback<> callback) {
    return repeatCall(owner, seconds, std::move(callback), 1);
}

Ref<DelayedCall> FrameClock::repeatCall(Object* owner, double seconds, Callback<> callback, int repeatCount) {
    auto call = make<DelayedCall>(seconds, repeatCount, std::move(callback));
    add(call, owner);
    return call;
}

double FrameClock::idleTime() const {
    double idle = UNBOUNDED;
    for (const Entry& entry : _entries) {
        if (!entry.isRunning())
            continue;
        // An ambient call due in 0.01 s gives 1/30 s, and one due in 0.5 s gives 0.5 s.
        const Animatable& animatable = *entry.animatable;
        if (!animatable.needsEveryFrame())
            idle =
                std::min(idle, animatable.isAmbient() ? std::max(animatable.timeToNextMoment(), 1 / AMBIENT_FRAME_RATE)
                                                      : animatable.timeToNextMoment());
        else if (animatable.isAmbient())
            idle = std::min(idle, 1 / AMBIENT_FRAME_RATE);
        else
            return 0;
    }
    return idle;
}

double FrameClock::timeToNextMoment() const {
    double next = UNBOUNDED;
    for (const Entry& entry : _entries)
        if (entry.isRunning() && !entry.animatable->isAmbient())
            next = std::min(next, entry.animatable->timeToNextMoment());
    return next;
}

// A frame is cut into slices at every start and end, so that a long frame does what many short ones would.
void FrameClock::advance(double seconds) {
    // Entries that callbacks add lie beyond this count and wait for the next frame.
    const std::size_t count = _entries.size();
    forEachRunning(count, [](Animatable& entry) { entry.startDue(); });
    do {
        double slice = seconds;
        forEachRunning(count, [&](const Animatable& entry) {
            // A moment that is already due must not cut the slice, or the slice would be zero and
            // the loop might not end. With a call due in 0.02 s, a frame of 0.05 s runs as 0.02
            // and then 0.03.
            if (const double moment = entry.timeToNextMoment(); moment > TOLERANCE)
                slice = std::min(slice, moment);
        });
        _elapsedTime += slice;
        seconds -= slice;
        forEachRunning(count, [&](Animatable& entry) { entry.advanceTime(slice); });
        forEachRunning(count, [](Animatable& entry) { entry.startDue(); });
    } while (seconds > TOLERANCE);
    dropEnded();
}

// By index, because a callback may add entries.
template <class F> void FrameClock::forEachRunning(std::size_t count, F visit) {
    // The size is read again each time, as a callback may have cleared the list.
    for (std::size_t index = 0; index < std::min(count, _entries.size()); ++index)
        if (_entries[index].isRunning())
            runtime().runProtected([&] { visit(*_entries[index].animatable); });
}

void FrameClock::dropEnded() {
    for (std::size_t index = 0; index < _entries.size(); ++index)
        if (_entries[index].animatable && !_entries[index].isRunning())
            std::exchange(_entries[index], {}).animatable.object()->dispose();
    std::erase_if(_entries, [](const Entry& entry) { return !entry.animatable; });
}

void FrameClock::clear() {
    // Walks a list taken out of the clock, and repeats in case disposing an entry adds another.
    while (!_entries.empty())
        for (const Entry& entry : std::exchange(_entries, {}))
            if (entry.animatable)
                entry.animatable.object()->dispose();
}

FrameClock& frameClock() {
    return runtime().frameClock();
}

} // namespace velkaro
