#pragma once

#include "framework/znengine/ZNConstants.h"
#include "framework/znengine/ZNGrid.h"
#include "platform/core/Geometry.h"

#include <optional>

namespace velkaro {

/// A run of equal gems, or two runs that cross.
struct ZNMatch {
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_SPECIAL = 1;
    static constexpr int TYPE_SPECIAL_HOR = 2;
    static constexpr int TYPE_SPECIAL_VER = 3;
    static constexpr int TYPE_SPECIAL_HOR_AND_VER = 4;

    explicit ZNMatch(std::string gemType) : type(std::move(gemType)) {}

    std::string type;
    /// Horizontal for a match with both arms.
    int direction = ZNMatchDirection::VERTICAL_MATCH;
    CellList positions;
    /// Where the match was detected.
    Cell positionGemTouch;
    /// These two serve the special-gem engine. The first is a swapped cell inside the match.
    std::optional<Cell> positionTouched;
    int metaType = TYPE_NORMAL;

    int numGemsMatched() const { return static_cast<int>(positions.size()); }
    bool hasPosition(Cell cell) const;
    /// A cell is listed once.
    void addPosition(Cell cell);

    /// Of one type, over the same cells.
    bool isEqual(const ZNMatch& other) const;
    /// Of one type, over the other's cells and more.
    bool contains(const ZNMatch& other) const;
    /// In cells: the crossing of two arms, else the middle of the run.
    Point centre() const;

private:
    bool covers(const ZNMatch& other) const;
};

using MatchList = std::vector<ZNMatch>;

/// A possible swap, seen from one of its two cells.
struct ZNMove {
    Cell position;
    Cell delta;
    /// Only those that the swap makes at `position`.
    MatchList matches = {};
    /// What the AI takes it to be worth.
    int value = 0;

    Cell target() const { return position + delta; }
};

using MoveList = std::vector<ZNMove>;

} // namespace velkaro
