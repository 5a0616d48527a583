#pragma once

#include "platform/display/MaskedSprite.h"

namespace velkaro {

class Tween;

/// The light that sweeps across a button and straight back, then rests.
class KTButtonGlow final : public MaskedSprite {
public:
    /// `shape` has the button's size, and the light shows only within it.
    KTButtonGlow(Ref<DisplayObject> shape, bool leftToRight)
        : MaskedSprite(std::move(shape)), _leftToRight(leftToRight) {}

private:
    void construct() override;
    void togglePause();

    bool _leftToRight;
    bool _rests = true;
    Ref<Tween> _sweep;
};

} // namespace velkaro
