#pragma once

#include <array>

namespace velkaro {

/// Savegames hold these texts.
struct LHTutorialKeys {
    static constexpr const char* GAMEPLAY_FIRST_MOVE = "GAMEPLAY_FIRST_MOVE";
    static constexpr const char* GAMEPLAY_GEMS = "GAMEPLAY_GEMS";
    static constexpr const char* GAMEPLAY_FIRST_SHOT = "GAMEPLAY_FIRST_SHOT";
    static constexpr const char* GAMEPLAY_POWER_CHARGED = "GAMEPLAY_POWER_CHARGED";
    /// Every step that only leads to another screen is shown under this key, and marks nothing.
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
    /// A savegame of the earlier tutorials has been converted.
    static constexpr const char* CHECK_OLD_TUTORIALS = "OLD_TUTORIALS";
    /// Until it is finished the game is in tutorial mode.
    static constexpr const char* TUTORIAL_CHECKPOINT = "TUTORIAL_CHECKPOINT";

    static constexpr std::array ALL{CHECK_OLD_TUTORIALS,
                                    GAMEPLAY_FIRST_MOVE,
                                    GAMEPLAY_GEMS,
                                    GAMEPLAY_FIRST_SHOT,
                                    GAMEPLAY_POWER_CHARGED,
                                    UI_STEP,
                                    UI_DRINKS,
                                    UI_PLAY_GAME,
                                    UI_LEVELUP,
                                    UI_TEAM_SLOTS,
                                    UI_ADD_CHARACTER,
                                    UI_EVOLVE,
                                    UI_POWERS,
                                    UI_PACKS,
                                    UI_FIRST_PACK,
                                    TUTORIAL_CHECKPOINT};
};

/// Of the earlier tutorials, whose keys older savegames still carry.
struct KTTutorialKeys {
    /// Set once the first chapter had been won.
    static constexpr const char* TUTORIAL_1 = "tutorial1";
};

} // namespace velkaro
