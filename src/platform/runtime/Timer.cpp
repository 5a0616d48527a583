/*
 * Timers enter the runtime's queue when they are started, and the queue's reference keeps them
 * there until a firing pass finds them no longer running. The frame loop passes `fire` the uptime
 * and sleeps no longer than `nextDue` allows.
 */
#include "platform/runtime/Timer.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

Ref<Timer> Timer::once(Owner owner, double delay, Callback<> callback) {
    auto timer = make<Timer>(std::move(owner), delay, false, std::move(callback));
    timer->restart();
    return timer;
}

Ref<Timer> Timer::repeating(Owner owner, double interval, Callback<> callback) {
    auto timer = make<Timer>(std::move(owner), interval, true, std::move(callback));
    timer->restart();
    return timer;
}

Timer::Timer(Owner owner, double interval, bool repeats, Callback<> callback)
    : _owner(std::move(owner)), _interval(interval > 0 ? interval : 0), _repeats(repeats),
      _callback(std::move(callback)) {}

void Timer::restart() {
    _dueAt = runtime().uptime() + _interval;
    _running = true;
    runtime().timers().add(this);
}

void Timer::onDispose() {
    _callback = nullptr;
}

void TimerQueue::add(const Ref<Timer>& timer) {
    // A timer restarted before the queue has dropped it is still listed, and must not be listed
    // twice.
    if (std::ranges::find(_timers, timer) == _timers.end())
        _timers.push_back(timer);
}

void TimerQueue::fire(double now) {
    _due.clear();
    // Timers due at the same time keep their order in the queue.
    for (const Ref<Timer>& timer : _timers)
        if (timer->_dueAt <= now)
            _due.insert(std::ranges::upper_bound(_due, timer->_dueAt, {}, &Timer::_dueAt), timer.get());

    for (Timer* timer : _due) {
        // An earlier callback may have stopped or restarted it.
        if (!timer->isRunning() || timer->_dueAt > now)
            continue;
        // Settled before the callback runs, so that a `stop` or `restart` made there has the last
        // word.
        timer->_running = timer->_repeats;
        timer->_dueAt += timer->_interval;
        // With an interval of 100 and a firing due at 200, a pass at 250 sets 300; one at 350
        // skips the missed 300 and sets 450.
        if (timer->_dueAt <= now)
            timer->_dueAt = now + timer->_interval;
        runtime().runProtected(timer->_callback);
    }
    std::erase_if(_timers, [](const Ref<Timer>& timer) { return !timer->isRunning(); });
}

double TimerQueue::nextDue() const {
    double next = UNBOUNDED;
    for (const Ref<Timer>& timer : _timers)
        if (timer->isRunning())
            next = std::min(next, timer->_dueAt);
    return next;
}

void TimerQueue::clear() {
    for (const Ref<Timer>& timer : std::exchange(_timers, {}))
        timer->dispose();
}

} // namespace velkaro
