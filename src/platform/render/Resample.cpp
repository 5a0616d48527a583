#include "platform/render/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace velkaro {

namespace {

/// How the pixels of a line of `from` make those of a line of `to`: for each of the latter, its first source pixel
/// and the weights of it and the following ones, which add up to 1.
struct Coverage {
    Coverage(int from, int to) : first(static_cast<std::size_t>(to)), spans(static_cast<std::size_t>(to) + 1) {
        const double share = static_cast<double>(from) / to;
        for (int pixel = 0; pixel < to; ++pixel) {
            const double start = pixel * share;
            const double end = pixel + 1 == to ? from : (pixel + 1) * share;
            const int firstSource = static_cast<int>(start);
            const int lastSource = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
            first[static_cast<std::size_t>(pixel)] = firstSource;
            spans[static_cast<std::size_t>(pixel)] = weights.size();
            for (int source = firstSource; source <= lastSource; ++source) {
                const double covered = std::min<double>(end, source + 1) - std::max<double>(start, source);
                weights.push_back(static_cast<float>(covered / share));
            }
        }
        spans.back() = weights.size();
    }

    std::vector<int> first;
    /// Where each pixel's weights begin in `weights`, and one past the last pixel's.
    std::vector<std::size_t> spans;
    std::vector<float> weights;
};

using Channels = std::array<float, 4>;

/// One source row shrunk to `across` pixels; `unpacked` holds its channels on the way.
void shrinkRow(const std::uint32_t* row, const Coverage& across, std::vector<float>& unpacked,
               std::vector<Channels>& into) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
    for (std::size_t channel = 0; channel < unpacked.size(); ++channel)
        unpacked[channel] = bytes[channel];
    for (std::size_t pixel = 0; pixel < into.size(); ++pixel) {
        Channels sum{};
        const float* source = &unpacked[static_cast<std::size_t>(across.first[pixel]) * 4];
        for (std::size_t weight = across.spans[pixel]; weight < across.spans[pixel + 1]; ++weight, source += 4) {
            const float share = across.weights[weight];
            for (int channel = 0; channel < 4; ++channel)
                sum[channel] += share * source[channel];
        }
        into[pixel] = sum;
    }
}

/// A mean of bytes, so never below 0, and above 255 by a rounding error at most.
void pack(const Channels& channels, std::uint32_t& pixel) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&pixel);
    for (std::size_t channel = 0; channel < 4; ++channel)
        bytes[channel] = static_cast<std::uint8_t>(std::min(channels[channel] + 0.5F, 255.0F));
}

} // namespace

Bitmap resampled(const Bitmap& bitmap, int columns, int rows) {
    if (columns < 1 || rows < 1 || columns > bitmap.width || rows > bitmap.height)
        throw std::invalid_argument("A bitmap can only be shrunk");
    if (columns == bitmap.width && rows == bitmap.height)
        return bitmap;
    const Coverage across(bitmap.width, columns);
    const Coverage down(bitmap.height, rows);
    Bitmap shrunk(columns, rows);
    // Premultiplied pixels mean linearly, so a clear pixel lends its neighbours no colour. A source row counts for at
    // most two rows of the result, and the last one shrunk is kept for the next.
    std::vector<float> unpacked(static_cast<std::size_t>(bitmap.width) * 4);
    std::vector<Channels> source(static_cast<std::size_t>(columns));
    std::vector<Channels> sum(static_cast<std::size_t>(columns));
    int shrunkRow = -1;
    for (int row = 0; row < rows; ++row) {
        std::ranges::fill(sum, Channels{});
        int sourceRow = down.first[static_cast<std::size_t>(row)];
        for (std::size_t weight = down.spans[static_cast<std::size_t>(row)];
             weight < down.spans[static_cast<std::size_t>(row) + 1]; ++weight, ++sourceRow) {
            if (sourceRow != shrunkRow) {
                shrinkRow(&bitmap.pixels[static_cast<std::size_t>(sourceRow) * bitmap.width], across, unpacked, source);
                shrunkRow = sourceRow;
            }
            const float share = down.weights[weight];
            for (std::size_t pixel = 0; pixel < sum.size(); ++pixel)
                for (int channel = 0; channel < 4; ++channel)
                    sum[pixel][channel] += share * source[pixel][channel];
        }
        std::uint32_t* into = &shrunk.pixels[static_cast<std::size_t>(row) * columns];
        for (std::size_t pixel = 0; pixel < sum.size(); ++pixel)
            pack(sum[pixel], into[pixel]);
    }
    return shrunk;
}

} // namespace velkaro
