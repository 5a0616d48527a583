#pragma once

#include <compare>
#include <string>
#include <vector>

namespace velkaro {

/// A column from the left and a row from the top; also a step between cells, or a size in cells.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr auto operator<=>(Cell, Cell) = default; // NOLINT(modernize-use-nullptr): no pointer here
    friend constexpr Cell operator+(Cell left, Cell right) { return {left.x + right.x, left.y + right.y}; }
};

using CellList = std::vector<Cell>;

/// The labels of a board.
class ZNGrid {
public:
    static constexpr Cell UP{0, -1};
    static constexpr Cell DOWN{0, 1};
    static constexpr Cell LEFT{-1, 0};
    static constexpr Cell RIGHT{1, 0};

    /// Every cell is empty at first.
    explicit ZNGrid(Cell size = {});

    Cell size() const { return _size; }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    /// Column by column, each from the top.
    CellList cells() const;

    /// The empty text marks an empty cell. The cell must lie on the board.
    const std::string& operator[](Cell cell) const { return _labels[cell.x * _size.y + cell.y]; }
    std::string& operator[](Cell cell) { return _labels[cell.x * _size.y + cell.y]; }
    bool isEmpty(Cell cell) const { return (*this)[cell].empty(); }
    void exchange(Cell first, Cell second) { (*this)[first].swap((*this)[second]); }

    /// How many equal labels follow each other from `cell` in one direction, that cell included. Empty cells are equal
    /// to nothing.
    int runLength(Cell cell, Cell step) const;

    bool operator==(const ZNGrid&) const = default;

private:
    Cell _size;
    std::vector<std::string> _labels;
};

} // namespace velkaro
