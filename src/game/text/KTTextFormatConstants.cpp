/*
 * Defines the look of the game's text: the palette, the shadow and glow filters, the fonts and the
 * table of formats that combines them. `registerFormats` is the way in. It embeds the fonts and
 * then passes each row of `formats()` to the text manager under its id. Colours and filters are
 * shared between rows, so a change to one of them shows in each format that uses it, while a
 * change to a row stays with that id.
 */
#include "game/text/KTTextFormatConstants.h"

#include "framework/zngameengine/text/ZNGETextManager.h"
#include "platform/text/Fonts.h"

#include <array>
#include <span>

namespace velkaro {

namespace {

constexpr Color WHITE = Colors::WHITE;
constexpr Color BLACK = Colors::BLACK;
// This colour and the next two, DARK_GOLD and DARK_GREEN, serve shadows and glows only; no format
// has its letters in them.
constexpr Color DARK_BLUE = 0x031726;
constexpr Color DARK_GOLD = 0x422D0A;
constexpr Color DARK_GREEN = 0x2B5336;
constexpr Color YELLOW = 0xFFE114;
// Barely differs from YELLOW, with 0xEC for 0xE1 in green and 0x13 for 0x14 in blue. Only
// FORMAT_ID_10 uses it.
constexpr Color LIGHT_YELLOW = 0xFFEC13;
// The formats in this dark colour take white effects, the reverse of the pale letters that mostly
// stand on dark ones.
constexpr Color DARK_TEAL = 0x133236;
constexpr Color LIME = 0xC2E653;
constexpr Color PINK = 0xFFAEE1;
constexpr Color ORANGE = 0xFEC331;
constexpr Color DARK_ORANGE = 0xEFAD1F;
constexpr Color LIGHT_GREEN = 0xC8ED76;
constexpr Color GRAY_BLUE = 0x637183;
constexpr Color GRAY_GREEN = 0x07231D;
constexpr Color WHITE_YELLOW = 0xFFEF64;
constexpr Color DARK_RED = 0xE53939;
constexpr Color LIGHT_BLACK = 0x2B2B33;
// Used for both effects of FILTER_LABEL, so that a button label's outline and its drop merge into
// one dark edge.
constexpr Color INK = 0x1B1238;

// Short names for the two factory functions. The filters below are `constexpr`, so both functions
// have to be usable in constant expressions.
constexpr auto shadow = TextEffect::dropShadow;
constexpr auto glow = TextEffect::glow;

// Shadows: distance, angle, colour, alpha, blur, strength. Glows: colour, alpha, blur, strength.
constexpr std::array FILTER_SMALL_WHITE_90{shadow(1, 90, WHITE, 1, 2, 1)};
// At an angle of 90 the shadow lies straight under the letters.
constexpr std::array FILTER_SMALL2_WHITE_90{shadow(1.5, 90, WHITE, 0.9, 4, 3)};
constexpr std::array FILTER_SMALL_WHITE_75{shadow(1, 75, WHITE, 0.7, 4, 5)};
constexpr std::array FILTER_SMALL2_WHITE_75{shadow(1.5, 75, WHITE, 0.7, 1, 1)};
// An angle of 75 turns the shadow a little to the side: a distance of 3 becomes about 2.9 down and
// 0.8 across.
constexpr std::array FILTER_BIG_WHITE_75{shadow(3, 75, WHITE, 0.79, 1, 1)};
// The order of the effects matters. Here the shadow comes first, so the glow goes round the
// letters and their shadow together; FILTER_LABEL has the glow first, so its shadow is cast by
// letters already outlined.
constexpr std::array FILTER_MEDIUM_WHITE_75_GLOW{shadow(3, 75, WHITE, 0.79, 1, 1), glow(WHITE, 1, 1.5, 4)};
constexpr std::array FILTER_SMALL_BLUE_90{shadow(1, 90, DARK_BLUE, 1, 2, 1)};
// The glow is DARK_GREEN, not the blue of the shadow.
constexpr std::array FILTER_SMALL_BLUE_90_GLOW{shadow(1, 90, DARK_BLUE, 1, 2, 1), glow(DARK_GREEN, 1, 1.5, 4)};
constexpr std::array FILTER_MEDIUM_BLUE_90{shadow(2, 90, DARK_BLUE, 1, 2, 1)};
constexpr std::array FILTER_MEDIUM_BLUE_90_GLOW{shadow(2, 90, DARK_BLUE, 1, 2, 1), glow(DARK_BLUE, 1, 1.5, 4)};
// Differs from the filter above only in the colour of its glow.
constexpr std::array FILTER_MEDIUM_BLUE_90_GLOW_GREEN{shadow(2, 90, DARK_BLUE, 1, 2, 1), glow(DARK_GREEN, 1, 1.5, 4)};
// As far from the letters as FILTER_MEDIUM_BLUE_90, but softer, with a blur of 4 for 2, and with
// three times the strength to make up for it.
constexpr std::array FILTER_MEDIUM2_BLUE_90{shadow(2, 90, DARK_BLUE, 0.9, 4, 3)};
// The same shadow again at double strength, 6 for 3, which makes its soft edge denser.
constexpr std::array FILTER_MEDIUM3_BLUE_90{shadow(2, 90, DARK_BLUE, 0.9, 4, 6)};
constexpr std::array FILTER_SMALL_GOLD_90{shadow(1.5, 90, DARK_GOLD, 0.9, 4, 3)};
constexpr std::array FILTERS_23{shadow(2, 90, DARK_GREEN, 0.9, 2, 2), glow(DARK_GREEN, 1, 1.5, 4)};
constexpr std::array FILTER_SMALL_BLACK_75_GLOW{shadow(1, 75, BLACK, 0.7, 2, 2), glow(BLACK, 1, 2, 2)};
constexpr std::array FILTER_SMALL2_BLACK_75_GLOW{shadow(1, 75, BLACK, 1, 4, 2), glow(BLACK, 1, 1.5, 4)};
// Compared with FILTER_SMALL_BLACK_75_GLOW only the shadow changes: its blur goes from 2 to 3 and
// its strength from 2 to 4.
constexpr std::array FILTER_SMALL3_BLACK_75_GLOW{shadow(1, 75, BLACK, 0.7, 3, 4), glow(BLACK, 1, 2, 2)};
constexpr std::array FILTER_BIG_BLACK_75_GLOW{shadow(3, 75, BLACK, 0.79, 1, 1), glow(BLACK, 1, 2.5, 4)};
// Keeps the black shadow of the filter above, but its glow is DARK_GREEN and narrower, with a blur
// of 1.5 for 2.5.
constexpr std::array FILTER_BIG2_BLACK_75_GLOW{shadow(3, 75, BLACK, 0.79, 1, 1), glow(DARK_GREEN, 1, 1.5, 4)};
// Holds a single shadow and no glow, so a format with it gets no outline.
constexpr std::array FILTER_THIN_BLACK_GLOW{shadow(1, 75, BLACK, 0.7, 1, 1)};
constexpr std::array FILTER_WHITE_GLOW{glow(WHITE, 1, 2, 6)};
/// The labels of buttons: an ink outline, and under it a hard drop of the outlined letters.
constexpr std::array FILTER_LABEL{glow(INK, 1, 1.5, 8), shadow(3, 90, INK, 1, 1, 8)};

// Arrays of one and of two effects are different types, and the span lets one function take both.
// The range fills the format's own list. Without the last argument the span is empty and the text
// is plain, as for FORMAT_ID_58.
ZNGETextFormat format(const char* font, double size, Color color, std::span<const TextEffect> filters = {}) {
    return {font, size, color, {filters.begin(), filters.end()}};
}

} // namespace

// Maps the font names that the formats use to real families. Several names share a family and
// differ in style alone: of the three on M PLUS 1, one has weight 900, one 700 and one 500. A new
// font name needs its entry here before a format can rely on it.
void KTTextFormatConstants::embedFonts() {
    embedFont(FONT_NAME_CARTER,
              {.family = "M PLUS 1", .weight = 900, .slantDegrees = 8, .widthScale = 0.92, .wordSpacing = 0.12});
    embedFont(FONT_NAME_SKRANJI, {.family = "M PLUS 2", .weight = 900, .widthScale = 0.92});
    // Speech in the game's own family, upright and lighter than its labels, so that sentences read easily.
    embedFont(FONT_NAME_ANIMEACE, {.family = "M PLUS 1", .weight = 700});
    // The family and weight of FONT_NAME_SKRANJI, but slanted and without its narrowing.
    embedFont(FONT_NAME_TYPOCOMICA, {.family = "M PLUS 2", .weight = 900, .slantDegrees = 14});
    embedFont(FONT_NAME_EXO, {.family = "M PLUS 1", .weight = 500});
}

void KTTextFormatConstants::registerFormats() {
    // Comes first, because the formats refer to the fonts by name.
    embedFonts();
    // The loop keeps the returned temporary alive until it ends, so the references into it stay
    // valid.
    for (const auto& [id, entry] : formats())
        ZNGETextManager::registerFormat(id, entry);
}

// Builds the whole table anew on each call. Go by the size given in a row and not by a number in
// its id: FORMAT_ID_CARTER_WHITE_15_BORDER and FORMAT_ID_SKRANJI_36_BORDER are both 18, and
// FORMAT_ID_SKRANJI_25_BORDER is 16.
std::vector<std::pair<std::string, ZNGETextFormat>> KTTextFormatConstants::formats() {
    // Some rows are alike in all but the id, such as the five for buttons, or FORMAT_ID_26 and
    // FORMAT_ID_50. They are separate entries, so a change meant for the whole group has to be
    // made in each row.
    return {
        {FORMAT_ID_1, format(FONT_NAME_CARTER, 46, YELLOW, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_1_1, format(FONT_NAME_CARTER, 40, WHITE, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_1_2, format(FONT_NAME_CARTER, 46, 0xFF0000, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_2, format(FONT_NAME_CARTER, 30, WHITE, FILTER_MEDIUM_BLUE_90)},
        {FORMAT_ID_3, format(FONT_NAME_CARTER, 30, WHITE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_3_1, format(FONT_NAME_CARTER, 30, WHITE, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_4, format(FONT_NAME_CARTER, 30, DARK_TEAL, FILTER_SMALL_WHITE_90)},
        {FORMAT_ID_4_1, format(FONT_NAME_CARTER, 24, DARK_TEAL, FILTER_SMALL_WHITE_90)},
        {FORMAT_ID_4_2, format(FONT_NAME_CARTER, 27, DARK_TEAL, FILTER_SMALL_WHITE_90)},
        {FORMAT_ID_5, format(FONT_NAME_SKRANJI, 110, YELLOW, FILTER_MEDIUM_BLUE_90)},
        {FORMAT_ID_6, format(FONT_NAME_CARTER, 30, LIME, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_7, format(FONT_NAME_CARTER, 27, YELLOW, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_7_1, format(FONT_NAME_CARTER, 27, YELLOW, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_7_2, format(FONT_NAME_CARTER, 27, PINK, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_8, format(FONT_NAME_CARTER, 22, WHITE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_8_1, format(FONT_NAME_CARTER, 26, WHITE, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_8_2, format(FONT_NAME_CARTER, 22, WHITE, FILTER_MEDIUM_BLUE_90)},
        {FORMAT_ID_8_3, format(FONT_NAME_CARTER, 20, WHITE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_8_4, format(FONT_NAME_CARTER, 22, YELLOW, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_8_5, format(FONT_NAME_CARTER, 60, WHITE_YELLOW, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_9, format(FONT_NAME_CARTER, 36, YELLOW, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_9_2, format(FONT_NAME_CARTER, 30, YELLOW, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_10, format(FONT_NAME_CARTER, 22, LIGHT_YELLOW, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_12, format(FONT_NAME_CARTER, 22, WHITE, FILTER_SMALL2_BLACK_75_GLOW)},
        {FORMAT_ID_13, format(FONT_NAME_CARTER, 20, LIME, FILTER_SMALL_BLUE_90_GLOW)},
        {FORMAT_ID_13_1, format(FONT_NAME_CARTER, 18, WHITE, FILTER_SMALL_BLACK_75_GLOW)},
        {FORMAT_ID_13_2, format(FONT_NAME_CARTER, 20, WHITE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_13_3, format(FONT_NAME_CARTER, 20, ORANGE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_15, format(FONT_NAME_CARTER, 24, DARK_ORANGE, FILTER_SMALL_GOLD_90)},
        {FORMAT_ID_16, format(FONT_NAME_CARTER, 24, DARK_RED, FILTER_SMALL2_WHITE_90)},
        {FORMAT_ID_18, format(FONT_NAME_CARTER, 40, LIME, FILTER_MEDIUM_BLUE_90_GLOW_GREEN)},
        {FORMAT_ID_19, format(FONT_NAME_CARTER, 34, WHITE, FILTER_MEDIUM2_BLUE_90)},
        {FORMAT_ID_22, format(FONT_NAME_SKRANJI, 44, DARK_TEAL, FILTER_BIG_WHITE_75)},
        {FORMAT_ID_22_1, format(FONT_NAME_SKRANJI, 28, DARK_TEAL, FILTER_SMALL_WHITE_90)},
        {FORMAT_ID_22_2, format(FONT_NAME_SKRANJI, 42, DARK_TEAL, FILTER_SMALL2_WHITE_75)},
        {FORMAT_ID_22_3, format(FONT_NAME_SKRANJI, 34, WHITE, FILTER_MEDIUM3_BLUE_90)},
        {FORMAT_ID_22_4, format(FONT_NAME_SKRANJI, 34, YELLOW, FILTER_MEDIUM3_BLUE_90)},
        {FORMAT_ID_23, format(FONT_NAME_CARTER, 25, LIGHT_GREEN, FILTERS_23)},
        {FORMAT_ID_24, format(FONT_NAME_CARTER, 18, WHITE, FILTER_SMALL_BLACK_75_GLOW)},
        {FORMAT_ID_24_1, format(FONT_NAME_CARTER, 18, LIGHT_GREEN, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_24_2, format(FONT_NAME_CARTER, 18, YELLOW, FILTER_SMALL3_BLACK_75_GLOW)},
        {FORMAT_ID_24_3, format(FONT_NAME_CARTER, 16, WHITE, FILTER_SMALL_BLACK_75_GLOW)},
        {FORMAT_ID_25, format(FONT_NAME_CARTER, 57, YELLOW, FILTER_BIG2_BLACK_75_GLOW)},
        {FORMAT_ID_25_1, format(FONT_NAME_CARTER, 44, YELLOW, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_25_2, format(FONT_NAME_CARTER, 36, DARK_TEAL, FILTER_MEDIUM_WHITE_75_GLOW)},
        {FORMAT_ID_26, format(FONT_NAME_CARTER, 20, WHITE, FILTER_SMALL_BLACK_75_GLOW)},
        {FORMAT_ID_27, format(FONT_NAME_CARTER, 34, WHITE, FILTER_BIG_BLACK_75_GLOW)},
        {FORMAT_ID_28, format(FONT_NAME_CARTER, 32, WHITE, FILTER_MEDIUM_BLUE_90_GLOW)},
        {FORMAT_ID_29, format(FONT_NAME_SKRANJI, 50, WHITE, FILTER_MEDIUM3_BLUE_90)},
        {FORMAT_ID_50, format(FONT_NAME_CARTER, 20, WHITE, FILTER_SMALL_BLACK_75_GLOW)},
        {FORMAT_ID_51_1, format(FONT_NAME_CARTER, 20, GRAY_BLUE)},
        {FORMAT_ID_52, format(FONT_NAME_CARTER, 20, ORANGE, FILTER_SMALL_GOLD_90)},
        {FORMAT_ID_53, format(FONT_NAME_SKRANJI, 26, WHITE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_54, format(FONT_NAME_CARTER, 26, WHITE, FILTER_SMALL3_BLACK_75_GLOW)},
        {FORMAT_ID_55, format(FONT_NAME_CARTER, 16, WHITE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_DEMAR, format(FONT_NAME_SKRANJI, 22, WHITE, FILTER_SMALL2_WHITE_75)},
        {FORMAT_ID_DEMAR_SPECIAL_1, format(FONT_NAME_SKRANJI, 16, WHITE, FILTER_SMALL_BLACK_75_GLOW)},
        {FORMAT_ID_CARTER_WHITE_15_BORDER, format(FONT_NAME_CARTER, 18, WHITE, FILTER_SMALL_BLUE_90)},
        {FORMAT_ID_SKRANJI_36_BORDER, format(FONT_NAME_SKRANJI, 18, WHITE, FILTER_SMALL_WHITE_90)},
        {FORMAT_ID_SKRANJI_25_BORDER, format(FONT_NAME_SKRANJI, 16, GRAY_GREEN, FILTER_SMALL_WHITE_90)},
        {FORMAT_ID_ANIMEACE_BLACK_20, format(FONT_NAME_ANIMEACE, 20, BLACK)},
        {FORMAT_ID_56, format(FONT_NAME_TYPOCOMICA, 38, BLACK, FILTER_SMALL_WHITE_75)},
        {FORMAT_ID_57, format(FONT_NAME_TYPOCOMICA, 50, 0xF9FDC2, FILTER_BIG_BLACK_75_GLOW)},
        {FORMAT_ID_58, format(FONT_NAME_CARTER, 20, WHITE)},
        {FORMAT_ID_CARTER_15_GRAY, format(FONT_NAME_CARTER, 15, 0x808080)},
        {FORMAT_ID_BUTTON_YELLOW, format(FONT_NAME_CARTER, 27, WHITE, FILTER_LABEL)},
        {FORMAT_ID_BUTTON_BLUE, format(FONT_NAME_CARTER, 27, WHITE, FILTER_LABEL)},
        {FORMAT_ID_BUTTON_GREEN, format(FONT_NAME_CARTER, 27, WHITE, FILTER_LABEL)},
        {FORMAT_ID_BUTTON_RED, format(FONT_NAME_CARTER, 27, WHITE, FILTER_LABEL)},
        {FORMAT_ID_BUTTON_PURPLE, format(FONT_NAME_CARTER, 27, WHITE, FILTER_LABEL)},
        {FORMAT_ID_IAPS_AMOUNT, format(FONT_NAME_CARTER, 35, 0xFED619, FILTER_SMALL_BLACK_75_GLOW)},
        {FORMAT_ID_IAPS_PRICE, format(FONT_NAME_CARTER, 35, WHITE, FILTER_THIN_BLACK_GLOW)},
        {FORMAT_ID_EXO_MEDIUM_26_LIGHT_BLACK, format(FONT_NAME_EXO, 26, LIGHT_BLACK, FILTER_WHITE_GLOW)},
    };
}

} // namespace velkaro
