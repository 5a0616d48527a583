/*
 * Stands between the effect handlers and the code around them. One half sorts the gem entries of a
 * response by the fields set on them, giving each board operation its own list; the filters are
 * independent, so one entry can appear in several lists. The other half packs values under the
 * parameter names by which the handlers look them up.
 */
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"

#include <nlohmann/json.hpp>

namespace velkaro {

// Cells repeat when the squares of two destroyed gems overlap, as each square adds its own
// entries.
CellList ZNGEEffectResponseFactory::destroyGems(const ZNGEEffectResponse& response) {
    CellList cells;
    for (const auto& entry : response.gemsAffected)
        if (entry.destroy)
            cells.push_back(entry.pos);
    return cells;
}

std::map<std::string, CellList> ZNGEEffectResponseFactory::changedGems(const ZNGEEffectResponse& response) {
    std::map<std::string, CellList> cells;
    // A group is made when its first cell arrives, so no type in the map has an empty list.
    for (const auto& entry : response.gemsAffected)
        if (entry.newType)
            cells[*entry.newType].push_back(entry.pos);
    return cells;
}

std::vector<ZNGEGemEffectApplied> ZNGEEffectResponseFactory::gemsWithModifiers(const ZNGEEffectResponse& response) {
    // Works on a copy, so the response keeps its entries. Whole entries are returned because a
    // cell alone would not tell which marker to set.
    auto entries = response.gemsAffected;
    std::erase_if(entries, [](const auto& entry) { return !entry.hasModifier(); });
    return entries;
}

std::vector<std::string> ZNGEEffectResponseFactory::enableGems(const ZNGEEffectResponse& response) {
    std::vector<std::string> ids;
    // Gems to enable are found by id and not by cell, so an entry without an id is left out.
    for (const auto& entry : response.gemsAffected)
        if (entry.enable && !entry.id.empty())
            ids.push_back(entry.id);
    return ids;
}

// Looks at no flag, so it suits a response that holds only a swap; from a mixed one it would also
// return cells meant for other operations.
CellList ZNGEEffectResponseFactory::interchangeGems(const ZNGEEffectResponse& response) {
    CellList cells;
    for (const auto& entry : response.gemsAffected)
        cells.push_back(entry.pos);
    return cells;
}

JsonBox ZNGEEffectParamsFactory::effectsParamsChangeGems(Text targetType, Text newType, Text randomTarget,
                                                         Text numTargets) {
    // Numbers and booleans are stored as text too; handlers convert them on reading, through
    // getParamInt and getParamBoolean.
    return Json{{EffectParam::TARGET_TYPE, targetType},
                {EffectParam::NEW_TYPE, newType},
                {EffectParam::RANDOM_TARGET, randomTarget},
                {EffectParam::NUM_TARGETS, numTargets}};
}

JsonBox ZNGEEffectParamsFactory::effectsParamsEnableGems(const std::vector<std::string>& idsGemsToEnable) {
    return Json{{EffectParam::IDS_GEM_TO_ENABLE, idsGemsToEnable}};
}

JsonBox ZNGEEffectParamsFactory::effectsParamsParalyzing(Text randomTarget, Text numTargets, Text numRounds) {
    return Json{{EffectParam::RANDOM_TARGET, randomTarget},
                {EffectParam::NUM_TARGETS, numTargets},
                {EffectParam::NUM_ROUNDS, numRounds}};
}

JsonBox ZNGEEffectParamsFactory::effectsParamsInterchangeGems(Text randomTarget) {
    return Json{{EffectParam::RANDOM_TARGET, randomTarget}};
}

JsonBox ZNGEEffectParamsFactory::effectsParamsDestroyGems(Text gemType, Text ramdomTargets, Text area,
                                                          Text numTargets) {
    // Destruction reads its type and its random flag under names of its own, so the keys of the
    // other effects would not reach its handler.
    return Json{{EffectParam::GEM_TYPE, gemType},
                {EffectParam::RAMDOM_TARGETS, ramdomTargets},
                {EffectParam::AREA, area},
                {EffectParam::NUM_TARGETS, numTargets}};
}

} // namespace velkaro
