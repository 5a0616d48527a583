/*
 * Lays out a long run of items while giving renderers to those in view. Both measureContent and
 * onViewChanged call fill, which moves renderers that fell out of view to _spare and has showItem
 * reuse them for items coming in. Showing an item also measures it, and its real length then
 * replaces the estimate in _lengths. When a length changes, _offsets is cleared and summed again
 * at the next question, so places can shift while the list scrolls.
 */
#include "platform/ui/List.h"

#include <algorithm>
#include <ranges>

namespace velkaro {

void List::setLine(Axis axis, const LineLayout& layout) {
    _axis = axis;
    _line = layout;
    _offsets.clear();
    requestLayout();
}

void List::setItems(std::vector<Value> items) {
    // No index lies in 0 to -1, so every renderer is retired. One left in _active would go on
    // showing its old item, since showItem skips indices that are there.
    retireOutside(0, -1);
    _items = std::move(items);
    _lengths.assign(_items.size(), std::nullopt);
    _typicalLength.reset();
    _offsets.clear();
    _breadth = 0;
    requestLayout();
}

std::vector<Ref<ItemRenderer>> List::renderers() {
    // Brings the layout up to date first, so that the renderers match the current items and view.
    validate();
    std::vector<Ref<ItemRenderer>> renderers;
    for (const auto& [index, renderer] : _active)
        renderers.push_back(renderer);
    return renderers;
}

void List::scrollToDisplayIndex(int index, double seconds, bool wholeFirst) {
    scrollTo(
        [this, index, wholeFirst] {
            if (_items.empty())
                return Point{};
            const int item = std::clamp(index, 0, countOf(_items) - 1);
            // Centres the item: at 300 with a length of 50, in a view of 200 and without padding,
            // the view begins at 225.
            double place = leadingPadding() + offsetOf(item) + (lengthOf(item) - along(_axis, viewSize())) / 2;
            if (wholeFirst)
                place = wholeItemsFrom(place, item);
            return _axis == Axis::Horizontal ? Point{place, 0} : Point{0, place};
        },
        seconds);
}

// Takes items of 100 with a gap of 10, no padding and item 2 kept, far from the end. A view of 250
// asked for 145 cuts item 1, and moves back to 110, from where item 2 still fits. A view of 200
// asked for 170 cannot move back, as 320 - 110 exceeds 200, so it moves on to 220.
double List::wholeItemsFrom(double place, int kept) const {
    const double view = along(_axis, viewSize());
    const double end = std::max(0.0, along(_axis, _line.sizeOf(_axis, totalLength(), _breadth)) - view);
    place = std::clamp(place, 0.0, end);
    double start = leadingPadding();
    int cut = 0;
    for (; cut < countOf(_items) && start + lengthOf(cut) <= place; ++cut)
        start += lengthOf(cut) + _line.gap;
    // In a gap, or past the last item, nothing is cut.
    if (cut == countOf(_items) || start > place)
        return place;
    const double keptStart = leadingPadding() + offsetOf(kept);
    const double next = start + lengthOf(cut) + _line.gap;
    if (keptStart + lengthOf(kept) - start <= view)
        return start;
    if (next <= end && next <= keptStart)
        return next;
    return place;
}

double List::leadingPadding() const {
    return _axis == Axis::Horizontal ? _line.padding.left : _line.padding.top;
}

double List::lengthOf(int index) const {
    return _lengths[index].value_or(_typicalLength.value_or(0));
}

void List::setLength(int index, std::optional<double> length) {
    const double former = lengthOf(index);
    _lengths[index] = length;
    // Compares the lengths in effect, not the stored ones: an item that measures just as estimated
    // leaves the sums valid.
    if (lengthOf(index) != former)
        _offsets.clear();
}

double List::offsetOf(int index) const {
    if (_offsets.empty()) {
        _offsets.reserve(_items.size() + 1);
        double offset = 0;
        _offsets.push_back(offset);
        // The gap is added after the last item too. Lengths 20 and 30 with a gap of 5 give 0, 25
        // and 60, and totalLength takes the last gap off to get 55.
        for (int item = 0; item < countOf(_items); ++item)
            _offsets.push_back(offset += lengthOf(item) + _line.gap);
    }
    return _offsets[index];
}

double List::totalLength() const {
    return _items.empty() ? 0 : offsetOf(countOf(_items)) - _line.gap;
}

Size List::measureContent(Size /*view*/) {
    // A copy, because validating a renderer runs its own code, which may change _active.
    for (const auto& [index, renderer] : std::map(_active))
        measureItem(renderer);
    // One item has to be measured before there is a length to estimate the others by.
    if (!_items.empty() && !_typicalLength)
        showItem(0);
    fill(sizeFor({UNBOUNDED, UNBOUNDED}));
    return _line.sizeOf(_axis, totalLength(), _breadth);
}

void List::onViewChanged() {
    const double former = totalLength();
    fill(viewSize());
    const double length = totalLength();
    if (!_active.empty()) {
        // After fill the active indices are a run without holes, so a running sum from the first
        // one places them all.
        double offset = offsetOf(_active.begin()->first);
        for (const auto& [index, renderer] : _active) {
            placeCorner(*renderer, _line.cornerOf(_axis, sizeInParent(*renderer), offset, length, viewSize()));
            offset += lengthOf(index) + _line.gap;
        }
    }
    if (length != former)
        setContentSize(_line.sizeOf(_axis, length, _breadth));
}

void List::fill(Size view) {
    // Counted from the first item, hence without the padding. A list that is not virtual has an
    // endless view, which shows every item.
    const double start = _virtual ? along(_axis, scrollPosition()) - leadingPadding() : -UNBOUNDED;
    const double end = _virtual ? start + along(_axis, view) : UNBOUNDED;
    // The first item that reaches past the start, or the last: where each item ends only grows along the list unless
    // a gap overlaps them.
    int first = 0;
    if (_line.gap >= 0 && !_items.empty()) {
        // Leaves out the last item: of 5 items it holds 0 to 3, and a start past them all gives 4,
        // the last.
        const auto ends = std::views::iota(0, countOf(_items) - 1);
        const auto reaching =
            std::ranges::partition_point(ends, [&](int item) { return offsetOf(item) + lengthOf(item) <= start; });
        first = static_cast<int>(reaching - ends.begin());
    } else {
        while (first < countOf(_items) - 1 && offsetOf(first) + lengthOf(first) <= start)
            ++first;
    }
    double offset = offsetOf(first);

    // Those that the lengths known so far put out of view go first, to be reused.
    int last = first;
    for (double edge = offset; last < countOf(_items) - 1 && (edge += lengthOf(last) + _line.gap) < end;)
        ++last;
    retireOutside(first, last);

    int next = first;
    // Shows at least one item, even in an empty view. The offset grows by lengths just measured,
    // so the loop may stop before or after the estimated last item.
    for (; next < countOf(_items) && (next == first || offset < end); ++next) {
        showItem(next);
        offset += lengthOf(next) + _line.gap;
    }
    // Items that proved longer than estimated can push others out of view.
    retireOutside(first, next - 1);
}

void List::retireOutside(int first, int last) {
    std::erase_if(_active, [&](const auto& entry) {
        const auto& [index, renderer] = entry;
        if (index >= first && index <= last)
            return false;
        renderer->removeFromParent();
        renderer->_index = -1;
        _spare.push_back(renderer);
        return true;
    });
}

void List::showItem(int index) {
    if (_active.contains(index))
        return;
    Ref<ItemRenderer> renderer;
    if (_spare.empty()) {
        renderer = _factory();
        renderer->_owner = this;
        // Added once, when the renderer is made; a reused one already has it.
        renderer->addEventListener(Event::RESIZE, this, &List::requestLayout);
    } else {
        renderer = _spare.back();
        _spare.pop_back();
    }
    // Index and data are set before measureItem validates, so commitData can read both.
    renderer->_index = index;
    renderer->setData(_items[index]);
    const auto entry = _active.emplace(index, renderer).first;
    // The child index is the rank among active items: adding 5 to 3, 4 and 6 gives 2, which keeps
    // later items on top.
    scrolledContent()->addChildAt(renderer, static_cast<int>(std::distance(_active.begin(), entry)));
    measureItem(renderer);
}

void List::measureItem(const Ref<ItemRenderer>& renderer) {
    renderer->validate();
    // Retired while it validated; -1 is no valid index into _lengths.
    if (renderer->index() < 0)
        return;
    const Size size = sizeInParent(*renderer);
    setLength(renderer->index(), along(_axis, size));
    _breadth = std::max(_breadth, along(crossing(_axis), size));
    // An empty optional compares below 0, so a missing estimate and one of 0 are both replaced.
    // The sums go too, as unmeasured items change with it.
    if (!(_typicalLength > 0)) {
        _typicalLength = along(_axis, size);
        _offsets.clear();
    }
}

void List::releaseOwned() {
    _active.clear();
    _items.clear();
    // Spare renderers have no parent, so the list disposes them itself.
    for (const Ref<ItemRenderer>& renderer : std::exchange(_spare, {}))
        renderer->dispose();
    Scroller::releaseOwned();
}

} // namespace velkaro
