/*
 * Runs the application on the frame thread, as a loop of turns with a sleep after each. A turn
 * takes input, fires timers, runs posted calls and collects finished work and transfers; once a
 * frame is due, it also advances the frame clock, updates the surface, frees objects and draws.
 * While active, the sleep and the pace of frames both follow from `stillTime`. Posted calls,
 * timers, surface updates and application events go through `runProtected`, so that an exception
 * there is reported and the loop goes on.
 */
#include "platform/runtime/Runtime.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/Date.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Surface.h"
#include "platform/runtime/Window.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Records.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <malloc.h>

namespace velkaro {

namespace {

// All in milliseconds.
constexpr double FRAME_INTERVAL = 16;
constexpr double LONGEST_FRAME = 1000;
constexpr double LONGEST_SLEEP = 500;
/// Between the frames of a window that nobody sees, at most: within the longest frame, so that no time is lost.
constexpr double UNSEEN_FRAME = 500;
constexpr double TRANSFER_POLL_INTERVAL = 2;
/// Clear of the frames that show a new screen.
constexpr double MEMORY_RETURN_DELAY = 1000;

Runtime* current = nullptr;

class SystemClock final : public Clock {
public:
    double monotonic() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    double utc() const override { return date::systemNow(); }
};

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _random(_options.seed),
      _files(std::make_unique<FileSystem>(_options.applicationFolder, _options.dataFolder / "storage")),
      _records(std::make_unique<Records>(_options.dataFolder / "records")), _http(std::make_unique<HttpClient>()),
      _workers(std::make_unique<WorkerPool>(_options.window ? Window::wake : +[] {})) {
    if (current)
        throw std::logic_error("A runtime is already running");
    if (!_options.clock)
        _options.clock = std::make_shared<SystemClock>();
    if (!_options.openBrowser)
        _options.openBrowser = openInBrowser;
    _startedAt = _lastFrameAt = _options.clock->monotonic();
    _application = make<EventDispatcher>();
    // Set last, since a constructor that throws runs no destructor to clear it.
    current = this;
}

Runtime::~Runtime() {
    tearDown();
    current = nullptr;
}

bool Runtime::exists() {
    return current != nullptr;
}

// Timers are due by this value: 49.9999 ms reads as 50, while 49.99 still reads as 49.
double Runtime::uptime() const {
    // Sums of frames such as 1/60 s fall a hair short of the whole millisecond that they stand for.
    return std::floor(_options.clock->monotonic() - _startedAt + 1e-3);
}

double Runtime::utcNow() const {
    return _options.clock->utc();
}

void Runtime::post(Callback<> callback) {
    _posted.push_back(std::move(callback));
}

void Runtime::runInBackground(std::function<void()> work, Callback<> done) {
    _workers->submit(std::move(work), std::move(done));
}

void Runtime::reportUncaughtError(const std::string& text) {
    log::error("Uncaught error: {}", text);
    // A listener that throws on hearing of an error comes back here through `runProtected`. That
    // second error is logged but not dispatched, or the two could call each other without end.
    if (std::exchange(_reportingError, true))
        return;
    runProtected([&] { _application->dispatchEventWith(ApplicationEvent::UNCAUGHT_ERROR, false, text); });
    _reportingError = false;
}

bool Runtime::openUrl(const std::string& url) {
    if ((url.starts_with("http://") || url.starts_with("https://")) && _options.openBrowser(url))
        return true;
    log::warning("Cannot open {}", url);
    return false;
}

void Runtime::activate() {
    if (std::exchange(_active, true))
        return;
    // The time spent deactivated must not reach the frame clock as one long frame.
    _lastFrameAt = _options.clock->monotonic();
    runProtected([this] { _application->dispatchEventWith(ApplicationEvent::ACTIVATE); });
}

void Runtime::deactivate() {
    if (std::exchange(_active, false))
        runProtected([this] { _application->dispatchEventWith(ApplicationEvent::DEACTIVATE); });
}

void Runtime::setVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible || !visible || !_surface)
        return;
    runProtected([this] { _surface->handleExposure(); });
}

void Runtime::pressKey(int keyCode) {
    KeyboardEvent event(keyCode);
    runProtected([&] { _application->dispatchEvent(event); });
    // A listener that throws before it claims the back key leaves it unclaimed, and the
    // application exits.
    if (keyCode == KeyboardEvent::BACK && !event.isDefaultPrevented())
        exit();
}

void Runtime::exit() {
    if (!std::exchange(_exiting, true))
        runProtected([this] { _application->dispatchEventWith(ApplicationEvent::EXITING); });
}

void Runtime::setSurface(const Ref<Surface>& surface) {
    _surface = surface;
}

void Runtime::returnFreedMemory() {
    // Requests made while the timer waits share its one trim. The timer queue holds the timer, so
    // the returned reference can be dropped.
    if (std::exchange(_isReturningMemory, true))
        return;
    Timer::once(nullptr, MEMORY_RETURN_DELAY, [this] {
        _isReturningMemory = false;
        malloc_trim(0);
    });
}

void Runtime::run() {
    while (!_exiting) {
        turn();
        rest();
    }
}

// A timer or a completion that comes before the next frame is due is served without a frame, so that ambient motion
// is not drawn again ahead of its rate. Input that comes after the shortest frame gets its frame at once.
bool Runtime::turn() {
    const double sinceFrame = _options.clock->monotonic() - _lastFrameAt;
    // With a frame interval of 30 ms, input 20 ms after the last frame brings a frame at once,
    // while a timer due then is only served; at 10 ms input too is only served.
    if (sinceFrame < FRAME_INTERVAL || (sinceFrame < frameInterval() && !(window() && window()->hasInput()))) {
        serve();
        return false;
    }
    step();
    return draw();
}

void Runtime::rest() {
    if (const double idle = idleTime(); idle > 0 && window())
        window()->waitForInput(idle);
    else if (idle > 0)
        waitForWork(idle);
}

// The clock comes before the input, so that what a touch starts after a long sleep is not charged with that sleep.
void Runtime::step() {
    const double now = _options.clock->monotonic();
    const double seconds = std::min(now - std::exchange(_lastFrameAt, now), LONGEST_FRAME) / date::SECOND;
    if (_active)
        _frameClock.advance(seconds);
    serve();
    // Asked again, because input or a callback in `serve` may have deactivated the application or
    // changed the surface.
    if (_active && _surface)
        runProtected([&] { _surface->update(seconds); });
    Object::freeUnreferenced();
}

void Runtime::serve() {
    if (window())
        window()->deliverInput(*this);
    _timers.fire(uptime());
    // Calls posted by input or timers run in this same pass; those posted by the completions below
    // wait for the next one, before which `idleTime` allows no sleep.
    runPosted();
    _workers->deliver();
    _http->poll();
}

void Runtime::runPosted() {
    // The list is taken out first: a callback that posts again adds to a new one, so this loop
    // ends and its iterators stay valid.
    for (const Callback<>& callback : std::exchange(_posted, {}))
        runProtected(callback);
}

bool Runtime::draw() {
    bool isDrawn = false;
    runProtected([&] {
        if (_active && _visible && _surface && window() && _surface->draw()) {
            window()->present(_surface->drawnAreas(), _surface->movedAreas());
            isDrawn = true;
        }
    });
    return isDrawn;
}

bool Runtime::hasPendingWork() const {
    return !_posted.empty() || _workers->isBusy() || _http->isBusy();
}

void Runtime::waitForWork(double milliseconds) {
    if (!_posted.empty())
        return;
    // The wait is on transfers or on workers, not both, so with both busy it is cut to 2 ms, lest
    // a finished worker go unnoticed for long.
    if (_http->isBusy())
        _http->wait(_workers->isBusy() ? std::min(milliseconds, TRANSFER_POLL_INTERVAL) : milliseconds);
    else
        _workers->wait(milliseconds);
}

double Runtime::idleTime() const {
    if (!_posted.empty() || _exiting)
        return 0;
    double idle = std::min(_http->isBusy() ? TRANSFER_POLL_INTERVAL : LONGEST_SLEEP, _timers.nextDue() - uptime());
    if (_active) {
        const double sinceFrame = _options.clock->monotonic() - _lastFrameAt;
        // With something moving and the last frame 6 ms ago, 16 - 6 = 10 ms are left to sleep. An
        // overdue frame gives a negative result, on which `rest` does not sleep.
        idle = std::min(idle, std::max(stillTime(), FRAME_INTERVAL) - sinceFrame);
    }
    return idle;
}

double Runtime::stillTime() const {
    if (!_visible)
        return _surface && _surface->needsUpdate()
                   ? 0
                   : std::min(_frameClock.timeToNextMoment() * date::SECOND, UNSEEN_FRAME);
    return _surface && _surface->needsFrame() ? 0 : _frameClock.idleTime() * date::SECOND;
}

double Runtime::frameInterval() const {
    constexpr double AMBIENT_FRAME = date::SECOND / FrameClock::AMBIENT_FRAME_RATE;
    if (!_active)
        return FRAME_INTERVAL;
    // `std::clamp` needs its lower bound to be no greater than its upper one, so the ambient rate
    // must not exceed 1000 / 16 = 62.5 frames a second.
    return _visible ? std::clamp(stillTime(), FRAME_INTERVAL, AMBIENT_FRAME) : std::max(stillTime(), FRAME_INTERVAL);
}

void Runtime::tearDown() {
    _workers->cancelAll();
    if (_surface)
        runProtected([this] { _surface.object()->dispose(); });
    _surface = nullptr;

    // Each round may set more things free, or make a state anew.
    for (bool again = true; again;) {
        // A round that takes the count from 12 to 5 is followed by another; the loop ends once the
        // count holds and no state was reset.
        const std::size_t before = Object::liveCount();
        runProtected(Object::disposeKept);
        runProtected([this] { _frameClock.clear(); });
        _timers.clear();
        _http->cancelAll();
        _workers->cancelAll();
        _posted.clear();
        _application->removeEventListeners();
        again = resetApplicationState();
        Object::freeUnreferenced();
        again = again || Object::liveCount() != before;
    }
    // Kept until here, because an error reported during the rounds is dispatched on it.
    _application = nullptr;
    Object::freeUnreferenced();
}

Runtime& runtime() {
    if (!current)
        throw std::logic_error("No runtime is running");
    return *current;
}

} // namespace velkaro
