#pragma once

#include <array>
#include <cstdint>

namespace velkaro {

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Colors {
    static constexpr Color BLACK = 0x000000;
    static constexpr Color WHITE = 0xFFFFFF;
};

/// Red, green and blue, from 0 to 1.
std::array<float, 3> channelsOf(Color color);
/// The colour `share` of the way from one to the other, channel by channel.
Color mixColors(Color from, Color to, double share);
/// The colour as a pixel of a `Bitmap`. `alpha` is kept within 0 and 1.
std::uint32_t premultiplied(Color color, double alpha);

enum class BlendMode : std::uint8_t {
    /// The parent's.
    Inherit,
    Normal,
    /// Replaces what lies beneath: for opaque pictures.
    None,
    Add,
    /// Cuts the object's shape out of a render texture.
    Erase,
    /// Keeps the darker of the two in each channel: bounds what lies beneath by the colour.
    Darken,
};

/// Three rows, for red, green and blue: the weights of the old red, green and blue, then an offset from 0 to 1.
struct ColorMatrix {
    std::array<float, 12> rows{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    Color apply(Color color) const;

    /// `inner` first, then `outer`.
    friend ColorMatrix operator*(const ColorMatrix& outer, const ColorMatrix& inner);
    friend bool operator==(const ColorMatrix&, const ColorMatrix&) = default;
};

} // namespace velkaro
