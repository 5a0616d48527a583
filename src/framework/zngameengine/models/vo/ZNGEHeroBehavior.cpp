/*
 * Merges a hero's behaviours by type and filters them by the turns they have left. One whose turns
 * have run out stays held but counts as inactive.
 */
#include "framework/zngameengine/models/vo/ZNGEHeroBehavior.h"

namespace velkaro {

void ZNGECollectionHeroBehavior::addBehavior(const Ref<ZNGEHeroBehavior>& heroBehavior) {
    if (!heroBehavior)
        return;
    // The first object of a type stays and keeps its own value: 2 turns held and 3 added give 5
    // turns at the first one's strength.
    const auto [held, isNew] = elementsByType.try_emplace(heroBehavior->type, heroBehavior);
    if (!isNew)
        held->second->turns += heroBehavior->turns;
}

Ref<ZNGEHeroBehavior> ZNGECollectionHeroBehavior::getBehaviorByType(std::string_view type) const {
    return valueOrDefault(elementsByType, type);
}

bool ZNGECollectionHeroBehavior::hasActiveBehavior(std::string_view type) const {
    const auto behavior = getBehaviorByType(type);
    return behavior && behavior->isActive();
}

std::vector<Ref<ZNGEHeroBehavior>> ZNGECollectionHeroBehavior::getActiveBehaviors() const {
    std::vector<Ref<ZNGEHeroBehavior>> active;
    for (const auto& [type, behavior] : elementsByType)
        if (behavior->isActive())
            active.push_back(behavior);
    return active;
}

} // namespace velkaro
