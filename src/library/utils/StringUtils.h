#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

struct StringUtils {
    StringUtils() = delete;

    /// Literal, left to right and without overlap. An empty `replacedString` matches between every two characters.
    static std::string replace(std::string_view text, std::string_view replacedString, std::string_view newString);

    /// What follows the last ".", even one in a folder's name. `checkExtensionSize` refuses more than four characters.
    static std::string stringExtension(std::string_view text, bool checkExtensionSize = false);
    /// A text that ends in "." has no extension, and keeps its ".".
    static std::string stringByDeletingPathExtension(std::string_view text);
    static std::string changeExtension(std::string_view text, std::string_view newExtension);
    /// Leaves a text with any other extension as it is.
    static std::string replaceExtension(std::string_view text, std::string_view oldExtension,
                                        std::string_view newExtension);
    /// A backslash separates only in a path without any slash.
    static std::string getFileNameFromPath(std::string_view text);

    /// "main-menu" gives "mainMenu"; a hyphen before a digit stays.
    static std::string camelCase(std::string_view text);

    /// The values of "{x,y}" or "{{x,y},{width,height}}".
    static std::vector<std::string> arrayFromString(std::string_view text);
    static std::string StringFromPoint(Point point);
    static std::string StringFromRectangle(const Rectangle& rectangle);
    /// Up to two values joined by a comma; more are written as a rectangle, a missing fourth as empty.
    static std::string StringFromArray(std::vector<std::string> list);
};

} // namespace velkaro
