/*
 * Lays out a fill over an optional background, with the fill's width following the value's share
 * of the range.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/ui/Layout.h"

#include <algorithm>

namespace velkaro {

ProgressBar::ProgressBar(Ref<DisplayObject> fill, Ref<DisplayObject> background)
    : _fill(std::move(fill)), _background(std::move(background)),
      _skinSize(sizeInParent(_background ? *_background : *_fill)) {}

void ProgressBar::construct() {
    Control::construct();
    if (_background)
        addChild(_background);
    addChild(_fill);
}

void ProgressBar::setRange(double minimum, double maximum) {
    changeLayout(_minimum, minimum);
    changeLayout(_maximum, maximum);
}

void ProgressBar::arrange(Size size) {
    if (_background)
        _background->setSize(size.width, size.height);
    // With a range of 10 to 30, a value of 15 gives 5 / 20 = 0.25. It divides only when the value
    // lies strictly between the ends, so an empty range never divides by zero.
    const double share = _value >= _maximum ? 1 : _value > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
    _fill->setVisible(share > 0);
    _fill->setPosition(_padding.left, _padding.top);
    _fill->setSize(std::max(0.0, size.width - _padding.horizontal()) * share, size.height - _padding.vertical());
}

} // namespace velkaro
