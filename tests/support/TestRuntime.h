#pragma once

#include "platform/core/Log.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>

namespace velkaro {

/// The checkout, the build folder, and the baked content in it.
std::filesystem::path sourceFolder();
std::filesystem::path buildFolder();
std::filesystem::path contentFolder();

/// A new folder that goes with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    /// 2026-03-04 at noon, a Wednesday.
    static constexpr double START = 1772625600000;

    double monotonic() const override { return _elapsed; }
    double utc() const override;

    void advance(double milliseconds) { _elapsed += milliseconds; }
    /// Sets the device's clock, as a player may; the monotonic one is not affected.
    void setUtc(double moment) { _origin = moment - _elapsed; }

private:
    std::atomic<double> _elapsed = 0;
    std::atomic<double> _origin = START;
};

/// Collects the log while it lives, and prints it if the test has failed.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::string text() const;
    bool contains(std::string_view part) const;

private:
    mutable std::mutex _mutex;
    std::string _text;
};

/// A headless runtime on a virtual clock, with a seed, the baked content and a temporary data folder.
///
/// The test fails if an uncaught error is not taken, or if an object outlives the runtime, so a fixture declares this
/// before the objects that it holds. Virtual time does not run ahead of pending work: a time-out fires only through
/// `advanceWithoutWaiting`.
class TestRuntime {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Empty folders and an empty clock in `options` are filled in.
    explicit TestRuntime(RuntimeOptions options = {});
    ~TestRuntime();

    /// Runs frames without moving the clock until no posted call, background work or transfer is left.
    void settle();
    /// Runs `seconds` of frames, settling around each.
    void advance(double seconds);
    /// Runs frames until `done`, for at most `limit` virtual seconds.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& done, double limit = 60);
    /// Moves the clock by `seconds` in one leap, as a stall or a night away does, and runs one frame.
    void leap(double seconds);
    /// Runs `seconds` of frames although transfers are pending.
    void advanceWithoutWaiting(double seconds);
    /// Runs frames without moving the clock until `done`, which pending work must bring about.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done);

    /// Tears the application down and starts a new runtime on the same data folder and clock.
    void restart();

    /// What the next `restart` starts with.
    RuntimeOptions& options() { return _options; }
    VirtualClock& clock() { return *_clock; }
    const LogCapture& log() const { return _log; }
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    /// The uncaught errors so far, which then no longer fail the test.
    std::vector<std::string> takeUncaughtErrors();

private:
    void start();
    void stop();

    LogCapture _log;
    TemporaryFolder _folder;
    std::shared_ptr<VirtualClock> _clock;
    RuntimeOptions _options;
    std::optional<Runtime> _runtime;
    std::vector<std::string> _uncaughtErrors;
    std::vector<std::string> _openedUrls;
    std::size_t _objectsBefore = 0;
};

} // namespace velkaro
