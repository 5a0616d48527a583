/*
 * Edits file names and paths as plain text, and converts points and rectangles to and from brace
 * notation. The extension methods build on stringExtension, so they agree on what counts as an
 * extension; none of them looks at the disk.
 */
#include "library/utils/StringUtils.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

namespace velkaro {

namespace {

constexpr int MAX_EXTENSION_LENGTH = 4;

} // namespace

std::string StringUtils::replace(std::string_view text, std::string_view replacedString, std::string_view newString) {
    return text::join(text::split(text, replacedString), newString);
}

// "archive.tar.gz" gives "gz". With the size check, "photo.jpeg" still gives "jpeg", while
// "notes.backup" gives nothing. The methods below call it without the check.
std::string StringUtils::stringExtension(std::string_view text, bool checkExtensionSize) {
    const auto dot = text.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    const std::string_view extension = text.substr(dot + 1);
    if (checkExtensionSize && text::length(extension) > MAX_EXTENSION_LENGTH)
        return {};
    return std::string(extension);
}

std::string StringUtils::stringByDeletingPathExtension(std::string_view text) {
    return std::string(stringExtension(text).empty() ? text : text.substr(0, text.rfind('.')));
}

std::string StringUtils::changeExtension(std::string_view text, std::string_view newExtension) {
    return fmt::format("{}.{}", stringByDeletingPathExtension(text), newExtension);
}

// The extension is compared without its dot and with case, so "png" does not match "icon.PNG". An
// empty oldExtension matches a text that has no extension: "icon" then becomes "icon.png" for a
// new "png".
std::string StringUtils::replaceExtension(std::string_view text, std::string_view oldExtension,
                                          std::string_view newExtension) {
    return stringExtension(text) == oldExtension ? changeExtension(text, newExtension) : std::string(text);
}

std::string StringUtils::getFileNameFromPath(std::string_view text) {
    const auto separator = text.rfind(text::contains(text, "/") ? '/' : '\\');
    return std::string(separator == std::string_view::npos ? text : text.substr(separator + 1));
}

std::string StringUtils::camelCase(std::string_view text) {
    const std::vector<std::string> characters = text::split(text, "");
    const auto startsWord = [&](std::size_t index) {
        // The bounds test keeps a hyphen at the very end. Anything but a digit starts a word, even
        // another hyphen: "level-2-map" gives "level-2Map", and "a--b" gives "a-b", as the second
        // hyphen is taken as the word's first character.
        return index < characters.size() && (characters[index] < "0" || characters[index] > "9");
    };
    std::string result;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (characters[index] == "-" && startsWord(index + 1))
            result += text::upperCased(characters[++index]);
        else
            result += characters[index];
    }
    return result;
}

// Braces are dropped before splitting, so the nesting is lost: "{{1,2},{3,4}}" gives "1", "2", "3"
// and "4".
std::vector<std::string> StringUtils::arrayFromString(std::string_view text) {
    return text::split(replace(replace(text, "{", ""), "}", ""), ",");
}

std::string StringUtils::StringFromPoint(Point point) {
    return "{" + toText(point.x) + "," + toText(point.y) + "}";
}

std::string StringUtils::StringFromRectangle(const Rectangle& rectangle) {
    return StringFromArray(
        {toText(rectangle.x), toText(rectangle.y), toText(rectangle.width), toText(rectangle.height)});
}

std::string StringUtils::StringFromArray(std::vector<std::string> list) {
    if (list.size() < 3)
        return text::join(list, ",");
    // Makes list[3] valid when only three values came, giving "{{1,2},{3,}}", and drops whatever
    // follows the fourth.
    list.resize(4);
    return "{{" + list[0] + "," + list[1] + "},{" + list[2] + "," + list[3] + "}}";
}

} // namespace velkaro
