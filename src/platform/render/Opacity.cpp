#include "platform/render/Opacity.h"

#include "platform/render/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace velkaro {

namespace {

constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000;
/// How far from a pixel's place on its page, in the page's pixels, the texels that it is filtered from may lie: half a
/// texel and rounding, and on a mipmapped page as much at the deepest level, whose texels are four wide.
constexpr double FILTER_REACH = 2;
constexpr double MIPMAPPED_FILTER_REACH = 2 << TexturePage::DEEPEST_MIPMAP;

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

bool isOpaqueQuad(const TexturePage* page, std::span<const Vertex> corners) {
    if (std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color >> 24 != 0xFF; }))
        return false;
    if (!page)
        return true;
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vertex::u));
    const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&Vertex::v));
    const double reach = page->mipmapped ? MIPMAPPED_FILTER_REACH : FILTER_REACH;
    return page->_opacity.isOpaque({left * page->width - reach, top * page->height - reach,
                                    (right - left) * page->width + 2 * reach,
                                    (bottom - top) * page->height + 2 * reach});
}

} // namespace velkaro
