/*
 * Fits the general gem board to this game: its measures and timings go into the shared settings,
 * and matches and type changes are shown with animations. A destroyed match runs through
 * destroyMatch, which starts one animation per gem and then hands the same centre to showMatch for
 * the effects around it. Those effects read the asset manager, so setAssetManager has to come
 * before any match is destroyed.
 */
#include "game/match/KTEngine.h"

#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "game/animations/KTBoardAnimations.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTGameEvent.h"
#include "game/match/KTGem.h"
#include "game/match/KTMatchShow.h"

#include <set>

namespace velkaro {

namespace {

constexpr double FALL_TIME = 0.5;
constexpr double REGENERATION_TIME = 0.2;
constexpr double DESTRUCTION_TIME = 1;

} // namespace

void KTEngine::applyBoardSettings(Point gridPos) {
    auto& settings = ZNGlobalModel::instance();
    settings.gridNumGems = {toInt(KTConstants::GRID_NUM_GEMS.x), toInt(KTConstants::GRID_NUM_GEMS.y)};
    settings.gridSize = KTConstants::GRID_SIZE;
    settings.gridPos = gridPos;
    settings.gridGemPadding = toInt(KTConstants::GRID_GEM_PADDING);
    settings.setGridNumGemTypes(KTConstants::numGemTypes());
    settings.gemClass = gemClassOf<KTGem>();
    settings.gemsTransitionsTime = KTConstants::GRID_GEM_TRANSITIONS_TIME;
    settings.gemTransitionsType = Transition::EASE_OUT_BOUNCE;
    settings.gemsFallTime = FALL_TIME;
    settings.gemFallTransitionsType = Transition::EASE_OUT_BOUNCE;
    settings.gemsRegenerationTime = REGENERATION_TIME;
    settings.gemsDestructionTime = DESTRUCTION_TIME;
}

void KTEngine::setAssetManager(Ref<CustomAssetManager> assetManager) {
    _assetManager = std::move(assetManager);
    onResourcesLoaded();
}

void KTEngine::setEnabled(bool enabled) {
    ZNEngine::setEnabled(enabled);
    dispatchEventWith(KTGameEvent::ZNENGINE_STATE_CHANGED, false, enabled);
}

void KTEngine::enableMove() {
    // With this switch on, the board picks a move itself at the point where it would otherwise let
    // the player act.
    if (KTConstants::AIAllByItself())
        pickAIMove();
    else
        ZNEngine::enableMove();
}

void KTEngine::destroyMatch(const ZNMatch& match) {
    // Subtracting the board's position turns the match's centre into the board's own coordinates,
    // in which the effects are placed.
    const Point centre = getCoordinatesForMatch(match) - position();
    for (const Cell cell : match.positions)
        if (const auto gem = destroyMatchedGem(cell))
            make<KTGemDestructionAnimation>(gem, centre);
    showMatch(*this, *_assetManager, match, centre);
}

void KTEngine::changeGemTypeAtPos(Cell cell, const std::string& type) {
    if (const auto gem = getGemAtPos(cell).as<KTGem>()) {
        // The grid takes the new type at once, but the gem only in the middle of its animation, so
        // the two differ for a moment.
        _grid[cell] = type;
        gem->animChangeType(type);
    }
}

void KTEngine::destroyGemsAnimated(const CellList& cells, Callback<> onComplete) {
    // The set drops duplicates, so a cell listed twice bursts once.
    for (const Cell cell : std::set(cells.begin(), cells.end()))
        if (const auto gem = getGemAtPos(cell).as<KTGem>())
            gem->destroyAnimated();
    onComplete();
}

Rectangle KTEngine::getBoundsForRandomMove() const {
    const ZNMove move = getRandomMove().value();
    const double size = gemSize();
    // The lesser of the two cells is the upper left one, whichever way the move points; half a gem
    // leads from its centre to its corner.
    const Point corner = placeOf(std::min(move.position, move.target())) - Point{size / 2, size / 2};
    // With gems of 60, a move one cell to the right or left gives 120 by 60.
    return {corner.x, corner.y, size * (std::abs(move.delta.x) + 1), size * (std::abs(move.delta.y) + 1)};
}

} // namespace velkaro
