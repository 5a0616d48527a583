/*
 * Keeps one running clock, set from a main time service or its fallback, and drives callbacks,
 * countdowns and a tick event from it. construct makes the timer and both services; initialize
 * brings the services up and starts the timer, and until it has succeeded, calls that need the
 * time throw. update asks the main service first and turns to the fallback when that fails, then
 * hands the new time to the timer and the other service. Each change of the timer leads to onTick,
 * which serves callbacks first, countdowns second and the tick event last.
 */
#include "framework/zngameengine/services/ZNGETimingService.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "library/utils/time/DeviceDateService.h"
#include "library/utils/time/Timekeeper.h"
#include "platform/core/Date.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace velkaro {

namespace {

/// A copy to walk, since the entries may add and remove each other.
std::vector<std::string> idsOf(const auto& entries) {
    std::vector<std::string> ids;
    ids.reserve(entries.size());
    for (const auto& [id, entry] : entries)
        ids.push_back(id);
    return ids;
}

} // namespace

ZNGETimingService& timingService() {
    return registered<ZNGETimingService>(ZNGEModelContainerKeys::TIMING_SERVICE);
}

ZNGETimingService::Duration ZNGETimingService::timeToObject(double time) {
    // Written as a negation so that NaN gives zeros too, like zero and negative times.
    if (!(time > 0))
        return {};
    // Each unit counts what the next larger one leaves over: 1 day, 2 hours and 5 seconds give 1,
    // 2, 0 and 5.
    return {toInt(time / date::DAY), toInt(std::fmod(time, date::DAY) / date::HOUR),
            toInt(std::fmod(time, date::HOUR) / date::MINUTE), toInt(std::fmod(time, date::MINUTE) / date::SECOND)};
}

std::string ZNGETimingService::timeToString(double time) {
    const auto [days, hours, minutes, seconds] = timeToObject(time);
    return fmt::format("{}d {}h {}m {}s", days, hours, minutes, seconds);
}

std::string ZNGETimingService::timeToSimpleString(double time) {
    const auto [days, hours, minutes, seconds] = timeToObject(time);
    // Shows the largest unit that isn't zero and the one below it, even if that is 0: a day and 5
    // minutes give "1d 0h", and 45 seconds give "45s".
    if (days > 0)
        return fmt::format("{}d {}h", days, hours);
    if (hours > 0)
        return fmt::format("{}h {}m", hours, minutes);
    return minutes > 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}s", seconds);
}

void ZNGETimingService::construct() {
    EventDispatcher::construct();
    _timer = make<Timekeeper>();
    // Subscribes onTick to the timer just made; ticking itself starts in initialize.
    mute(false);
    _timeService = createTimeService();
    _timeServiceFallback = createTimeServiceFallback();
}

void ZNGETimingService::onDispose() {
    if (_timer)
        _timer->dispose();
    _callbacks.clear();
    _countdowns.clear();
    EventDispatcher::onDispose();
}

Ref<ITimeService> ZNGETimingService::createTimeService() {
    return make<DeviceDateService>();
}

Ref<ITimeService> ZNGETimingService::createTimeServiceFallback() {
    return make<DeviceDateService>();
}

void ZNGETimingService::initialize(Callback<> successHandler, Callback<> errorHandler) {
    // Only success sets the flag, so a call after a failed attempt gets past this check.
    if (_isInitialized)
        throw std::logic_error("Class is already initialized!");

    const Callback<bool> onOutcome = guard([=, this, pending = 2, isAnyReady = false](bool isReady) mutable {
        isAnyReady = isAnyReady || isReady;
        if (--pending > 0)
            return;
        if (!isAnyReady)
            return errorHandler();
        // The flag and the clock are set before the handler runs, so it may already read the time
        // or set callbacks and countdowns.
        _isInitialized = true;
        _timer->setValue(getTimeFromUpdate());
        _timer->startTicking();
        successHandler();
    });
    bringUp(_timeService, "Main", onOutcome);
    bringUp(_timeServiceFallback, "Fallback", onOutcome);
}

// Reports true once the service has both initialized and updated, and false, with a warning, if it
// is absent or either step fails.
void ZNGETimingService::bringUp(const Ref<ITimeService>& source, const char* name, Callback<bool> done) {
    const auto fail = [name, done] {
        log::warning("ZNGETimingService.initialize(): {} Service couldn't be initialized correctly.", name);
        done(false);
    };
    if (!source)
        return fail();
    // Captured weakly, so that a callback held by the service doesn't keep the service itself
    // alive.
    source->initialize([source = Weak(source), done, fail] { source->update([done] { done(true); }, fail); }, fail);
}

double ZNGETimingService::getTimeFromUpdate() const {
    // The main service is preferred whenever it exists; -1 means that there is neither.
    if (_timeService)
        return _timeService->getTimeLastUpdate();
    log::warning("ZNGETimingService.getTimeFromUpdate(): Couldn't retrieve time from Main Service.");
    if (_timeServiceFallback)
        return _timeServiceFallback->getTimeLastUpdate();
    log::warning("ZNGETimingService.getTimeFromUpdate(): Couldn't retrieve time from Fallback Service.");
    return -1;
}

void ZNGETimingService::update(Callback<> successHandler, Callback<> errorHandler) {
    // A call before initialization throws, whereas absent services are reported through
    // errorHandler.
    requireInitialized();
    if (!_timeService && !_timeServiceFallback) {
        log::warning("ZNGETimingService.updateTime(): Couldn't update timer. Services are NULL.");
        return errorHandler();
    }

    const auto fail = [errorHandler] {
        log::warning("ZNGETimingService.updateTime(): Couldn't update timer. ERROR updating services.");
        errorHandler();
    };
    // Serves both as the way on when there is no main service and as the error handler of its
    // update, so errorHandler is called only after the fallback is absent or has failed too.
    const Callback<> askFallback = guard([this, successHandler, fail] {
        if (!_timeServiceFallback)
            return fail();
        _timeServiceFallback->update(guard([this, successHandler] {
                                         adoptTime(_timeServiceFallback, _timeService);
                                         successHandler();
                                     }),
                                     fail);
    });
    if (!_timeService)
        return askFallback();
    _timeService->update(guard([this, successHandler] {
                             adoptTime(_timeService, _timeServiceFallback);
                             successHandler();
                         }),
                         askFallback);
}

// Sets the clock to the time just fetched and passes it to the other service, which wasn't asked
// or couldn't answer.
void ZNGETimingService::adoptTime(const Ref<ITimeService>& source, const Ref<ITimeService>& other) {
    const double time = source->getTimeLastUpdate();
    _timer->setValue(time);
    if (other)
        other->setUpdateTime(time);
}

void ZNGETimingService::mute(bool value) {
    // Muting cuts off callbacks, countdowns and the tick event together, but the timer runs on and
    // getTime with it. Whatever fell due meanwhile is served at the first tick after unmuting.
    if (value)
        _timer->removeEventListener(Event::CHANGE, this, &ZNGETimingService::onTick);
    else
        _timer->addEventListener(Event::CHANGE, this, &ZNGETimingService::onTick);
}

void ZNGETimingService::requireInitialized() const {
    if (!_isInitialized)
        throw std::logic_error("Class must be initialized first!");
}

double ZNGETimingService::getTime() const {
    requireInitialized();
    return _timer->getValue();
}

// Setting an id again replaces its entry and restarts the wait. numRepetitions counts the runs
// after the first: 0 runs once, 2 runs three times, and a negative number repeats until the
// callback is removed.
void ZNGETimingService::setCallback(const std::string& id, Callback<> callback, double delay, int numRepetitions) {
    const double now = getTime();
    _callbacks[id] = {id, now, now, toUint(delay) * date::SECOND, std::move(callback), numRepetitions};
}

void ZNGETimingService::removeCallback(const std::string& id) {
    requireInitialized();
    _callbacks.erase(id);
}

void ZNGETimingService::setTimeCounter(const std::string& id) {
    _counters[id] = {id, getTime()};
}

// Gives the time since setTimeCounter in the clock's own unit, or -1 for an id that isn't set.
double ZNGETimingService::getTimeCounter(const std::string& id) const {
    const double now = getTime();
    const auto counter = _counters.find(id);
    return counter == _counters.end() ? -1 : now - counter->second.addedTime;
}

void ZNGETimingService::removeTimeCounter(const std::string& id) {
    requireInitialized();
    _counters.erase(id);
}

void ZNGETimingService::setCountdown(const std::string& id, double end, ZNGETimingCountdownVO::Listener endCallback,
                                     ZNGETimingCountdownVO::Listener tickCallback) {
    const double now = getTime();
    // Shared, so that a countdown removed or replaced by a listener stays valid while
    // runCountdowns works on it, and can be told from a new one under the same id.
    _countdowns[id] = std::make_shared<ZNGETimingCountdownVO>(
        ZNGETimingCountdownVO{id, now, now, end, std::move(tickCallback), std::move(endCallback)});
}

bool ZNGETimingService::removeCountdown(const std::string& id) {
    // The listeners aren't called; the result tells whether there was such a countdown.
    return _countdowns.erase(id) > 0;
}

void ZNGETimingService::removeAllCountdown(std::string_view prefix) {
    std::erase_if(_countdowns, [prefix](const auto& entry) { return entry.first.starts_with(prefix); });
}

std::shared_ptr<const ZNGETimingCountdownVO> ZNGETimingService::getCountdown(const std::string& id) const {
    const auto countdown = _countdowns.find(id);
    return countdown == _countdowns.end() ? nullptr : countdown->second;
}

void ZNGETimingService::onTick() {
    // Read once, so that callbacks and countdowns of one tick are judged by the same time.
    const double now = _timer->getValue();
    runCallbacks(now);
    runCountdowns(now);
    // Callbacks and countdowns go on while the application is inactive; just the event is held
    // back.
    if (runtime().isActive())
        dispatchEventWith(TICK_EVENT);
}

void ZNGETimingService::runCallbacks(double now) {
    for (const std::string& id : idsOf(_callbacks)) {
        const auto found = _callbacks.find(id);
        // An earlier callback may have removed this id. The wait counts from the last run, so
        // missed runs aren't made up: with a delay of 5 seconds and a last run at second 100, a
        // tick at 112 runs it once, and it is next due at 117.
        if (found == _callbacks.end() || now < found->second.lastTriggeredTime + found->second.delayTime)
            continue;
        ZNGETimingCallbackVO& entry = found->second;
        // Copied out, since the entry may be erased below, or replaced by the callback itself
        // while it runs.
        const Callback<> callback = entry.callback;
        entry.lastTriggeredTime = now;
        // Removed before it runs, so that it may set itself again.
        if (entry.numRepetitions >= 0 && --entry.numRepetitions < 0)
            _callbacks.erase(found);
        callback();
    }
}

void ZNGETimingService::runCountdowns(double now) {
    // Most countdowns only keep the time, as a reserve of thousands of heroes does for each of them; those are brought
    // up to it in place, and only the ids of those that call someone are walked from a copy.
    std::vector<std::string> calling;
    for (const auto& [id, countdown] : _countdowns) {
        countdown->lastTickTime = now;
        if (countdown->tickCallback || now >= countdown->endTime)
            calling.push_back(id);
    }
    for (const std::string& id : calling) {
        const auto found = _countdowns.find(id);
        // A listener called earlier in this loop may have removed it.
        if (found == _countdowns.end())
            continue;
        // This pointer keeps the countdown alive through both listeners, even if one of them
        // removes it.
        const auto countdown = found->second;
        // Written again because an earlier listener may have set this id anew since the first
        // loop.
        countdown->lastTickTime = now;
        countdown->tickCallback(*countdown);
        // On its last tick a countdown gets the tick call first and the end call second. It leaves
        // the map in between, so the end listener may set the same id again without losing the new
        // countdown.
        if (now >= countdown->endTime) {
            // The tick may have set a new countdown under the same id.
            if (getCountdown(id) == countdown)
                _countdowns.erase(id);
            countdown->endCallback(*countdown);
        }
    }
}

} // namespace velkaro
