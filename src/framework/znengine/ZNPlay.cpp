/*
 * Flattens a step's matches into a list of cells, and groups the gems of cleared lines into one
 * match per label.
 */
#include "framework/znengine/ZNPlay.h"

namespace velkaro {

CellList ZNPlay::matchesPositions() const {
    CellList cells;
    // A cell shared by two matches appears twice.
    for (const ZNMatch& match : matches)
        cells.insert(cells.end(), match.positions.begin(), match.positions.end());
    return cells;
}

MatchList ZNPlay::getAdditionalMatches() const {
    MatchList additional;
    for (const auto& [label, gems] : gemsToDestroy) {
        ZNMatch& match = additional.emplace_back(label);
        for (const auto& gem : gems)
            match.addPosition(gem->pos());
    }
    return additional;
}

} // namespace velkaro
