#pragma once

#include "platform/display/Image.h"

namespace velkaro {

class IAnimation;

/// A blinking slice of a field area. It waits `num` beats before its first blink, so that a set of them ripples.
class KTHighlightView final : public Image {
public:
    KTHighlightView(const Ref<Texture>& texture, int num);

    /// Does nothing while it blinks.
    void startAnim();

private:
    void onDispose() override;

    Ref<IAnimation> _blink;
};

} // namespace velkaro
