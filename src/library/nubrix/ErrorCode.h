#pragma once

namespace velkaro {

/// The codes with which a backend call fails. They are texts: "605.10" is not "605.1".
struct ErrorCode {
    static constexpr const char* UNKNOWN_ERROR = "0";
    static constexpr const char* CONNECTION_ERROR = "5";
    static constexpr const char* INVALID_JSON = "10";
    static constexpr const char* INVALID_ACCESS_TOKEN = "205";

    // Users and accounts.
    static constexpr const char* UNAUTHORIZED_USER = "300";
    static constexpr const char* NO_USERNAME = "301";
    static constexpr const char* NO_EMAIL = "302";
    static constexpr const char* NO_PASSWORD = "303";
    static constexpr const char* USER_NOT_FOUND = "304";
    static constexpr const char* DUPLICATED_USER = "305";
    static constexpr const char* INVALID_PROVIDER_ACCESS_TOKEN = "306";
    static constexpr const char* DUPLICATED_FACEBOOK_USER = "307";
    static constexpr const char* DUPLICATED_FACEBOOK_PROFILE = "308";
    static constexpr const char* DUPLICATED_GOOGLE_USER = "309";
    static constexpr const char* DUPLICATED_GOOGLE_PROFILE = "310";
    static constexpr const char* NO_ACTIVE_USER = "311";

    // Savegames.
    static constexpr const char* NO_SAVEGAME_ID = "400";
    static constexpr const char* NO_SAVEGAME = "401";
    static constexpr const char* INVALID_SAVEGAME_ID = "402";
    static constexpr const char* SAVEGAME_CONFIGURATION_ERROR = "403";
    static constexpr const char* INCORRECTS_USERS_IDS = "404";
    /// An update made against an older revision of the client part than another device has written since.
    static constexpr const char* SAVEGAME_OUT_OF_DATE = "405";

    static constexpr const char* INVALID_ELEMENT = "500";

    // Missing or invalid parameters, a group for each area.
    static constexpr const char* NO_PARAMS = "600";

    static constexpr const char* NO_LANGUAGE = "601.0";
    static constexpr const char* NO_VERSION = "601.1";

    static constexpr const char* NO_USERS_TO = "602.0";
    static constexpr const char* NO_GIFT = "602.1";
    static constexpr const char* NO_GIFTS = "602.3";
    static constexpr const char* NO_FRIENDS = "602.4";
    static constexpr const char* NO_TIMEOUT = "602.5";

    static constexpr const char* NO_ISSUE = "603.0";
    static constexpr const char* NO_PLATFORM = "603.1";
    static constexpr const char* NO_TEXT = "603.2";
    static constexpr const char* NO_COINS = "603.3";

    static constexpr const char* NO_POINTS = "604.0";
    static constexpr const char* NO_RANKING_KEY = "604.1";
    static constexpr const char* NoRankingType = "604.2";

    static constexpr const char* NO_KEY_ITEM = "605.0";
    static constexpr const char* NO_ITEM = "605.1";
    static constexpr const char* NOT_COINS_ENOUGH = "605.2";
    static constexpr const char* NOT_ITEMS_ENOUGH = "605.3";
    static constexpr const char* INVALID_COIN = "605.4";
    static constexpr const char* NO_INAPP_ID = "605.5";
    static constexpr const char* NO_RECEIPT = "605.6";
    static constexpr const char* INVALID_INAPP_ID = "605.7";
    static constexpr const char* INVALID_RECEIPT = "605.8";
    static constexpr const char* INVALID_RECEIPT_PLATFORM = "605.10";

    static constexpr const char* NO_STAGE_TYPE = "606.0";
    static constexpr const char* NO_STAGE_KEY = "606.1";
    static constexpr const char* NO_ACT_KEY = "606.2";
    static constexpr const char* EVENT_HAS_ENDED = "606.12";
    static constexpr const char* INVALID_NUM_COMPLETED_CAMPAIGN = "606.13";
    static constexpr const char* NO_CHAPTER_KEY = "606.3";
    static constexpr const char* NO_IS_WINNER = "606.4";
    static constexpr const char* NO_RIVAL_SAVEGAME_ID = "606.5";
    static constexpr const char* INVALID_CHAPTER_KEY = "606.6";
    static constexpr const char* INVALID_ACTUAL_DIVISION = "606.7";

    static constexpr const char* NO_HERO_KEY = "607.0";
    static constexpr const char* NO_HERO_NEW_LEVEL = "607.1";
    static constexpr const char* NO_HERO_LEVEL = "607.2";
    static constexpr const char* INVALID_LEVEL = "607.3";
    static constexpr const char* NO_MAX_LEVEL_STRETCH = "607.4";
    static constexpr const char* INVALID_MAX_LEVEL_STRETCH = "607.5";

    static constexpr const char* INVALID_ITEM = "608.0";
    static constexpr const char* NO_AMOUNT = "608.1";
    static constexpr const char* NO_REWARDS = "608.2";
    static constexpr const char* NO_PACKET_ID = "608.3";

    static constexpr const char* NO_ID = "609.0";
    static constexpr const char* NO_TYPE_ACCOUNT = "609.1";
    static constexpr const char* INVALID_TYPE_ACCOUNT = "609.2";
    static constexpr const char* NO_PROVIDER = "609.3";
    static constexpr const char* NO_FRIENDS_IDS = "609.4";
    static constexpr const char* INCORRECTS_FRIENDS_IDS = "609.5";
    /// A call asked about by its request id that the backend may have applied too long ago to remember it still.
    static constexpr const char* FORGOTTEN_REQUEST_ID = "609.6";
    /// A request id that is not a text of 1 to 64 bytes.
    static constexpr const char* INVALID_REQUEST_ID = "609.7";

    static constexpr const char* SERVER_UNAVAILABLE = "911";
    /// A login, registration or guest refused for load, untried: it may well succeed a little later.
    static constexpr const char* TRY_LATER = "912";
};

} // namespace velkaro
