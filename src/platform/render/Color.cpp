/*
 * Does arithmetic on packed colours channel by channel. `ColorMatrix::apply` goes through
 * `channelsOf` and works from 0 to 1, while `mixColors` and `premultiplied` stay on levels up to
 * 255; all three round to whole levels.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

Color ColorMatrix::apply(Color color) const {
    const auto [red, green, blue] = channelsOf(color);
    Color result = 0;
    for (std::size_t row = 0; row < 12; row += 4) {
        const float channel = rows[row] * red + rows[row + 1] * green + rows[row + 2] * blue + rows[row + 3];
        result = result << 8 | static_cast<Color>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    }
    return result;
}

ColorMatrix operator*(const ColorMatrix& outer, const ColorMatrix& inner) {
    ColorMatrix product;
    // The rows act as a 4 by 4 matrix whose last row is 0, 0, 0, 1: `outer` weights the offsets of
    // `inner`, and adds its own only in the last column.
    for (std::size_t row = 0; row < 12; row += 4)
        for (std::size_t column = 0; column < 4; ++column)
            product.rows[row + column] =
                outer.rows[row] * inner.rows[column] + outer.rows[row + 1] * inner.rows[4 + column] +
                outer.rows[row + 2] * inner.rows[8 + column] + (column == 3 ? outer.rows[row + 3] : 0);
    return product;
}

std::array<float, 3> channelsOf(Color color) {
    const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

Color mixColors(Color from, Color to, double share) {
    Color mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        mixed |= static_cast<Color>(std::lround(std::clamp(channel, 0.0, 255.0))) << shift;
    }
    return mixed;
}

std::uint32_t premultiplied(Color color, double alpha) {
    // An alpha that is not a number fails both comparisons and gives 0. An alpha of 0.5 gives 128,
    // and a channel of 200 then becomes 100.
    const auto opacity = static_cast<std::uint32_t>(alpha >= 1 ? 255 : alpha > 0 ? alpha * 255 + 0.5 : 0);
    const auto channel = [=](int shift) { return ((color >> shift & 0xFF) * opacity + 127) / 255 << shift; };
    return opacity << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace velkaro
