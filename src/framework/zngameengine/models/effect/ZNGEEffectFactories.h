#pragma once

#include "framework/zngameengine/models/effect/ZNGEEffectResponse.h"

namespace velkaro {

/// The names of the effects' parameters, spelt as the heroes file spells them.
struct EffectParam {
    static constexpr const char* RANDOM_TARGET = "randomTarget";
    /// Only destruction uses this one.
    static constexpr const char* RAMDOM_TARGETS = "ramdomTargets";
    static constexpr const char* NUM_TARGET = "numTarget";
    static constexpr const char* NUM_TARGETS = "numTargets";
    static constexpr const char* TARGET_TYPE = "targetType";
    static constexpr const char* NEW_TYPE = "newType";
    static constexpr const char* GEM_TYPE = "gemType";
    static constexpr const char* AREA = "area";
    static constexpr const char* IDS_GEM_TO_ENABLE = "idsGemToEnable";
    static constexpr const char* NUM_ROUNDS = "numRounds";
    static constexpr const char* NUM_TURNS = "numTurns";
    static constexpr const char* VALUE = "value";
};

/// Reads from a result what the board's operations take.
struct ZNGEEffectResponseFactory {
    /// A cell may come more than once.
    static CellList destroyGems(const ZNGEEffectResponse& response);
    static std::map<std::string, CellList> changedGems(const ZNGEEffectResponse& response);
    static std::vector<ZNGEGemEffectApplied> gemsWithModifiers(const ZNGEEffectResponse& response);
    static std::vector<std::string> enableGems(const ZNGEEffectResponse& response);
    static CellList interchangeGems(const ZNGEEffectResponse& response);
};

/// Builds the parameters of effects that come from no file.
struct ZNGEEffectParamsFactory {
    using Text = const std::string&;

    static JsonBox effectsParamsChangeGems(Text targetType, Text newType, Text randomTarget, Text numTargets);
    static JsonBox effectsParamsEnableGems(const std::vector<std::string>& idsGemsToEnable);
    static JsonBox effectsParamsParalyzing(Text randomTarget, Text numTargets, Text numRounds);
    static JsonBox effectsParamsInterchangeGems(Text randomTarget);
    static JsonBox effectsParamsDestroyGems(Text gemType, Text ramdomTargets, Text area, Text numTargets);
};

} // namespace velkaro
