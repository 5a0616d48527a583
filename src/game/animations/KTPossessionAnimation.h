#pragma once

#include "framework/animations/IAnimation.h"

namespace velkaro {

/// The endless sway of the possession arrow through `startingPos`: to the right for 1, to the left for -1.
class KTPossessionAnimation final : public IAnimation {
public:
    KTPossessionAnimation(Ref<DisplayObject> target, Point startingPos, int direction = 1);

private:
    void onDispose() override;
    void sway();

    Ref<DisplayObject> _target;
    Point _startingPos;
    int _direction;
    Ref<IAnimation> _chain;
};

} // namespace velkaro
