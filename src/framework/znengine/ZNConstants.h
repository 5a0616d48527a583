#pragma once

namespace velkaro {

struct ZNPlayer {
    static constexpr int USER = 0;
    static constexpr int RIVAL = 1;

    static constexpr int opponentOf(int side) { return side == USER ? RIVAL : USER; }
};

struct ZNTurn {
    static constexpr int PLAYER_TURN = ZNPlayer::USER;
    static constexpr int AI_TURN = ZNPlayer::RIVAL;
};

struct ZNMatchDirection {
    static constexpr int VERTICAL_MATCH = 0;
    static constexpr int HORIZONTAL_MATCH = 1;
};

/// The events of the board. They bubble, unless said otherwise.
struct ZNEventTypes {
    /// Does not bubble.
    static constexpr const char* RESOURCES_LOADED = "RESOURCES_LOADED";
    /// Its data is the gem.
    static constexpr const char* GEM_SELECTED = "GEM_SELECTED";
    /// The data of these two is a `GemList` of both gems.
    static constexpr const char* GEMS_INTERCHANGED = "GEMS_INTERCHANGED";
    static constexpr const char* GEMS_INTERCHANGED_WRONG = "GEMS_INTERCHANGED_WRONG";
    /// Its data is a `ZNPlay`, whose gems still stand.
    static constexpr const char* GEMS_MATCHED = "GEMS_MATCHED";
    static constexpr const char* TURN_FINISHED = "TURN_FINISHED";
    static constexpr const char* TURN_CHANGED = "TURN_CHANGED";
    /// The board has settled after an operation that does not end the turn. Does not bubble.
    static constexpr const char* RECHECK_FOR_MATCHES_COMPLETE = "RECHECK_FOR_MATCHES_COMPLETE";
    /// Sent by a gem.
    static constexpr const char* EVENT_DESTROYED = "EVENT_DESTROYED";
    /// Its data is a `GemList`.
    static constexpr const char* COUNTER_FINISHED = "COUNTER_FINISHED";
    /// Its data is the gem's meta type.
    static constexpr const char* GEM_SPECIAL_PRODUCED = "GEM_SPECIAL_PRODUCED";
};

} // namespace velkaro
