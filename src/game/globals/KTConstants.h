#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velkaro {

/// The game's fixed values, and those that a deployment's settings supply.
class KTConstants {
public:
    // Build switches, for development.
    static constexpr bool developmentEnvironment() { return false; }
    static constexpr bool tutorialsDisabled() { return false; }
    static constexpr bool campaignAllEnabled() { return false; }
    static constexpr bool allHeroesUnlocked() { return false; }
    static constexpr bool allReserveHeroesUnlocked() { return false; }
    static constexpr bool winOnGiveup() { return false; }
    static constexpr bool powersPrecharged() { return false; }
    static constexpr bool overrideDuration() { return false; }
    static constexpr bool maxChargeOnMatch() { return false; }
    static constexpr bool AIAllByItself() { return false; }
    static constexpr bool memoryTest() { return false; }
    /// The turns of a match while `overrideDuration` is on.
    static constexpr int DEBUG_DURATION = 4;

    /// Event points for each goal of difference in a match against another player.
    static constexpr int eventPointsGoal() { return 2; }
    static constexpr int numGemTypes() { return GRID_NUM_GEM_TYPES; }
    /// The version of the assets that come with the application.
    static constexpr const char* installationVersion() { return "1.6.0"; }

    // The backend.
    static constexpr const char* NUBRIX_PROYECT = "zerbalu";
    static constexpr const char* NUBRIX_VERSION = "v1";
    static std::string nubrixURL();
    /// Only the development environment has one.
    static std::optional<std::string> nubrixFallbackURL();
    static std::string appConfigURL();
    static std::string introVideoURL() { return fileHostURL() + "nubrix/videos/Intro.mp4"; }
    static std::string NUBRIX_PRIVATE_KEY() { return setting("SIGNING_KEY"); }

    /// Whether the backend runs inside the game, on this device's disk, so that nothing is kept online.
    static bool hasEmbeddedBackend() { return !setting("EMBEDDED_BACKEND").empty(); }
    /// Where the embedded backend moved its database because it was damaged, at this start or at one since which
    /// nobody has begun anew; empty otherwise.
    static std::string setAsideDatabase() { return setting("SET_ASIDE_DATABASE"); }
    /// Whether the embedded backend could not start because this device's disk has no room for its database.
    static bool embeddedBackendHasNoRoom() { return !setting("EMBEDDED_NO_ROOM").empty(); }

    // Outside services. Each is empty while its setting is unset.
    static std::string ANDROID_PUBLIC_KEY() { return setting("ANDROID_PUBLIC_KEY"); }
    static std::string GCM_ID() { return setting("PUSH_SENDER_ID"); }
    static std::string GGS_CLIENT_ID() { return setting("GAME_SERVICES_CLIENT_ID"); }
    static std::string FACEBOOK_ID() { return setting("SOCIAL_APP_ID"); }
    static std::string GOOGLE_ANALYTICS() { return setting("WEB_ANALYTICS_ID"); }
    static std::string GAGameKey() { return platformSetting("ANALYTICS_GAME_KEY"); }
    static std::string GASecretKey() { return platformSetting("ANALYTICS_SECRET_KEY"); }
    static std::string attributionAppToken() { return platformSetting("ATTRIBUTION_APP_TOKEN"); }
    static std::string attributionEventStartGame() { return platformSetting("ATTRIBUTION_START_GAME"); }
    static std::string attributionEventFinishTutorial() { return platformSetting("ATTRIBUTION_FINISH_TUTORIAL"); }
    static std::string attributionEventBuyAmateurPack() { return platformSetting("ATTRIBUTION_BUY_AMATEUR_PACK"); }
    static std::string attributionEventBuyBasicPack() { return platformSetting("ATTRIBUTION_BUY_BASIC_PACK"); }
    static std::string attributionEventBuyChampionPack() { return platformSetting("ATTRIBUTION_BUY_CHAMPION_PACK"); }
    static std::string attributionEventBuyJuniorPack() { return platformSetting("ATTRIBUTION_BUY_JUNIOR_PACK"); }
    static std::string attributionEventBuyTycoonPack() { return platformSetting("ATTRIBUTION_BUY_TYCOON_PACK"); }
    static std::string attributionEventBuyManagerPack() { return platformSetting("ATTRIBUTION_BUY_MANAGER_PACK"); }
    static std::string attributionEventBuyPresidentPack() { return platformSetting("ATTRIBUTION_BUY_PRESIDENT_PACK"); }
    static std::string attributionEventBuyProfessionalPack() {
        return platformSetting("ATTRIBUTION_BUY_PROFESSIONAL_PACK");
    }
    static std::string attributionEventBuyStarPack() { return platformSetting("ATTRIBUTION_BUY_STAR_PACK"); }
    static std::string attributionEventBuyTrainerPack() { return platformSetting("ATTRIBUTION_BUY_TRAINER_PACK"); }

    // Gems.
    static constexpr const char* RED_GEM_ID = "red";
    static constexpr const char* BLACK_GEM_ID = "black";
    static constexpr const char* YELLOW_GEM_ID = "yellow";
    static constexpr const char* GREEN_GEM_ID = "green";
    static constexpr const char* BLUE_GEM_ID = "blue";
    static constexpr const char* PINK_GEM_ID = "pink";
    static constexpr const char* SHOOT_GEM_ID = "ball";
    /// Each type's index in the per-gem lists of the game variables.
    static constexpr std::array<std::pair<std::string_view, int>, 7> GEM_TYPES_NUMBERS{{
        {RED_GEM_ID, 0},
        {BLACK_GEM_ID, 1},
        {YELLOW_GEM_ID, 2},
        {GREEN_GEM_ID, 3},
        {BLUE_GEM_ID, 4},
        {PINK_GEM_ID, 5},
        {SHOOT_GEM_ID, 6},
    }};
    /// In display order.
    static constexpr std::array GEMS_TYPES{PINK_GEM_ID,  BLUE_GEM_ID, GREEN_GEM_ID, YELLOW_GEM_ID,
                                           BLACK_GEM_ID, RED_GEM_ID,  SHOOT_GEM_ID};

    /// The three colours throw for an unknown type.
    static std::uint32_t gemTypeToColor(std::string_view type);
    static std::uint32_t gemTypeToPowerIconOutterCircleColor(std::string_view type);
    static std::uint32_t gemTypeToPowerIconInnerCircleColor(std::string_view type);
    /// 0 for an unknown type.
    static int getGemNumberForType(std::string_view type);
    static bool isAttackingType(std::string_view gemType) { return gemType == RED_GEM_ID || gemType == BLACK_GEM_ID; }
    static bool isDeffensiveType(std::string_view gemType) { return gemType == BLUE_GEM_ID || gemType == PINK_GEM_ID; }

    // Positions in the lineup.
    static constexpr const char* DEMARCATION_GOALKEEPER = "POR";
    static constexpr const char* DEMARCATION_DEFFENDER = "DEF";
    static constexpr const char* DEMARCATION_MIDFIELDER = "MED";
    static constexpr const char* DEMARCATION_ATTACKER = "DEL";

    /// From the goalkeeper, 0, to the attackers; 0 for an unknown position too.
    static int demarcationTypeOrder(std::string_view lineup);
    /// -1, 0 or 1 as hero `a` stands before, beside or after hero `b`.
    static int demarcationOrderFunction(const auto& a, const auto& b) {
        return (a->lineupOrder() > b->lineupOrder()) - (a->lineupOrder() < b->lineupOrder());
    }
    /// These two throw for an unknown position.
    static std::uint32_t demarcationTypeToColor(std::string_view type);
    static std::string demarcationTypeToAbbrLocaleString(std::string_view type);

    // The story.
    static constexpr const char* MAIN_CAMPAIGN_ID = "main";
    static constexpr const char* TUTORIAL_ACT_ID = "a1";
    static constexpr const char* TUTORIAL_1_CHAPTER_ID = "act_1_chapter_1";
    static constexpr const char* DUMO_TEMPLATE_ID = "H1";
    static constexpr const char* KUMO_TEMPLATE_ID = "kumo";
    static constexpr const char* YUKI_TEMPLATE_ID = "yuki";
    /// Their copies in the reserve never expire.
    static constexpr std::array<std::string_view, 3> UNEXPIRED_HEROES{DUMO_TEMPLATE_ID, KUMO_TEMPLATE_ID,
                                                                      YUKI_TEMPLATE_ID};
    /// Their last copy cannot be sold.
    static constexpr auto CAMPAIGN_SELL_FORBIDDEN_HEROES = UNEXPIRED_HEROES;

    // The board; its times are in seconds.
    static constexpr Point GRID_NUM_GEMS{8, 7};
    static constexpr Point GRID_SIZE{627, 550};
    static constexpr int GRID_NUM_GEM_TYPES = 7;
    static constexpr double GRID_GEM_PADDING = 0;
    static constexpr double GRID_GEM_TRANSITIONS_TIME = 0.2;
    static constexpr double GEMS_DESTRUCTION_TIME = 0.3;
    static constexpr double GEMS_REGENERATION_TIME = 0.3;

    // The stage.
    static constexpr int STAGE_WIDTH = 640;
    /// The height that fills the screen, before the native root's minimum; 960 until `setStage`.
    static int STAGE_HEIGHT();
    /// The native root tells the full screen's size in pixels at start.
    static void setStage(Size fullScreen);

    static constexpr const char* APPLICATION_NAME = "Velkaro";
    static constexpr const char* NOTIFICATION_RECEIVED_SOUND = "notification_received.mp3";
    static constexpr const char* CHARACTER_LIST_ITEM_STAR_BIG = "estrella";
    /// Stands in a list of heroes for the item that buys more space.
    static constexpr const char* HERO_SPACE_FLAG = "heroSpaceFlag";
    static constexpr const char* HERO_ANONYMOUS_FLAG = "heroAnonymousFlag";
    static constexpr const char* DRINK_5_PACK = "drinks_pack_5";
    static constexpr int EXPANSION_FILE_VERSION = 1005007;
    static constexpr int EXPANSION_FILE_SIZE = 52176227;

private:
    /// It ends in "/".
    static std::string fileHostURL();
    /// The setting "VELKARO_<name>".
    static std::string setting(const std::string& name);
    /// The setting "VELKARO_<name>_ANDROID" on Android, and "VELKARO_<name>_IOS" everywhere else.
    static std::string platformSetting(const std::string& name);
};

} // namespace velkaro
