#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <vector>

namespace velkaro {

/// A timer in milliseconds. Unlike the frame clock it also runs while the application is deactivated. Missed firings
/// are not replayed. It keeps nothing alive, and ends with its owner or by `dispose()`.
class Timer final : public Object {
public:
    static Ref<Timer> once(Owner owner, double delay, Callback<> callback);
    static Ref<Timer> repeating(Owner owner, double interval, Callback<> callback);

    Timer(Owner owner, double interval, bool repeats, Callback<> callback);

    /// Begins the wait anew, also after `stop` or after a single firing.
    void restart();
    void stop() { _running = false; }
    bool isRunning() const { return _running && !isDisposed() && !_owner.hasEnded(); }

private:
    friend class TimerQueue;

    void onDispose() override;

    Owner _owner;
    double _interval;
    double _dueAt = 0;
    bool _repeats;
    bool _running = false;
    Callback<> _callback;
};

/// The runtime's running timers.
class TimerQueue {
public:
    void add(const Ref<Timer>& timer);
    /// Fires each timer that is due once, the earliest first.
    void fire(double now);
    /// Unbounded when no timer runs.
    double nextDue() const;
    void clear();

private:
    std::vector<Ref<Timer>> _timers;
    /// Kept between frames so that a steady frame allocates nothing.
    std::vector<Timer*> _due;
};

} // namespace velkaro
