/*
 * Sizes and places children in two passes. First measure stretches children as far as the explicit
 * size allows, and finds the size that holds the line, the other children and the background. Then
 * arrange takes the final size, sets out the line and places the anchored children. Settings for a
 * child live in _placements, apart from the child list, and placementOf looks them up for both
 * passes.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

/// The anchors of one axis.
struct Ties {
    std::optional<double> start;
    std::optional<double> end;
    std::optional<double> center;

    Ties(const Anchors& anchors, Axis axis)
        : start(axis == Axis::Horizontal ? anchors.left : anchors.top),
          end(axis == Axis::Horizontal ? anchors.right : anchors.bottom),
          center(axis == Axis::Horizontal ? anchors.centerX : anchors.centerY) {}

    bool stretches() const { return start && end; }
    // Needs both ends set. Ties of 70 and 50 in a room of 100 give 0, not -20.
    double stretchedIn(double room) const { return std::max(0.0, room - *start - *end); }
    // Ties of 10 and 5 around a length of 50 ask for 65. An untied child at 30 asks for 80, since
    // its place counts too.
    double roomFor(double place, double length) const {
        return start || end || center ? start.value_or(0) + length + end.value_or(0) : place + length;
    }
    // The start goes before the end, and the end before the centre. In a room of 200, a length of
    // 50 lands at 140 with an end of 10, and at 85 with a centre of 10.
    double placeIn(double room, double place, double length) const {
        return start ? *start : end ? room - *end - length : center ? (room - length) / 2 + *center : place;
    }
};

void stretch(DisplayObject& child, const Anchors& anchors, Size room) {
    // NaN marks a size that is not known yet. That axis is left alone until arrange passes a real
    // one.
    if (const Ties across(anchors, Axis::Horizontal); across.stretches() && !std::isnan(room.width))
        child.setWidth(across.stretchedIn(room.width));
    if (const Ties down(anchors, Axis::Vertical); down.stretches() && !std::isnan(room.height))
        child.setHeight(down.stretchedIn(room.height));
}

} // namespace

LayoutGroup::~LayoutGroup() {
    if (_background)
        orphan(*_background);
}

void LayoutGroup::setLine(Axis axis, const LineLayout& layout) {
    _axis = axis;
    _line = layout;
    requestLayout();
}

void LayoutGroup::anchor(const Ref<DisplayObject>& child, const Anchors& anchors) {
    placementFor(child).anchors = anchors;
    requestLayout();
}

void LayoutGroup::setIncludeInLayout(const Ref<DisplayObject>& child, bool included) {
    changeLayout(placementFor(child).included, included);
}

// The reference holds until the next call, which may erase entries or grow the vector.
LayoutGroup::Placement& LayoutGroup::placementFor(const Ref<DisplayObject>& child) {
    std::erase_if(_placements, [](const Placement& placement) { return !placement.child; });
    for (Placement& placement : _placements)
        if (placement.child.get() == child.get())
            return placement;
    return _placements.emplace_back(Placement{child});
}

LayoutGroup::Placement LayoutGroup::placementOf(const Ref<DisplayObject>& child) const {
    for (const Placement& placement : _placements)
        if (placement.child.get() == child.get())
            return placement;
    // A child without an entry counts as included and unanchored.
    return {};
}

void LayoutGroup::setBackground(const Ref<DisplayObject>& background) {
    // Without this check, setting the same background again would dispose the object that is being
    // set.
    if (_background == background)
        return;
    if (_background)
        detach(*_background);
    disposeAndClear(_background);
    _background = background;
    // Taken before arrange stretches the background. Otherwise the stretched size would feed back
    // into measure, and the group could not shrink again.
    _backgroundSize = background ? sizeInParent(*background) : Size{};
    if (background)
        attach(*background);
    requestLayout();
}

std::vector<Ref<DisplayObject>> LayoutGroup::childrenInLine() const {
    std::vector<Ref<DisplayObject>> line;
    // Without an axis the line stays empty, which is why lengthOf and arrange may dereference
    // _axis inside their loops.
    for (const Ref<DisplayObject>& child : children())
        if (const Placement placement = placementOf(child); _axis && placement.included && !placement.anchors)
            line.push_back(child);
    return line;
}

double LayoutGroup::lengthOf(const std::vector<Ref<DisplayObject>>& line) const {
    // Starting one gap below zero cancels the gap after the last child: 20 and 30 with a gap of 5
    // give -5 + 25 + 35 = 55.
    double length = line.empty() ? 0 : -_line.gap;
    for (const Ref<DisplayObject>& child : line)
        length += along(*_axis, sizeInParent(*child)) + _line.gap;
    return length;
}

Size LayoutGroup::measure() {
    Size wanted = _backgroundSize;
    const auto reach = [&wanted](Size size) {
        wanted = {std::max(wanted.width, size.width), std::max(wanted.height, size.height)};
    };

    double breadth = 0;
    // A copy, so that a change to the children during the loop does not break the iteration.
    for (const Ref<DisplayObject>& child : std::vector(children())) {
        const Placement placement = placementOf(child);
        if (!placement.included)
            continue;
        child->addEventListener(Event::RESIZE, this, &LayoutGroup::requestLayout);
        const Anchors anchors = placement.anchors.value_or(Anchors{});
        // Comes before the bounds are read, because one side can depend on the other: a wrapped
        // label's height follows from its width.
        stretch(*child, anchors, explicitSize());
        if (_axis && !placement.anchors) {
            breadth = std::max(breadth, along(crossing(*_axis), sizeInParent(*child)));
        } else {
            const Rectangle bounds = child->bounds();
            reach({Ties(anchors, Axis::Horizontal).roomFor(bounds.x, bounds.width),
                   Ties(anchors, Axis::Vertical).roomFor(bounds.y, bounds.height)});
        }
    }
    // An empty line still asks for its padding.
    if (_axis)
        reach(_line.sizeOf(*_axis, lengthOf(childrenInLine()), breadth));
    return wanted;
}

void LayoutGroup::arrange(Size size) {
    if (_background)
        _background->setSize(size.width, size.height);
    if (_clipsContent)
        setClipRect(Rectangle{0, 0, size.width, size.height});

    const std::vector<Ref<DisplayObject>> line = childrenInLine();
    const double length = lengthOf(line);
    double offset = 0;
    for (const Ref<DisplayObject>& child : line) {
        const Size item = sizeInParent(*child);
        placeCorner(*child, _line.cornerOf(*_axis, item, offset, length, size));
        offset += along(*_axis, item) + _line.gap;
    }

    // Also a copy, as stretching a child can run code that changes the placements.
    for (const Placement& placement : std::vector(_placements)) {
        DisplayObject* child = placement.child.get();
        // An entry outlasts the child's stay in the group, so its child may be gone or have
        // another parent by now.
        if (!child || child->parent() != this || !placement.included || !placement.anchors)
            continue;
        // Stretched again, now to the final size, and before the bounds are read, since the place
        // depends on the length.
        stretch(*child, *placement.anchors, size);
        const Rectangle bounds = child->bounds();
        placeCorner(*child, {Ties(*placement.anchors, Axis::Horizontal).placeIn(size.width, bounds.x, bounds.width),
                             Ties(*placement.anchors, Axis::Vertical).placeIn(size.height, bounds.y, bounds.height)});
    }
}

void LayoutGroup::setClipContent(bool clips) {
    // arrange sets a clip but never takes one away, so it is cleared here.
    if (_clipsContent && !clips)
        setClipRect({});
    changeLayout(_clipsContent, clips);
}

void LayoutGroup::paint(Painter& painter) {
    if (_background)
        _background->render(painter);
    Control::paint(painter);
}

DisplayObject* LayoutGroup::hitContent(Point point) {
    // Children lie over the background and are asked first.
    if (DisplayObject* child = Control::hitContent(point))
        return child;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the background catches what falls between the children
    return _background && _background->touchable() ? DisplayObject::hitContent(point) : nullptr;
}

void LayoutGroup::releaseOwned() {
    setBackground(nullptr);
    Control::releaseOwned();
}

} // namespace velkaro
