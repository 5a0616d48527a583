/*
 * Converts between UTF-8 and code points, and builds the operations that count or change
 * characters on that pair: they decode, work on whole characters and encode again. Searching,
 * trimming and splitting at a separator work on the bytes directly. That holds for well-formed
 * UTF-8, where one character's bytes never match inside another's.
 */
#include "platform/core/Text.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

namespace velkaro::text {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Takes one character off the front of `text`, which must not be empty. At least the lead byte
// goes each time, so `decode` ends on malformed input too.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A single one bit
    // marks a continuation byte without a lead.
    const int size = std::countl_one(lead);
    if (size == 0)
        return lead;
    if (size == 1 || size > 4)
        return REPLACEMENT;
    char32_t character = lead & (0x7F >> size);
    for (int index = 1; index < size; ++index) {
        // The byte that does not fit stays in `text` and starts the next character: E2 41 reads as
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return isSurrogate || character > 0x10FFFF ? REPLACEMENT : character;
}

std::string mapped(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Our own locale, so that the result does not depend on the player's.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string characters = decode(text);
    for (char32_t& character : characters)
        character = map(character, unicode);
    return encode(characters);
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // U+20AC has two followers, so the mark is 0xFF80 >> 2 = 0x3FE0. With the top bits, 0x20AC
        // >> 12 = 2, the cast to one byte leaves 0xE2; the loop then adds 0x82 and 0xAC.
        const unsigned mark = followers == 0 ? 0 : 0xFF80 >> followers;
        text += static_cast<char>(mark | character >> 6 * followers);
        for (int index = followers - 1; index >= 0; --index)
            text += static_cast<char>(0x80 | (character >> 6 * index & 0x3F));
    }
    return text;
}

int length(std::string_view text) {
    return countOf(decode(text));
}

std::string cut(std::string_view text, int start, int count) {
    const std::u32string characters = decode(text);
    // `substr` throws for a start beyond the end, hence the clamp. A count that reaches too far
    // just stops at the end.
    return encode(characters.substr(std::clamp(start, 0, countOf(characters)), count < 0 ? characters.size() : count));
}

std::string upperCased(std::string_view text) {
    return mapped(text, towupper_l);
}

std::string lowerCased(std::string_view text) {
    return mapped(text, towlower_l);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return from.empty() ? std::string(text) : join(split(text, from), to);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever in the loop below. Here an empty text gives
    // no pieces, whereas with a real separator it gives one empty piece.
    if (separator.empty()) {
        for (const char32_t character : decode(text))
            pieces.push_back(encode({&character, 1}));
        return pieces;
    }
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

} // namespace velkaro::text
