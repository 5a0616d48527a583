#pragma once

#include "framework/animations/IAnimation.h"

namespace velkaro {

class Texture;

/// After a short random wait a container squashes, and a white silhouette of the texture flares up from its centre.
class KTImageHighlightAnimation final : public IAnimation {
public:
    KTImageHighlightAnimation(const Ref<Sprite>& base, const Ref<Texture>& texture, Callback<> callback = {},
                              double scaleMin = 0.7, double scaleMax = 2, double scaleDuration = 0.1,
                              double highlightDuration = 0.3);

private:
    void onDispose() override;

    Ref<DisplayObject> _copy;
};

} // namespace velkaro
