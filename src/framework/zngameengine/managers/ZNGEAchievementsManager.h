#pragma once

#include "platform/core/Object.h"

namespace velkaro {

/// Turns the game's achievement keys into the platform's achievements, and counts the stepped ones in the savegame.
class ZNGEAchievementsManager : public Object {
public:
    // Counters.
    static constexpr const char* WIN_MATCH_PREFIX = "win_match_";
    static constexpr const char* BUY_SLOT_PREFIX = "buy_slot_";
    static constexpr const char* DRINK_USED_PREFIX = "drink_used_";
    static constexpr const char* BUY_PACKET_PREFIX = "buy_packet_";

    // Keys that a number completes.
    static constexpr const char* DIFF_GOAL_ID = "diff_goal_";
    static constexpr const char* GET_HERO_ID = "get_hero_";
    static constexpr const char* FINISH_EVENT_ID = "finish_event_";

    // Whole keys.
    static constexpr const char* SELL_HERO_ID = "sell_hero";
    static constexpr const char* GO_EVENT_ID = "go_event";
    static constexpr const char* WIN_EVENT_ID = "win_event_";

    static constexpr const char* CAMPAIGN_ID = "main";

    /// Passes over a key that is unknown or already unlocked.
    virtual void unlockAchievement(const std::string& key);
    /// Saves on the device, so look the savegame up again afterwards.
    void increaseAchievementWithPrefix(const std::string& prefix);
    void checkCampaignAchievements(const std::string& campaignId);

private:
    /// Whether the achievement is held, after unlocking it if it has been earned.
    bool claim(const std::string& key, bool isEarned);
};

ZNGEAchievementsManager& achievementsManager();

} // namespace velkaro
