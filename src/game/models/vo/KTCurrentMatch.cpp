/*
 * Keeps the result of the match being played, starting from a loss that finish() replaces with the
 * real score.
 */
#include "game/models/vo/KTCurrentMatch.h"

#include "framework/zngameengine/globals/ZNGEGameResult.h"
#include "game/models/vo/KTGameVO.h"

namespace velkaro {

void KTCurrentMatch::init() {
    ZNGECurrentMatch::init();
    matchResult = {.clientGoals = 0, .rivalGoals = KTGameVO::FORCE_WINNER_GOALS, .abandoned = true};
}

void KTCurrentMatch::finish(const ZNGEGameVO& game) {
    // Another kind of game makes this cast throw std::bad_cast.
    const auto& played = dynamic_cast<const KTGameVO&>(game);
    matchResult = {.clientGoals = played.userGoals, .rivalGoals = played.rivalGoals, .abandoned = false};
    // At 2 : 2 win() is false, so LOSE is stored.
    result = matchResult.win() ? ZNGEGameResult::WIN : ZNGEGameResult::LOSE;
}

} // namespace velkaro
