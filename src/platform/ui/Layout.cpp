/*
 * Turns lengths along and across a line into sizes and corners, and moves objects by the corner of
 * their bounds.
 */
#include "platform/ui/Layout.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace velkaro {

Size LineLayout::sizeOf(Axis axis, double length, double breadth) const {
    const Size inner = axis == Axis::Horizontal ? Size{length, breadth} : Size{breadth, length};
    return {inner.width + padding.horizontal(), inner.height + padding.vertical()};
}

Point LineLayout::cornerOf(Axis axis, Size item, double offset, double length, Size room) const {
    const Size inner{room.width - padding.horizontal(), room.height - padding.vertical()};
    // A line that is too long starts at the start, where scrolling reaches it.
    const double spare = std::max(0.0, along(axis, inner) - length);
    // In an inner width of 100, a line of 60 leaves 40 spare; with a share of 0.5 it starts 20
    // past the left padding.
    if (axis == Axis::Horizontal)
        return {padding.left + spare * shareOf(hAlign) + offset,
                padding.top + (inner.height - item.height) * shareOf(vAlign)};
    return {padding.left + (inner.width - item.width) * shareOf(hAlign),
            padding.top + spare * shareOf(vAlign) + offset};
}

Size sizeInParent(const DisplayObject& object) {
    const Rectangle bounds = object.bounds();
    return {bounds.width, bounds.height};
}

void placeCorner(DisplayObject& object, Point corner) {
    const Rectangle bounds = object.bounds();
    // The gap between position and bounds is kept: at position 20 with bounds from 15, corner 0
    // gives position 5.
    object.setPosition(corner - (Point{bounds.x, bounds.y} - object.position()));
}

} // namespace velkaro
