/*
 * Gives each font family and text format one shared spelling, so that the code that registers a
 * format and the code that asks for it by id cannot drift apart. An id is the only link between
 * the two: `formats` pairs it with a format, `registerFormats` hands the pairs over, and text
 * objects are then asked for with the same string. Registration therefore belongs before the first
 * request by id. Declaring an id here creates no format by itself; it needs its own pair in
 * `formats`.
 */
#pragma once

#include "framework/zngameengine/text/ZNGETextFormat.h"

#include <utility>

namespace velkaro {

/// The game's fonts and text formats. Text objects are asked of `ZNGETextManager` by these ids.
struct KTTextFormatConstants {
    // Nothing here needs an object, since all the members are static. Because the constructor is
    // declared, though deleted, C++20 does not treat the struct as an aggregate, so
    // `KTTextFormatConstants{}` is refused as well.
    KTTextFormatConstants() = delete;

    /// Lets text be drawn in the five families before any format is registered.
    static void embedFonts();
    /// Embeds the fonts, and gives every format to the text manager.
    static void registerFormats();
    /// Each format with its id.
    static std::vector<std::pair<std::string, ZNGETextFormat>> formats();

    // Family names are plain strings, and their spelling follows no common pattern: "CarterOne" is
    // one word, while "Anime Ace" holds a space. Use the constant and do not rebuild the name from
    // its identifier. A static constexpr member is implicitly inline, so many sources can include
    // this header without a separate definition.
    static constexpr const char* FONT_NAME_CARTER = "CarterOne";
    static constexpr const char* FONT_NAME_SKRANJI = "SkranjiBold";
    static constexpr const char* FONT_NAME_ANIMEACE = "Anime Ace";
    static constexpr const char* FONT_NAME_TYPOCOMICA = "Typo Comica";
    static constexpr const char* FONT_NAME_ARIALBLACK = "Arial Black";
    static constexpr const char* FONT_NAME_EXO = "Exo";

    // Compare ids by their characters, through `std::string` or `std::string_view`; `==` on two of
    // these pointers compares addresses. Compare the whole id too: a prefix test for "format_1"
    // would also accept "format_1_1", "format_10" and "format_19". A new id must differ from the
    // others, because a vector of pairs does not refuse a duplicate.
    static constexpr const char* FORMAT_ID_1 = "format_1";
    static constexpr const char* FORMAT_ID_1_1 = "format_1_1";
    static constexpr const char* FORMAT_ID_1_2 = "format_1_2";
    static constexpr const char* FORMAT_ID_2 = "format_2";
    static constexpr const char* FORMAT_ID_3 = "format_3";
    static constexpr const char* FORMAT_ID_3_1 = "format_3_1";
    static constexpr const char* FORMAT_ID_4 = "format_4";
    static constexpr const char* FORMAT_ID_4_1 = "format_4_1";
    static constexpr const char* FORMAT_ID_4_2 = "format_4_2";
    static constexpr const char* FORMAT_ID_5 = "format_5";
    static constexpr const char* FORMAT_ID_6 = "format_6";
    static constexpr const char* FORMAT_ID_7 = "format_7";
    static constexpr const char* FORMAT_ID_7_1 = "format_7_1";
    static constexpr const char* FORMAT_ID_7_2 = "format_7_2";
    static constexpr const char* FORMAT_ID_8 = "format_8";
    static constexpr const char* FORMAT_ID_8_1 = "format_8_1";
    static constexpr const char* FORMAT_ID_8_2 = "format_8_2";
    static constexpr const char* FORMAT_ID_8_3 = "format_8_3";
    static constexpr const char* FORMAT_ID_8_4 = "format_8_4";
    static constexpr const char* FORMAT_ID_8_5 = "format_8_5";
    static constexpr const char* FORMAT_ID_9 = "format_9";
    // The numbering has gaps, here between "format_9" and "format_9_2", so ids cannot be produced
    // by counting.
    static constexpr const char* FORMAT_ID_9_2 = "format_9_2";
    static constexpr const char* FORMAT_ID_10 = "format_10";
    static constexpr const char* FORMAT_ID_12 = "format_12";
    static constexpr const char* FORMAT_ID_13 = "format_13";
    static constexpr const char* FORMAT_ID_13_1 = "format_13_1";
    static constexpr const char* FORMAT_ID_13_2 = "format_13_2";
    static constexpr const char* FORMAT_ID_13_3 = "format_13_3";
    static constexpr const char* FORMAT_ID_15 = "format_15";
    static constexpr const char* FORMAT_ID_16 = "format_16";
    static constexpr const char* FORMAT_ID_18 = "format_18";
    static constexpr const char* FORMAT_ID_19 = "format_19";
    static constexpr const char* FORMAT_ID_22 = "format_22";
    static constexpr const char* FORMAT_ID_22_1 = "format_22_1";
    static constexpr const char* FORMAT_ID_22_2 = "format_22_2";
    static constexpr const char* FORMAT_ID_22_3 = "format_22_3";
    static constexpr const char* FORMAT_ID_22_4 = "format_22_4";
    static constexpr const char* FORMAT_ID_23 = "format_23";
    static constexpr const char* FORMAT_ID_24 = "format_24";
    static constexpr const char* FORMAT_ID_24_1 = "format_24_1";
    static constexpr const char* FORMAT_ID_24_2 = "format_24_2";
    static constexpr const char* FORMAT_ID_24_3 = "format_24_3";
    static constexpr const char* FORMAT_ID_25 = "format_25";
    static constexpr const char* FORMAT_ID_25_1 = "format_25_1";
    static constexpr const char* FORMAT_ID_25_2 = "format_25_2";
    static constexpr const char* FORMAT_ID_26 = "format_26";
    static constexpr const char* FORMAT_ID_27 = "format_27";
    static constexpr const char* FORMAT_ID_28 = "format_28";
    static constexpr const char* FORMAT_ID_29 = "format_29";
    static constexpr const char* FORMAT_ID_50 = "format_50";
    // A suffix does not imply a base id: there is "format_51_1" but no "format_51". Cutting the
    // suffix off an id may thus give one that is not declared.
    static constexpr const char* FORMAT_ID_51_1 = "format_51_1";
    static constexpr const char* FORMAT_ID_52 = "format_52";
    static constexpr const char* FORMAT_ID_53 = "format_53";
    static constexpr const char* FORMAT_ID_54 = "format_54";
    static constexpr const char* FORMAT_ID_55 = "format_55";
    static constexpr const char* FORMAT_ID_DEMAR = "format_demar";
    static constexpr const char* FORMAT_ID_DEMAR_SPECIAL_1 = "format_demar_special_1";
    static constexpr const char* FORMAT_ID_CARTER_WHITE_15_BORDER = "format_carter_white_15_border";
    static constexpr const char* FORMAT_ID_SKRANJI_36_BORDER = "format_skranji_36_border";
    static constexpr const char* FORMAT_ID_SKRANJI_25_BORDER = "format_skranji_25_border";
    static constexpr const char* FORMAT_ID_ANIMEACE_BLACK_20 = "format_animeace_black_20";
    static constexpr const char* FORMAT_ID_56 = "format_56";
    static constexpr const char* FORMAT_ID_57 = "format_57";
    static constexpr const char* FORMAT_ID_58 = "format_58";
    static constexpr const char* FORMAT_ID_CARTER_15_GRAY = "format_carter_15_gray";
    // The five button ids carry the word "format" at the end, so a search for the prefix "format_"
    // passes them by.
    static constexpr const char* FORMAT_ID_BUTTON_YELLOW = "button_yellow_format";
    static constexpr const char* FORMAT_ID_BUTTON_BLUE = "button_blue_format";
    static constexpr const char* FORMAT_ID_BUTTON_GREEN = "button_green_format";
    static constexpr const char* FORMAT_ID_BUTTON_RED = "button_red_format";
    static constexpr const char* FORMAT_ID_BUTTON_PURPLE = "button_purple_format";
    static constexpr const char* FORMAT_ID_IAPS_AMOUNT = "format_iaps_amount";
    static constexpr const char* FORMAT_ID_IAPS_PRICE = "format_iaps_price";
    /// The turns left on a counter marker.
    static constexpr const char* FORMAT_ID_EXO_MEDIUM_26_LIGHT_BLACK = "exo_medium_26_light_black";
};

} // namespace velkaro
