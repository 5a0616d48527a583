#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class ProgressBar;
class ZNGETextField;

/// A hero's stamina, as numbers over a bar.
class KTStaminaGauge final : public Sprite {
public:
    explicit KTStaminaGauge(double width);

    /// The bar takes its first value at once and glides to later ones, passing over those that come meanwhile.
    void show(int stamina, int maximum);

private:
    Ref<ZNGETextField> _text;
    Ref<DisplayObject> _fill;
    Ref<ProgressBar> _bar;
    bool _hasBeenFilled = false;
};

} // namespace velkaro
