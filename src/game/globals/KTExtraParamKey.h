#pragma once

namespace velkaro {

/// Keys of the extra parameters of a screen request and of the global model.
struct KTExtraParamKey {
    static constexpr const char* GAME_HEROES = "gameHeroes";
    /// "init" before a match, "win" after a won one.
    static constexpr const char* DIALOG_MODE = "dialogMode";
    /// The tag of the screen that follows the dialogue.
    static constexpr const char* DIALOG_EXIT_SCREEN = "dialogExitScreen";
    static constexpr const char* DIALOG_EXIT_SCREEN_PARAMS = "dialogExitScreenParams";
    /// The turns of a match that has no chapter.
    static constexpr const char* DEFAULT_MAX_TURNS = "defaultMaxTurns";
    static constexpr const char* RIVALS = "rivals";
    /// The result of the finished match.
    static constexpr const char* MATH_RESULT = "mathResult";
    static constexpr const char* GAME_DIFFICULTY = "gameDifficulty";
    static constexpr const char* PACK_ID = "itemPackId";
    /// The id of the hero whose sheet is shown.
    static constexpr const char* SELECTED_HERO_ID_KEY = "SELECTED_HERO_KEY_NAME";
    /// The template of the event that a screen shows.
    static constexpr const char* EVENT = "event";
};

} // namespace velkaro
