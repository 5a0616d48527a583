/*
 * Runs a match-3 board: taps, swipes and the AI's choice become swaps, then matches are destroyed
 * and refilled until none is left. The match finder reads the labels in `_grid`, while each gem
 * holds its own cell, so the two differ for a moment during a swap. The slow steps are chained by
 * animation and timer callbacks. `_isEndingTurn`, set by a confirmed swap and cleared by powers
 * and reshuffles, decides how a settled board reports. The side in turn is kept in the global
 * settings.
 */
#include "framework/znengine/ZNEngine.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "platform/core/Log.h"
#include "platform/gestures/Gestures.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>

namespace velkaro {

namespace {

/// A swipe is this much shorter than a gem.
constexpr double SWIPE_SLACK = 10;
constexpr double TYPE_CHANGE_PAUSE = 0.5;

// True for a distance of one step along one axis: (2,3) and (2,4) give 1, while the diagonal (2,3)
// and (3,4) gives 2 and a cell with itself gives 0.
bool pointsAreAdjacent(Cell first, Cell second) {
    return std::abs(first.x - second.x) + std::abs(first.y - second.y) == 1;
}

// Any horizontal part wins over the vertical one, so (-80, 15) is a step to the left.
Cell stepOf(Point offset) {
    if (offset.x != 0)
        return offset.x < 0 ? ZNGrid::LEFT : ZNGrid::RIGHT;
    return offset.y < 0 ? ZNGrid::UP : ZNGrid::DOWN;
}

} // namespace

void ZNEngine::loadResources() {
    auto& settings = ZNGlobalModel::instance();
    _assetManager = settings.globalAssetsManager();
    _assetManager->enqueueAtlas(settings.atlasGemsPath + settings.atlasGemsName);
    for (const char* extension : {".pex", ".png"})
        _assetManager->enqueue(settings.atlasGemsPath + settings.gemsPartycleSystemName + extension);
    _assetManager->load(this, guard(&ZNEngine::onResourcesLoaded));
}

void ZNEngine::onResourcesLoaded() {
    // Sent before the grid is generated, so listeners can't count on the new gems yet.
    dispatchEventWith(ZNEventTypes::RESOURCES_LOADED);
    generateGrid([this] { onGridGenerated(); });
}

void ZNEngine::onGridGenerated() {
    // Made once, so that another load doesn't add a second gesture that answers the same swipe.
    if (!_swipeGesture)
        _swipeGesture = make<SwipeGesture>(
            this, [this](Swipe swipe) { onSwipe(swipe); }, gemSize() - SWIPE_SLACK);
    if (turn() == ZNTurn::AI_TURN)
        pickAIMove();
    else
        setEnabled(true);
}

// Turns

int ZNEngine::turn() {
    return ZNGlobalModel::instance().currentTurn;
}

void ZNEngine::setTurn(int turn) {
    ZNGlobalModel::instance().currentTurn = turn;
}

ZNEngineAI& ZNEngine::engineAI() {
    return ZNGlobalModel::instance().engineAI();
}

void ZNEngine::changeTurn() {
    setTurn(ZNPlayer::opponentOf(turn()));
    dispatchEventWith(ZNEventTypes::TURN_CHANGED, true);
}

void ZNEngine::changeTurnToAI() {
    setEnabled(false);
    setTurn(ZNTurn::AI_TURN);
}

void ZNEngine::enableMove() {
    if (turn() == ZNTurn::AI_TURN)
        pickAIMove();
    else
        enablePlayerMove();
}

void ZNEngine::enablePlayerMove() {
    setTurn(ZNTurn::PLAYER_TURN);
    ensureMove([this] { setEnabled(true); });
}

void ZNEngine::pickAIMove() {
    // `ensureMove` searches the board first, which is what fills `availableMoves`; the AI throws
    // on an empty list.
    ensureMove([this] {
        const ZNMove move = engineAI().pickMoveForGrid(availableMoves());
        interChangeGems(getGemAtPos(move.position), getGemAtPos(move.target()));
    });
}

void ZNEngine::ensureMove(Callback<> next) {
    if (gridIsValid())
        return next();
    // A reshuffle is not a move, so an ending left over from the last swap must not carry over.
    _isEndingTurn = false;
    reorderGrid(std::move(next));
}

std::optional<ZNMove> ZNEngine::getAIMove() {
    if (!gridIsValid())
        return std::nullopt;
    return engineAI().pickMoveForGrid(availableMoves());
}

void ZNEngine::endOfTurn() {
    dispatchEventWith(ZNEventTypes::TURN_FINISHED, true);
}

// The steps of a move

void ZNEngine::interChangeGems(const Ref<ZNGem>& first, const Ref<ZNGem>& second, bool lookForMatches) {
    setEnabled(false);
    animateInterchange(first, second, guard([=, this] { interchangeFinished(first, second, lookForMatches); }));
    dispatchEventWith(ZNEventTypes::GEMS_INTERCHANGED, true, GemList{first, second});
}

// The labels are exchanged first because the finder reads only them. The gems keep their old cells
// until `confirmSwap`, so a refused swap has only the labels to put back. With `lookForMatches`
// false the search still runs, but the swap stands whatever it finds.
void ZNEngine::interchangeFinished(const Ref<ZNGem>& first, const Ref<ZNGem>& second, bool lookForMatches) {
    _grid.exchange(first->pos(), second->pos());
    const bool matches = _finder->lookForMatchesInGrid(_grid, {{first->pos(), second->pos()}});
    if (matches || !lookForMatches)
        confirmSwap(first, second);
    else
        restorePosition(first, second);
}

void ZNEngine::restorePosition(const Ref<ZNGem>& first, const Ref<ZNGem>& second) {
    // Both gems still hold their old cells, so the same exchange a second time undoes the first.
    _grid.exchange(first->pos(), second->pos());
    dispatchEventWith(ZNEventTypes::GEMS_INTERCHANGED_WRONG, true, GemList{first, second});
    animateInterchangeWrong(first, second, guard([=, this] {
                                first->setSelected(false);
                                second->setSelected(false);
                                setEnabled(true);
                            }));
}

void ZNEngine::confirmSwap(const Ref<ZNGem>& first, const Ref<ZNGem>& second) {
    const Cell firstCell = first->pos();
    first->setPos(second->pos());
    second->setPos(firstCell);
    first->setSelected(false);
    second->setSelected(false);
    forgetSelection();
    // Must be set before the cascade starts, since `recheckForMatches` reads it once the board has
    // settled.
    _isEndingTurn = true;
    onGemsMatched();
}

void ZNEngine::onGemsMatched() {
    _finder->lookForRedundantMatches();
    // Taken before the event, so that the listeners and the destruction work from the same
    // matches.
    const ZNPlay play = describePlay();
    dispatchEventWith(ZNEventTypes::GEMS_MATCHED, true, play);
    // A listener may have disposed the board during the event.
    if (!isDisposed())
        destroyMatchedGems(play);
}

ZNPlay ZNEngine::describePlay() {
    return {_finder->detectedMatches()};
}

void ZNEngine::destroyMatchedGems(const ZNPlay& play) {
    for (const ZNMatch& match : play.matches)
        destroyMatch(match);
    // One wait serves all matches of the step, so the refill starts after every match has been
    // destroyed.
    waitForGemsDestruction();
}

void ZNEngine::destroyMatch(const ZNMatch& match) {
    for (const Cell cell : match.positions)
        destroyMatchedGem(cell);
}

Ref<ZNGem> ZNEngine::destroyMatchedGem(Cell cell) {
    auto gem = getGemAtPos(cell);
    // Crossing matches share a cell: the first one takes the gem, and the second finds none and
    // ends up here.
    if (!gem)
        log::debug("WARNING!!---> Trying to destroy a gem nonexistent at ({}, {})", cell.x, cell.y);
    destroyGem(gem);
    return gem;
}

void ZNEngine::waitForGemsDestruction(double extraDelay) {
    frameClock().delayCall(this, extraDelay + ZNGlobalModel::instance().gemsRegenerationTime,
                           [this] { replaceDestroyedGems([this] { recheckForMatches(); }); });
}

// Searches the whole board, as falling gems can match anywhere. A new match goes before the end of
// the turn, so a cascade of three steps still ends the turn only once.
void ZNEngine::recheckForMatches() {
    if (_finder->lookForMatchesInGrid(_grid))
        onGemsMatched();
    else if (_isEndingTurn)
        endOfTurn();
    else
        dispatchEventWith(ZNEventTypes::RECHECK_FOR_MATCHES_COMPLETE);
}

// Both slides last equally long, so the callback of the second stands for the two. Only the
// sprites move here; the gems' own cells stay as they were.
void ZNEngine::animateInterchange(const Ref<ZNGem>& first, const Ref<ZNGem>& second, Callback<> onComplete) {
    slide(first, second->pos());
    slide(second, first->pos(), std::move(onComplete));
}

void ZNEngine::animateInterchangeWrong(const Ref<ZNGem>& first, const Ref<ZNGem>& second, Callback<> onComplete) {
    // Each gem slides to its own cell, which is the one it came from, since a refused swap never
    // changed it.
    slide(first, first->pos());
    slide(second, second->pos(), std::move(onComplete));
}

void ZNEngine::slide(const Ref<ZNGem>& gem, Cell cell, Callback<> onComplete) {
    const auto& settings = ZNGlobalModel::instance();
    const Point place = placeOf(cell);
    make<MoveToAnimation>(gem, settings.gemsTransitionsTime, place.x, place.y, std::move(onComplete),
                          settings.gemTransitionsType);
}

// The operations of powers

void ZNEngine::regenerateGrid(Callback<> onComplete) {
    _isEndingTurn = false;
    generateGrid(std::move(onComplete));
}

void ZNEngine::destroyGemsAtPositions(const CellList& cells) {
    if (cells.empty())
        return;
    // Still true after a player's swap; left so, the settled board would send `TURN_FINISHED` in
    // place of `RECHECK_FOR_MATCHES_COMPLETE`.
    _isEndingTurn = false;
    for (const Cell cell : cells)
        destroyGem(getGemAtPos(cell));
    waitForGemsDestruction();
}

void ZNEngine::changeGemsTypes(const CellsByType& changes) {
    if (changes.empty())
        return;
    for (const auto& [type, cells] : changes)
        for (const Cell cell : cells)
            changeGemTypeAtPos(cell, type);
    _isEndingTurn = false;
    // New types leave no empty cell, and the refill would then never call back, so this goes
    // straight to the search.
    frameClock().delayCall(this, TYPE_CHANGE_PAUSE, [this] { recheckForMatches(); });
}

// Label and gem change together, or the finder would match something other than what is shown. A
// cell without a gem keeps its label.
void ZNEngine::changeGemTypeAtPos(Cell cell, const std::string& type) {
    if (const auto gem = getGemAtPos(cell)) {
        _grid[cell] = type;
        gem->setType(type);
    }
}

void ZNEngine::swapGems(Cell first, Cell second) {
    exchangeGems(getGemAtPos(first), getGemAtPos(second));
    _isEndingTurn = false;
    recheckForMatches();
}

// Cells in `kept` are given in full, not as columns: row 2 with {3, 2} kept loses all its gems but
// the one at x = 3.
void ZNEngine::destroyRow(int row, const CellList& kept) {
    for (int x = 0; x < numGems().x; ++x)
        if (!isPosInArray({x, row}, kept))
            destroyGem(getGemAtPos({x, row}));
}

void ZNEngine::destroyCollumn(int column, const CellList& kept) {
    for (int y = 0; y < numGems().y; ++y)
        if (!isPosInArray({column, y}, kept))
            destroyGem(getGemAtPos({column, y}));
}

bool ZNEngine::isPosInArray(Cell cell, const CellList& cells) {
    return std::ranges::count(cells, cell) > 0;
}

// Input

void ZNEngine::setEnabled(bool enabled) {
    _isEnabled = enabled;
    if (enabled)
        watchForUnmatching();
    else
        stopWatchingForUnmatching();
}

void ZNEngine::setFluxEnabled(bool enabled) {
    _fluxEnabled = enabled;
    stopWatchingForUnmatching();
    if (enabled)
        watchForUnmatching();
    else
        deselectFirstGem();
}

// Taking the mark back does not turn input on again; that needs its own call of `setEnabled`.
void ZNEngine::setFinished(bool finished) {
    _isFinished = finished;
    if (finished)
        setEnabled(false);
}

void ZNEngine::onGemAdded(ZNGem& gem) {
    gem.addEventListener(TouchEvent::TOUCH, this, &ZNEngine::onGemTouched);
}

void ZNEngine::onGemTouched(TouchEvent& touch) {
    if (!_isEnabled)
        return;
    const auto gem = touch.currentTargetAs<ZNGem>();
    if (touch.phase() == TouchPhase::Began) {
        _touchedGem = gem;
    } else if (touch.phase() != TouchPhase::Moved) {
        // A touch that ends in another way than `Ended` is only forgotten, and selects nothing.
        if (touch.phase() == TouchPhase::Ended)
            onGemReleased(gem, gem->hitTest(touch.positionIn(gem)) != nullptr);
        _touchedGem = nullptr;
    }
}

void ZNEngine::onGemReleased(const Ref<ZNGem>& gem, bool isOverGem) {
    if (_firstGem) {
        // Tapping the first gem again is a distance of 0, so it falls through and is selected anew
        // rather than released.
        if (pointsAreAdjacent(_firstGem->pos(), gem->pos()))
            return selectSecondGem(gem);
        deselectFirstGem();
        return selectFirstGem(gem);
    }
    // A pick that has been reported stays marked until a tap takes it back.
    if (gem != _touchedGem || !isOverGem)
        return;
    if (_fluxEnabled)
        return selectFirstGem(gem);
    gem->setSelected(!gem->selected());
    dispatchEventWith(ZNEventTypes::GEM_SELECTED, true, gem);
}

void ZNEngine::onSwipe(const Swipe& swipe) {
    if (!_isEnabled || !_fluxEnabled || !_touchedGem)
        return;
    const Ref<ZNGem> gem = _touchedGem;
    if (const auto neighbour = getGemAtPos(gem->pos() + stepOf(swipe.offset)))
        interChangeGems(gem, neighbour);
    // Done even when the swipe points off the board, so that a release after it finds no touched
    // gem and is not taken for a tap.
    forgetSelection();
}

void ZNEngine::selectFirstGem(const Ref<ZNGem>& gem) {
    _firstGem = gem;
    gem->setSelected(true);
    dispatchEventWith(ZNEventTypes::GEM_SELECTED, true, gem);
}

void ZNEngine::selectSecondGem(const Ref<ZNGem>& gem) {
    gem->setSelected(true);
    // The first gem is cleared before the swap starts, so no half-made selection outlives it. Both
    // gems stay marked until the swap is confirmed or undone.
    interChangeGems(std::exchange(_firstGem, nullptr), gem);
}

void ZNEngine::deselectFirstGem() {
    if (const auto gem = std::exchange(_firstGem, nullptr))
        gem->setSelected(false);
}

void ZNEngine::forgetSelection() {
    deselectFirstGem();
    _touchedGem = nullptr;
}

// The hint

void ZNEngine::watchForUnmatching() {
    // Drops a wait already running, so repeated calls leave a single timer that starts from zero.
    disposeAndClear(_hint);
    _hint = frameClock().delayCall(this, ZNGlobalModel::instance().timeToSuggestMatch, [this] { showUnmatchedAnim(); });
    _hint->ambient();
}

void ZNEngine::stopWatchingForUnmatching() {
    disposeAndClear(_hint);
    for (const auto& gem : std::exchange(_highlightingGems, {}))
        gem->stopHighlight();
}

void ZNEngine::showUnmatchedAnim() {
    stopWatchingForUnmatching();
    // Searched afresh, since a power may have changed the board during this turn.
    if (!_isEnabled || !gridIsValid())
        return;
    const ZNMove move = *getRandomMove();
    const auto first = getGemAtPos(move.position);
    const auto second = getGemAtPos(move.target());
    if (!first || !second)
        return;
    _highlightingGems = {first, second};
    first->highlight();
    // When the highlight ends, the wait starts over, so the hint returns for as long as the player
    // stays idle.
    second->highlight(guard(&ZNEngine::watchForUnmatching));
}

} // namespace velkaro
