/*
 * Plays one chapter's match to its end and measures each frame on the way. A meter hears the
 * stage's enter-frame event, draws the stage itself and keeps two times per frame, one with the
 * card's work and one without. Their percentiles become counters once the match is over.
 */
#include "game/globals/KTScreenTags.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "support/MatchPlayer.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace velkaro {

namespace {

constexpr Size SCREEN{640, 1136};
constexpr int CHAPTER = 5;
constexpr int HERO_LEVEL = 7;
constexpr double PERCENTILE = 0.99;

// Sorts its own copy, so the samples keep their order. Of 4 values, a share of 0.5 reads index 2;
// an empty list or a share of 1 makes `at` throw.
double percentileOf(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(toInt(share * countOf(values)));
}

/// Draws every frame, and times it. The game's own work is all but the rasterising.
class FrameMeter : public Object {
public:
    explicit FrameMeter(Stage& stage) : _stage(stage) {
        stage.addEventListener(Event::ENTER_FRAME, this, &FrameMeter::onFrame);
        // Starts the count, or the first frame would be measured from the clock's epoch.
        lap();
    }

    void report(benchmark::State& state) const {
        state.counters["frames"] = countOf(_ownWork);
        state.counters["max_draws"] = _maxDraws;
        state.counters["draws_p50"] = percentileOf(_draws, 0.5);
        state.counters["draws_p99"] = percentileOf(_draws, PERCENTILE);
        state.counters["own_ms_p99"] = percentileOf(_ownWork, PERCENTILE);
        state.counters["all_ms_p99"] = percentileOf(_allWork, PERCENTILE);
    }

private:
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(_lapStart, now)).count();
    }

    void onFrame() {
        // Whatever ran since the previous frame was measured, which counts towards both times.
        const double update = lap();
        _stage.draw();
        // Waits for the card, so that the next lap includes its work.
        glFinish();
        _allWork.push_back(update + lap());
        _draws.push_back(_stage.drawCalls());
        _maxDraws = std::max(_maxDraws, _stage.drawCalls());

        // Renders the stage again into a list that is never drawn, so this lap holds no
        // rasterising.
        Painter painter(_notes, SCREEN);
        _stage.render(painter);
        _notes.clear();
        _ownWork.push_back(update + lap());
    }

    Stage& _stage;
    DrawList _notes;
    std::chrono::steady_clock::time_point _lapStart;
    std::vector<double> _ownWork;
    std::vector<double> _allWork;
    std::vector<double> _draws;
    int _maxDraws = 0;
};

void wholeMatch(benchmark::State& state) {
    Journey game({.screenSize = SCREEN});
    game.prepare([](TestPlayer& player) {
        player.giveHero("kofi", HERO_LEVEL);
        player.giveHero("yuki", HERO_LEVEL);
    });
    game.enterMainMenu();
    MatchPlayer::selectChapter(CHAPTER);
    game.show(KTScreenTags::GAME);
    MatchPlayer match(game);
    game.screenshot();

    const Ref<FrameMeter> meter = make<FrameMeter>(game.stage());
    for ([[maybe_unused]] auto run : state)
        match.playToEnd();
    meter->report(state);
    meter->dispose();
}

BENCHMARK(wholeMatch)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

} // namespace velkaro
