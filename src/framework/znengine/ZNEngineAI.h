#pragma once

#include "framework/znengine/ZNMatch.h"

#include <map>

namespace velkaro {

/// For each level of the AI, the cumulative chances of its three best moves.
using DifficultyChances = std::vector<std::vector<double>>;

struct ZNEngineAILevels {
    /// Plays its least valuable move.
    static constexpr int TRIVIAL = 0;
    static constexpr int EASY = 1;
    static constexpr int NORMAL = 2;
    static constexpr int HARD = 3;
    static constexpr int VERY_HARD = 4;

    static const DifficultyChances DEFAULT_DIFFICULTY_CHANCES;
};

/// Chooses the rival's swap. Each pick gives the move with its value, and throws when there is no move.
class ZNEngineAI {
public:
    /// The worth of one gem, in the order of the settings' labels.
    std::vector<double> valueForType = std::vector<double>(13, 1);
    /// By the size of a match. A size without a factor is worth nothing.
    std::map<int, double> criticFactor{{3, 1}, {4, 1}, {5, 3}};
    /// Limited to the levels that the table of chances has.
    int difficultyLevel = ZNEngineAILevels::EASY;

    /// -1, 0 or 1, with the more valuable move first.
    static int valueOrderFunction(const ZNMove& first, const ZNMove& second);

    ZNMove pickMoveForGrid(MoveList moves) const;
    ZNMove pickWorstMoveFromGrid(MoveList moves) const;
    /// Index 0 is the best move; one beyond the list gives the worst.
    ZNMove pickSelectedMoveForGrid(MoveList moves, int index) const;
    void setValueForMove(ZNMove& move) const;

private:
    void valueAll(MoveList& moves) const;
};

} // namespace velkaro
