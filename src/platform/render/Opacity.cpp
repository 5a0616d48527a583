#include "platform/render/Opacity.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000;

int cellsFor(int pixels) {
    return (pixels + Opacity::CELL - 1) / Opacity::CELL;
}

} // namespace

Opacity::Opacity(const Bitmap& pixels)
    : _columns(cellsFor(pixels.width)), _rows(cellsFor(pixels.height)),
      _isOpaque(static_cast<std::size_t>(_columns) * _rows, 1) {
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = &pixels.pixels[static_cast<std::size_t>(y) * pixels.width];
        std::uint8_t* cells = &_isOpaque[static_cast<std::size_t>(y / CELL) * _columns];
        for (int x = 0; x < pixels.width; ++x)
            if ((row[x] & OPAQUE_ALPHA) != OPAQUE_ALPHA)
                cells[x / CELL] = 0;
    }
}

void Opacity::forget(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    const int left = std::clamp(x / CELL, 0, _columns);
    const int right = std::clamp(cellsFor(x + width), 0, _columns);
    const int top = std::clamp(y / CELL, 0, _rows);
    const int bottom = std::clamp(cellsFor(y + height), 0, _rows);
    for (int row = top; row < bottom; ++row)
        std::fill_n(&_isOpaque[static_cast<std::size_t>(row) * _columns + left], right - left, 0);
}

bool Opacity::isOpaque(const Rectangle& area) const {
    if (_isOpaque.empty() || area.isEmpty())
        return false;
    const auto cellOf = [](double pixel, int cells) {
        return std::clamp(static_cast<int>(std::floor(pixel / CELL)), 0, cells - 1);
    };
    for (int row = cellOf(area.y, _rows); row <= cellOf(area.bottom(), _rows); ++row)
        for (int column = cellOf(area.x, _columns); column <= cellOf(area.right(), _columns); ++column)
            if (!_isOpaque[static_cast<std::size_t>(row) * _columns + column])
                return false;
    return true;
}

} // namespace velkaro
