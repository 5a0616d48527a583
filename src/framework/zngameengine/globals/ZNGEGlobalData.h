#pragma once

namespace velkaro {

/// The framework's fixed names and limits, and the scale of the logical stage.
struct ZNGEGlobalData {
    static constexpr int STAGE_WIDTH_DEFAULT = 640;
    static constexpr int STAGE_HEIGHT_DEFAULT = 960;

    /// For a game that names no address of its own.
    static constexpr const char* APP_CONFIG_URL = "http://127.0.0.1/static_files/config_&1.json";
    static constexpr const char* APP_CONFIG_HEROES_TAG = "heroes";
    static constexpr const char* APP_CONFIG_GAME_TAG = "game";
    static constexpr const char* APP_CONFIG_EVENTS_TAG = "events";
    static constexpr const char* APP_CONFIG_RANKINGS_TAG = "rankings";
    static constexpr const char* APP_CONFIG_CAMPAIGN_TAG = "campaign";
    static constexpr const char* APP_CONFIG_ASSETS_TAG = "assets";
    static constexpr const char* APP_CONFIG_EVENTS_ASSETS_TAG = "events_assets";
    static constexpr const char* APP_CONFIG_GAME_VARS_TAG = "gameVars";
    static constexpr const char* APP_CONFIG_DAILY_REWARDS_TAG = "dailyRewards";

    static constexpr const char* SAVE_GAME_LOCAL_URL = "savegame.json";
    /// The global extra parameter that is true after a screen has failed to show.
    static constexpr const char* SHOW_SCREEN_SHOW_ERROR_KEY = "showScreenShowError";

    static constexpr const char* BASIC_COIN_KEY = "coins";
    static constexpr const char* PREMIUM_COIN_KEY = "premium";
    static constexpr const char* ENERGY_DRINK_KEY = "energy_drink";
    static constexpr const char* SLOT_KEY = "slot";
    /// The types of the shop sections that sell heroes and slots.
    static constexpr const char* SECTION_PACK_CARD_SKEY = "packets";
    static constexpr const char* SECTION_PACK_SLOT_KEY = "slots";

    static constexpr int MAX_SELECTED_HEROES = 3;
    static constexpr int MIN_SLOTS = 3;

    static void setGlobalScale(double stageWidth, double stageHeight);
    /// The stage's size over the default one; 1 until set.
    static double scaleX();
    static double scaleY();
};

} // namespace velkaro
