/*
 * Runs tweens as a cycle of phases: waiting for the delay or pause, running, then waiting again or
 * finished. `startDue` ends a wait, and `advanceTime` adds time and, during a run, goes through
 * `show`, which writes the values, calls back and ends the run when its time is up. The undisposed
 * tweens of each target are listed in a shared state, through which a beginning tween finds the
 * others and takes properties from them. Setters and callbacks may dispose a tween at almost any
 * step, so `isLive` is asked again between steps.
 */
#include "platform/tween/Tween.h"

#include "platform/core/ApplicationState.h"
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <map>
#include <stdexcept>

namespace velkaro {

namespace {

/// The tweens of each target that have not been disposed.
struct State {
    // The keys are plain pointers, which stay valid because each listed tween refers to its target
    // until `onDispose` has removed it here.
    std::map<const Object*, std::vector<Ref<Tween>>> tweens;
};

/// A copy, so that the caller may dispose them.
std::vector<Ref<Tween>> tweensOf(const Ref<Object>& target) {
    const auto& tweens = applicationState<State>().tweens;
    const auto found = tweens.find(target.get());
    return found == tweens.end() ? std::vector<Ref<Tween>>() : found->second;
}

// Turns NaN into zero too, since it fails the comparison.
double atLeastZero(double seconds) {
    return seconds > 0 ? seconds : 0;
}

} // namespace

Tween& tween(const Ref<Object>& owner, const Ref<Object>& target, double duration) {
    const auto made = make<Tween>(owner, target, duration);
    frameClock().add(made, owner.get());
    return *made;
}

bool isTweening(const Ref<Object>& target) {
    return std::ranges::any_of(tweensOf(target),
                               [](const Ref<Tween>& tween) { return tween->isLive() && !tween->isPaused(); });
}

void stopTweens(const Ref<Object>& target) {
    for (const Ref<Tween>& tween : tweensOf(target))
        tween->dispose();
}

Tween::Tween(const Ref<Object>& owner, Ref<Object> target, double duration)
    : _owner(owner), _target(std::move(target)), _duration(atLeastZero(duration)) {
    // A tween without a target is not listed, so it neither gives up properties to others nor is
    // found by `stopTweens`.
    if (_target)
        applicationState<State>().tweens[_target.get()].emplace_back(this);
}

// Leaves the list before letting go of the target, whose address is the key. An emptied entry is
// erased, as a later object could get the same address.
void Tween::onDispose() {
    auto& tweens = applicationState<State>().tweens;
    if (const auto found = tweens.find(_target.get()); found != tweens.end()) {
        std::erase_if(found->second, [this](const Ref<Tween>& tween) { return tween.get() == this; });
        if (found->second.empty())
            tweens.erase(found);
    }
    _target = nullptr;
    // The accessors hold plain references into the target, and the callbacks may hold other
    // objects, so they go together with it.
    _properties.clear();
    _onStart = _onUpdate = _onRepeat = _onComplete = nullptr;
    Object::onDispose();
}

Tween& Tween::add(Property property) {
    _properties.push_back(std::move(property));
    return namedTogether(1);
}

// Sets how many of the latest properties `from` applies to. `add` resets it to 1, so a call that
// adds several must set it afterwards.
Tween& Tween::namedTogether(std::size_t count) {
    _namedLast = count;
    return *this;
}

// The variable's address is its key, so two tweens of the same variable recognise each other. It
// is captured by reference and must outlive the tween.
Tween& Tween::to(double& variable, double end) {
    return add(
        {keyOf(&variable), [&variable] { return variable; }, [&variable](double value) { variable = value; }, end});
}

Tween& Tween::value(double start, double end, Callback<double> apply) {
    // With the empty key, `giveUp` does not match it to another tween's property.
    return add({Key{}, [start] { return start; }, std::move(apply), end});
}

Tween& Tween::from(double start) {
    for (std::size_t index = _properties.size() - _namedLast; index < _properties.size(); ++index) {
        // A start set here is kept by `begin`, which reads only those still missing. Writing it as
        // well shows the target at its start during the delay.
        _properties[index].start = start;
        _properties[index].write(start);
    }
    return *this;
}

Tween& Tween::ease(Easing easing) {
    _easing = easing;
    return *this;
}

Tween& Tween::ease(std::string_view name) {
    const auto easing = Easing::named(name);
    if (!easing)
        throw std::invalid_argument(fmt::format("There is no easing named \"{}\"", name));
    return ease(*easing);
}

Tween& Tween::delay(double seconds) {
    _delay = atLeastZero(seconds);
    return *this;
}

Tween& Tween::repeat(int runs, double pause) {
    // Negative counts become 0 and so mean endless as well.
    _runs = std::max(runs, FOR_EVER);
    _pause = atLeastZero(pause);
    return *this;
}

Tween& Tween::yoyo() {
    _yoyo = true;
    return *this;
}

Tween& Tween::sideBySide() {
    _sideBySide = true;
    return *this;
}

Tween& Tween::ambient() {
    _isAmbient = true;
    return *this;
}

Tween& Tween::pause() {
    _paused = true;
    return *this;
}

Tween& Tween::resume() {
    _paused = false;
    return *this;
}

Tween& Tween::onStart(Callback<> callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback<> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onRepeat(Callback<> callback) {
    _onRepeat = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    _onComplete = std::move(callback);
    return *this;
}

double Tween::timeToNextMoment() const {
    if (_paused || _phase == Phase::Finished)
        return UNBOUNDED;
    // The wait is offset plus delay before the first run and the pause before later ones. With a
    // delay of 0.5 and 0.2 spent, 0.3 is left.
    return atLeastZero((_phase == Phase::Waiting ? waitingTime() : _duration) - _time);
}

double Tween::endTime() const {
    // There is one pause fewer than runs: three runs of 2 seconds with pauses of 1 and a delay of
    // 0.5 end at 0.5 + 6 + 2 = 8.5.
    return _runs == FOR_EVER ? UNBOUNDED : _offset + _delay + _runs * _duration + (_runs - 1) * _pause;
}

void Tween::startDue() {
    if (_phase != Phase::Waiting || timeToNextMoment() > FrameClock::TOLERANCE)
        return;
    _phase = Phase::Running;
    _time = 0;
    // Later runs reuse the start values and have already taken their properties over.
    if (_runsDone == 0)
        begin();
    // Without a duration it ends here, before the next tween reads its start values.
    if (_duration <= FrameClock::TOLERANCE && isLive())
        show();
}

void Tween::advanceTime(double seconds) {
    if (_paused)
        return;
    // Time also adds up while waiting, but only `startDue` turns the wait into a run.
    _time += seconds;
    if (_phase == Phase::Running)
        show();
}

void Tween::begin() {
    for (Property& property : _properties)
        if (!property.start)
            property.start = property.read();
    // Comes after the start values are read and before the callback, which may dispose this tween
    // or start others.
    if (!_sideBySide)
        for (const Ref<Tween>& other : tweensOf(_target))
            if (other.get() != this)
                other->giveUp(_properties);
    _onStart();
}

void Tween::giveUp(const std::vector<Property>& taken) {
    // A tween still in its first delay gives nothing up; it will take the properties over itself
    // when it begins.
    const bool hasBegun = _phase == Phase::Running || _runsDone > 0;
    if (_sideBySide || !hasBegun || _properties.empty())
        return;
    for (Property& property : _properties)
        if (property.key != Key{} && std::ranges::find(taken, property.key, &Property::key) != taken.end())
            property.isTakenOver = true;
    // Nobody can be waiting for an endless tween.
    if (_runs == FOR_EVER && std::ranges::all_of(_properties, &Property::isTakenOver))
        dispose();
}

// By index, because a setter may dispose the tween.
void Tween::apply(double progress) {
    const double share = _easing(progress);
    for (std::size_t index = 0; index < _properties.size(); ++index) {
        const Property& property = _properties[index];
        // A start is missing when `rewind` applies progress 0 to a tween that has not begun; there
        // is nothing to go back to then.
        if (property.isTakenOver || !property.start)
            continue;
        property.write(property.isColor ? mixColors(toUint(*property.start), toUint(property.end), share)
                                        : std::lerp(*property.start, property.end, share));
    }
}

void Tween::show() {
    // Also keeps a duration of zero out of the division below.
    const bool isOver = _duration - _time <= FrameClock::TOLERANCE;
    const double progress = isOver ? 1 : _time / _duration;
    // The progress is reversed before easing, so the way back retraces the same curve. With two
    // runs the target ends where it started.
    apply(_yoyo && _runsDone % 2 == 1 ? 1 - progress : progress);
    if (isLive())
        _onUpdate();
    if (isOver && isLive())
        finishRun();
}

void Tween::finishRun() {
    _time = 0;
    // `FOR_EVER` is 0, which the count has already passed at the first comparison, so an endless
    // tween takes this branch.
    if (++_runsDone != _runs) {
        _phase = Phase::Waiting;
        _onRepeat();
        return;
    }
    _phase = Phase::Finished;
    // Copied because `dispose` clears the member. Calling it last lets it start new tweens of the
    // target after this one has left the list.
    const Callback<> completion = _onComplete;
    // Within a timeline it stays, so that it can be rewound and run again.
    if (!_inTimeline)
        dispose();
    completion();
}

// Keeps the start values, so a replay begins from the same place even if the target has moved
// since.
void Tween::rewind() {
    _phase = Phase::Waiting;
    _time = 0;
    _runsDone = 0;
    for (Property& property : _properties)
        property.isTakenOver = false;
    apply(0);
}

} // namespace velkaro
