#include "game/models/vo/KTMove.h"

#include "game/globals/KTConstants.h"
#include "game/models/KTGlobalModel.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

namespace {

/// The areas at each end of the pitch from which a shot reaches the keeper.
constexpr int SHOOTING_AREAS = 2;

} // namespace

bool KTMove::isGreatMove() const {
    if (_moveType.empty()) {
        const bool isGreat =
            displacement > ktGlobalModel().pointsPerFieldArea() && runtime().random() < CHANCE_OF_GREAT_MOVE;
        _moveType = isGreat ? GREAT_MOVE_TYPE : NORMAL_MOVE_TYPE;
    }
    return _moveType == GREAT_MOVE_TYPE;
}

bool KTMove::isSave() const {
    if (goalScored || (playerAttacking ? playerMove : rivalMove).type != KTConstants::SHOOT_GEM_ID)
        return false;
    return playerAttacking ? currentArea >= ktGlobalModel().numFieldAreas - SHOOTING_AREAS
                           : currentArea < SHOOTING_AREAS;
}

} // namespace velkaro
