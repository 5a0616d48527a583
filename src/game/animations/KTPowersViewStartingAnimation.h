#pragma once

#include "framework/animations/IAnimation.h"

namespace velkaro {

/// The entry of the powers picker. It runs to its end even when it is disposed.
class KTPowersViewStartingAnimation final : public IAnimation {
public:
    KTPowersViewStartingAnimation(const Ref<DisplayObject>& bg, const Ref<DisplayObject>& hero,
                                  const Ref<DisplayObject>& circle1, const Ref<DisplayObject>& circle2);
};

} // namespace velkaro
