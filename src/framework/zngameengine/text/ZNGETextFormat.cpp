/*
 * Turns a format and its alignment names into the platform's text style and enums.
 */
#include "framework/zngameengine/text/ZNGETextFormat.h"

#include <stdexcept>

namespace velkaro {

TextStyle ZNGETextFormat::getTextFormatNative(const ZNGETextFormat& format) {
    return {.fontName = format.fontName, .fontSize = format.fontSize, .color = format.color};
}

HAlign ZNGETextFormat::getHAlignNative(Alignment hAlign) {
    // Without this check an unknown name would fall through to left below.
    checkCorrectHAlign(hAlign);
    return hAlign == HALIGN_RIGHT ? HAlign::Right : hAlign == HALIGN_CENTER ? HAlign::Center : HAlign::Left;
}

VAlign ZNGETextFormat::getVAlignDisplay(Alignment vAlign) {
    // `VALIGN_TOP`, none and even a horizontal constant all end at the top.
    return vAlign == VALIGN_BOTTOM ? VAlign::Bottom : vAlign == VALIGN_CENTER ? VAlign::Center : VAlign::Top;
}

void ZNGETextFormat::checkCorrectHAlign(Alignment hAlign) {
    // None passes and becomes left.
    if (hAlign && hAlign != HALIGN_LEFT && hAlign != HALIGN_RIGHT && hAlign != HALIGN_CENTER)
        throw std::invalid_argument("Bad halign. Use only HALIGN_... constants of the ZNGETextFormat class.");
}

} // namespace velkaro
