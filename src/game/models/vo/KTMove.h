#pragma once

#include "framework/zngameengine/models/vo/ZNGEAttackVO.h"
#include "platform/core/Object.h"

#include <algorithm>

namespace velkaro {

/// One turn of both sides: their attacks, and what became of the ball.
class KTMove : public Object {
public:
    static constexpr int MIN_DAMAGE = 1;
    static constexpr const char* NORMAL_MOVE_TYPE = "normal";
    static constexpr const char* GREAT_MOVE_TYPE = "great";
    static constexpr double CHANCE_OF_GREAT_MOVE = 0.3;

    /// In field points, positive towards the rival's goal.
    int displacement = 0;
    /// Where the ball stands after the move. Area 0 is the user's own end.
    int currentPosition = 0;
    int currentArea = 0;
    std::string description;
    ZNGEAttackVO playerMove;
    ZNGEAttackVO rivalMove;
    bool playerAttacking = false;
    bool goalScored = false;
    bool possessionChanged = false;

    int playerMoveValue() const { return std::max(playerMove.damage, MIN_DAMAGE); }
    int rivalMoveValue() const { return std::max(rivalMove.damage, MIN_DAMAGE); }

    /// Now and then, an advance of more than one area. Decided at the first read.
    bool isGreatMove() const;
    /// A shot from near the goal that did not score.
    bool isSave() const;

private:
    mutable std::string _moveType;
};

} // namespace velkaro
