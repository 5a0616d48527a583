/*
 * Reads a power's cost and texts from the template entry for a level, and gives a substitute where
 * there is no entry.
 */
#include "framework/zngameengine/models/vo/ZNGEPowerVO.h"

namespace velkaro {

namespace {

constexpr int UNREACHABLE_COST = 1000;

} // namespace

int ZNGEPowerVO::energyCost() const {
    const auto entry = effects();
    // An unlearnt power without an entry for level 0 costs 1000 here, but `getEnergyCostByLevel`
    // gives -1 for that level.
    return entry ? entry->cost : UNREACHABLE_COST;
}

std::string ZNGEPowerVO::specificDescription() const {
    const auto entry = effects();
    return entry ? entry->specificDescription : "";
}

std::string ZNGEPowerVO::getDescriptionByLevel(int level) const {
    const auto entry = entryOf(level);
    return entry ? entry->description : "";
}

int ZNGEPowerVO::getEnergyCostByLevel(int level) const {
    const auto entry = entryOf(level);
    return entry ? entry->cost : -1;
}

Ref<ZNGEPowerEffectsLevelTemplate> ZNGEPowerVO::entryOf(int level) const {
    return valueOrDefault(_template->powerEffectsByLevel, level);
}

} // namespace velkaro
