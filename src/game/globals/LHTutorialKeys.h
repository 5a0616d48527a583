#pragma once

namespace velkaro {

/// The tutorials. Savegames hold these texts.
struct LHTutorialKeys {
    static constexpr const char* GAMEPLAY_FIRST_MOVE = "GAMEPLAY_FIRST_MOVE";
    static constexpr const char* GAMEPLAY_GEMS = "GAMEPLAY_GEMS";
    static constexpr const char* GAMEPLAY_FIRST_SHOT = "GAMEPLAY_FIRST_SHOT";
    static constexpr const char* GAMEPLAY_POWER_CHARGED = "GAMEPLAY_POWER_CHARGED";
    /// Every step that only leads to another screen is shown under this key.
    static constexpr const char* UI_STEP = "UI_STEP";
    static constexpr const char* UI_DRINKS = "UI_DRINKS";
    static constexpr const char* UI_PLAY_GAME = "UI_PLAY_GAME";
    static constexpr const char* UI_LEVELUP = "UI_LEVELUP";
    static constexpr const char* UI_TEAM_SLOTS = "UI_TEAM_SLOTS";
    static constexpr const char* UI_ADD_CHARACTER = "UI_ADD_CHARACTER";
    static constexpr const char* UI_EVOLVE = "UI_EVOLVE";
    static constexpr const char* UI_POWERS = "UI_POWERS";
    static constexpr const char* UI_PACKS = "UI_PACKS";
    static constexpr const char* UI_FIRST_PACK = "UI_FIRST_PACK";
    /// Marks that the tutorials of an older savegame have been migrated.
    static constexpr const char* CHECK_OLD_TUTORIALS = "OLD_TUTORIALS";
    /// Ends the tutorial mode.
    static constexpr const char* TUTORIAL_CHECKPOINT = "TUTORIAL_CHECKPOINT";
};

} // namespace velkaro
