/*
 * Builds and applies the affine transforms that place things, and joins or cuts upright
 * rectangles. placement() and the rectangle's apply() both rest on the point's apply(), and
 * inverted() gives the matrix that undoes one, if there is such a matrix.
 */
#include "platform/render/Matrix.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

Matrix Matrix::placement(Point position, Point scale, double rotation, Point pivot) {
    const double cosine = rotation == 0 ? 1 : std::cos(rotation);
    const double sine = rotation == 0 ? 0 : std::sin(rotation);
    Matrix matrix{scale.x * cosine, scale.x * sine, -scale.y * sine, scale.y * cosine};
    // The translation is still 0 here, so this finds where scaling and turning alone take the
    // pivot. At scale 2 without rotation, pivot (10, 10) goes to (20, 20); for position (100, 50)
    // the offset is (80, 30).
    const Point offset = position - matrix.apply(pivot);
    matrix.tx = offset.x;
    matrix.ty = offset.y;
    return matrix;
}

// The size is worked out apart from the place, so that moving an object never changes its width by a rounding.
Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point corner = apply(Point{rectangle.x, rectangle.y});
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    // A side that points left or up moves the corner by its length: a width of 10 at scale -1
    // starts 10 further left and stays 10 wide.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0 || !std::isfinite(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

// An empty rectangle still counts by its place and stretches the result.
Rectangle unite(const Rectangle& first, const Rectangle& second) {
    const double x = std::min(first.x, second.x);
    const double y = std::min(first.y, second.y);
    return {x, y, std::max(first.right(), second.right()) - x, std::max(first.bottom(), second.bottom()) - y};
}

Rectangle intersect(const Rectangle& first, const Rectangle& second) {
    const double x = std::max(first.x, second.x);
    const double y = std::max(first.y, second.y);
    return {x, y, std::max(0.0, std::min(first.right(), second.right()) - x),
            std::max(0.0, std::min(first.bottom(), second.bottom()) - y)};
}

} // namespace velkaro
