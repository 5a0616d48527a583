/*
 * Turns the experience cost of each level into running totals and finds a hero's level from them.
 * The level lookups read the totals, not the costs, so a cost changed later has no effect until
 * the totals are evaluated again.
 */
#include "framework/zngameengine/models/templates/ZNGETierTemplate.h"

#include "framework/zngameengine/models/templates/TemplateCollections.h"

#include <algorithm>

namespace velkaro {

int ZNGETierTemplate::getCostPerLevel(int level) const {
    return valueOrDefault(_costPerLevel, level);
}

void ZNGETierTemplate::evaluateAcumulatedCostPerLevel() {
    double total = 0;
    for (int level = initialLevel; level <= levelLimit; ++level) {
        total += getCostPerLevel(level);
        _acumulatedCostPerLevel[level] = toInt(total);
    }
}

int ZNGETierTemplate::getAcumulatedCostPerLevel(int level) const {
    return level <= initialLevel ? 0 : valueOrDefault(_acumulatedCostPerLevel, std::min(level, levelLimit));
}

// Finds the first level whose total exceeds `xp` and steps back one. With initial level 1, limit 3
// and totals of 100 and 250 for levels 2 and 3, both 100 and 120 give level 2, and 250 gives 3.
int ZNGETierTemplate::levelForTotalXP(int xp) const {
    for (int level = initialLevel; level <= levelLimit; ++level)
        if (getAcumulatedCostPerLevel(level) > xp)
            return level - 1;
    return levelLimit;
}

int ZNGETierTemplate::levelForTotalXPAndEvolution(int xp, int numEvolutions) const {
    // Experience past the stretch's top level does not raise the result, but it counts again when
    // a later stretch allows more.
    return std::min(levelForTotalXP(xp), evolutions.at(numEvolutions - 1).maxLevel);
}

} // namespace velkaro
