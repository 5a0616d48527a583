#pragma once

#include "platform/ui/Control.h"

namespace velkaro {

/// A fill that is stretched from the left, over a background. It measures as the background or, without one, the fill.
class ProgressBar : public Control {
public:
    explicit ProgressBar(Ref<DisplayObject> fill, Ref<DisplayObject> background = nullptr);

    /// 0 to 1 at first. An empty range shows a full bar once the value has reached it.
    void setRange(double minimum, double maximum);
    double maximum() const { return _maximum; }
    double value() const { return _value; }
    void setValue(double value) { changeLayout(_value, value); }
    /// Around the fill.
    void setPadding(const Padding& padding) { changeLayout(_padding, padding); }

protected:
    void construct() override;
    Size measure() override { return _skinSize; }
    void arrange(Size size) override;

private:
    Ref<DisplayObject> _fill;
    Ref<DisplayObject> _background;
    Size _skinSize;
    Padding _padding;
    double _minimum = 0;
    double _maximum = 1;
    double _value = 0;
};

} // namespace velkaro
