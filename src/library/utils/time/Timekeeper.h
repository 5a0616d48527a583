#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Numbers.h"

namespace velkaro {

class Timer;

/// The clock's new value, under the type `Event::CHANGE`.
class TimekeeperEvent : public Event {
public:
    TimekeeperEvent(std::string_view type, double time) : Event(type, true), _time(time) {}

    double time() const { return _time; }

private:
    double _time;
};

/// Reads the device's clock about once a second and announces it. The ticks missed in a stall are made up, one every
/// 50 ms. Times are in milliseconds.
class Timekeeper : public EventDispatcher {
public:
    /// Stops it for good.
    void destroy();

    /// Not-a-number until it is first set.
    double getValue() const { return _time; }
    /// Any `ms` but the present value sets the value to the device's clock, not to `ms`, and announces it.
    void setValue(double ms);
    /// Reads the device's clock without announcing it.
    void setRealTimeValue();
    void setRealTimeTick();

    double getTickDuration() const { return _tickDuration; }
    void setTickDuration(double ms) { _tickDuration = ms; }
    /// The time between two ticks.
    int getTickFrequency() const { return _tickFrequency; }
    void setTickFrequency(int ms) { _tickFrequency = ms; }

    void startTicking() { _isTicking = true; }
    void stopTicking() { _isTicking = false; }
    void muteEvents() { _muteEvents = true; }
    void unmuteEvents() { _muteEvents = false; }

protected:
    void construct() override;

private:
    static constexpr int REAL_TIME_TICK = 1000;

    void onRegulator();

    double _time = NOT_A_NUMBER;
    bool _isTicking = false;
    bool _muteEvents = false;
    int _tickFrequency = REAL_TIME_TICK;
    double _tickDuration = REAL_TIME_TICK;
    Ref<Timer> _regulator;
    double _regulatorAcc = 0;
    double _regulatorCache = 0;
};

} // namespace velkaro
