#pragma once

#include "framework/znengine/ZNEngine.h"

namespace velkaro {

/// The game's board. It changes how the board looks and starts, and none of its rules.
class KTEngine : public ZNEngine {
public:
    /// Writes the game's board size, gem class and timings into the engine's settings. Call it before making a board;
    /// `gridPos` is the board's top left corner in its parent.
    static void applyBoardSettings(Point gridPos);

    /// Starts the board, which disposes the manager with itself.
    void setAssetManager(Ref<CustomAssetManager> assetManager);

    /// Sends `KTGameEvent::ZNENGINE_STATE_CHANGED`, also when nothing changes.
    void setEnabled(bool enabled) override;
    void enableMove() override;
    void changeGemTypeAtPos(Cell cell, const std::string& type) override;

    /// Bursts the gems and calls back at once. They stay on the board until they are destroyed.
    void destroyGemsAnimated(const CellList& cells, Callback<> onComplete = {});
    /// Covers both cells of a random move, in the board's coordinates. Throws when there is no move.
    Rectangle getBoundsForRandomMove() const;

protected:
    void destroyMatch(const ZNMatch& match) override;
};

} // namespace velkaro
