/*
 * Holds the event names that senders and listeners share, so that both use the same text. Each
 * text equals its constant's name and differs from all the others here. A new one should also
 * differ from the texts in `ZNGEGameModelEvent`, since the match model sends events of both
 * groups.
 */
#pragma once

namespace velkaro {

/// The framework's events.
struct ZNGEEventType {
    static constexpr const char* DATA_LOADED = "DATA_LOADED";
    static constexpr const char* DATA_LOADING = "DATA_LOADING";
    // Failure has a name of its own, so listening for `DATA_LOADED` alone does not catch it.
    static constexpr const char* DATA_LOAD_ERROR = "DATA_LOAD_ERROR";
    /// Its data is the attack record.
    static constexpr const char* MATCH_RESOLVED = "MATCH_RESOLVED";
    /// Its data is the hero.
    static constexpr const char* HERO_KILLED = "HERO_KILLED";
    static constexpr const char* NO_ACTIVE_HEROES = "NO_ACTIVE_HEROES";
    static constexpr const char* SCREEN_INIT = "SCREEN_INIT";
    static constexpr const char* SCREEN_END = "SCREEN_END";
    static constexpr const char* OPERATION_OK = "OPERATION_OK";
    static constexpr const char* OPERATION_KO = "OPERATION_KO";
    static constexpr const char* SHOW_POWERS_REQUEST = "SHOW_POWERS_REQUEST";
    static constexpr const char* DATA_UPDATED = "DATA_UPDATED";
    static constexpr const char* DATA_UPDATED_ERROR = "DATA_UPDATED_ERROR";
    static constexpr const char* SAVEGAME_LOADED = "SAVEGAME_LOADED";
    // Loading and updating fail under separate names; a listener that wants both must register for
    // each.
    static constexpr const char* SAVEGAME_LOAD_ERROR = "SAVEGAME_LOAD_ERROR";
    static constexpr const char* SAVEGAME_UPDATED = "SAVEGAME_UPDATED";
    static constexpr const char* SAVEGAME_UPDATED_ERROR = "SAVEGAME_UPDATED_ERROR";
    static constexpr const char* TUTORIAL_STARTED = "TUTORIAL_STARTED";
    static constexpr const char* TUTORIAL_ACTIVE = "TUTORIAL_ACTIVE";
    static constexpr const char* TUTORIAL_FINISHED = "TUTORIAL_FINISHED";
    /// Its data is the tutorial's key.
    static constexpr const char* TUTORIAL_CLOSED = "TUTORIAL_CLOSED";
};

} // namespace velkaro
