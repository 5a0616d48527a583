/*
 * Fills, shuffles and refills the board. Its state is held twice, as labels in `_grid` and as gem
 * objects in `_gems`, and both have to change together, since matches are sought in the labels
 * while the gems are what is drawn. After a match, `destroyGem` empties cells and
 * `replaceDestroyedGems` closes the gaps. Labels and cells are final as soon as an animation
 * starts; only the drawn position and alpha lag behind, and a `Countdown` reports when the last
 * gem has arrived.
 */
#include "framework/znengine/ZNBoard.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "library/utils/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double SHORTEST_APPEARANCE = 0.1;
constexpr double APPEARANCE_SPREAD = 0.3;
constexpr double APPEARANCE_SCATTER = 100;
/// A board of too few colours may have no arrangement free of matches.
constexpr int MAX_SHUFFLES = 1000;

// An offset to either side of 0: a random 0.25 gives 0.25 * 200 - 100 = -50, and 0.5 gives 0.
double scatter() {
    return runtime().random() * 2 * APPEARANCE_SCATTER - APPEARANCE_SCATTER;
}

} // namespace

/// Calls back when the last of its steps has ended, and never without steps.
class ZNBoard::Countdown {
public:
    explicit Countdown(Callback<> onComplete) : _onComplete(std::move(onComplete)) {}

    /// Gives what the step calls at its end.
    Callback<> addStep() {
        // All steps have to be added before the first one ends. Otherwise the count would reach 0
        // early and `onComplete` would be called more than once.
        ++*_pending;
        return [pending = _pending, onComplete = _onComplete] {
            if (--*pending == 0)
                onComplete();
        };
    }

private:
    // Shared with the steps, because they outlive the countdown itself, which is a local variable
    // of the method that starts the animations.
    std::shared_ptr<int> _pending = std::make_shared<int>(0);
    Callback<> _onComplete;
};

ZNBoard::ZNBoard() {
    // Cell (0, 0) has its place at the board's origin, which therefore lies half a gem inside the
    // grid's corner.
    setPosition(ZNGlobalModel::instance().gridPos + Point{0.5, 0.5} * gemSize());
}

void ZNBoard::onDispose() {
    disposeAndClear(_assetManager);
    Sprite::onDispose();
}

Cell ZNBoard::numGems() {
    return ZNGlobalModel::instance().gridNumGems;
}

Point ZNBoard::gridArea() {
    return ZNGlobalModel::instance().gridSize;
}

int ZNBoard::gemSize() {
    // The smaller quotient keeps the gems square and inside the area: 640 by 500 for 8 by 10 gems
    // gives the lesser of 80 and 50, so 50.
    return toInt(std::min(gridArea().x / numGems().x, gridArea().y / numGems().y));
}

Point ZNBoard::placeOf(Cell cell) {
    return Point{static_cast<double>(cell.x), static_cast<double>(cell.y)} * gemSize();
}

Point ZNBoard::getCoordinatesForMatch(const ZNMatch& match) const {
    return position() + match.centre() * gemSize();
}

// Goes by the gems' own cells, not by the grid, and gives null for a cell without a gem.
Ref<ZNGem> ZNBoard::getGemAtPos(Cell cell) const {
    const auto found = std::ranges::find_if(_gems, [cell](const auto& gem) { return gem->pos() == cell; });
    return found == _gems.end() ? nullptr : *found;
}

std::optional<ZNMove> ZNBoard::getRandomMove() const {
    if (availableMoves().empty())
        return std::nullopt;
    return availableMoves()[Utils::randomizeInt(0, countOf(availableMoves()) - 1)];
}

// Only disables: gems of the listed types keep the state they had, and an empty list disables the
// whole board.
void ZNBoard::disableGemsExceptType(const std::vector<std::string>& types) {
    for (const auto& gem : _gems)
        if (std::ranges::count(types, gem->type()) == 0)
            gem->setEnabled(false);
}

void ZNBoard::enableAllGems() {
    for (const auto& gem : _gems) {
        gem->setEnabled(true);
        gem->setSelected(false);
    }
}

std::string ZNBoard::getNewGemType(Cell) {
    const auto& settings = ZNGlobalModel::instance();
    return settings.gemsLabels.at(Utils::randomizeInt(0, settings.gridNumGemTypes() - 1));
}

Ref<ZNGem> ZNBoard::getNewGemforPos(Cell cell, const std::string& label) {
    const auto& settings = ZNGlobalModel::instance();
    Ref<ZNGem> gem = settings.gemClass(cell, label, _assetManager);
    _gemLayer->addChild(gem);
    _gems.push_back(gem);
    putGemAt(gem, cell);
    // The padding shrinks the drawn gem only; the distance between cells stays `gemSize()`.
    const double side = gemSize() - settings.gridGemPadding;
    gem->setSize(side, side);
    onGemAdded(*gem);
    return gem;
}

// Sets label, cell and drawn place in one go, so that they cannot drift apart.
void ZNBoard::putGemAt(const Ref<ZNGem>& gem, Cell cell) {
    _grid[cell] = gem->type();
    gem->setPos(cell);
    gem->setPosition(placeOf(cell));
}

void ZNBoard::exchangeGems(const Ref<ZNGem>& first, const Ref<ZNGem>& second) {
    // Noted first, because the next line overwrites the first gem's cell.
    const Cell firstCell = first->pos();
    putGemAt(first, second->pos());
    putGemAt(second, firstCell);
    // Both gems have to be in `_gems`, as the end of the list cannot be swapped.
    std::iter_swap(std::ranges::find(_gems, first), std::ranges::find(_gems, second));
}

void ZNBoard::resetGrid() {
    forgetSelection();
    disposeAndClear(_gemLayer);
    _gemLayer = make<Sprite>();
    // Under whatever effects are still playing.
    addChildAt(_gemLayer, 0);
    _gems.clear();
    _grid = ZNGrid(numGems());
}

void ZNBoard::drawLabels() {
    for (const Cell cell : _grid.cells()) {
        // Draws again while the label would complete a run, so there must be enough labels to
        // leave one that fits each cell.
        do
            _grid[cell] = getNewGemType(cell);
        while (ZNMatchFinder::isInRun(_grid, cell));
    }
}

void ZNBoard::generateGrid(Callback<> onComplete) {
    // Each round starts from an emptied board, so the gems of a rejected arrangement do not
    // linger.
    do {
        resetGrid();
        drawLabels();
        for (const Cell cell : _grid.cells())
            getNewGemforPos(cell, std::string(_grid[cell]));
    } while (!gridIsValid());
    animateResettingGrid(std::move(onComplete));
}

void ZNBoard::shuffleGems() {
    // Swaps each place with a random one up to and including itself, so a gem may also stay where
    // it is.
    for (int last = countOf(_gems) - 1; last > 0; --last)
        std::swap(_gems[last], _gems[Utils::randomizeInt(0, last)]);
    // Pairs gems and cells by index, which needs a full board with one gem for each cell.
    const CellList cells = _grid.cells();
    for (std::size_t index = 0; index < _gems.size(); ++index)
        putGemAt(_gems[index], cells[index]);
}

void ZNBoard::reorderGrid(Callback<> onComplete) {
    forgetSelection();
    // Keeps the existing gems as long as some shuffle has no ready match and passes `gridIsValid`.
    // After the last attempt the board is drawn afresh with new gems.
    for (int attempt = 0; attempt < MAX_SHUFFLES; ++attempt) {
        shuffleGems();
        if (!_finder->lookForMatchesInGrid(_grid, {}, true) && gridIsValid(true))
            return animateResettingGrid(std::move(onComplete));
    }
    generateGrid(std::move(onComplete));
}

void ZNBoard::animateResettingGrid(Callback<> onComplete) {
    Countdown appearances(guard(std::move(onComplete)));
    for (const auto& gem : _gems)
        animateResettingGem(gem, appearances.addStep());
}

void ZNBoard::animateResettingGem(const Ref<ZNGem>& gem, Callback<> onComplete) {
    // Between 0.1 and 0.4: a random 0.5 gives 0.1 + 0.15 = 0.25. The differing durations keep the
    // gems from arriving all at once.
    const double duration = SHORTEST_APPEARANCE + runtime().random() * APPEARANCE_SPREAD;
    const Point home = placeOf(gem->pos());
    gem->setPosition(home + Point{scatter(), scatter()});
    gem->setAlpha(0);
    make<MoveFadeAnimation>(gem, duration, home.x, home.y, 1, std::move(onComplete), Transition::EASE_OUT_BACK);
}

void ZNBoard::destroyGem(const Ref<ZNGem>& gem) {
    if (!gem)
        return;
    // Listens before `destroy` is called, so the event cannot be missed however soon it comes.
    gem->addEventListener(ZNEventTypes::EVENT_DESTROYED, this, [](Event& event) { event.currentTarget()->dispose(); });
    // Leaves the list at once, so `getGemAtPos` no longer finds a gem that is still vanishing.
    std::erase(_gems, gem);
    gem->destroy();
    _grid[gem->pos()].clear();
    if (gem->parent() == _gemLayer.get())
        _gemLayer->addChild(gem);
    else
        log::warning("The gem destroyed at ({}, {}) had left the board", gem->pos().x, gem->pos().y);
}

void ZNBoard::replaceDestroyedGems(Callback<> onComplete) {
    Countdown falls(guard(std::move(onComplete)));
    for (int x = 0; x < _grid.size().x; ++x) {
        int holes = 0;
        // Goes from the bottom up, so a gem's landing cell is already empty when it falls. With
        // holes in rows 2 and 4 of five, row 3 falls by 1 to row 4, rows 1 and 0 fall by 2 to rows
        // 3 and 2, and two new gems fill rows 0 and 1.
        for (int y = _grid.size().y - 1; y >= 0; --y) {
            if (_grid.isEmpty({x, y}))
                ++holes;
            else if (holes > 0)
                letGemFallByPos({x, y}, holes, falls);
        }
        getNewGemsForCol(x, holes, falls);
    }
}

void ZNBoard::letGemFallByPos(Cell cell, int distance, Countdown& falls) {
    const auto gem = getGemAtPos(cell);
    if (!gem)
        return log::warning("WARNING!!!--->trying to let a non-existing gem fall at ({}, {})", cell.x, cell.y);
    const Cell landing{cell.x, cell.y + distance};
    // The exchange moves the hole up into the cell that the gem leaves. The gem's own cell has to
    // follow before `letGemFall`, which takes its goal from there.
    _grid.exchange(cell, landing);
    gem->setPos(landing);
    letGemFall(gem, falls.addStep());
}

void ZNBoard::getNewGemsForCol(int column, int count, Countdown& falls) {
    const auto& settings = ZNGlobalModel::instance();
    for (int row = 0; row < count; ++row) {
        const auto gem = getNewGemforPos({column, row}, getNewGemType({column, row}));
        // The gem already belongs to its final cell; only its drawing is moved up by the number of
        // new gems. With two, rows 0 and 1 start at rows -2 and -1, so they fall equally far and
        // stay in order.
        gem->setPosition(placeOf({column, row - count}));
        gem->setAlpha(settings.gemsInitAlpha);
        letGemFall(gem, falls.addStep(), settings.gemsRegenerationTime);
    }
}

void ZNBoard::letGemFall(const Ref<ZNGem>& gem, Callback<> onComplete, double delay) {
    const auto& settings = ZNGlobalModel::instance();
    const Point home = placeOf(gem->pos());
    make<MoveFadeAnimation>(gem, settings.gemsFallTime, home.x, home.y, 1, std::move(onComplete),
                            settings.gemFallTransitionsType, delay);
}

} // namespace velkaro
