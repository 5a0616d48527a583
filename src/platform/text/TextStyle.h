#pragma once

#include "platform/core/Alignment.h"
#include "platform/render/Color.h"

#include <string>
#include <vector>

namespace velkaro {

/// A blurred copy, beneath it, of the text and of the effects before this one. Strength multiplies the blurred alpha,
/// so a small strong glow is an outline.
struct TextEffect {
    /// An angle of 90 degrees is straight down.
    static constexpr TextEffect dropShadow(double distance, double degrees, Color color, double alpha, double blur,
                                           double strength) {
        return {distance, degrees, color, alpha, blur, strength};
    }
    static constexpr TextEffect glow(Color color, double alpha, double blur, double strength) {
        return {0, 0, color, alpha, blur, strength};
    }

    double distance;
    double degrees;
    Color color;
    double alpha;
    double blur;
    double strength;

    friend bool operator==(const TextEffect&, const TextEffect&) = default;
};

using TextEffects = std::vector<TextEffect>;

struct TextStyle {
    static constexpr const char* DEVICE_SANS = "_Sans";

    /// A name that `embedFont` has not been given stands for the device's sans-serif.
    std::string fontName = DEVICE_SANS;
    double fontSize = 12;
    Color color = Colors::BLACK;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    TextEffects effects = {};
    /// Added between lines.
    double leading = 0;
    /// Of the first line of each paragraph.
    double indent = 0;
    /// When false the device's sans-serif is used, whatever the name.
    bool embedFonts = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace velkaro
