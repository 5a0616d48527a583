#pragma once

namespace velkaro {

/// The events of the match model and the match screen.
struct KTEventTypes {
    /// Its data is the move.
    static constexpr const char* MOVE_FINISHED = "MOVE_FINISHED";
    static constexpr const char* GOAL_SCORED = "GOAL_SCORED";
    static constexpr const char* POSSESSION_CHANGED = "POSSESSION_CHANGED";
    /// Its data is the match state.
    static constexpr const char* GAME_FINISHED = "GAME_FINISHED";
    /// Its data is the power.
    static constexpr const char* RELEASE_POWER = "RELEASE_POWER";
    static constexpr const char* POWERS_CLOSE = "POWERS_CLOSE";
    static constexpr const char* POWERS_OPEN = "POWERS_OPEN";
};

} // namespace velkaro
