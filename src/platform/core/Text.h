#pragma once

#include <string>
#include <string_view>
#include <vector>

/// UTF-8 texts. Lengths and positions count characters, never bytes.
namespace velkaro::text {

/// A malformed sequence reads as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

int length(std::string_view text);
/// At most `count` characters from `start`; the rest of the text for a negative count.
std::string cut(std::string_view text, int start, int count = -1);
std::string upperCased(std::string_view text);
std::string lowerCased(std::string_view text);

/// Borrows from `text`.
std::string_view trimmed(std::string_view text);
bool contains(std::string_view text, std::string_view part);
/// Left to right, without overlap. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Empty pieces are kept. An empty separator splits into characters.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

} // namespace velkaro::text
