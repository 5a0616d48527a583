#pragma once

#include "platform/core/EventDispatcher.h"

#include <map>

namespace velkaro {

class ITimeService;
class Timekeeper;

// Times and delays are milliseconds, and moments count from 1970 in UTC, unless a comment says otherwise.

struct ZNGETimingCallbackVO {
    std::string id;
    double addedTime = 0;
    double lastTriggeredTime = 0;
    double delayTime = 0;
    Callback<> callback;
    /// The runs still to come after the next one; negative for ever.
    int numRepetitions = -1;
};

struct ZNGETimingCountdownVO {
    using Listener = Callback<const ZNGETimingCountdownVO&>;

    /// As of the last tick.
    double timeLeft() const { return endTime - lastTickTime; }

    std::string id;
    double addedTime = 0;
    double lastTickTime = 0;
    double endTime = 0;
    Listener tickCallback;
    Listener endCallback;
};

struct ZNGETimingCounterVO {
    std::string id;
    double addedTime = 0;
};

/// The game's clock, and its scheduler of named work, both with the grain of one tick a second. Whatever sets or
/// reads a time throws until `initialize` has succeeded.
class ZNGETimingService : public EventDispatcher {
public:
    /// Follows every tick's callbacks and countdowns while the application is active.
    static constexpr const char* TICK_EVENT = "tickEvent";

    struct Duration {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };

    /// All zero for a time that is not positive.
    static Duration timeToObject(double time);
    /// "1d 1h 1m 1s"
    static std::string timeToString(double time);
    /// The two largest units: "1d 1h", "1m 1s", "59s".
    static std::string timeToSimpleString(double time);

    bool isInitialized() const { return _isInitialized; }
    /// Fails only when both time sources do.
    void initialize(Callback<> successHandler = {}, Callback<> errorHandler = {});
    /// Reads the time anew, which makes a tick.
    void update(Callback<> successHandler, Callback<> errorHandler);
    /// While muted the time goes on but nothing runs. What fell due meanwhile runs once at the next tick.
    void mute(bool value);
    double getTime() const;

    /// Runs `callback` every `delay` seconds, cut to whole ones, `numRepetitions` + 1 times. Like the next two, it
    /// replaces the entry of the same id.
    void setCallback(const std::string& id, Callback<> callback, double delay, int numRepetitions = -1);
    void removeCallback(const std::string& id);

    void setTimeCounter(const std::string& id);
    /// -1 for an unknown id.
    double getTimeCounter(const std::string& id) const;
    void removeTimeCounter(const std::string& id);

    /// The last tick calls `tickCallback` and then `endCallback`. An `end` that is not a number never comes.
    void setCountdown(const std::string& id, double end, ZNGETimingCountdownVO::Listener endCallback = {},
                      ZNGETimingCountdownVO::Listener tickCallback = {});
    bool removeCountdown(const std::string& id);
    void removeAllCountdown(std::string_view prefix = {});
    /// The live record, which each tick updates; null for an unknown id.
    std::shared_ptr<const ZNGETimingCountdownVO> getCountdown(const std::string& id) const;

protected:
    void construct() override;
    void onDispose() override;
    virtual Ref<ITimeService> createTimeService();
    virtual Ref<ITimeService> createTimeServiceFallback();

private:
    void requireInitialized() const;
    void bringUp(const Ref<ITimeService>& source, const char* name, Callback<bool> done);
    double getTimeFromUpdate() const;
    void adoptTime(const Ref<ITimeService>& source, const Ref<ITimeService>& other);
    void onTick();
    void runCallbacks(double now);
    void runCountdowns(double now);

    bool _isInitialized = false;
    Ref<Timekeeper> _timer;
    Ref<ITimeService> _timeService;
    Ref<ITimeService> _timeServiceFallback;
    std::map<std::string, ZNGETimingCallbackVO> _callbacks;
    std::map<std::string, std::shared_ptr<ZNGETimingCountdownVO>> _countdowns;
    std::map<std::string, ZNGETimingCounterVO> _counters;
};

ZNGETimingService& timingService();

} // namespace velkaro
