/*
 * Colours a text from its coverage alone. For each effect the mask is copied, blurred and moved
 * along rows and then columns, and laid beneath what has been covered so far. The colours gather
 * in a separate buffer, already multiplied by their share, and are packed into pixels at the end.
 * Distances and radii are given in units, and `density` turns them into pixels before they reach
 * the blur.
 */
#include "platform/text/GlyphMask.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

/// An effect strong enough to be an outline is this much bolder than its blur, to match the lettering of the art.
constexpr double OUTLINE_SPREAD = 1.2;

// Half of the blur lies on either side: a blur of 4 gives 2 at strength 1, and 3.2 at strength 3.
double radiusOf(const TextEffect& effect) {
    return effect.blur / 2 + (effect.strength > 1 ? OUTLINE_SPREAD : 0);
}

std::uint32_t toByte(float share) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
}

} // namespace

double GlyphMask::reachOf(const TextEffect& effect) {
    return std::abs(effect.distance) + radiusOf(effect);
}

GlyphMask::GlyphMask(const unsigned char* coverage, int stride, int columns, int rows)
    : _columns(columns), _rows(rows), _values(static_cast<std::size_t>(columns) * rows) {
    // `stride` may be longer than a row, so any padding is left behind and the rows are packed
    // tightly.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            _values[static_cast<std::size_t>(y) * columns + x] =
                coverage[static_cast<std::ptrdiff_t>(y) * stride + x] / 255.0F;
}

void GlyphMask::smear(bool alongRows, double radius, double shift) {
    const int length = alongRows ? _columns : _rows;
    const int lines = alongRows ? _rows : _columns;
    // At least half a pixel, so that a stretch is never less than one pixel wide and the division
    // by `2 * half` holds. At that least, with no shift, entry 3 averages from 3 to 4 and keeps
    // its own value; with a shift of 1 it reads from 2 to 3, which moves the picture forward.
    const auto half = static_cast<float>(std::max(radius, 0.5));
    const auto centre = static_cast<float>(0.5 - shift);

    // The running sum of a line, read between its entries, gives the mean of any stretch of it. Where each entry's
    // stretch begins and ends is the same for every line.
    struct Between {
        int index = 0;
        float share = 0;
    };
    const auto between = [&](float place) {
        // Beyond the line there is nothing: a stretch is cut there but still divided by its full
        // length, so the edges fade. At the very end `index` equals `length`, and the spare 0
        // entry is read with a share of 0.
        const float kept = std::clamp(place, 0.0F, static_cast<float>(length));
        const auto index = static_cast<int>(kept);
        return Between{index, kept - index};
    };
    std::vector<std::pair<Between, Between>> stretches(length);
    for (int index = 0; index < length; ++index)
        stretches[index] = {between(index + centre - half), between(index + centre + half)};
    // `sums` holds a line's running sum every `stride` entries, with one more past its end that is 0.
    const auto meanOf = [half](const float* sums, std::ptrdiff_t stride, const std::pair<Between, Between>& stretch) {
        const auto sumUpTo = [&](const Between& place) {
            const float below = sums[place.index * stride];
            return below + (sums[(place.index + 1) * stride] - below) * place.share;
        };
        return (sumUpTo(stretch.second) - sumUpTo(stretch.first)) / (2 * half);
    };

    if (alongRows) {
        std::vector<float> sums(length + 2);
        for (int line = 0; line < lines; ++line) {
            float* values = &_values[static_cast<std::size_t>(line) * _columns];
            // The line is summed in full before any of it is overwritten, which lets it be blurred
            // in place.
            for (int index = 0; index < length; ++index)
                sums[index + 1] = sums[index] + values[index];
            if (sums[length] == 0)
                continue;
            for (int index = 0; index < length; ++index)
                values[index] = meanOf(sums.data(), 1, stretches[index]);
        }
        return;
    }
    // Every column at once, row by row, so that each row is read and written in one sweep.
    std::vector<float> sums(static_cast<std::size_t>(length + 2) * lines);
    for (int row = 0; row < length; ++row)
        for (int column = 0; column < lines; ++column)
            sums[static_cast<std::size_t>(row + 1) * lines + column] =
                sums[static_cast<std::size_t>(row) * lines + column] +
                _values[static_cast<std::size_t>(row) * lines + column];
    std::vector<std::uint8_t> isEmpty(lines);
    for (int column = 0; column < lines; ++column)
        isEmpty[column] = sums[static_cast<std::size_t>(length) * lines + column] == 0;
    for (int row = 0; row < length; ++row)
        for (int column = 0; column < lines; ++column)
            if (!isEmpty[column])
                _values[static_cast<std::size_t>(row) * lines + column] = meanOf(&sums[column], lines, stretches[row]);
}

Bitmap GlyphMask::colored(Color color, const TextEffects& effects, double density) const {
    using Channels = std::array<float, 3>;
    GlyphMask covered = *this;
    std::vector<Channels> paint(_values.size());
    const auto addPaint = [&paint](std::size_t index, const Channels& channels, float amount) {
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            paint[index][channel] += channels[channel] * amount;
    };

    const Channels ink = channelsOf(color);
    for (std::size_t index = 0; index < _values.size(); ++index)
        addPaint(index, ink, _values[index]);

    // From the top down, so the order of the effects matters: each blurs the text along with the
    // effects before it, and shows only where they leave room.
    for (const TextEffect& effect : effects) {
        const double angle = degreesToRadians(effect.degrees);
        GlyphMask shadow = covered;
        shadow.smear(true, radiusOf(effect) * density, std::cos(angle) * effect.distance * density);
        shadow.smear(false, radiusOf(effect) * density, std::sin(angle) * effect.distance * density);
        const Channels tint = channelsOf(effect.color);
        for (std::size_t index = 0; index < _values.size(); ++index) {
            // Strength is clamped before alpha applies, so alpha is the ceiling: 0.4 at strength 3
            // is held to 1, and an alpha of 0.5 makes it 0.5. Where 0.2 is already covered, 0.4 of
            // the effect shows and the cover becomes 0.6.
            const double alpha = std::clamp(shadow._values[index] * effect.strength, 0.0, 1.0) * effect.alpha;
            const auto showing = static_cast<float>(alpha * (1 - covered._values[index]));
            addPaint(index, tint, showing);
            covered._values[index] += showing;
        }
    }

    Bitmap bitmap(_columns, _rows);
    for (std::size_t index = 0; index < _values.size(); ++index) {
        const auto [red, green, blue] = paint[index];
        bitmap.pixels[index] =
            toByte(covered._values[index]) << 24 | toByte(red) << 16 | toByte(green) << 8 | toByte(blue);
    }
    return bitmap;
}

} // namespace velkaro
