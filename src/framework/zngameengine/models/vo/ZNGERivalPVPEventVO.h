#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"

namespace velkaro {

/// The rival that the backend has assigned to the player in an event.
struct ZNGERivalPVPEventVO {
    /// The rival's display name.
    std::string rivalUser;
    std::string rivalSavegameId;
    double pointsToWin = NOT_A_NUMBER;
    HeroList rivals;
};

} // namespace velkaro
