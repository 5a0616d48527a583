#include "platform/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velkaro {

/// How the pixels of a line of `from` make those of a line of `to`: for each of the latter, its first source pixel
/// and the weights of it and the following ones, which add up to 1.
struct RowShrinker::Coverage {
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

    std::size_t count(int pixel) const {
        return spans[static_cast<std::size_t>(pixel) + 1] - spans[static_cast<std::size_t>(pixel)];
    }

    std::vector<int> first;
    /// Where each pixel's weights begin in `weights`, and one past the last pixel's.
    std::vector<std::size_t> spans;
    std::vector<float> weights;
};

namespace {

/// A mean of bytes, so never below 0, and above 255 by a rounding error at most.
void pack(const std::array<float, 4>& channels, std::uint32_t& pixel) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&pixel);
    for (std::size_t channel = 0; channel < 4; ++channel)
        bytes[channel] = static_cast<std::uint8_t>(std::min(channels[channel] + 0.5F, 255.0F));
}

} // namespace

RowShrinker::RowShrinker(int width, int height, int columns, int rows) {
    if (columns < 1 || rows < 1 || columns > width || rows > height)
        throw std::invalid_argument("A bitmap can only be shrunk");
    _across = std::make_unique<const Coverage>(width, columns);
    _down = std::make_unique<const Coverage>(height, rows);
    _result = Bitmap(columns, rows);
    _unpacked.resize(static_cast<std::size_t>(width) * 4);
    _shrunk.resize(static_cast<std::size_t>(columns));
    for (std::vector<Channels>& sum : _sums)
        sum.resize(static_cast<std::size_t>(columns));
}

RowShrinker::~RowShrinker() = default;

void RowShrinker::add(const std::uint32_t* row) {
    const int sourceRow = _sourceRow++;
    if (_pending == _result.height)
        return;
    // Premultiplied pixels mean linearly, so a clear pixel lends its neighbours no colour.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
    for (std::size_t channel = 0; channel < _unpacked.size(); ++channel)
        _unpacked[channel] = bytes[channel];
    for (std::size_t pixel = 0; pixel < _shrunk.size(); ++pixel) {
        Channels sum{};
        const float* source = &_unpacked[static_cast<std::size_t>(_across->first[pixel]) * 4];
        for (std::size_t weight = _across->spans[pixel]; weight < _across->spans[pixel + 1]; ++weight, source += 4) {
            const float share = _across->weights[weight];
            for (std::size_t channel = 0; channel < 4; ++channel)
                sum[channel] += share * source[channel];
        }
        _shrunk[pixel] = sum;
    }

    // Shrinking, a source row counts for at most two result rows, the pending one and the next.
    for (int target = _pending; target < _result.height && _down->first[static_cast<std::size_t>(target)] <= sourceRow;
         ++target) {
        const auto offset = static_cast<std::size_t>(sourceRow - _down->first[static_cast<std::size_t>(target)]);
        if (offset >= _down->count(target))
            continue;
        const float share = _down->weights[_down->spans[static_cast<std::size_t>(target)] + offset];
        std::vector<Channels>& sum = _sums[static_cast<std::size_t>(target % 2)];
        for (std::size_t pixel = 0; pixel < sum.size(); ++pixel)
            for (std::size_t channel = 0; channel < 4; ++channel)
                sum[pixel][channel] += share * _shrunk[pixel][channel];
        if (offset + 1 < _down->count(target))
            continue;
        std::uint32_t* into = &_result.pixels[static_cast<std::size_t>(target) * _result.width];
        for (std::size_t pixel = 0; pixel < sum.size(); ++pixel)
            pack(sum[pixel], into[pixel]);
        std::ranges::fill(sum, Channels{});
        _pending = target + 1;
    }
}

Bitmap RowShrinker::finish() {
    return std::move(_result);
}

Bitmap resampled(const Bitmap& bitmap, int columns, int rows) {
    RowShrinker shrinker(bitmap.width, bitmap.height, columns, rows);
    if (columns == bitmap.width && rows == bitmap.height)
        return bitmap;
    for (int row = 0; row < bitmap.height; ++row)
        shrinker.add(&bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width]);
    return shrinker.finish();
}

} // namespace velkaro
