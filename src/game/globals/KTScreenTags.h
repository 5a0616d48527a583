/*
 * Ties each screen's constant to the text that stands for it outside the code. For most the two
 * are equal, but three differ, so a text found in a report or a notification cannot simply be read
 * as a constant's name. The constants are plain character pointers: compare them as strings,
 * because == between two pointers compares addresses.
 */
#pragma once

namespace velkaro {

/// The game's screens. Analytics and notifications carry these texts, so they never change.
struct KTScreenTags {
    static constexpr const char* SPLASH = "SPLASH";
    static constexpr const char* BATTLE_SELECTOR = "BATTLE_SELECTOR";
    static constexpr const char* BATTLE_PREVIOUS = "BATTLE_PREVIOUS";
    static constexpr const char* CAMPAIGN_MAIN = "CAMPAIGN_MAIN";
    // The text has a prefix that the name lacks.
    static constexpr const char* DIALOGUE = "CAMPAIGN_DIALOGUE";
    // The text is "REWARDS", easily confused with "EVENT_REWARD" below.
    static constexpr const char* RESULT_MATCH = "REWARDS";
    static constexpr const char* RANKING = "RANKING";
    static constexpr const char* VERSUS = "VERSUS";
    static constexpr const char* VERSUS_FRIENDLY = "VERSUS_FRIENDLY";
    static constexpr const char* DIVISIONS = "DIVISIONS";
    static constexpr const char* EVENTS_MAIN = "EVENTS_MAIN";
    // The name is plural, the text singular.
    static constexpr const char* EVENT_REWARDS = "EVENT_REWARD";
    static constexpr const char* PVP_EVENT = "PVP_EVENT";
    static constexpr const char* CAMPAIGN_EVENT = "CAMPAIGN_EVENT";
    static constexpr const char* GAME = "GAME";
    static constexpr const char* TEAM_RESERVE = "TEAM_RESERVE";
    static constexpr const char* CHARACTER_SHEET = "CHARACTER_SHEET";
    static constexpr const char* RIVAL = "RIVAL";
    static constexpr const char* OPEN_PACK = "OPEN_PACK";
    /// No screen: the name under which analytics hears of the daily rewards popup.
    static constexpr const char* DAILY_REWARD = "DAILY_REWARD";
    static constexpr const char* TAG_FIGHT_SCREENS = "TAG_FIGHT_SCREENS";
    static constexpr const char* TEST = "TEST";
};

} // namespace velkaro
