#pragma once

#include "framework/zngameengine/models/vo/ZNGECoinValueVO.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"

#include <map>
#include <optional>

namespace velkaro {

/// One stretch of a tier: what a hero may reach between two evolutions.
struct ZNGETierEvolutionTemplate {
    int maxLevel = 0;
    /// The power levels that a hero may hold in all.
    int maxPowerLevel = 0;
    /// The price of evolving into this stretch.
    ZNGECoinValueVO upgradeCost;
};

/// The level and evolution rules that the heroes of one tier share.
class ZNGETierTemplate : public Object {
public:
    std::string id;
    int tier = 0;
    int levelLimit = 0;
    int initialLevel = 0;
    double xpDelta = NOT_A_NUMBER;
    std::vector<double> xpPerLevel;
    std::vector<ZNGETierEvolutionTemplate> evolutions;
    std::optional<ZNGECoinValueVO> baseSellingValue;

    /// The experience that takes a hero to `level` from the one before.
    void setCostPerLevel(int level, int cost) { _costPerLevel[level] = cost; }
    int getCostPerLevel(int level) const;

    /// Call once all the costs are set.
    void evaluateAcumulatedCostPerLevel();
    /// The experience that takes a new hero to `level`, or to the limit for a level beyond it.
    int getAcumulatedCostPerLevel(int level) const;

    int levelForTotalXP(int xp) const;
    /// `numEvolutions` counts from 1. Throws when the tier has no such stretch.
    int levelForTotalXPAndEvolution(int xp, int numEvolutions) const;

private:
    std::map<int, int> _costPerLevel;
    std::map<int, int> _acumulatedCostPerLevel;
};

} // namespace velkaro
