#pragma once

#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/match/KTEngine.h"
#include "support/TestGui.h"

#include <deque>

namespace velkaro {

/// A board without chance. Wherever nothing is planted lies a tiling of black, yellow, green and pink, which holds no
/// match and no move.
template <class Engine> class PlantedBoard : public Engine {
public:
    /// The labels of the next new gems; the tiling takes over when they run out.
    std::deque<std::string> refills;

    /// Starts the board, and plants rows from the top left: 'r' red, 'b' blue, 'o' ball, anything else the tiling.
    void start(TestRuntime& test, const std::vector<std::string>& rows) {
        this->_assetManager = loadAssets(test, {"app:/assets/game"});
        this->onResourcesLoaded();
        test.advance(0.5);
        _isPlanted = true;
        for (const Cell cell : this->grid().cells()) {
            const bool isGiven = cell.y < countOf(rows) && cell.x < countOf(rows[cell.y]);
            const char letter = isGiven ? rows[cell.y][cell.x] : '.';
            // NOLINTNEXTLINE(bugprone-parent-virtual-call): plants the gem without the game's reactions
            ZNEngine::changeGemTypeAtPos(cell, letter == 'r'   ? "red"
                                               : letter == 'b' ? "blue"
                                               : letter == 'o' ? "ball"
                                                               : tileAt(cell));
        }
        this->gridIsValid();
    }

    CustomAssetManager& assets() { return *this->_assetManager; }

private:
    static std::string tileAt(Cell cell) {
        return std::array{"black", "yellow", "green", "pink"}[cell.x % 2 * 2 + cell.y % 2];
    }

    /// Goes on alternating from the highest gem of the column, however far that has fallen.
    std::string tileAbove(Cell cell) const {
        Cell top = cell;
        while (this->grid().contains(top) && this->grid().isEmpty(top))
            ++top.y;
        const bool hasShifted = this->grid().contains(top) && this->grid()[top] != tileAt(top);
        return tileAt({cell.x, cell.y + hasShifted});
    }

    std::string getNewGemType(Cell cell) override {
        if (!_isPlanted)
            return Engine::getNewGemType(cell);
        if (refills.empty())
            return tileAbove(cell);
        std::string label = refills.front();
        refills.pop_front();
        return label;
    }

    bool _isPlanted = false;
};

} // namespace velkaro
