#pragma once

#include "framework/animations/IAnimation.h"

namespace velkaro {

/// Moves and fades through as many steps as its shortest list has. It never calls back without steps.
class MoveFadeChainAnimation final : public IAnimation {
public:
    MoveFadeChainAnimation(const Ref<DisplayObject>& target, const std::vector<double>& durations,
                           const std::vector<Point>& positions, const std::vector<double>& alphas,
                           Callback<> callback = {});
};

} // namespace velkaro
