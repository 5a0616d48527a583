/*
 * Gives the game its own type for the framework's analytics, with the same constructors and
 * behaviour.
 */
#pragma once

#include "framework/zngameengine/models/stats/ZNGEGoogleAnalytics.h"

namespace velkaro {

class KTGoogleAnalytics : public ZNGEGoogleAnalytics {
public:
    using ZNGEGoogleAnalytics::ZNGEGoogleAnalytics;
};

} // namespace velkaro
