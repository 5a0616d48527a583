/*
 * Picks out parts of the described changes: the centres of destroyed squares, the hero entries of
 * a whole list, or the response for one key.
 */
#include "framework/zngameengine/models/effect/ZNGEEffectResponse.h"

namespace velkaro {

std::vector<ZNGEGemEffectApplied> ZNGEEffectResponse::getCenterGemsEffectApplied() const {
    auto centres = gemsAffected;
    // Works on the copy, so gemsAffected keeps its other entries.
    std::erase_if(centres, [](const ZNGEGemEffectApplied& entry) { return !entry.isCenter; });
    return centres;
}

std::vector<ZNEGHeroEffectApplied> ZNGEEffectListResponse::heroesAffectedApplied() const {
    std::vector<ZNEGHeroEffectApplied> entries;
    // Appended response by response, which keeps the order of application.
    for (const auto& response : listEffectResponse)
        entries.insert(entries.end(), response->heroesAffected.begin(), response->heroesAffected.end());
    return entries;
}

Ref<ZNGEEffectResponse> ZNGEEffectListResponse::getEffectResponseByEffect(std::string_view effectKey) const {
    return firstWith(listEffectResponse, &ZNGEEffectResponse::effectKey, effectKey);
}

} // namespace velkaro
