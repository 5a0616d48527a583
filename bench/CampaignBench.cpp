/*
 * Plays whole campaigns, one per iteration and seed, and adds up the tries, replays and levels of
 * the chapters won, once by chapter and once by act. A campaign stops when no chapter is left or
 * when one comes back with no tries, which is kept out of the tallies. Averages are printed per
 * chapter and become counters per act.
 */
#include "support/CampaignPlayer.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace velkaro {

namespace {

constexpr int SEEDS = 10;

struct Tally {
    int won = 0;
    int firstTries = 0;
    int tries = 0;
    int mostTries = 0;
    int replays = 0;
    int levels = 0;

    void add(const CampaignPlayer::Outcome& outcome) {
        ++won;
        firstTries += outcome.tries == 1;
        tries += outcome.tries;
        mostTries = std::max(mostTries, outcome.tries);
        replays += outcome.replays;
        levels += outcome.teamLevel;
    }
    // Needs at least one `add` before it, since it divides by `won`.
    double mean(int sum) const { return 1.0 * sum / won; }
};

/// How fair the campaign is, rather than how fast: run it after changing rivals, rewards or prices. The argument is the
/// first seed.
void campaign(benchmark::State& state) {
    std::map<int, Tally> chapters;
    std::map<int, Tally> acts;
    int finished = 0;
    double hoursWaited = 0;
    std::uint64_t seed = state.range();
    for ([[maybe_unused]] auto run : state) {
        CampaignPlayer player(seed++);
        for (int chapter = 1; player.chaptersLeft() > 0; ++chapter) {
            const int act = player.actIndex();
            const CampaignPlayer::Outcome outcome = player.winNextChapter();
            if (outcome.tries == 0)
                break;
            chapters[chapter].add(outcome);
            acts[act].add(outcome);
        }
        finished += player.chaptersLeft() == 0;
        hoursWaited += player.hoursWaited();
    }

    for (const auto& [chapter, tally] : chapters)
        fmt::print("chapter {:2}: {:4.1f} tries (at most {:2}), {:3.1f} replays, level {:4.1f}\n", chapter,
                   tally.mean(tally.tries), tally.mostTries, tally.mean(tally.replays), tally.mean(tally.levels));
    for (const auto& [act, tally] : acts)
        state.counters[fmt::format("act{}_tries", act + 1)] = tally.mean(tally.tries);
    // Indexing makes an empty tally if no run won chapter 1, so this has to follow the loops that
    // take means.
    state.counters["first_chapter_at_once"] = chapters[1].firstTries;
    state.counters["finished"] = finished;
    state.counters["hours_waited"] = hoursWaited / SEEDS;
}

// Seeds 1 to 10, then 11 to 20. The fixed iteration count is what makes SEEDS the right divisor
// for the hours.
BENCHMARK(campaign)->Arg(1)->Arg(1 + SEEDS)->Iterations(SEEDS)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

} // namespace velkaro
