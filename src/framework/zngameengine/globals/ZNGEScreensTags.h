#pragma once

namespace velkaro {

/// The framework's screens. Analytics and notifications carry these texts, so they never change.
struct ZNGEScreensTags {
    static constexpr const char* REGISTER = "REGISTER";
    static constexpr const char* LOGIN = "LOGIN";
    static constexpr const char* SPLASH = "SPLASH";
    static constexpr const char* MAIN_MENU = "MAIN_MENU";
    static constexpr const char* IAPS = "IAPS";
    static constexpr const char* PACKS = "PACKS";
    static constexpr const char* TEAM = "TEAM";
    static constexpr const char* BLANK = "BLANK";
};

} // namespace velkaro
