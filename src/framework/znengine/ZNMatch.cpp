/*
 * Compares matches as sets of cells, whatever their order, and works out where a match has its
 * centre.
 */
#include "framework/znengine/ZNMatch.h"

#include <algorithm>

namespace velkaro {

namespace {

// Gives the first value that an earlier cell already had on this axis: (2,3), (2,4), (2,5) repeat
// x = 2 but no y.
std::optional<int> firstRepeated(const CellList& cells, int Cell::*axis) {
    for (auto cell = cells.begin(); cell != cells.end(); ++cell)
        if (std::ranges::find(cells.begin(), cell, (*cell).*axis, axis) != cell)
            return (*cell).*axis;
    return std::nullopt;
}

// The list must not be empty. Columns 2 to 5 give 3.5.
double middle(const CellList& cells, int Cell::*axis) {
    const auto [first, last] = std::ranges::minmax(cells, {}, axis);
    return (first.*axis + last.*axis) / 2.0;
}

} // namespace

bool ZNMatch::hasPosition(Cell cell) const {
    return std::ranges::find(positions, cell) != positions.end();
}

void ZNMatch::addPosition(Cell cell) {
    if (!hasPosition(cell))
        positions.push_back(cell);
}

bool ZNMatch::isEqual(const ZNMatch& other) const {
    // Cells are listed once, so equal counts and full cover mean the same set.
    return positions.size() == other.positions.size() && covers(other);
}

bool ZNMatch::contains(const ZNMatch& other) const {
    return positions.size() > other.positions.size() && covers(other);
}

bool ZNMatch::covers(const ZNMatch& other) const {
    return type == other.type && std::ranges::all_of(other.positions, [this](Cell cell) { return hasPosition(cell); });
}

Point ZNMatch::centre() const {
    const auto column = firstRepeated(positions, &Cell::x);
    const auto row = firstRepeated(positions, &Cell::y);
    // A straight run repeats one axis only. Column 2 crossing row 4 repeats both, which gives (2,
    // 4).
    if (column && row)
        return {static_cast<double>(*column), static_cast<double>(*row)};
    return positions.empty() ? Point() : Point{middle(positions, &Cell::x), middle(positions, &Cell::y)};
}

} // namespace velkaro
