#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velkaro {

/// Changes too many to settle quickly, counted as the square tiles of the target that they touch, so that sparks
/// flying apart or pieces crossing the window cost what they cover, not the rectangle around them all. Decides how
/// coarse the tiles are: the finest grid whose runs of tiles, row under row, are few enough.
class ChangeTiles {
public:
    /// Beyond this many changes, they count as tiles; beyond as many runs, the tiles are taken twice as large.
    static constexpr std::size_t MOST_SCATTERED = 64;

    /// Starts on a target of that size, with `changes` marked.
    void start(Size target, const std::vector<Rectangle>& changes);
    /// Marks the tiles that the change touches, and gives the area marked so far.
    double mark(const Rectangle& change);
    /// Replaces `changes` with the marked tiles, as rectangles of whole runs of them, row under row, else the
    /// rectangle around them all. Those along the right and bottom edges may reach beyond the target.
    void toChanges(std::vector<Rectangle>& changes);

private:
    void runsOfTiles(int tile, std::vector<Rectangle>& changes);
    void coarsen();

    /// Whether a change touches each, row by row.
    std::vector<std::uint8_t> _tiles;
    int _columns = 0;
    int _rows = 0;
    double _area = 0;
    /// For each run of tiles in the row above, from its first column to its end, where its rectangle began.
    std::vector<std::array<int, 3>> _runs;
    std::vector<std::array<int, 3>> _nextRuns;
};

} // namespace velkaro
