#pragma once

#include "framework/znengine/ZNGem.h"
#include "framework/znengine/ZNMatch.h"

#include <map>

namespace velkaro {

/// The matches of one step of a move.
struct ZNPlay {
    MatchList matches;

    /// The rest is filled only by the special-gem engine: lines cleared whole, and their gems outside the matches, by
    /// label.
    std::vector<int> rowsToDestroy = {};
    std::vector<int> columnsToDestroy = {};
    std::map<std::string, GemList> gemsToDestroy = {};

    /// Every cell of every match.
    CellList matchesPositions() const;
    /// One match for each label of `gemsToDestroy`.
    MatchList getAdditionalMatches() const;
};

} // namespace velkaro
