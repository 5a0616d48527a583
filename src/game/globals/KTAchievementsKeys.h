#pragma once

#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"

namespace velkaro {

/// The game uses the framework's achievement keys as they are.
using KTAchievementsKeys = ZNGEAchievementsManager;

} // namespace velkaro
