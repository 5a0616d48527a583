/*
 * Names the language codes the game knows and lists them for the check that warns of unsupported
 * ids.
 */
#pragma once

#include <array>

namespace velkaro {

// The codes have two letters and no region, the same form that `Locale` gives the current
// language.
struct LocaleID {
    static constexpr const char* SPANISH = "es";
    static constexpr const char* ENGLISH = "en";
    static constexpr const char* KOREAN = "ko";
    static constexpr const char* SIMPLIFIED_CHINESE = "zh";
    static constexpr const char* JAPANESE = "ja";
    static constexpr const char* CZECH = "cs";
    static constexpr const char* DANISH = "da";
    static constexpr const char* DUTCH = "nl";
    static constexpr const char* FINNISH = "fi";
    static constexpr const char* FRENCH = "fr";
    static constexpr const char* GERMAN = "de";
    static constexpr const char* HUNGARIAN = "hu";
    static constexpr const char* ITALIAN = "it";
    static constexpr const char* NORWEGIAN = "no";
    static constexpr const char* OTHER_UNKNOWN = "xu";
    static constexpr const char* POLISH = "pl";
    static constexpr const char* PORTUGUESE = "pt";
    static constexpr const char* RUSSIAN = "ru";
    static constexpr const char* SWEDISH = "sv";
    static constexpr const char* TURKISH = "tr";

    // Holds pointers, so search it with a `std::string`, which compares characters. The constants
    // must be declared above it, because its initializer reads them. A new code has to be added
    // here too, or its use is logged as unsupported.
    static constexpr std::array SUPPORTED_LOCALES{
        CZECH,    DANISH, DUTCH,     ENGLISH,       FINNISH, FRENCH,     GERMAN,  HUNGARIAN,          ITALIAN,
        JAPANESE, KOREAN, NORWEGIAN, OTHER_UNKNOWN, POLISH,  PORTUGUESE, RUSSIAN, SIMPLIFIED_CHINESE, SPANISH,
        SWEDISH,  TURKISH};
};

} // namespace velkaro
