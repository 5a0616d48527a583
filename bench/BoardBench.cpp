/*
 * Times one choice of a move: the match finder searches a board prepared beforehand, and the
 * engine AI picks among the moves found.
 */
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/znengine/ZNMatchFinder.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace velkaro {

namespace {

void findMovesAndChooseTheRivals(benchmark::State& state) {
    const TestRuntime test;
    auto& settings = ZNGlobalModel::instance();
    ZNMatchFinder finder;
    std::vector<ZNGrid> boards;
    while (boards.size() < 64) {
        ZNGrid grid({8, 7});
        for (const Cell cell : grid.cells())
            do
                grid[cell] = settings.gemsLabels[toInt(runtime().random() * 7)];
            while (ZNMatchFinder::isInRun(grid, cell));
        if (finder.gridIsValid(grid))
            boards.push_back(grid);
    }

    std::size_t next = 0;
    for (auto _ : state) {
        // The result is ignored: the call is for the moves it leaves in `finder`, which the next
        // line reads. After the 64th board the index wraps to the first.
        finder.gridIsValid(boards[next++ % boards.size()]);
        benchmark::DoNotOptimize(settings.engineAI().pickMoveForGrid(finder.availableMoves()));
    }
}
BENCHMARK(findMovesAndChooseTheRivals)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace velkaro
