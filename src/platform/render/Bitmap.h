#pragma once

#include <cstdint>
#include <vector>

namespace velkaro {

/// Pixels in memory: premultiplied 0xAARRGGBB, in rows from the top and without padding, as Cairo's ARGB32 has them.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, std::uint32_t fill = 0)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace velkaro
