/*
 * Runs a group of tweens by passing the clock's steps on to them. While `_wait` holds a value no
 * run is under way and time only comes off it; `startDue` clears it and starts the tweens. When no
 * tween is live, `finishRunIfOver` either sets the wait for the next run or disposes the timeline
 * and calls the completion.
 */
#include "platform/tween/TweenTimeline.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

TweenTimeline& tweenTimeline(const Ref<Object>& owner) {
    const auto made = make<TweenTimeline>(owner);
    frameClock().add(made, owner.get());
    return *made;
}

void TweenTimeline::onDispose() {
    // The list is emptied before any tween is disposed, so code reached from a disposal finds no
    // tweens here.
    for (const Ref<Tween>& tween : std::exchange(_tweens, {}))
        tween->dispose();
    _onComplete = nullptr;
    Object::onDispose();
}

Tween& TweenTimeline::at(double time, const Ref<Object>& target, double duration) {
    if (isDisposed())
        throw std::logic_error("A timeline that has ended takes no tweens");
    Tween& added = *_tweens.emplace_back(make<Tween>(_owner.object(), target, duration));
    added._offset = time;
    added._inTimeline = true;
    return added;
}

// A call is a tween with no target and no length, so it counts in `duration` and in each run like
// the others.
TweenTimeline& TweenTimeline::call(double time, Callback<> callback) {
    at(time, nullptr, 0).onComplete(std::move(callback));
    return *this;
}

double TweenTimeline::duration() const {
    // An empty timeline lasts 0, so `then` places its first tween at the start.
    double end = 0;
    for (const Ref<Tween>& tween : _tweens)
        end = std::max(end, tween->endTime());
    return end;
}

TweenTimeline& TweenTimeline::delay(double seconds) {
    _wait = seconds;
    return *this;
}

TweenTimeline& TweenTimeline::repeat(int runs, double pause) {
    _runs = std::max(runs, FOR_EVER);
    _pause = pause;
    return *this;
}

TweenTimeline& TweenTimeline::pause() {
    _paused = true;
    return *this;
}

TweenTimeline& TweenTimeline::resume() {
    _paused = false;
    return *this;
}

TweenTimeline& TweenTimeline::onComplete(Callback<> callback) {
    _onComplete = std::move(callback);
    return *this;
}

// By index, because a callback may add tweens or dispose the timeline.
template <class F> void TweenTimeline::forEachTween(F visit) {
    for (std::size_t index = 0; index < _tweens.size(); ++index)
        if (Tween& tween = *_tweens[index]; tween.isLive())
            visit(tween);
}

void TweenTimeline::advanceTime(double seconds) {
    if (_paused)
        return;
    // Tests whether a wait is set, not its value: a new timeline holds a wait of 0 and still has
    // to begin through `startDue`.
    if (_wait) {
        *_wait -= seconds;
        return;
    }
    forEachTween([seconds](Tween& tween) { tween.advanceTime(seconds); });
    finishRunIfOver();
}

void TweenTimeline::startDue() {
    if (_paused || (_wait && *_wait > FrameClock::TOLERANCE))
        return;
    // The exchange stands first so that the wait is cleared on the first run too, when there is
    // nothing to rewind.
    if (std::exchange(_wait, std::nullopt) && _runsDone > 0)
        rewind();
    forEachTween([](Tween& tween) { tween.startDue(); });
    finishRunIfOver();
}

double TweenTimeline::timeToNextMoment() const {
    if (_paused)
        return UNBOUNDED;
    if (_wait)
        return std::max(0.0, *_wait);
    double next = UNBOUNDED;
    for (const Ref<Tween>& tween : _tweens)
        if (tween->isLive())
            next = std::min(next, tween->timeToNextMoment());
    return next;
}

bool TweenTimeline::needsEveryFrame() const {
    return !_paused && std::ranges::any_of(_tweens, &Tween::needsEveryFrame, &Ref<Tween>::get);
}

// Latest first, so that each property is left at the start value of its earliest tween.
void TweenTimeline::rewind() {
    auto byStart = _tweens;
    // With x going 0 to 100 at 0 s and 100 to 200 at 1 s, rewinding the later one leaves 100 and
    // the earlier one then leaves 0.
    std::ranges::stable_sort(byStart, {}, [](const Ref<Tween>& tween) { return tween->_offset + tween->_delay; });
    for (auto tween = byStart.rbegin(); tween != byStart.rend(); ++tween)
        (*tween)->rewind();
}

void TweenTimeline::finishRunIfOver() {
    if (isDisposed() || _owner.hasEnded() || std::ranges::any_of(_tweens, &Tween::isLive, &Ref<Tween>::get))
        return;
    // Disposed tweens cannot run again, so a timeline with nothing else, or with no tweens at all,
    // ends whatever `_runs` says.
    const bool hasMoreToRun = !std::ranges::all_of(_tweens, &Tween::isDisposed, &Ref<Tween>::get);
    // With two runs the count becomes 1 and a wait follows, then 2 and the timeline ends.
    if (++_runsDone != _runs && hasMoreToRun) {
        _wait = _pause;
        return;
    }
    // Copied first, because `dispose` clears `_onComplete`.
    const Callback<> completion = _runs == FOR_EVER ? nullptr : _onComplete;
    dispose();
    completion();
}

} // namespace velkaro
