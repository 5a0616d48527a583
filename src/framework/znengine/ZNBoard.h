#pragma once

#include "framework/znengine/ZNGem.h"
#include "framework/znengine/ZNMatchFinder.h"

#include <memory>

namespace velkaro {

/// The gems of a board and their labels: how they are made, shuffled, destroyed and replaced. The labels change as soon
/// as a step starts, and the sprites catch up. It stands half a gem inside the board's area.
class ZNBoard : public Sprite {
public:
    const ZNGrid& grid() const { return _grid; }
    /// A gem leaves this list when its destruction starts.
    const GemList& gems() const { return _gems; }
    Ref<ZNGem> getGemAtPos(Cell cell) const;

    static Cell numGems();
    static Point gridArea();
    static int gemSize();
    /// The centre of a match, in the coordinates of the board's parent.
    Point getCoordinatesForMatch(const ZNMatch& match) const;

    /// Searches for the available moves, and answers whether there is one.
    bool gridIsValid(bool ignoreSpecialGems = false) { return _finder->gridIsValid(_grid, ignoreSpecialGems); }
    /// As of the last search.
    const MoveList& availableMoves() const { return _finder->availableMoves(); }
    std::optional<ZNMove> getRandomMove() const;

    /// Dims every gem of another type, and leaves the rest as they are.
    void disableGemsExceptType(const std::string& type) { disableGemsExceptType(std::vector{type}); }
    void disableGemsExceptType(const std::vector<std::string>& types);
    /// Unselects them too.
    void enableAllGems();

protected:
    ZNBoard();

    /// Disposes the asset manager too.
    void onDispose() override;

    /// A gem has been made.
    virtual void onGemAdded(ZNGem& gem) = 0;
    /// All gems are about to be replaced or moved.
    virtual void forgetSelection() = 0;
    virtual std::string getNewGemType(Cell cell);

    /// Both leave a board with a move and without a match, and call back when it has appeared.
    void generateGrid(Callback<> onComplete);
    void reorderGrid(Callback<> onComplete);

    Ref<ZNGem> getNewGemforPos(Cell cell, const std::string& label);
    /// Does nothing for none.
    void destroyGem(const Ref<ZNGem>& gem);
    /// Lets gems fall into the empty cells and new ones in from above. Without an empty cell it never calls back, which
    /// keeps two overlapping pauses from both going on.
    void replaceDestroyedGems(Callback<> onComplete);
    /// Exchanges two gems and their labels at once.
    void exchangeGems(const Ref<ZNGem>& first, const Ref<ZNGem>& second);

    /// Where the gem of a cell stands, in the board's own coordinates.
    static Point placeOf(Cell cell);

    ZNGrid _grid;
    std::unique_ptr<ZNMatchFinder> _finder = std::make_unique<ZNMatchFinder>();
    Ref<CustomAssetManager> _assetManager;

private:
    class Countdown;

    void resetGrid();
    void drawLabels();
    void shuffleGems();
    void putGemAt(const Ref<ZNGem>& gem, Cell cell);
    void animateResettingGrid(Callback<> onComplete);
    void animateResettingGem(const Ref<ZNGem>& gem, Callback<> onComplete);
    void letGemFallByPos(Cell cell, int distance, Countdown& falls);
    void getNewGemsForCol(int column, int count, Countdown& falls);
    void letGemFall(const Ref<ZNGem>& gem, Callback<> onComplete, double delay = 0);

    Ref<Sprite> _gemLayer;
    GemList _gems;
};

} // namespace velkaro
