/*
 * Holds the texts under which shared models, managers and services are registered and looked up.
 * Both ends should use the constants, because the texts follow no single pattern: some are in
 * mixed case, others repeat the constant's name. Each text must stay unlike the rest, or two
 * entries would claim the same key.
 */
#pragma once

namespace velkaro {

/// The framework's keys in `ZNGEModelContainer`.
struct ZNGEModelContainerKeys {
    // Up to `PAYMENT_MODEL` no text equals its constant's name, so a key typed from the name, such
    // as "SAVEGAME_MODEL" for "SavegameModel", would not match.
    static constexpr const char* TEMPLATE_MODEL = "template";
    static constexpr const char* NUBRIX = "Nubrix";
    static constexpr const char* AUTH_MODEL = "Auth";
    static constexpr const char* SCREEN_MANAGER = "ScreenManager";
    static constexpr const char* MODEL_LOADER = "ModelLoader";
    static constexpr const char* SAVEGAME_MODEL = "SavegameModel";
    static constexpr const char* GLOBAL_MODEL = "GlobalModel";
    static constexpr const char* UI_ASSET_MANAGER = "UIAssetManager";
    static constexpr const char* RANKING_SERVICE = "RankingService";
    static constexpr const char* EFFECT_MODEL = "EffectModel";
    static constexpr const char* HERO_FACTORY = "HeroFactory";
    static constexpr const char* POWER_FACTORY = "PowerFactory";
    static constexpr const char* GAME_MANAGER = "GameManager";
    static constexpr const char* TIMING_SERVICE = "TimingService";
    static constexpr const char* PAYMENT_MODEL = "PaymentModel";
    // From here to the end each text is exactly its constant's name.
    static constexpr const char* SOUND_MANAGER = "SOUND_MANAGER";
    static constexpr const char* PUSH_MANAGER = "PUSH_MANAGER";
    static constexpr const char* NOTIFICATION_MANAGER = "NOTIFICATION_MANAGER";
    static constexpr const char* TUTORIAL_MANAGER = "TUTORIAL_MANAGER";
    static constexpr const char* STATS_MANAGER = "STATS_MANAGER";
    static constexpr const char* FACEBOOK_MANAGER = "FACEBOOK_MANAGER";
    static constexpr const char* RATEAPP_MANAGER = "RATEAPP_MANAGER";
    static constexpr const char* GAME_SERVICES_MANAGER = "GAME_SERVICES_MANAGER";
    static constexpr const char* ANDROID_EXPANSION_FILES_MANAGER = "ANDROID_EXPANSION_FILES_MANAGER";
    static constexpr const char* ALTERNATIVE_ASSETS_MANAGER = "ALTERNATIVE_ASSETS_MANAGER";
    static constexpr const char* ACHIEVEMENTS_MANAGER = "ACHIEVEMENTS_MANAGER";
    static constexpr const char* HELP_SHIFT = "HELP_SHIFT";
    // The plural belongs to both the name and the text, unlike `ALTERNATIVE_ASSETS_MANAGER`.
    static constexpr const char* NEWS_ASSETS_MANAGERS = "NEWS_ASSETS_MANAGERS";
};

} // namespace velkaro
