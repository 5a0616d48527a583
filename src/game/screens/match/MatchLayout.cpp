/*
 * Works out the bands of the match screen from the bottom up, starting with the board.
 */
#include "game/screens/match/MatchLayout.h"

#include "game/globals/KTConstants.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double PITCH_PICTURE_HEIGHT = 600;
constexpr double POSSESSION_TAB_HEIGHT = 30;
constexpr double GEM_BAR_HEIGHT = 40;
constexpr double MIN_CARD_BAND_HEIGHT = 162;
/// Of the height above the design's.
constexpr double CARD_BAND_SHARE = 0.07;

} // namespace

MatchLayout::MatchLayout(Size stageSize) : stage(stageSize) {
    const Point grid = KTConstants::GRID_SIZE;
    const double margin = std::ceil((stage.width - grid.x) / 2);
    board = {margin, stage.height - margin - grid.y, grid.x, grid.y};

    const double shared = board.y - GEM_BAR_HEIGHT;
    // A stage of 960 or less wants 162 for the cards, and one of 1160 wants 162 + 200 * 0.07 =
    // 176.
    const double wanted = MIN_CARD_BAND_HEIGHT + std::max(0.0, stage.height - DESIGN_HEIGHT) * CARD_BAND_SHARE;
    fieldVisibleHeight = toInt(std::min(shared - wanted, PITCH_PICTURE_HEIGHT));
    gemBarTop = fieldVisibleHeight - POSSESSION_TAB_HEIGHT;
    // Once the pitch reaches 600, the cards get the surplus. The band's bottom always falls on
    // board.y.
    cardBand = {0, fieldVisibleHeight + GEM_BAR_HEIGHT, stage.width, shared - fieldVisibleHeight};
}

} // namespace velkaro
