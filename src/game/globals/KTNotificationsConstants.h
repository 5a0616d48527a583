/*
 * Supplies the numbers and text keys from which reminders are built, and schedules nothing itself.
 * The fixed ids must not overlap, so a new one has to avoid the whole range that the daily rewards
 * take up. The keys are either complete or prefixes, and a prefix works only together with its
 * count at the end of the struct.
 */
#pragma once

namespace velkaro {

/// The ids and texts of the reminders. A key that ends in "_" takes a number from 1 to its count of texts.
struct KTNotificationsConstants {
    static constexpr int NOTIFICATION_ALL_HEROES_HEALTH_RECOVERED = 1;
    static constexpr int NOTIFICATION_PENDING_HERO_EXPIRE_WARN = 2;
    static constexpr int NOTIFICATION_PENDING_HERO_EXPIRED = 3;
    static constexpr int NOTIFICATION_MISS_YOU_7D = 4;
    /// The first of seven.
    static constexpr int NOTIFICATION_DAILY_REWARDS = 5;
    // The daily rewards take seven ids from 5, that is 5 to 11, so 12 is the first free one. An
    // eighth daily reminder would collide with this id.
    static constexpr int NOTIFICATION_MISS_YOU_2D = 12;
    /// The bases of random ids.
    static constexpr int NOTIFICATION_EVENT_FINISHING = 13;
    static constexpr int NOTIFICATION_EVENT_STARTING = 14;

    static constexpr const char* NOTIFICATION_ALL_HEROES_HEALTH_RECOVER_TITLE_TEXT_KEY =
        "all_heroes_health_recover_title";
    static constexpr const char* NOTIFICATION_ALL_HEROES_HEALTH_RECOVER_BODY_TEXT_KEY =
        "all_heroes_health_recover_body";
    static constexpr const char* NOTIFICATION_PENDING_HERO_EXPIRE_WARN_TITLE_TEXT_KEY =
        "pending_hero_expire_warn_title";
    static constexpr const char* NOTIFICATION_PENDING_HERO_EXPIRE_WARN_BODY_TEXT_KEY = "pending_hero_expire_warn_body";
    static constexpr const char* NOTIFICATION_PENDING_HERO_EXPIRED_TITLE_TEXT_KEY = "pending_hero_expired_title";
    static constexpr const char* NOTIFICATION_PENDING_HERO_EXPIRED_BODY_TEXT_KEY = "pending_hero_expired_body";
    static constexpr const char* NOTIFICATION_MISS_YOU_TITLE_TEXT_KEY = "alerts_missyou_title";
    // With a count of 4, the complete keys run from "alerts_missyou_body_1" to
    // "alerts_missyou_body_4". An index that starts at 0 needs 1 added before it is appended.
    static constexpr const char* NOTIFICATION_MISS_YOU_BODY_TEXT_KEY = "alerts_missyou_body_";
    static constexpr const char* NOTIFICATION_DAILY_REAWARDS_TITLE_TEXT_KEY = "alerts_daily_rewards_title";
    static constexpr const char* NOTIFICATION_DAILY_REAWARDS_BODY_TEXT_KEY = "alerts_daily_rewards_body_";
    static constexpr const char* NOTIFICATION_EVENT_FINISHING_TITLE_TEXT_KEY = "alerts_event_finishing_title";
    // The only event key that takes a number; it has no "body" in it, unlike the other two
    // prefixes.
    static constexpr const char* NOTIFICATION_EVENT_FINISHING_BODY_TEXT_KEY = "alerts_event_finishing_";
    static constexpr const char* NOTIFICATION_EVENT_STARTING_TITLE_TEXT_KEY = "alerts_event_starting_title";

    // Raise a count only together with a new text for the added number, or a key without a text
    // can be chosen.
    static constexpr int NUM_TEXTS_MISS_YOU = 4;
    static constexpr int NUM_TEXTS_EDVENTS = 4;
    static constexpr int NUM_TEXTS_DAILY_REWARDS = 3;
};

} // namespace velkaro
