/*
 * Adds striped and colour-clearing gems to the base engine's cycle of swaps, matches and clearing.
 * Its finder offers a swap of a special gem with an ordinary neighbour as a move, and such a swap,
 * once finished, becomes a match that covers the ordinary gem's type. describePlay() works out
 * which rows and columns go; destroyMatchedGems() clears them and leaves new special gems behind.
 * Types live both in the gems and in `_grid`, which the search reads, so a change has to reach
 * both.
 */
#include "framework/zngameengine/game/ZNGEEngine.h"

#include "library/utils/Utils.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double LINE_CLEARING_PAUSE = 0.5;
constexpr int PLAIN_MATCH_SIZE = 3;
constexpr int STRIPED_MATCH_SIZE = 4;

int metaTypeOf(const Ref<ZNGem>& gem) {
    const auto special = gem.as<ZNGEGem>();
    return special ? special->metaType() : ZNGEGem::META_TYPE_GEM;
}

bool isSpecial(const Ref<ZNGem>& gem) {
    return metaTypeOf(gem) == ZNGEGem::META_TYPE_SPECIAL;
}

bool isSpecialMatch(const ZNMatch& match) {
    return match.metaType == ZNMatch::TYPE_SPECIAL;
}

// The answer matters: describePlay() repeats its search until no call here adds a line.
bool addOnce(std::vector<int>& lines, int line) {
    if (std::ranges::count(lines, line) > 0)
        return false;
    lines.push_back(line);
    return true;
}

CellList cellsOfLines(const ZNPlay& play) {
    CellList cells;
    for (const int row : play.rowsToDestroy)
        for (int x = 0; x < ZNBoard::numGems().x; ++x)
            cells.push_back({x, row});
    for (const int column : play.columnsToDestroy)
        for (int y = 0; y < ZNBoard::numGems().y; ++y)
            cells.push_back({column, y});
    return cells;
}

/// In the search for moves, a special gem beside an ordinary one counts as a match, so that it is always movable.
class SpecialMatchFinder final : public ZNMatchFinder {
public:
    explicit SpecialMatchFinder(const ZNBoard* board) : _board(board) {}

    bool lookForMatchesInGrid(const ZNGrid& grid, const OptionalSwap& swap, bool) override {
        const bool found = ZNMatchFinder::lookForMatchesInGrid(grid, swap, true);
        // Marks the cell where the swap met the match, as destroyMatch() puts the new gem there.
        // If a match holds both swapped cells, the later one in `positions` wins.
        for (ZNMatch& match : _detectedMatches)
            for (const Cell cell : match.positions)
                if (swap && swap->touches(cell))
                    match.positionTouched = cell;
        return found;
    }

private:
    bool lookForMatchesForPositionInGrid(Cell cell, const ZNGrid& grid, const OptionalSwap& swap,
                                         bool ignoreSpecialGems) override {
        // The base search runs first and its answer is kept, so that a special match never stops
        // the ordinary ones from being looked for.
        const bool found = ZNMatchFinder::lookForMatchesForPositionInGrid(cell, grid, swap, ignoreSpecialGems);
        return (!ignoreSpecialGems && lookForSpecialMatchesForPositionInGrid(cell)) || found;
    }

    bool lookForSpecialMatchesForPositionInGrid(Cell cell) {
        const auto gem = _board->getGemAtPos(cell);
        if (!isSpecial(gem))
            return false;
        bool found = false;
        for (const Cell step : {ZNGrid::UP, ZNGrid::DOWN, ZNGrid::LEFT, ZNGrid::RIGHT}) {
            const auto neighbour = _board->getGemAtPos(cell + step);
            // Two special gems make no match, in line with interchangeFinished(), which puts such
            // a pair back. A special gem with four ordinary neighbours gives four matches of two
            // cells.
            if (!neighbour || isSpecial(neighbour))
                continue;
            ZNMatch match(gem->type());
            match.metaType = ZNMatch::TYPE_SPECIAL;
            match.direction = step.x == 0 ? ZNMatchDirection::VERTICAL_MATCH : ZNMatchDirection::HORIZONTAL_MATCH;
            match.positionGemTouch = cell;
            match.positions = {cell, cell + step};
            addMatchToDetectedMatches(std::move(match), {});
            found = true;
        }
        return found;
    }

    void addAvailableMoves(Cell cell, Cell step) override {
        // Once a special match has been detected, only special matches become moves here, one move
        // for each. Otherwise the stripes are marked first, so that they are set when the base
        // class builds its moves.
        if (std::ranges::none_of(_detectedMatches, isSpecialMatch)) {
            for (ZNMatch& match : _detectedMatches)
                match.metaType = stripesOf(match);
            return ZNMatchFinder::addAvailableMoves(cell, step);
        }
        for (const ZNMatch& match : _detectedMatches)
            if (isSpecialMatch(match) && !isListed(match))
                _availableMoves.push_back({cell, step, {match}});
    }

    // The pair is compared in order, which works because the search puts the special gem's cell
    // first. `front()` needs each listed move to hold at least one match.
    bool isListed(const ZNMatch& special) const {
        return std::ranges::any_of(
            _availableMoves, [&](const ZNMove& move) { return move.matches.front().positions == special.positions; });
    }

    int stripesOf(const ZNMatch& match) const {
        const auto holds = [&](int metaType) {
            return std::ranges::any_of(match.positions,
                                       [&](Cell cell) { return metaTypeOf(_board->getGemAtPos(cell)) == metaType; });
        };
        if (holds(ZNGEGem::META_TYPE_SPECIAL_HOR))
            return holds(ZNGEGem::META_TYPE_SPECIAL_VER) ? ZNMatch::TYPE_SPECIAL_HOR_AND_VER
                                                         : ZNMatch::TYPE_SPECIAL_HOR;
        return holds(ZNGEGem::META_TYPE_SPECIAL_VER) ? ZNMatch::TYPE_SPECIAL_VER : ZNMatch::TYPE_NORMAL;
    }

    /// It owns this finder.
    const ZNBoard* _board;
};

} // namespace

ZNGEEngine::ZNGEEngine() {
    _finder = std::make_unique<SpecialMatchFinder>(this);
}

void ZNGEEngine::interchangeFinished(const Ref<ZNGem>& first, const Ref<ZNGem>& second, bool) {
    if (isSpecial(first) && isSpecial(second))
        restorePosition(first, second);
    else if (isSpecial(first))
        interchangeSpecialFinished(first, second);
    else if (isSpecial(second))
        interchangeSpecialFinished(second, first);
    else
        ZNEngine::interchangeFinished(first, second, true);
}

void ZNGEEngine::interchangeSpecialFinished(const Ref<ZNGem>& special, const Ref<ZNGem>& other) {
    // The grid is swapped before the search, so that ordinary matches made by the same swap are
    // found as well.
    _grid.exchange(special->pos(), other->pos());
    _finder->lookForMatchesInGrid(_grid, {{special->pos(), other->pos()}});

    ZNMatch clearing(other->type());
    // This type does more than label the match: destroyMatch() leaves no new gem for it, so
    // clearing nine gems at once earns no further special gem.
    clearing.metaType = ZNMatch::TYPE_SPECIAL;
    clearing.positionGemTouch = special->pos();
    clearing.addPosition(other->pos());
    for (const Cell cell : _grid.cells())
        if (_grid[cell] == clearing.type)
            clearing.addPosition(cell);
    _finder->detectedMatches().push_back(std::move(clearing));
    confirmSwap(special, other);
}

ZNPlay ZNGEEngine::describePlay() {
    ZNPlay play = ZNEngine::describePlay();
    const CellList matched = play.matchesPositions();
    // A cleared line sets off the striped gems that stand in it.
    bool hasGrown = addLinesOf(matched, play);
    // Example: a matched horizontal gem at {2, 5} adds row 5; a vertical gem at {6, 5} then adds
    // column 6, whose gems are looked at in the next pass. The loop ends because a line is added
    // only once and the board has a limited number of them.
    while (hasGrown)
        hasGrown = addLinesOf(cellsOfLines(play), play);

    for (const Cell cell : cellsOfLines(play))
        if (const auto gem = getGemAtPos(cell); gem && !isPosInArray(cell, matched))
            play.gemsToDestroy[gem->type()].push_back(gem);
    return play;
}

bool ZNGEEngine::addLinesOf(const CellList& cells, ZNPlay& play) const {
    bool hasGrown = false;
    for (auto place = cells.rbegin(); place != cells.rend(); ++place) {
        const Cell cell = *place;
        const auto gem = getGemAtPos(cell).as<ZNGEGem>();
        // A striped gem whose counter is still active doesn't set off its line.
        // changeGemMetaType() adds that counter along with the stripes.
        if (!gem || gem->hasCounterActive())
            continue;
        if (gem->metaType() == ZNGEGem::META_TYPE_SPECIAL_HOR)
            hasGrown |= addOnce(play.rowsToDestroy, cell.y);
        else if (gem->metaType() == ZNGEGem::META_TYPE_SPECIAL_VER)
            hasGrown |= addOnce(play.columnsToDestroy, cell.x);
    }
    return hasGrown;
}

void ZNGEEngine::destroyMatchedGems(const ZNPlay& play) {
    // Lines go before matches, since destroyMatch() can put a new special gem in one of these
    // lines, where a later clearing of the line would hit it.
    for (const int row : play.rowsToDestroy)
        destroyRow(row);
    for (const int column : play.columnsToDestroy)
        destroyCollumn(column);
    for (const ZNMatch& match : play.matches)
        destroyMatch(match);
    waitForGemsDestruction(play.rowsToDestroy.empty() && play.columnsToDestroy.empty() ? 0 : LINE_CLEARING_PAUSE);
}

void ZNGEEngine::destroyMatch(const ZNMatch& match) {
    ZNEngine::destroyMatch(match);
    const int size = match.numGemsMatched();
    // A run of three leaves nothing, and neither does a match marked as striped or special.
    if (match.metaType != ZNMatch::TYPE_NORMAL || size == PLAIN_MATCH_SIZE)
        return;

    // The first two cells give the direction: {3, 1} and {3, 2} share x, so a run of four there
    // leaves vertical stripes. For five or more the direction has no effect.
    const bool isVertical = match.positions[0].x == match.positions[1].x;
    const int stripes = isVertical ? ZNGEGem::META_TYPE_SPECIAL_VER : ZNGEGem::META_TYPE_SPECIAL_HOR;
    const Cell cell =
        match.positionTouched ? *match.positionTouched : match.positions[Utils::randomizeInt(0, size - 1)];
    changeGemMetaType(getNewGemforPos(cell, match.type).as<ZNGEGem>(),
                      size == STRIPED_MATCH_SIZE ? stripes : ZNGEGem::META_TYPE_SPECIAL);
}

void ZNGEEngine::changeGemTypeAtPos(Cell cell, const std::string& type) {
    // The special state goes before the base class sets the new type, so the old metatype and its
    // texture don't stay on the gem.
    if (const auto gem = getGemAtPos(cell).as<ZNGEGem>(); gem && gem->metaType() != ZNGEGem::META_TYPE_GEM) {
        gem->setMetaType(ZNGEGem::META_TYPE_GEM);
        gem->removeSecondaryTexture();
    }
    ZNEngine::changeGemTypeAtPos(cell, type);
}

Ref<ZNGEGem> ZNGEEngine::getGemById(std::string_view idGem) const {
    for (const auto& plain : gems())
        if (auto gem = plain.as<ZNGEGem>(); gem && gem->id() == idGem)
            return gem;
    return nullptr;
}

void ZNGEEngine::changeGemsMetaType(int newMetaType, const CellList& gemsChanged) {
    for (const Cell cell : gemsChanged)
        changeGemMetaTypeAtPos(cell, newMetaType);
}

void ZNGEEngine::changeGemMetaTypeAtPos(Cell cell, int newMetaType) {
    changeGemMetaType(getGemAtPos(cell).as<ZNGEGem>(), newMetaType);
}

void ZNGEEngine::changeGemMetaType(const Ref<ZNGEGem>& gem, int newMetaType) {
    if (!gem)
        return;
    gem->setMetaType(newMetaType);
    gem->applyMetatype();
    // The type is read back only after applyMetatype(), so a type changed there reaches the grid
    // too. In the other order the search could compare an outdated type.
    _grid[gem->pos()] = gem->type();
    gem->setType(gem->type());
    if (newMetaType == ZNGEGem::META_TYPE_SPECIAL_HOR || newMetaType == ZNGEGem::META_TYPE_SPECIAL_VER)
        gem->addCounterModifier(turn());
    if (newMetaType != ZNGEGem::META_TYPE_GEM)
        dispatchEventWith(ZNEventTypes::GEM_SPECIAL_PRODUCED, true, newMetaType);
}

void ZNGEEngine::changeGemModifierAtPos(Cell cell, Ref<ZNGEBaseModifier> modifier) {
    if (const auto gem = getGemAtPos(cell).as<ZNGEGem>())
        gem->setModifier(std::move(modifier));
}

GemList ZNGEEngine::updateModifiersGemsOnTurn() {
    GemList finished;
    for (const auto& plain : gems())
        if (const auto gem = plain.as<ZNGEGem>(); gem && gem->updateModifierCounter(turn()))
            finished.push_back(gem);
    // No event goes out when no counter has ended, so listeners can count on a list that isn't
    // empty.
    if (!finished.empty())
        dispatchEventWith(ZNEventTypes::COUNTER_FINISHED, true, finished);
    return finished;
}

void ZNGEEngine::enableGemsById(const std::vector<std::string>& idsGem) {
    for (const std::string& id : idsGem)
        if (const auto gem = getGemById(id))
            enableGem(gem);
}

void ZNGEEngine::interChangeGemsAtPos(Cell first, Cell second, bool lookForMatches) {
    setEnabled(false);
    if (getGemAtPos(first) && getGemAtPos(second))
        interChangeGems(getGemAtPos(first), getGemAtPos(second), lookForMatches);
}

} // namespace velkaro
