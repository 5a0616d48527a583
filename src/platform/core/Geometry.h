#pragma once

#include <algorithm>

namespace velkaro {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point left, Point right) { return {left.x + right.x, left.y + right.y}; }
    friend constexpr Point operator-(Point left, Point right) { return {left.x - right.x, left.y - right.y}; }
    friend constexpr Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    /// The right and bottom edges lie outside.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    /// Wider and taller by `by` on every side; a negative `by` narrows it.
    constexpr Rectangle grownBy(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// The area that two rectangles share.
constexpr double overlapArea(const Rectangle& one, const Rectangle& other) {
    const double width = std::min(one.right(), other.right()) - std::max(one.x, other.x);
    const double height = std::min(one.bottom(), other.bottom()) - std::max(one.y, other.y);
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace velkaro
