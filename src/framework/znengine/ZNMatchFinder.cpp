/*
 * Measures the vertical and horizontal runs through a cell and records them as one match if either
 * is long enough. A whole-grid search does this for each cell, so it detects the same run
 * repeatedly; equal matches are merged on recording, and `lookForRedundantMatches` then drops
 * those that lie inside larger ones. The search for moves tries each swap on a copy of the grid
 * and uses the same detection, sharing `_detectedMatches` as its scratch list.
 */
#include "framework/znengine/ZNMatchFinder.h"

#include "framework/znengine/ZNGlobalModel.h"

#include <algorithm>

namespace velkaro {

namespace {

/// The run through a cell along one axis.
class Run {
public:
    Run(const ZNGrid& grid, Cell cell, Cell back, Cell forth)
        : _cell(cell), _arms{{back, grid.runLength(cell, back)}, {forth, grid.runLength(cell, forth)}} {}

    // Both arms count the cell itself, hence the minus one: a middle gem with one equal neighbour
    // on each side has arms of 2 and 2, a run of 3.
    bool isMatch() const { return _arms[0].length + _arms[1].length - 1 >= ZNGlobalModel::instance().gridMinMatchSize; }

    void addTo(ZNMatch& match) const {
        for (const auto& [step, length] : _arms)
            for (int distance = 0; distance < length; ++distance)
                match.addPosition({_cell.x + step.x * distance, _cell.y + step.y * distance});
    }

private:
    struct Arm {
        Cell step;
        int length;
    };

    Cell _cell;
    Arm _arms[2];
};

Run verticalRun(const ZNGrid& grid, Cell cell) {
    return {grid, cell, ZNGrid::UP, ZNGrid::DOWN};
}

Run horizontalRun(const ZNGrid& grid, Cell cell) {
    return {grid, cell, ZNGrid::LEFT, ZNGrid::RIGHT};
}

} // namespace

bool ZNMatchFinder::isInRun(const ZNGrid& grid, Cell cell) {
    return verticalRun(grid, cell).isMatch() || horizontalRun(grid, cell).isMatch();
}

bool ZNMatchFinder::lookForMatchesForPositionInGrid(Cell cell, const ZNGrid& grid, const OptionalSwap& swap, bool) {
    const Run vertical = verticalRun(grid, cell);
    const Run horizontal = horizontalRun(grid, cell);
    if (!vertical.isMatch() && !horizontal.isMatch())
        return false;

    ZNMatch match(grid[cell]);
    match.positionGemTouch = cell;
    // Only an arm pair that is long enough contributes cells, so two equal gems beside a vertical
    // run of three stay out of the match.
    if (vertical.isMatch())
        vertical.addTo(match);
    if (horizontal.isMatch()) {
        match.direction = ZNMatchDirection::HORIZONTAL_MATCH;
        horizontal.addTo(match);
    }
    addMatchToDetectedMatches(std::move(match), swap);
    return true;
}

void ZNMatchFinder::addMatchToDetectedMatches(ZNMatch match, const OptionalSwap& swap) {
    const auto equal =
        std::ranges::find_if(_detectedMatches, [&](const ZNMatch& other) { return other.isEqual(match); });
    // A run of three is detected from each of its cells but stored once. After a swap, the version
    // detected at a swapped cell replaces one detected elsewhere, so `positionGemTouch` tells
    // where the player's gem landed.
    if (equal == _detectedMatches.end())
        _detectedMatches.push_back(std::move(match));
    else if (swap && swap->touches(match.positionGemTouch) && !swap->touches(equal->positionGemTouch))
        *equal = std::move(match);
}

bool ZNMatchFinder::lookForMatchesInGrid(const ZNGrid& grid, const OptionalSwap& swap, bool ignoreSpecialGems) {
    _detectedMatches.clear();
    bool found = false;
    for (const Cell cell : grid.cells())
        found |= lookForMatchesForPositionInGrid(cell, grid, swap, ignoreSpecialGems);
    return found;
}

void ZNMatchFinder::lookForRedundantMatches() {
    // Going backwards, `erase` returns the position after the removed match, and the next
    // decrement reaches the one not yet judged. Of two equal matches the earlier survives, since
    // its twin is gone when its turn comes.
    for (auto match = _detectedMatches.end(); match != _detectedMatches.begin();) {
        --match;
        const bool isRedundant = std::ranges::any_of(_detectedMatches, [&](const ZNMatch& other) {
            return &other != &*match && (other.contains(*match) || other.isEqual(*match));
        });
        if (isRedundant)
            match = _detectedMatches.erase(match);
    }
}

bool ZNMatchFinder::gridIsValid(ZNGrid grid, bool ignoreSpecialGems) {
    _availableMoves.clear();
    for (const Cell cell : grid.cells()) {
        for (const Cell step : {ZNGrid::UP, ZNGrid::DOWN, ZNGrid::LEFT, ZNGrid::RIGHT}) {
            if (!grid.contains(cell + step))
                continue;
            // Cleared for each try, so that a move lists only the matches of its own swap.
            _detectedMatches.clear();
            grid.exchange(cell, cell + step);
            // Only the gem arriving at `cell` is judged here; its partner is judged when the loop
            // reaches the other cell.
            const bool matches = lookForMatchesForPositionInGrid(cell, grid, {}, ignoreSpecialGems);
            grid.exchange(cell, cell + step);
            if (matches)
                addAvailableMoves(cell, step);
        }
    }
    return !_availableMoves.empty();
}

void ZNMatchFinder::addAvailableMoves(Cell cell, Cell step) {
    _availableMoves.push_back({cell, step, _detectedMatches});
}

} // namespace velkaro
