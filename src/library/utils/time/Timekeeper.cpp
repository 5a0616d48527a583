/*
 * Measures uptime on a 50 ms timer and, whenever more than one tick's worth has gathered, spends
 * one tick and re-reads the device's clock.
 */
#include "library/utils/time/Timekeeper.h"

#include "platform/runtime/Runtime.h"

namespace velkaro {

namespace {

constexpr double REGULATOR_PERIOD = 50;

} // namespace

void Timekeeper::construct() {
    EventDispatcher::construct();
    _regulatorCache = runtime().uptime();
    _regulator = Timer::repeating(this, REGULATOR_PERIOD, [this] { onRegulator(); });
}

void Timekeeper::destroy() {
    disposeAndClear(_regulator);
}

void Timekeeper::setValue(double ms) {
    // Not-a-number equals nothing, so the first tick passes this test too.
    if (ms == _time)
        return;
    setRealTimeValue();
    if (!_muteEvents)
        dispatchEvent(TimekeeperEvent(Event::CHANGE, _time));
}

void Timekeeper::setRealTimeValue() {
    _time = runtime().utcNow();
}

void Timekeeper::setRealTimeTick() {
    _tickDuration = _tickFrequency = REAL_TIME_TICK;
}

void Timekeeper::onRegulator() {
    const double now = runtime().uptime();
    _regulatorAcc += now - std::exchange(_regulatorCache, now);
    if (_regulatorAcc <= _tickFrequency)
        return;
    // The rest carries over: 1030 ms at a frequency of 1000 leaves 30 towards the next tick.
    _regulatorAcc -= _tickFrequency;
    if (_isTicking)
        setValue(_time + _tickDuration);
}

} // namespace velkaro
