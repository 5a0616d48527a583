/*
 * Runs the application without a screen, on time that moves only when a test moves it. Each frame
 * of `advance` moves the clock and then settles, so replies and background work arrive at the
 * virtual moment that caused them. `start` and `stop` frame each runtime with a count of live
 * objects, which exposes those that outlive it. Uncaught errors gather across restarts and fail
 * the test at the end unless they are taken.
 */
#include "support/TestRuntime.h"

#include "platform/core/Date.h"
#include "platform/core/Disk.h"
#include "platform/core/Text.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace velkaro {

namespace fs = std::filesystem;

namespace {

// Measured in real time, as the virtual clock stands still during a wait.
constexpr auto PATIENCE = std::chrono::seconds(90);
constexpr double WAIT_MILLISECONDS = 2;

// Rounds up to whole frames. The small deduction absorbs rounding errors, so 0.5 seconds are 30
// frames and not 31, while 0.51 seconds are 31.
int framesIn(double seconds) {
    return toInt(std::ceil(seconds / TestRuntime::FRAME - 1e-6));
}

} // namespace

fs::path sourceFolder() {
    return disk::read(buildFolder() / "source-folder.txt").value();
}

// Asks the system for the running program, so the working directory does not matter. The program
// must lie directly in the build folder.
fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path contentFolder() {
    return buildFolder() / "content";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "velkaro-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so the string holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("No temporary folder could be made");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, error);
}

double VirtualClock::utc() const {
    // Sixty added frames may come to 999.9999 milliseconds; the small addition makes that 1000
    // before the fraction is cut off.
    return std::floor(_origin + _elapsed + 1e-3);
}

LogCapture::LogCapture() {
    log::redirect([this](log::Level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _text.append(line) += '\n';
    });
}

LogCapture::~LogCapture() {
    // The redirection refers to this object, so it has to end before the members do.
    log::redirect({});
    constexpr std::size_t shown = 1200;
    if (testing::Test::HasFailure() && !_text.empty())
        std::cerr << "The end of the log:\n" << _text.substr(_text.size() - std::min(_text.size(), shown));
}

std::string LogCapture::text() const {
    const std::scoped_lock lock(_mutex);
    return _text;
}

bool LogCapture::contains(std::string_view part) const {
    return text::contains(text(), part);
}

TestRuntime::TestRuntime(RuntimeOptions options)
    : _clock(std::dynamic_pointer_cast<VirtualClock>(options.clock)), _options(std::move(options)) {
    // A clock of another type fails the cast above and is replaced too.
    if (!_clock)
        _options.clock = _clock = std::make_shared<VirtualClock>();
    if (_options.applicationFolder.empty())
        _options.applicationFolder = contentFolder() / "app";
    if (_options.dataFolder.empty())
        _options.dataFolder = _folder.path();
    _options.openBrowser = [this](const std::string& url) {
        _openedUrls.push_back(url);
        return true;
    };
    start();
}

TestRuntime::~TestRuntime() {
    stop();
    for (const std::string& error : _uncaughtErrors)
        ADD_FAILURE() << "Uncaught error: " << error;
}

void TestRuntime::start() {
    // Leftovers must go before the count. If three were counted and freed later, three objects
    // that outlive the runtime would go unnoticed.
    Object::freeUnreferenced();
    _objectsBefore = Object::liveCount();
    _runtime.emplace(_options);
    _runtime->application().addEventListener(ApplicationEvent::UNCAUGHT_ERROR, nullptr, [this](const Event& event) {
        _uncaughtErrors.push_back(event.data().as<std::string>());
    });
}

void TestRuntime::stop() {
    _runtime.reset();
    if (Object::liveCount() <= _objectsBefore)
        return;
    std::map<std::string, int> counts;
    for (const std::string& name : Object::liveClassNames())
        ++counts[name];
    ADD_FAILURE() << "Objects outlived the runtime: " << testing::PrintToString(counts);
}

void TestRuntime::restart() {
    stop();
    start();
}

void TestRuntime::settle() {
    _runtime->step();
    if (!waitUntil([this] { return !_runtime->hasPendingWork(); }))
        throw std::runtime_error("Pending work never completed");
}

void TestRuntime::advance(double seconds) {
    if (_runtime->hasPendingWork())
        settle();
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        // The last frame takes what remains, so the sum is exact: 0.02 seconds are one full frame
        // and one of about 0.0033.
        const double frame = frames == 1 ? seconds : FRAME;
        seconds -= frame;
        leap(frame);
    }
}

bool TestRuntime::advanceUntil(const std::function<bool()>& done, double limit) {
    settle();
    // The condition is checked before each frame, so no time passes if it already holds.
    for (int frames = framesIn(limit); frames > 0 && !done(); --frames)
        leap(FRAME);
    return done();
}

void TestRuntime::leap(double seconds) {
    _clock->advance(seconds * date::SECOND);
    settle();
}

// Steps without settling, so replies may stay outstanding while time passes. Every frame is a full
// one: 0.02 seconds move the clock by two whole frames.
void TestRuntime::advanceWithoutWaiting(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        _clock->advance(FRAME * date::SECOND);
        _runtime->step();
    }
}

bool TestRuntime::waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        _runtime->waitForWork(WAIT_MILLISECONDS);
        _runtime->step();
    }
    return true;
}

std::vector<std::string> TestRuntime::takeUncaughtErrors() {
    return std::exchange(_uncaughtErrors, {});
}

} // namespace velkaro
