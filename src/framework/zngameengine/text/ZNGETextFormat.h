#pragma once

#include "platform/text/TextStyle.h"

#include <optional>
#include <string_view>

namespace velkaro {

/// A named look of text.
struct ZNGETextFormat {
    /// One of the constants below, or none for left and top.
    using Alignment = std::optional<std::string_view>;

    static constexpr const char* HALIGN_LEFT = "halignLeft";
    static constexpr const char* HALIGN_RIGHT = "halignRight";
    static constexpr const char* HALIGN_CENTER = "halignCenter";
    static constexpr const char* VALIGN_TOP = "valignTop";
    static constexpr const char* VALIGN_BOTTOM = "valignBottom";
    static constexpr const char* VALIGN_CENTER = "valignCenter";

    /// A style of the format's font, size and colour, and nothing else.
    static TextStyle getTextFormatNative(const ZNGETextFormat& format);
    /// These throw for anything but none and the three horizontal constants.
    static HAlign getHAlignNative(Alignment hAlign);
    static HAlign getHAlignDisplay(Alignment hAlign) { return getHAlignNative(hAlign); }
    /// Anything unknown is the top.
    static VAlign getVAlignDisplay(Alignment vAlign);

    std::string fontName = "Verdana";
    double fontSize = 12;
    Color color = Colors::BLACK;
    TextEffects filters = {};

private:
    static void checkCorrectHAlign(Alignment hAlign);
};

} // namespace velkaro
