#pragma once

#include <string>

namespace velkaro {

/// A message shown after start-up, in the current language. What it does not have is empty.
struct ZNGEStartMessageInfo {
    static constexpr const char* SHOW_FRECUENCY_NONE = "none";
    static constexpr const char* SHOW_FRECUENCY_ONCE = "once";
    static constexpr const char* SHOW_FRECUENCY_ALWAYS = "always";

    std::string id;
    /// The application versions that show it.
    std::string minVersion;
    std::string maxVersion;
    /// Empty means once.
    std::string showFrecuency;
    bool removable = false;
    std::string title;
    std::string message;
    std::string url;
    std::string urlText;
    std::string picture;
    /// The tag of the screen that selecting the message opens.
    std::string section;
};

} // namespace velkaro
