/*
 * Keeps the labels in one flat vector, column after column, and walks it to list cells or count
 * equal neighbours.
 */
#include "framework/znengine/ZNGrid.h"

namespace velkaro {

ZNGrid::ZNGrid(Cell size) : _size(size), _labels(static_cast<std::size_t>(size.x) * size.y) {}

CellList ZNGrid::cells() const {
    CellList all;
    all.reserve(_labels.size());
    for (int x = 0; x < _size.x; ++x)
        for (int y = 0; y < _size.y; ++y)
            all.push_back({x, y});
    return all;
}

int ZNGrid::runLength(Cell cell, Cell step) const {
    const std::string& label = (*this)[cell];
    int length = 1;
    // Downwards, red, red, blue gives 2 from the first red; an empty cell gives 1.
    if (!label.empty())
        for (Cell next = cell + step; contains(next) && (*this)[next] == label; next = next + step)
            ++length;
    return length;
}

} // namespace velkaro
