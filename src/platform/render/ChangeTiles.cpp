#include "platform/render/ChangeTiles.h"

#include "platform/render/DamageAreas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaro {

namespace {

/// Tiles as small as this follow the outline of pieces that turn or sway closely; where their runs are too many, tiles
/// twice as large are taken, up to the largest.
constexpr int TILE = 8;
constexpr int LARGEST_TILE = 32;

} // namespace

void ChangeTiles::start(Size target, const std::vector<Rectangle>& changes) {
    _columns = static_cast<int>(std::ceil(target.width / TILE));
    _rows = static_cast<int>(std::ceil(target.height / TILE));
    _tiles.assign(static_cast<std::size_t>(_columns) * _rows, 0);
    _area = 0;
    for (const Rectangle& earlier : changes)
        mark(earlier);
}

double ChangeTiles::mark(const Rectangle& change) {
    const int right = static_cast<int>(change.right() - 1) / TILE;
    const int bottom = static_cast<int>(change.bottom() - 1) / TILE;
    for (int row = static_cast<int>(change.y) / TILE; row <= bottom; ++row)
        for (int column = static_cast<int>(change.x) / TILE; column <= right; ++column)
            if (auto& tile = _tiles[static_cast<std::size_t>(row) * _columns + column]; !tile) {
                tile = 1;
                _area += TILE * TILE;
            }
    return _area;
}

// A run of tiles that lies under one just as wide goes on that one's rectangle.
void ChangeTiles::toChanges(std::vector<Rectangle>& changes) {
    for (int tile = TILE;; tile *= 2) {
        runsOfTiles(tile, changes);
        if (changes.size() <= MOST_SCATTERED || tile >= LARGEST_TILE)
            break;
        coarsen();
    }
    // So many that settling them would take long: the rectangle around them all.
    if (changes.size() > MOST_SCATTERED)
        changes.assign(1, around(changes));
}

void ChangeTiles::runsOfTiles(int tile, std::vector<Rectangle>& changes) {
    changes.clear();
    const auto close = [&](const std::array<int, 3>& run, int row) {
        const auto [first, end, top] = run;
        const double side = tile;
        changes.push_back({side * first, side * top, side * (end - first), side * (row - top)});
    };
    _runs.clear();
    for (int row = 0; row <= _rows; ++row) {
        _nextRuns.clear();
        for (int column = 0; row < _rows && column < _columns;) {
            const std::uint8_t* tiles = &_tiles[static_cast<std::size_t>(row) * _columns];
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < _columns && tiles[column])
                ++column;
            const auto above =
                std::ranges::find_if(_runs, [&](const auto& run) { return run[0] == first && run[1] == column; });
            _nextRuns.push_back({first, column, above == _runs.end() ? row : (*above)[2]});
        }
        for (const auto& run : _runs)
            if (std::ranges::none_of(_nextRuns, [&](const auto& next) { return next == run; }))
                close(run, row);
        std::swap(_runs, _nextRuns);
    }
}

// Each tile of the grid twice as coarse is marked where one of the four that it holds is.
void ChangeTiles::coarsen() {
    const int columns = (_columns + 1) / 2;
    const int rows = (_rows + 1) / 2;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            std::uint8_t marked = 0;
            for (int y = 2 * row; y < std::min(2 * row + 2, _rows); ++y)
                for (int x = 2 * column; x < std::min(2 * column + 2, _columns); ++x)
                    marked |= _tiles[static_cast<std::size_t>(y) * _columns + x];
            // Each coarse tile lies at or before the fine ones that it is made of, so none is read once written over.
            _tiles[static_cast<std::size_t>(row) * columns + column] = marked;
        }
    _columns = columns;
    _rows = rows;
}

} // namespace velkaro
