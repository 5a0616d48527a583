#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

/// Shows its children only where its mask is opaque or, when inverted, only where it is not. Touches and bounds take no
/// notice of the mask.
class MaskedSprite : public Sprite {
public:
    explicit MaskedSprite(Ref<DisplayObject> mask = nullptr, bool inverted = false);
    ~MaskedSprite() override;

    /// The mask stands in this sprite's coordinates without being a child, and may move or change at any time. It is
    /// disposed with the sprite.
    const Ref<DisplayObject>& mask() const { return _mask; }
    void setMask(Ref<DisplayObject> mask);
    bool inverted() const { return _inverted; }
    void setInverted(bool inverted) { change(_inverted, inverted); }

protected:
    void paint(Painter& painter) override;
    void releaseOwned() override;

private:
    Ref<DisplayObject> _mask;
    bool _inverted;
};

} // namespace velkaro
