/*
 * Values the available moves and picks one for the AI by difficulty. A pick works on its own copy
 * of the list, fills in the values, then takes the lowest or sorts from the highest. The level
 * selects a row of chances, and a random draw against it decides between the three best.
 */
#include "framework/znengine/ZNEngineAI.h"

#include "framework/znengine/ZNGlobalModel.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

namespace {

constexpr int THIRD_BEST = 2;

// Gives the first place whose threshold reaches the draw, or else the third, whose own number is
// not read. With {0.25, 0.75, 1}, a draw of 0.6 gives 1 and 0.9 gives 2.
int drawPlace(const std::vector<double>& thresholds) {
    const double draw = runtime().random();
    for (int place = 0; place < std::min(countOf(thresholds), THIRD_BEST); ++place)
        if (thresholds[place] >= draw)
            return place;
    return THIRD_BEST;
}

} // namespace

const DifficultyChances ZNEngineAILevels::DEFAULT_DIFFICULTY_CHANCES{
    {0, 0, 0}, {0, 0.25, 1}, {0.25, 0.75, 1}, {0.75, 1, 1}, {1, 0, 0}};

int ZNEngineAI::valueOrderFunction(const ZNMove& first, const ZNMove& second) {
    return (first.value < second.value) - (first.value > second.value);
}

ZNMove ZNEngineAI::pickMoveForGrid(MoveList moves) const {
    const DifficultyChances& configured = ZNGlobalModel::instance().difficultyChances;
    const DifficultyChances& chances = configured.empty() ? ZNEngineAILevels::DEFAULT_DIFFICULTY_CHANCES : configured;
    // A shorter table lowers the top level: with three rows, level 4 becomes 2.
    const int level = std::clamp(difficultyLevel, ZNEngineAILevels::TRIVIAL, countOf(chances) - 1);
    if (level == ZNEngineAILevels::TRIVIAL)
        return pickWorstMoveFromGrid(std::move(moves));
    return pickSelectedMoveForGrid(std::move(moves), drawPlace(chances[level]));
}

ZNMove ZNEngineAI::pickWorstMoveFromGrid(MoveList moves) const {
    valueAll(moves);
    return *std::ranges::min_element(moves, {}, &ZNMove::value);
}

ZNMove ZNEngineAI::pickSelectedMoveForGrid(MoveList moves, int index) const {
    valueAll(moves);
    std::ranges::stable_sort(moves, [](const ZNMove& a, const ZNMove& b) { return valueOrderFunction(a, b) < 0; });
    return moves[std::clamp(index, 0, countOf(moves) - 1)];
}

// By the default worths, a match of three adds 1 * 3 * 1 = 3 and one of five 1 * 5 * 3 = 15, so a
// move making both is worth 18.
void ZNEngineAI::setValueForMove(ZNMove& move) const {
    const auto& labels = ZNGlobalModel::instance().gemsLabels;
    double value = 0;
    for (const ZNMatch& match : move.matches) {
        const auto label = std::ranges::find(labels, match.type);
        const auto index = label - labels.begin();
        const auto factor = criticFactor.find(match.numGemsMatched());
        if (label != labels.end() && index < countOf(valueForType) && factor != criticFactor.end())
            value += toInt(valueForType[index] * match.numGemsMatched() * factor->second);
    }
    move.value = toInt(value);
}

void ZNEngineAI::valueAll(MoveList& moves) const {
    // Both callers go on to read an element, which an empty list doesn't have.
    if (moves.empty())
        throw std::invalid_argument("No hay movimientos disponibles para la IA, compi!!!");
    for (ZNMove& move : moves)
        setValueForMove(move);
}

} // namespace velkaro
