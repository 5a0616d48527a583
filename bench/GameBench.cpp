// The whole game, drawn in a window that is not shown, on the virtual clock.

#include "Clocks.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"
#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Window.h"
#include "support/Journey.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velkaro {

namespace {

constexpr Size SCREEN{640, 1136};
constexpr double FRAME_MILLISECONDS = TestRuntime::FRAME * 1000;
constexpr double SETTLING_SECONDS = 1.2;
constexpr int SCREEN_CHANGES = 200;
constexpr double IDLE_SECONDS = 20;

/// In an order in which each finds what it needs: the map selects the chapter that the match is played in.
constexpr std::array TOUR{
    KTScreenTags::CAMPAIGN_MAIN, KTScreenTags::BATTLE_PREVIOUS, KTScreenTags::GAME,
    ZNGEScreensTags::TEAM,       KTScreenTags::TEAM_RESERVE,    ZNGEScreensTags::PACKS,
    ZNGEScreensTags::IAPS,       KTScreenTags::EVENTS_MAIN,     ZNGEScreensTags::MAIN_MENU,
};

/// "VmRSS" is the memory in use, and "VmHWM" the most since `forgetPeakMemory`.
double mebibytesOf(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(figure))
            return parseLeadingNumber(line.substr(figure.size() + 1)) / 1024;
    return NOT_A_NUMBER;
}

void forgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most that a process of its own holds which opens the same window and draws a few empty frames, in MiB.
double emptyWindowPeakMemory() {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velkaro-empty-window";
    const std::string command = fmt::format("{} {} {}", program.string(), SCREEN.width, SCREEN.height);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::array<char, 64> line{};
    if (!output || !fgets(line.data(), line.size(), output.get()))
        throw std::runtime_error("The empty window could not be measured");
    return parseLeadingNumber(line.data()) / 1024;
}

/// Set in a process that measures a benchmark on its own, to the descriptor that it writes the counters to as JSON.
constexpr const char* COUNTERS_OUT = "VELKARO_BENCH_COUNTERS_FD";

/// Runs the benchmark `name` in a new process of this program and gives the counters that it wrote. What the
/// benchmarks before it freed in this one stays with the allocator and the driver, and would count as the game's.
benchmark::UserCounters countersInAProcessOfItsOwn(const std::string& name) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("No pipe for the counters of " + name);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--benchmark_filter=^" + name + "/";
    // As JSON, which says where it ran along with the results instead of beside them, so that only failures reach the
    // errors that this process shares.
    std::string format = "--benchmark_format=json";
    std::array<char*, 4> arguments{program.data(), filter.data(), format.data(), nullptr};
    std::vector<std::string> variables{fmt::format("{}={}", COUNTERS_OUT, pipe[1])};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with(COUNTERS_OUT))
            variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    // Its own table would come between the lines of this one's.
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string written;
    std::array<char, 4096> chunk{};
    for (ssize_t read = 0; failure == 0 && (read = ::read(pipe[0], chunk.data(), chunk.size())) != 0;)
        if (read > 0)
            written.append(chunk.data(), static_cast<std::size_t>(read));
        else if (errno != EINTR)
            break;
    close(pipe[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        written.empty())
        throw std::runtime_error("The benchmark " + name + " failed in a process of its own");
    benchmark::UserCounters counters;
    const nlohmann::json read = nlohmann::json::parse(written);
    for (const auto& [counter, value] : read.items())
        counters[counter] = value.get<double>();
    return counters;
}

/// Writes the counters where the process that started this one reads them.
void reportCounters(const benchmark::UserCounters& counters, int descriptor) {
    nlohmann::json written = nlohmann::json::object();
    for (const auto& [counter, value] : counters)
        written[counter] = value.value;
    const std::string text = written.dump();
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t wrote = write(descriptor, text.data() + sent, text.size() - sent);
        if (wrote < 0 && errno != EINTR)
            throw std::runtime_error("The counters could not be written");
        sent += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
    }
    close(descriptor);
}

struct FrameCost {
    void include(const FrameCost& other) {
        elapsed = std::max(elapsed, other.elapsed);
        computed = std::max(computed, other.computed);
        draws = std::max(draws, other.draws);
    }

    /// Until the picture is complete, which on a busy machine includes waiting for a core.
    double elapsed = 0;
    /// What the frame thread itself spent.
    double computed = 0;
    int draws = 0;
    /// From the request until the screen takes input, in real time.
    double coming = 0;
};

class DrawnGame {
public:
    /// Memory counts from here, the harness and the backend included, against an empty window measured alike.
    DrawnGame() : _emptyWindowMemory(emptyWindowPeakMemory()) {
        forgetPeakMemory();
        // Sounds are decoded for a card as the game's are, and the mixer's thread plays them.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        _sound = std::make_unique<AudioDevice>();

        // Neither a kept log nor the missing assets that it would be searched for are the subject here.
        log::redirect([](log::Level, std::string_view) {});
        _journey.prepare([](TestPlayer& player) {
            player.winChapters(5);
            for (const char* hero : {"kumo", "yuki", "liv", "bram", "zuri", "wren"})
                player.giveHero(hero, 5);
            player.givePendingHero("oskar");
        });
        _journey.options().window = _window;
        _journey.enterMainMenu();
        play(SETTLING_SECONDS);
    }

    Journey& journey() { return _journey; }
    int framesDrawn() const { return _framesDrawn; }
    double memory(std::string_view figure) const { return mebibytesOf(figure) - _emptyWindowMemory; }

    /// Gives the longest frame from the request until the screen has settled. One frame in `stride` is drawn.
    FrameCost change(const std::string& tag, int stride = 1) {
        const double requested = millisecondsOn(CLOCK_MONOTONIC);
        FrameCost longest = frame([&] { screenManager().showScreen(tag, false); });
        for (int frames = 0; !screenManager().isNavigationEnabled(); ++frames) {
            if (frames > MOST_FRAMES)
                throw std::runtime_error("The screen " + tag + " never came");
            longest.include(frame({}, frames % stride == 0));
        }
        if (_journey.screen() != tag)
            throw std::runtime_error("The screen " + tag + " failed");
        const double coming = millisecondsOn(CLOCK_MONOTONIC) - requested;
        longest.include(play(SETTLING_SECONDS, stride));
        longest.coming = coming;
        return longest;
    }

    FrameCost play(double seconds, int stride = 1) {
        FrameCost longest;
        for (int frames = 0; frames * TestRuntime::FRAME < seconds; ++frames)
            longest.include(frame({}, frames % stride == 0));
        return longest;
    }

private:
    static constexpr int MOST_FRAMES = 3000;

    FrameCost frame(const Callback<>& input, bool isDrawn = true) {
        const FrameCost start{millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(CLOCK_THREAD_CPUTIME_ID)};
        _journey.clock().advance(FRAME_MILLISECONDS);
        input();
        runtime().step();
        if (isDrawn && _journey.stage().draw())
            ++_framesDrawn;
        glFinish();
        const FrameCost cost{millisecondsOn(CLOCK_MONOTONIC) - start.elapsed,
                             millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start.computed,
                             isDrawn ? _journey.stage().drawCalls() : 0};

        // The workers get the rest of the frame, as they would in real time.
        if (runtime().hasPendingWork())
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FRAME_MILLISECONDS - cost.elapsed));
        return cost;
    }

    double _emptyWindowMemory;
    int _framesDrawn = 0;
    std::shared_ptr<Window> _window = std::make_shared<Window>(WindowOptions{.size = SCREEN, .offscreen = true});
    Journey _journey{{.screenSize = SCREEN}};
    std::unique_ptr<AudioDevice> _sound;
};

/// No frame should take more than 50 ms. Each counter is a screen's longest, on its first visit, or its most draw calls
/// in a frame.
void longestFrameOfAScreenChange(benchmark::State& state) {
    DrawnGame game;
    FrameCost longest;
    for ([[maybe_unused]] auto round : state)
        for (const char* tag : TOUR) {
            const FrameCost cost = game.change(tag);
            state.counters[tag] = roundHalfUp(cost.elapsed);
            state.counters[std::string("draws_") + tag] = cost.draws;
            state.counters[std::string("coming_ms_") + tag] = roundHalfUp(cost.coming);
            longest.include(cost);
        }
    state.counters["longest_ms"] = longest.elapsed;
    state.counters["longest_computed_ms"] = longest.computed;
}

/// In MiB above the peak of an empty window in a process of its own, measured in a process of its own too. The peak
/// should stay under 150, and the level not rise. Each screen's counter is the most held while changing to it and
/// settling there.
void memoryOverManyScreenChanges(benchmark::State& state) {
    constexpr int STRIDE = 60;
    constexpr int ROUNDS = SCREEN_CHANGES / TOUR.size() + 1;
    const char* out = std::getenv(COUNTERS_OUT);
    if (!out) {
        for ([[maybe_unused]] auto once : state)
            state.counters = countersInAProcessOfItsOwn("memoryOverManyScreenChanges");
        return;
    }
    DrawnGame game;
    double peak = game.memory("VmHWM");
    const auto tour = [&](int rounds, const std::string& counter) {
        for (int round = 0; round < rounds; ++round)
            for (const char* tag : TOUR) {
                std::ofstream("/proc/self/clear_refs") << "5";
                game.change(tag, STRIDE);
                const double screenPeak = roundHalfUp(game.memory("VmHWM"));
                state.counters[tag] = std::max(state.counters[tag].value, screenPeak);
                peak = std::max(peak, screenPeak);
            }
        state.counters["MiB_" + counter] = game.memory("VmRSS");
        state.counters["heap_MiB_" + counter] = static_cast<double>(mallinfo2().uordblks) / (1 << 20);
        state.counters["objects_" + counter] = static_cast<double>(Object::liveCount());
    };
    for ([[maybe_unused]] auto once : state) {
        tour(2, "before");
        tour(ROUNDS, "after");
    }
    state.counters["MiB_peak"] = peak;
    reportCounters(state.counters, static_cast<int>(parseLeadingNumber(out)));
}

/// It should use under 1% of a core. Every frame is offered, where the frame loop would sleep through most; what the
/// sleeping itself and the sound cost is measured by launch.py.
void aStillScreen(benchmark::State& state) {
    DrawnGame game;
    game.change(KTScreenTags::CAMPAIGN_MAIN);
    screenManager().currentScreen()->onBackBtn();
    game.play(10, 60);

    const double start = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    for ([[maybe_unused]] auto once : state)
        game.play(IDLE_SECONDS);
    state.counters["percent_of_a_core"] = (millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - start) / IDLE_SECONDS / 10;
}

/// The map's play button glows, which is a small part of the picture: a frame should cost in proportion. The drawn
/// frames are those that changed something.
void theCampaignMap(benchmark::State& state) {
    DrawnGame game;
    game.change(KTScreenTags::CAMPAIGN_MAIN);
    game.play(2);

    const double start = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const int drawnBefore = game.framesDrawn();
    for ([[maybe_unused]] auto once : state)
        game.play(IDLE_SECONDS);
    state.counters["percent_of_a_core"] = (millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - start) / IDLE_SECONDS / 10;
    state.counters["frames_drawn_per_second"] = (game.framesDrawn() - drawnBefore) / IDLE_SECONDS;
}

BENCHMARK(longestFrameOfAScreenChange)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(memoryOverManyScreenChanges)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(aStillScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(theCampaignMap)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

} // namespace velkaro
