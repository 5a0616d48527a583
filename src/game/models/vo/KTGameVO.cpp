/*
 * Keeps the score and turns of a match, scales the attack bar and can settle a match early.
 */
#include "game/models/vo/KTGameVO.h"

#include "game/models/KTGlobalModel.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double BEST_VALUE_STEP = 10;

} // namespace

void KTGameVO::reset() {
    userGoals = 0;
    rivalGoals = 0;
    _currentTurn = 0;
    ZNGEGameVO::reset();
}

double KTGameVO::bestValue() const {
    double best = 0;
    for (const HeroList* side : {&userHeroes, &rivalHeroes})
        for (const auto& hero : *side)
            best = std::max<double>(best, hero->maxDamage());
    // Rounds up to a whole step: a best damage of 33 gives 165, then 170. Without heroes it is 0.
    return std::ceil(best * BEST_VALUE_MULTIPLIER / BEST_VALUE_STEP) * BEST_VALUE_STEP;
}

void KTGameVO::forceEndGame(bool win, bool isAbandoned) {
    abandoned = isAbandoned;

    // Read before _currentTurn changes, or no turns would be left. A loss of 3 over 10 turns is
    // 30, or 6 for each of 5 heroes.
    const double teamLoss = static_cast<double>(ktGlobalModel().resistanceLossPerAction) * turnsLeft();
    for (const auto& hero : userHeroes)
        hero->setCurrentHP(hero->currentHP() - toInt(teamLoss / countOf(userHeroes)));
    _currentTurn = _maxTurns;

    if (win) {
        // A win at 1 : 2 becomes 3 : 2, while 4 : 2 stays.
        userGoals = std::max(userGoals, rivalGoals + 1);
    } else {
        userGoals = 0;
        rivalGoals = FORCE_WINNER_GOALS;
    }
}

} // namespace velkaro
