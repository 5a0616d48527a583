#pragma once

#include "platform/core/Geometry.h"

#include <optional>

namespace velkaro {

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales and turns about `pivot`, and puts that at `position`.
    static Matrix placement(Point position, Point scale, double rotation, Point pivot = {});

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the transformed one.
    Rectangle apply(const Rectangle& rectangle) const;
    /// Nothing when a scale is 0.
    std::optional<Matrix> inverted() const;

    /// `inner` first, then `outer`.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
};

Rectangle unite(const Rectangle& first, const Rectangle& second);
/// Without width or height when they do not meet.
Rectangle intersect(const Rectangle& first, const Rectangle& second);

} // namespace velkaro
