/*
 * Builds a text field's style from a format and alignments, and checks each new text for
 * characters that call for the device's font.
 */
#include "framework/zngameengine/text/ZNGETextField.h"

#include "library/localization/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace velkaro {

namespace {

/// The embedded fonts are not relied on from this character up.
constexpr char32_t FIRST_ODD_CHARACTER = 0x800;

} // namespace

ZNGETextField::ZNGETextField(const std::optional<ZNGETextFormat>& format, ZNGETextFormat::Alignment hAlign,
                             ZNGETextFormat::Alignment vAlign, int leading, int indent) {
    TextStyle style;
    if (format) {
        style = ZNGETextFormat::getTextFormatNative(*format);
        style.hAlign = ZNGETextFormat::getHAlignDisplay(hAlign);
        style.vAlign = ZNGETextFormat::getVAlignDisplay(vAlign);
        style.effects = format->filters;
    } else {
        log::debug("ZNGETextField-> No se ha pasado ningun textformat");
    }
    // These apply with or without a format; without one the alignments and filters are ignored.
    style.leading = leading;
    style.indent = indent;
    setStyle(style);
}

void ZNGETextField::setText(const std::string& text) {
    const auto isOdd = [](char32_t character) { return character >= FIRST_ODD_CHARACTER; };
    // The text is decoded first, as single bytes would never reach 0x800. In an odd language
    // U+00E9 keeps the font and U+4E2D changes it.
    if (std::ranges::any_of(text::decode(text), isOdd) && Locale::getInstance().isOdd())
        setFontName(TextStyle::DEVICE_SANS);
    TextField::setText(text);
}

} // namespace velkaro
