/*
 * Names each event by its constant's own name behind the prefix "KTGameEvent.", which keeps these
 * texts apart from the bare ones in KTEventTypes. Sender and listener should both use the
 * constant, since a mistyped text still compiles.
 */
#pragma once

namespace velkaro {

/// The events that the parts of the match screen exchange.
struct KTGameEvent {
    static constexpr const char* CANCEL_POWER_UP = "KTGameEvent.CANCEL_POWER_UP";
    static constexpr const char* HERO_SELECTED = "KTGameEvent.HERO_SELECTED";
    static constexpr const char* SHOW_HERO_INFO = "KTGameEvent.SHOW_HERO_INFO";
    static constexpr const char* SHOW_HERO_FOR_GEM = "KTGameEvent.SHOW_HERO_FOR_GEM";
    // Not the same event as GAME_FINISHED in KTEventTypes, despite the similar name.
    static constexpr const char* FINISH_GAME = "KTGameEvent.FINISH_GAME";
    static constexpr const char* CONCEDE_GAME = "KTGameEvent.CONCEDE_GAME";
    static constexpr const char* GOAL_ANIM_FINISHED = "KTGameEvent.GOAL_ANIM_FINISHED";
    static constexpr const char* VIEW_ANIM_FINISHED = "KTGameEvent.VIEW_ANIM_FINISHED";
    static constexpr const char* END_GAME_ANIM_FINISHED = "KTGameEvent.END_GAME_ANIM_FINISHED";
    // Spelled ANIME in both the name and the text, unlike the three above; it is also separate
    // from MOVE_FINISHED in KTEventTypes.
    static constexpr const char* MOVE_ANIME_FINISHED = "KTGameEvent.MOVE_ANIME_FINISHED";
    static constexpr const char* ZNENGINE_STATE_CHANGED = "KTGameEvent.ZNENGINE_STATE_CHANGED";
    static constexpr const char* PRECHANGE_TURN = "KTGameEvent.PRECHANGE_TURN";
    static constexpr const char* POWER_CHARGED = "KTGameEvent.POWER_CHARGED";
    static constexpr const char* POWER_RELEASED = "KTGameEvent.POWER_RELEASED";
};

} // namespace velkaro
