/*
 * Cuts a texture into a grid of three by three and draws each cell with its own stretch, so that
 * borders keep their thickness while the middle fills the rest. `cut` works out one axis at a
 * time, and `cell` joins two axes into a rectangle.
 */
#include "platform/display/SlicedImage.h"

#include "platform/core/Numbers.h"
#include "platform/render/Painter.h"

#include <algorithm>

namespace velkaro {

namespace {

/// Where the three slices of one axis begin and end, in the texture and on the screen.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> destination;
};

// Borders that do not fit shrink together.
Cuts cut(double natural, double start, double middle, double length, double borderScale) {
    // With 30 natural, 10 start, 10 middle and scale 1, a length of 100 gives 0, 10, 90, 100; a
    // length of 10 halves the borders to 0, 5, 5, 10. Without borders the scale is 0, which avoids
    // dividing by 0.
    const double first = std::clamp(start, 0.0, natural);
    const double last = natural - std::clamp(start + middle, first, natural);
    const double scale = first + last > 0 ? std::min(borderScale, length / (first + last)) : 0;
    return {{0, first, natural - last, natural}, {0, first * scale, length - last * scale, length}};
}

Rectangle cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, std::size_t column, std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void NineSliceImage::setWidth(double width) {
    setUnscaledSize({std::max(0.0, width), height()});
}

void NineSliceImage::setHeight(double height) {
    setUnscaledSize({width(), std::max(0.0, height)});
}

void NineSliceImage::paint(Painter& painter) {
    if (!texture())
        return;
    const Cuts across = cut(texture()->width(), _grid.x, _grid.width, width(), borderScale());
    const Cuts down = cut(texture()->height(), _grid.y, _grid.height, height(), 1);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            painter.drawPart(*texture(), cell(across.source, down.source, column, row),
                             cell(across.destination, down.destination, column, row), color());
}

// The unbounded middle is clamped to the texture's height, so the outer rows are empty.
ThreeSliceImage::ThreeSliceImage(const Ref<Texture>& texture, double first, double middle)
    : NineSliceImage(texture, {first, 0, middle, UNBOUNDED}) {}

double ThreeSliceImage::borderScale() const {
    // Side borders grow with the height: a texture 20 high shown at 40 doubles their width.
    // `paint` calls this only with a texture.
    return height() / texture()->height();
}

} // namespace velkaro
