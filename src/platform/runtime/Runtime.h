#pragma once

#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/FrameClock.h"
#include "platform/runtime/Timer.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace velkaro {

class Clock;
class FileSystem;
class HttpClient;
class Records;
class Surface;
class Window;
class WorkerPool;

/// The events of `Runtime::application()`.
struct ApplicationEvent {
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* EXITING = "exiting";
    /// A `KeyboardEvent`.
    static constexpr const char* KEY_DOWN = "keyDown";
    /// Its data is the error's text.
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";
};

/// A key that no text input took.
class KeyboardEvent : public Event {
public:
    /// The hardware back key; Escape on a desktop.
    static constexpr int BACK = 16777238;

    explicit KeyboardEvent(int keyCode) : Event(ApplicationEvent::KEY_DOWN), _keyCode(keyCode) {}

    int keyCode() const { return _keyCode; }
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    int _keyCode;
    bool _defaultPrevented = false;
};

struct RuntimeOptions {
    DeviceProfile device;
    Settings settings;
    /// What "app:/" stands for.
    std::filesystem::path applicationFolder;
    /// Holds "app-storage:/" and the named records.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    /// The machine's clock when empty.
    std::shared_ptr<Clock> clock;
    /// Where to draw. Without one the application runs all the same, unseen.
    std::shared_ptr<Window> window;
    /// Shows an address in the browser; the desktop's own way when empty.
    std::function<bool(const std::string&)> openBrowser;
};

/// One run of the application: its clocks, randomness, files, network and frame loop. There is one at a time, reached
/// through `runtime()`. Destroying it tears the application down until no object is left.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool exists();

    DeviceProfile& device() { return _options.device; }
    const Settings& settings() const { return _options.settings; }
    const std::filesystem::path& dataFolder() const { return _options.dataFolder; }
    FileSystem& files() { return *_files; }
    Records& records() { return *_records; }
    HttpClient& http() { return *_http; }
    FrameClock& frameClock() { return _frameClock; }
    TimerQueue& timers() { return _timers; }
    /// Null when running unseen.
    Window* window() const { return _options.window.get(); }
    /// Sends the `ApplicationEvent`s.
    EventDispatcher& application() { return *_application; }

    /// Whole milliseconds since the runtime started. It never goes back.
    double uptime() const;
    /// Milliseconds since 1970 in UTC, by the device's clock.
    double utcNow() const;
    /// Uniform in [0, 1), from the run's seed.
    double random() { return _random.next(); }

    /// Runs `callback` on the frame thread after the current call has returned, also while deactivated.
    void post(Callback<> callback);
    /// Runs `work` on another thread, where it must touch no `Object`, then `done` on the frame thread. They share
    /// results through a `std::shared_ptr`. Completions arrive in the order asked.
    void runInBackground(std::function<void()> work, Callback<> done);
    /// Runs `callback`, and reports what it throws as an uncaught error.
    template <class F> void runProtected(F&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            reportUncaughtError(error.what());
        }
    }
    void reportUncaughtError(const std::string& text);

    /// Takes http and https addresses only.
    bool openUrl(const std::string& url);

    bool isActive() const { return _active; }
    void activate();
    void deactivate();
    /// Whether anybody can see the window: not while another covers it whole, it is hidden or minimised. While nobody
    /// can, nothing is drawn and the frame clock goes on, with a frame only where motion that ends starts, ends or
    /// calls, and otherwise every half second, so that ambient motion keeps its time without frames. Shown again, the
    /// surface is drawn whole.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    /// Offers the key to the application's listeners. The back key that none of them claims exits.
    void pressKey(int keyCode);
    /// Ends the frame loop after this frame.
    void exit();
    bool isExiting() const { return _exiting; }

    /// What the window shows and sends its input to. The runtime disposes it at teardown.
    void setSurface(const Ref<Surface>& surface);
    Surface* surface() const { return _surface.get(); }

    /// Soon gives the system back the pages that freed memory leaves in the heap: after much has been let go at once,
    /// as when a screen goes, which the heap alone would keep for long.
    void returnFreedMemory();

    /// Runs frames until `exit`, sleeping while there is nothing to do.
    void run();
    /// One turn of that loop without its sleep: a frame and its drawing when one is due, else input and completions.
    /// True when a frame was drawn.
    bool turn();
    /// The sleep after a turn, until there is something to do.
    void rest();
    /// One frame without drawing: the frame clock, input, timers, completions, layout, then freeing.
    void step();
    /// Whether a posted call, background work or a transfer is still to complete.
    bool hasPendingWork() const;
    /// Blocks until some of that may have moved on, for at most `milliseconds` of real time.
    void waitForWork(double milliseconds);

private:
    void serve();
    void runPosted();
    bool draw();
    double idleTime() const;
    /// How long, in milliseconds from the last frame, the frame clock and the surface can wait for the next one.
    double stillTime() const;
    /// The milliseconds from one frame to the next that timers and completions wait for: the shortest frame while
    /// anything moves that is not ambient, at most an ambient frame otherwise; while nobody sees the window, until the
    /// next frame that it still runs.
    double frameInterval() const;
    void tearDown();

    RuntimeOptions _options;
    Random _random;
    FrameClock _frameClock;
    TimerQueue _timers;
    std::unique_ptr<FileSystem> _files;
    std::unique_ptr<Records> _records;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<WorkerPool> _workers;
    std::vector<Callback<>> _posted;
    Ref<EventDispatcher> _application;
    Ref<Surface> _surface;
    double _startedAt = 0;
    double _lastFrameAt = 0;
    bool _active = true;
    bool _visible = true;
    bool _exiting = false;
    bool _isReturningMemory = false;
    bool _reportingError = false;
};

/// The running application. Throws when there is none.
Runtime& runtime();

} // namespace velkaro
