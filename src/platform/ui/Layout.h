#pragma once

#include "platform/core/Alignment.h"
#include "platform/core/Geometry.h"

#include <optional>

namespace velkaro {

class DisplayObject;

enum class Axis { Horizontal, Vertical };

constexpr Axis crossing(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr double along(Axis axis, Point point) {
    return axis == Axis::Horizontal ? point.x : point.y;
}

constexpr double along(Axis axis, Size size) {
    return axis == Axis::Horizontal ? size.width : size.height;
}

/// A row or a column: `row->setHorizontalLayout({.gap = 5, .hAlign = HAlign::Right, .vAlign = VAlign::Center});`
struct LineLayout {
    /// Negative for items that overlap.
    double gap = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    Padding padding = {};

    /// The size, padding included, of a line that is `length` long and `breadth` across.
    Size sizeOf(Axis axis, double length, double breadth) const;
    /// The corner of an item that begins `offset` along a line of that length, in `room`.
    Point cornerOf(Axis axis, Size item, double offset, double length, Size room) const;
};

/// Distances from a group's edges or centre. Two opposite edges stretch the child between them.
struct Anchors {
    std::optional<double> top = {};
    std::optional<double> right = {};
    std::optional<double> bottom = {};
    std::optional<double> left = {};
    std::optional<double> centerX = {};
    std::optional<double> centerY = {};
};

/// The size of the object's bounds.
Size sizeInParent(const DisplayObject& object);
/// Moves the object so that its bounds begin at `corner`, wherever its pivot is.
void placeCorner(DisplayObject& object, Point corner);

} // namespace velkaro
