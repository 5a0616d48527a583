/*
 * Draws a dot for each page and turns taps into page choices. Each arrange disposes the dots and
 * builds them again from the page count and the selection. A tap hands its local x to selectAt,
 * which divides it by the same cell and gap.
 */
#include "platform/ui/PageIndicator.h"

#include "platform/display/Image.h"
#include "platform/gestures/Gestures.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

/// Dots are smaller than a fingertip, so touches this near count too.
constexpr double REACH = 16;

} // namespace

void PageIndicator::construct() {
    Control::construct();
    _tap = make<TapGesture>(this, [this] { selectAt(globalToLocal(_tap->location()).x); });
}

int PageIndicator::selectedIndex() const {
    // Clamped when read: 5 of 3 pages reads as 2, and without pages it is 0.
    return std::max(0, std::min(_selectedIndex, _pageCount - 1));
}

Size PageIndicator::cellSize() const {
    return {std::max(_normalSymbol->width(), _selectedSymbol->width()),
            std::max(_normalSymbol->height(), _selectedSymbol->height())};
}

Size PageIndicator::measure() {
    return {std::max(0.0, _pageCount * (cellSize().width + _gap) - _gap), cellSize().height};
}

void PageIndicator::arrange(Size size) {
    disposeChildren();
    // The centre of the first dot: 3 cells of 10 with gaps of 10 measure 50, so in a width of 100
    // it is 30.
    const double first = (size.width - measure().width + cellSize().width) / 2;
    for (int page = 0; page < _pageCount; ++page) {
        const Ref<Image> dot = add<Image>(page == selectedIndex() ? _selectedSymbol : _normalSymbol);
        dot->alignPivot();
        dot->setPosition(first + page * (cellSize().width + _gap), size.height / 2);
    }
}

DisplayObject* PageIndicator::hitContent(Point point) {
    const Rectangle reach{-REACH, -REACH, actualWidth() + 2 * REACH, actualHeight() + 2 * REACH};
    return reach.contains(point) ? this : nullptr;
}

void PageIndicator::selectAt(double x) {
    // Half a gap before the first cell, so each gap is shared between its neighbours.
    const double start = (actualWidth() - measure().width - _gap) / 2;
    const int page = std::max(0, std::min(toInt((x - start) / (cellSize().width + _gap)), _pageCount - 1));
    if (!isEnabled() || page == selectedIndex())
        return;
    setSelectedIndex(page);
    dispatchEventWith(Event::CHANGE);
}

} // namespace velkaro
