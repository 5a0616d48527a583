/*
 * Ties constants to sound ids; the prefixes "music_", "sound_" and "fx_" belong to the ids, and a
 * constant's name does not tell which one it has.
 */
#pragma once

namespace velkaro {

/// Ids in the sound manager.
struct KTSound {
    static constexpr const char* MAIN_MUSIC = "music_menu";
    static constexpr const char* BUTTON_SOUND = "sound_button";
    static constexpr const char* PLAY_MATCH_SOUND = "sound_play_match_button";
    static constexpr const char* SUCCESS_SOUND = "sound_success";
    static constexpr const char* RECOVER_ENERGY = "fx_recover_energy";
    static constexpr const char* SOUND_CONFIG = "fx_button_on_off";
    static constexpr const char* BUTTON_CANCEL = "fx_button_cancel";
};

} // namespace velkaro
