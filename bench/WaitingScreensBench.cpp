// What the game costs while a screen waits for the player, in a real window on an X server of its own, through the
// software driver and the game's own frame loop, in real time.

#include "Clocks.h"
#include "CoveringWindow.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/KTScreenView.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Window.h"
#include "platform/ui/Layout.h"
#include "support/Journey.h"
#include "support/MatchPlayer.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <ranges>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkaro {

namespace {

/// The window's size, unless VELKARO_WINDOW gives another as WIDTHxHEIGHT.
Size windowSize() {
    static const Size size = [] {
        int width = 640;
        int height = 1136;
        if (const char* given = std::getenv("VELKARO_WINDOW");
            given && std::sscanf(given, "%dx%d", &width, &height) != 2)
            throw std::runtime_error("VELKARO_WINDOW is WIDTHxHEIGHT");
        return Size{static_cast<double>(width), static_cast<double>(height)};
    }();
    return size;
}
/// Real seconds for the entry animations to end, and then for the figures.
constexpr double SETTLING_SECONDS = 2;
constexpr double MEASURED_SECONDS = 5;
constexpr double PLAYED_SECONDS = 12;
constexpr int WON_BY_GOALS = 9;
/// From a screen's arrival until only what loops moves on it.
constexpr double CONFETTI_SECONDS = 16;
constexpr double REVEAL_SECONDS = 11;
/// Between the finger's steps of a swipe, in real milliseconds.
constexpr double SWIPE_STEP = 40;
/// The hero sheet's stats page, from the tap on its dot, for as long as its backdrop glides after the pointer.
constexpr const char* STATS_PAGE = "hero sheet, stats page";
constexpr double STATS_PAGE_SECONDS = 30;
/// A drag of a list every half second, up and down in turn, along this much of the stage in this many steps of a
/// sixtieth of a second.
constexpr double DRAG_EVERY = 500;
constexpr double DRAG_LENGTH = 300;
constexpr int DRAG_STEPS = 12;
constexpr double DRAG_STEP = 1000.0 / 60;
/// Heroes in the reserve while it scrolls, and in one that only the device can hold.
constexpr int RESERVE_HEROES = 40;
constexpr int HUGE_RESERVE_HEROES = 40'000;
constexpr const char* HUGE_RESERVE = "reserve of 40,000, scrolling";

/// An X server without a screen, for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0)
            throw std::runtime_error("No pipe for the X server");
        _server = fork();
        if (_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            const std::string fd = std::to_string(pipe[1]);
            const std::string screen = fmt::format("{}x{}x24", windowSize().width + 40, windowSize().height + 40);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipe[1]);
        std::string number;
        for (char digit = 0; read(pipe[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(pipe[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
};

std::shared_ptr<Window> shownWindow() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // The offscreen windows of the other benchmarks override the driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return std::make_shared<Window>(WindowOptions{.size = windowSize()});
}

struct Figures {
    std::string screen;
    double percentOfACore = 0;
    double framesPerSecond = 0;
    double pixelsPerFrame = 0;
    /// Of those, each once for every quad or layer drawn over it.
    double shadedPerFrame = 0;
    /// Of the frames drawn, in milliseconds; 0 without any.
    double slowestPercentile = 0;
};

/// Runs the game's frame loop in real time, the virtual clock following, and gives what it cost. `meanwhile` is
/// called after each turn, as input would arrive.
Figures run(Journey& game, double seconds, const std::function<void()>& meanwhile = {}) {
    const double start = millisecondsOn(CLOCK_MONOTONIC);
    const double computed = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const Renderer::Tally before = Renderer::current().tally();
    std::vector<double> frames;
    while (millisecondsOn(CLOCK_MONOTONIC) - start < seconds * 1000) {
        // The game's clock keeps real time, the frame's own included, so that the next frame is due when it would be
        // in the game: a frame that takes 10 ms is followed by 23 ms of rest at 30 frames a second, not 33.
        const double turnStart = millisecondsOn(CLOCK_MONOTONIC);
        const bool isDrawn = runtime().turn();
        const double turned = millisecondsOn(CLOCK_MONOTONIC);
        if (isDrawn)
            frames.push_back(turned - turnStart);
        game.clock().advance(turned - turnStart);
        runtime().rest();
        if (meanwhile)
            meanwhile();
        game.clock().advance(millisecondsOn(CLOCK_MONOTONIC) - turned);
    }
    const double elapsed = millisecondsOn(CLOCK_MONOTONIC) - start;
    const Renderer::Tally& after = Renderer::current().tally();
    Figures figures;
    figures.percentOfACore = (millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - computed) / elapsed * 100;
    figures.framesPerSecond = (after.frames - before.frames) / elapsed * 1000;
    if (after.frames > before.frames) {
        figures.pixelsPerFrame = (after.pixels - before.pixels) / (after.frames - before.frames);
        figures.shadedPerFrame = (after.shaded - before.shaded) / (after.frames - before.frames);
    }
    if (!frames.empty()) {
        const auto slow = frames.begin() + std::ssize(frames) * 99 / 100;
        std::ranges::nth_element(frames, slow);
        figures.slowestPercentile = *slow;
    }
    return figures;
}

/// Whether the screen of that name is measured: all of them, or those whose names VELKARO_SCREENS lists, separated by
/// semicolons (the names hold commas).
bool isMeasured(std::string_view screen) {
    const char* chosen = std::getenv("VELKARO_SCREENS");
    if (!chosen)
        return true;
    return std::ranges::any_of(std::string_view(chosen) | std::views::split(';'),
                               [&](auto name) { return std::string_view(name.begin(), name.end()) == screen; });
}

class Table {
public:
    /// Gives the seconds that it ran for.
    double measure(Journey& game, const std::string& screen, double settling = SETTLING_SECONDS) {
        if (!isMeasured(screen))
            return 0;
        run(game, settling);
        add(screen, run(game, MEASURED_SECONDS));
        return settling + MEASURED_SECONDS;
    }

    void add(const std::string& screen, Figures figures) {
        figures.screen = screen;
        _rows.push_back(std::move(figures));
    }

    const std::vector<Figures>& rows() const { return _rows; }

private:
    std::vector<Figures> _rows;
};

void closePopups(Journey& game) {
    while (ZNGEPopupManager::currentPopup()) {
        ZNGEPopupManager::removeCurrentPopUp();
        game.advance(0.8);
    }
}

void acceptWarning(Journey& game) {
    game.advance(0.5);
    if (ZNGEPopupManager::currentPopup())
        game.tapText("accept");
}

/// Steps of a finger on the stage, each given to the game once its real time has come.
class Finger {
public:
    explicit Finger(Journey& game) : _game(game) {}

    bool isIdle() const { return _steps.empty(); }
    /// At so many real milliseconds from now.
    void add(double after, PointerInput input) { _steps.emplace_back(millisecondsOn(CLOCK_MONOTONIC) + after, input); }
    void deliver() {
        while (!_steps.empty() && _steps.front().first <= millisecondsOn(CLOCK_MONOTONIC)) {
            PointerInput input = _steps.front().second;
            input.position = _game.stage().windowMatrix().apply(input.position);
            runtime().runProtected([&] { _game.stage().handlePointer(input); });
            _steps.erase(_steps.begin());
        }
    }

private:
    Journey& _game;
    std::vector<std::pair<double, PointerInput>> _steps;
};

/// A finger that plays the best move each time the board waits for one, a step of the swipe after each turn.
class Swiper {
public:
    explicit Swiper(Journey& game, MatchPlayer& match) : _finger(game), _match(match) {}

    void operator()() {
        if (_match.isOver())
            return;
        if (const auto offer = ZNGEPopupManager::currentPopup(); offer && _finger.isIdle())
            ZNGEPopupManager::removePopUp(offer);
        if (_finger.isIdle() && _match.isAwaitingMove()) {
            const auto [from, to] = _match.bestMove();
            using enum PointerInput::Phase;
            _finger.add(0, {Began, from});
            _finger.add(SWIPE_STEP, {Moved, (from + to) * 0.5});
            _finger.add(2 * SWIPE_STEP, {Moved, to});
            _finger.add(3 * SWIPE_STEP, {Ended, to});
        }
        _finger.deliver();
    }

private:
    Finger _finger;
    MatchPlayer& _match;
};

/// A finger that drags what lies in the middle of the stage every half second, up and down in turn, and lets it coast.
class Dragger {
public:
    explicit Dragger(Journey& game, Axis axis = Axis::Vertical) : _game(game), _finger(game), _axis(axis) {}

    void operator()() {
        if (const double now = millisecondsOn(CLOCK_MONOTONIC); _finger.isIdle() && now >= _next) {
            _next = now + DRAG_EVERY;
            const double length = (_drags++ % 2 == 0 ? -1 : 1) * DRAG_LENGTH;
            const Point way = _axis == Axis::Vertical ? Point{0, length} : Point{length, 0};
            const Point from = Point{_game.stage().stageWidth() / 2, _game.stage().stageHeight() / 2} - way * 0.5;
            using enum PointerInput::Phase;
            _finger.add(0, {Began, from});
            for (int step = 1; step <= DRAG_STEPS; ++step)
                _finger.add(step * DRAG_STEP, {Moved, from + way * (static_cast<double>(step) / DRAG_STEPS)});
            _finger.add(DRAG_STEPS * DRAG_STEP, {Ended, from + way});
        }
        _finger.deliver();
    }

private:
    Journey& _game;
    Finger _finger;
    Axis _axis;
    double _next = 0;
    int _drags = 0;
};

/// Taps through the story until a match begins.
void skipScenes(Journey& game) {
    game.waitFor("the match", [&] {
        if (game.screen() == KTScreenTags::DIALOGUE)
            game.tap(Point{320, 500});
        else if (game.screen() == KTScreenTags::BATTLE_PREVIOUS)
            game.tapText("start");
        return game.screen() == KTScreenTags::GAME;
    });
}

/// Once the screen's scene has come to rest, nobody having touched the game for a while.
void measureAtRest(Table& table, Journey& game, const std::string& screen) {
    if (!isMeasured(screen))
        return;
    // A second a frame, the longest that the frame clock takes.
    for (double waited = 0; waited <= KTScreenView::SCENE_REST_SECONDS; ++waited)
        game.leap(1);
    table.measure(game, screen);
}

void firstStart(Table& table, Journey& game) {
    game.launch();
    game.waitForPopup<KTPopupLogin>();
    table.measure(game, "title with the login box");
    if (const std::string covered = "title with the login box, covered"; isMeasured(covered)) {
        const CoveringWindow cover;
        table.measure(game, covered);
    }

    game.enterAsGuestToTheOpeningScene();
    skipScenes(game);
    game.waitFor("the first tutorial step", [] {
        const Ref<KTTutorial> tutorial = lhTutorialManager().actualTutorialView();
        return tutorial && tutorial->visible();
    });
    table.measure(game, "match, first tutorial step");
}

void veteran(Table& table, Journey& game) {
    game.prepare([](TestPlayer& player) {
        player.winChapters(10);
        for (const auto& [id, level] : {std::pair{"zuri", 14}, {"ines", 12}, {"liv", 9}, {"bram", 4}})
            player.giveHero(id, level);
        player.enterEvent();
        player.givePendingHero("greta", 6.5);
        player.givePack("street_packet_x3");
        player.setCoins(12500, 140);
    });
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    closePopups(game);
    table.measure(game, "title");
    measureAtRest(table, game, "title, at rest");
    game.tap(Point{game.stage().stageWidth() / 2, game.stage().stageHeight() / 2});
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
    table.measure(game, "main menu");
    game.find<KTScreenView>()->showSettingsPopup({});
    table.measure(game, "settings");
    closePopups(game);

    game.show(KTScreenTags::CAMPAIGN_MAIN);
    game.advance(1.5);
    closePopups(game);
    table.measure(game, "campaign map with its panel");
    game.tapText("play_game");
    acceptWarning(game);
    game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
    table.measure(game, "pre-match");
    game.tapText("start");
    acceptWarning(game);
    skipScenes(game);
    MatchPlayer match(game);
    match.waitForTurn();
    table.measure(game, "match, waiting for a move");
    if (const std::string playing = "playing (moves, rival, goals)"; isMeasured(playing))
        table.add(playing, run(game, PLAYED_SECONDS, Swiper(game, match)));
    // A won match, whatever the moves played in real time brought: the screen of a win has the most on it.
    match.record().userGoals = WON_BY_GOALS;
    match.playToEnd();
    game.waitForScreen(KTScreenTags::RESULT_MATCH);
    // Its confetti falls for some fourteen seconds, which is motion that ends; then only what loops moves.
    const double opened = table.measure(game, "results, as the confetti falls", 4);
    table.measure(game, "results", CONFETTI_SECONDS - opened);

    const std::string heroId = currentClientData().getHeroByTemplateId("ines")->id();
    struct Visit {
        const char* tag;
        const char* name;
        ValueMap extraParams;
    };
    const std::vector<Visit> visits{
        {ZNGEScreensTags::TEAM, "team", {}},
        {KTScreenTags::TEAM_RESERVE, "reserve", {}},
        {KTScreenTags::CHARACTER_SHEET, "hero sheet", {{KTExtraParamKey::SELECTED_HERO_ID_KEY, heroId}}},
        {ZNGEScreensTags::PACKS, "packs", {}},
        {KTScreenTags::OPEN_PACK, "pack opening", {{KTExtraParamKey::PACK_ID, "street_packet_x3"}}},
        {ZNGEScreensTags::IAPS, "shop", {}},
        {KTScreenTags::EVENTS_MAIN, "events", {}},
        {KTScreenTags::RANKING, "ranking", {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}}},
    };
    for (const auto& [tag, name, extraParams] : visits) {
        game.show(tag, extraParams);
        if (tag == KTScreenTags::OPEN_PACK) {
            // The pack's reveal, which the player started, lasts until some nine seconds after it opens.
            const double revealed = table.measure(game, "pack opening, during the reveal", 4);
            table.measure(game, name, REVEAL_SECONDS - revealed);
        } else {
            table.measure(game, name);
        }
        // It opens on the powers page, since the hero has points to spend; the player turns to the stats by the
        // page's dot, which draws the tilted backdrop after the pointer.
        if (tag == KTScreenTags::CHARACTER_SHEET && isMeasured(STATS_PAGE)) {
            game.tapTexture("punto2");
            table.add(STATS_PAGE, run(game, STATS_PAGE_SECONDS));
        }
        if (tag == KTScreenTags::EVENTS_MAIN)
            measureAtRest(table, game, "events, at rest");
    }
}

/// The lists of the game as a player drags them: the reserve with many heroes, the ranking, the events and the packs.
void scrolling(Table& table, Journey& game) {
    game.prepare([](TestPlayer& player) {
        player.winChapters(10);
        player.giveHero("zuri", 14);
        player.enterEvent();
        const std::array ids{"bram", "nura", "mio", "ivo", "zuri", "greta", "liv", "kumo"};
        for (int hero = 0; hero < RESERVE_HEROES; ++hero)
            player.givePendingHero(ids[hero % ids.size()], hero % 5);
        player.setCoins(12500, 140);
    });
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    closePopups(game);
    struct Visit {
        const char* tag;
        const char* name;
        ValueMap extraParams;
        Axis axis;
    };
    const std::vector<Visit> visits{
        {KTScreenTags::TEAM_RESERVE, "reserve of 40, scrolling", {}, Axis::Vertical},
        {KTScreenTags::RANKING,
         "ranking, scrolling",
         {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}},
         Axis::Vertical},
        {KTScreenTags::EVENTS_MAIN, "events, scrolling", {}, Axis::Horizontal},
        {ZNGEScreensTags::PACKS, "packs shop, scrolling", {}, Axis::Horizontal},
    };
    for (const auto& [tag, name, extraParams, axis] : visits) {
        if (!isMeasured(name))
            continue;
        game.show(tag, extraParams);
        closePopups(game);
        run(game, SETTLING_SECONDS);
        table.add(name, run(game, MEASURED_SECONDS, Dragger(game, axis)));
    }
}

/// A reserve too large for the backend's savegame, which the device keeps and the game shows.
void hugeReserve(Table& table, Journey& game) {
    if (!isMeasured(HUGE_RESERVE))
        return;
    game.prepare([](TestPlayer& player) {
        player.winChapters(10);
        player.giveHero("zuri", 14);
        player.fillDeviceReserve(HUGE_RESERVE_HEROES);
    });
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    closePopups(game);
    game.show(KTScreenTags::TEAM_RESERVE);
    closePopups(game);
    run(game, SETTLING_SECONDS);
    table.add(HUGE_RESERVE, run(game, MEASURED_SECONDS, Dragger(game)));
}

/// One row a screen, of all of them or of those that VELKARO_SCREENS names, in a window of 640 x 1136 unless
/// VELKARO_WINDOW names another size. Each should take under 10% of a core at 640 x 1136, and playing under 40% with
/// its 99th percentile frame under 16.7 ms; a window that another covers, under 1%.
void waitingScreens(benchmark::State& state) {
    const VirtualDisplay display;
    const std::shared_ptr<Window> window = shownWindow();
    Table rows;
    log::redirect([](log::Level, std::string_view) {});
    for ([[maybe_unused]] auto once : state)
        for (const auto& visit : {firstStart, veteran, scrolling, hugeReserve}) {
            Journey game({.screenSize = windowSize()});
            game.options().window = window;
            visit(rows, game);
        }
    fmt::print("{:<32}{:>14}{:>8}{:>18}{:>18}{:>12}\n", "Waiting screen", "% of a core", "fps", "pixels a frame",
               "shaded a frame", "p99 ms");
    for (const Figures& row : rows.rows()) {
        fmt::print("{:<32}{:>14.1f}{:>8.1f}{:>18.0f}{:>18.0f}{:>12.1f}\n", row.screen, row.percentOfACore,
                   row.framesPerSecond, row.pixelsPerFrame, row.shadedPerFrame, row.slowestPercentile);
        state.counters["cpu_" + row.screen] = row.percentOfACore;
    }
}

BENCHMARK(waitingScreens)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

} // namespace velkaro
