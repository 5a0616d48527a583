#pragma once

#include "framework/znengine/ZNEngineAI.h"
#include "platform/core/Object.h"

#include <algorithm>
#include <array>
#include <functional>

namespace velkaro {

class CustomAssetManager;
class ZNGem;

/// Makes the gems of a board.
using GemClass = std::function<Ref<ZNGem>(Cell, std::string, Ref<CustomAssetManager>)>;

template <class Gem> GemClass gemClassOf() {
    return [](Cell cell, std::string label, Ref<CustomAssetManager> assets) -> Ref<ZNGem> {
        return make<Gem>(cell, std::move(label), std::move(assets));
    };
}

struct ZNGlobalConstants {
    static constexpr Point GRID_SIZE{590, 590};
    static constexpr Point GRID_POS{65, 400};
    static constexpr Cell GRID_NUM_GEMS{8, 8};
    static constexpr std::array GEMS_LABELS{"red", "black", "yellow", "green", "blue", "pink", "ball", "effect"};
};

/// The settings of the match-3 engine. A host writes them before it makes a board, and they last for the whole run.
/// Times are in seconds.
class ZNGlobalModel {
public:
    static ZNGlobalModel& instance();

    ZNGlobalModel(const ZNGlobalModel&) = delete;
    ZNGlobalModel& operator=(const ZNGlobalModel&) = delete;

    Cell gridNumGems = ZNGlobalConstants::GRID_NUM_GEMS;
    /// The board's area, in the coordinates of its host.
    Point gridSize = ZNGlobalConstants::GRID_SIZE;
    Point gridPos = ZNGlobalConstants::GRID_POS;
    int gridGemPadding = 0;
    int gridMinMatchSize = 3;

    std::vector<std::string> gemsLabels{ZNGlobalConstants::GEMS_LABELS.begin(), ZNGlobalConstants::GEMS_LABELS.end()};
    GemClass gemClass;

    double gemsTransitionsTime = 0.3;
    std::string gemTransitionsType = "easeIn";
    double gemsFallTime = 0.3;
    std::string gemFallTransitionsType = "easeIn";
    /// The pause before a refill, and again before its new gems fall.
    double gemsRegenerationTime = 0.5;
    double gemsDestructionTime = 0.5;
    double gemsDestructionScale = 0.5;
    double gemsInitAlpha = 0;
    double timeToSuggestMatch = 5;

    /// The texture of the selection mark.
    std::string gemsEffectLabel = "effect";
    std::string atlasGemsPath = "assets/pictures/";
    std::string atlasGemsName = "gems";
    std::string gemsPartycleSystemName = "particle";

    int currentTurn = ZNTurn::PLAYER_TURN;
    DifficultyChances difficultyChances = ZNEngineAILevels::DEFAULT_DIFFICULTY_CHANCES;

    /// New gems are drawn from this many of the first labels. With too few, no board could be free of matches.
    int gridNumGemTypes() const { return std::max(_gridNumGemTypes, gridMinMatchSize); }
    void setGridNumGemTypes(int count) { _gridNumGemTypes = count; }

    ZNEngineAI& engineAI() { return _engineAI; }
    /// For boards and gems that are given none. A board disposes it, after which there is a new one.
    Ref<CustomAssetManager> globalAssetsManager();

protected:
    ZNGlobalModel();

private:
    int _gridNumGemTypes = 6;
    ZNEngineAI _engineAI;
    Ref<CustomAssetManager> _globalAssetsManager;
};

} // namespace velkaro
