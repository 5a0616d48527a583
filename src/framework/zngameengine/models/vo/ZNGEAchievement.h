#pragma once

#include "platform/core/Object.h"

namespace velkaro {

class ZNGEAchievement : public Object {
public:
    static constexpr const char* STANDARD_TYPE = "standard";
    static constexpr const char* INCREMENTAL_TYPE = "incremental";

    explicit ZNGEAchievement(std::string achievementType = {}) : type(std::move(achievementType)) {}

    std::string type;
};

/// Earned at one stroke. `ios` and `android` are its ids at each platform's game service.
class ZNGEAchievementStandard : public ZNGEAchievement {
public:
    explicit ZNGEAchievementStandard(std::string key = {}, std::string iosId = {}, std::string androidId = {})
        : ZNGEAchievement(STANDARD_TYPE), name(std::move(key)), ios(std::move(iosId)), android(std::move(androidId)) {}

    std::string name;
    std::string ios;
    std::string android;
    /// For a game service that has no texts of its own.
    std::string title;
    std::string description;
};

struct ZNGEAchievementChild {
    /// The count that completes it.
    int numSteps = 0;
    std::string ios;
    std::string android;
    std::string title;
    std::string description;
};

/// A ladder of achievements on one of the player's counters.
class ZNGEAchievementIncremental : public ZNGEAchievement {
public:
    explicit ZNGEAchievementIncremental(std::string counter = {})
        : ZNGEAchievement(INCREMENTAL_TYPE), prefix(std::move(counter)) {}

    std::string prefix;
    std::vector<ZNGEAchievementChild> children;
};

} // namespace velkaro
