/*
 * Tests the search for matches and possible moves in a grid of labels, and the choice the AI makes
 * among moves. Small drawn grids pin down size, direction and centre of a match, while random
 * grids are compared with a slow search simple enough to be checked by eye. The finder keeps its
 * results inside itself, so a test first runs a search, then merges crossing runs, and only then
 * reads the matches.
 */
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/znengine/ZNMatchFinder.h"
#include "platform/core/Random.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <set>

namespace velkaro {

namespace {

using Cells = std::set<Cell>;

// Each character becomes a label and a dot leaves its cell empty. At least one row is required,
// and the others must be no shorter than the first, which sets the width.
ZNGrid gridOf(const std::vector<std::string>& rows) {
    ZNGrid grid({countOf(rows[0]), countOf(rows)});
    for (const Cell cell : grid.cells())
        if (rows[cell.y][cell.x] != '.')
            grid[cell] = rows[cell.y][cell.x];
    return grid;
}

/// Every cell that lies in some window of three equal labels.
Cells matchedByBruteForce(const ZNGrid& grid) {
    Cells matched;
    // Looking right and down from the first cell of a window finds each window once. If its last
    // cell is inside the grid, so is the middle one. Empty labels would count as equal here, so
    // the random grids fill all their cells.
    for (const Cell cell : grid.cells())
        for (const Cell step : {ZNGrid::RIGHT, ZNGrid::DOWN})
            if (const Cell last = cell + step + step;
                grid.contains(last) && grid[cell] == grid[cell + step] && grid[cell] == grid[last])
                matched.insert({cell, cell + step, last});
    return matched;
}

// Only the label and the number of matched cells differ between these moves; position and delta
// stay at their defaults.
ZNMove moveOf(const std::string& type, int size) {
    ZNMatch match(type);
    for (int x = 0; x < size; ++x)
        match.addPosition({x, 0});
    return {{}, {}, {match}};
}

class MatchFinding : public testing::Test {
protected:
    TestRuntime test;
    ZNMatchFinder finder;
};

TEST_F(MatchFinding, CrossingRunsAreOneMatch) {
    // Two crossing runs of three share a cell and give one match of 3 + 3 - 1 = 5, centred on that
    // shared cell. A run of four from column 2 to 5 has its centre at 3.5. In the last shape the
    // middle row crosses both columns and counts in each of two matches. Empty cells never form
    // one.
    const struct {
        std::vector<std::string> rows;
        std::vector<int> sizes;
        int direction;
        Point centre;
    } shapes[] = {
        {{"a..", "a..", "a.."}, {3}, ZNMatchDirection::VERTICAL_MATCH, {0, 1}},
        {{"..aaaa"}, {4}, ZNMatchDirection::HORIZONTAL_MATCH, {3.5, 0}},
        {{"aaa", ".a.", ".a."}, {5}, ZNMatchDirection::HORIZONTAL_MATCH, {1, 0}},
        {{"aaa", "a..", "b.."}, {3}, ZNMatchDirection::HORIZONTAL_MATCH, {1, 0}},
        {{"a.a", "aaa", "a.a"}, {5, 5}, ZNMatchDirection::HORIZONTAL_MATCH, {0, 1}},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.rows[0]);
        ASSERT_TRUE(finder.lookForMatchesInGrid(gridOf(shape.rows)));
        finder.lookForRedundantMatches();
        std::vector<int> sizes;
        for (const ZNMatch& match : finder.detectedMatches())
            sizes.push_back(match.numGemsMatched());
        ASSERT_EQ(sizes, shape.sizes);
        EXPECT_EQ(finder.detectedMatches()[0].direction, shape.direction);
        EXPECT_EQ(finder.detectedMatches()[0].centre(), shape.centre);
    }

    finder.lookForMatchesInGrid(gridOf({"aaa", "..b"}), {{{2, 1}, {2, 0}}});
    EXPECT_EQ(finder.detectedMatches().at(0).positionGemTouch, (Cell{2, 0})) << "the swapped cell's match is kept";
}

TEST_F(MatchFinding, AgreesWithABruteForceSearch) {
    Random random(7);
    // The seed is fixed, so a failing round can be repeated. The factor runs from 3 to 7, which
    // varies how crowded with matches the grids are.
    for (int round = 0; round < 150; ++round) {
        ZNGrid grid({8, 7});
        for (const Cell cell : grid.cells())
            grid[cell] = std::to_string(toInt(random.next() * (3 + round % 5)));

        finder.lookForMatchesInGrid(grid);
        finder.lookForRedundantMatches();
        Cells matched;
        for (const ZNMatch& match : finder.detectedMatches())
            matched.insert(match.positions.begin(), match.positions.end());
        ASSERT_EQ(matched, matchedByBruteForce(grid));

        // The lists are compared in order, so the finder must report moves cell by cell and,
        // within a cell, up, down, left, right. A swap counts for the cell where the match
        // appears, not for the one the label came from.
        std::vector<std::pair<Cell, Cell>> expected, found;
        for (const Cell cell : grid.cells())
            for (const Cell step : {ZNGrid::UP, ZNGrid::DOWN, ZNGrid::LEFT, ZNGrid::RIGHT}) {
                if (!grid.contains(cell + step))
                    continue;
                ZNGrid swapped = grid;
                swapped.exchange(cell, cell + step);
                if (matchedByBruteForce(swapped).contains(cell))
                    expected.emplace_back(cell, step);
            }
        finder.gridIsValid(grid);
        for (const ZNMove& move : finder.availableMoves())
            found.emplace_back(move.position, move.delta);
        ASSERT_EQ(found, expected);
    }
}

TEST_F(MatchFinding, TheAiValuesAndPicksByLevel) {
    auto& settings = ZNGlobalModel::instance();
    auto& ai = settings.engineAI();
    const MoveList moves{moveOf("red", 4), moveOf("red", 6), moveOf("red", 5), moveOf("red", 3), moveOf("stone", 3)};
    // Tallies the values of 1000 picks at one level.
    const auto picks = [&](int level) {
        ai.difficultyLevel = level;
        std::map<int, int> counts;
        for (int round = 0; round < 1000; ++round)
            ++counts[ai.pickMoveForGrid(moves).value];
        return counts;
    };
    EXPECT_EQ(picks(0)[0], 1000);
    EXPECT_EQ(picks(-3)[0], 1000);
    EXPECT_EQ(picks(9)[15], 1000);
    auto normal = picks(2);
    // A quarter of 1000 picks is 250 with a standard deviation near 14, and a half is 500 with one
    // near 16, so a margin of 50 leaves room for chance.
    EXPECT_NEAR(normal[15], 250, 50);
    EXPECT_NEAR(normal[4], 500, 50);
    EXPECT_NEAR(normal[3], 250, 50);

    // Chances that are all zero still yield a move, the one worth 3. A level without an entry in
    // the table gets the best one.
    settings.difficultyChances = {{}, {0, 0, 0}};
    EXPECT_EQ(picks(1)[3], 1000);
    settings.difficultyChances.clear();
    EXPECT_EQ(picks(4)[15], 1000);

    // Three gems at 2.9 make 8.7, cut to 8.
    ai.valueForType[0] = 2.9;
    EXPECT_EQ(ai.pickSelectedMoveForGrid({moveOf("red", 3)}, 2).value, 8);
    EXPECT_THROW(ai.pickMoveForGrid({}), std::invalid_argument);
}

} // namespace

} // namespace velkaro
