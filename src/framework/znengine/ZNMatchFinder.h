#pragma once

#include "framework/znengine/ZNMatch.h"

namespace velkaro {

/// Finds the matches and the possible moves of a grid.
class ZNMatchFinder {
public:
    /// The two cells of the swap that is being judged.
    struct Swap {
        Cell first;
        Cell second;

        bool touches(Cell cell) const { return cell == first || cell == second; }
    };
    using OptionalSwap = std::optional<Swap>;

    virtual ~ZNMatchFinder() = default;

    /// Whether the cell lies in a run that is long enough.
    static bool isInRun(const ZNGrid& grid, Cell cell);

    /// Detects every cell's match afresh. Of equal matches, one detected at a swapped cell is preferred.
    virtual bool lookForMatchesInGrid(const ZNGrid& grid, const OptionalSwap& swap = {},
                                      bool ignoreSpecialGems = false);
    /// Drops each detected match that another one equals or contains.
    void lookForRedundantMatches();
    MatchList& detectedMatches() { return _detectedMatches; }

    /// Lists the available moves afresh, and answers whether there is one. A swap that matches at both of its cells is
    /// listed twice. It overwrites the detected matches.
    bool gridIsValid(ZNGrid grid, bool ignoreSpecialGems = false);
    const MoveList& availableMoves() const { return _availableMoves; }

protected:
    /// Records the cell's match, if it has one.
    virtual bool lookForMatchesForPositionInGrid(Cell cell, const ZNGrid& grid, const OptionalSwap& swap,
                                                 bool ignoreSpecialGems);
    virtual void addAvailableMoves(Cell cell, Cell step);
    void addMatchToDetectedMatches(ZNMatch match, const OptionalSwap& swap);

    MatchList _detectedMatches;
    MoveList _availableMoves;
};

} // namespace velkaro
