/*
 * Starts one tween for each step, all at once, each delayed by the durations before it. With
 * durations of 0.2, 0.3 and 0.4 but only two positions, two steps start at 0 and 0.2, and the
 * callback comes at 0.5.
 */
#include "framework/animations/MoveFadeChainAnimation.h"

#include "platform/tween/Tween.h"

#include <algorithm>

namespace velkaro {

MoveFadeChainAnimation::MoveFadeChainAnimation(const Ref<DisplayObject>& target, const std::vector<double>& durations,
                                               const std::vector<Point>& positions, const std::vector<double>& alphas,
                                               Callback<> callback) {
    const std::size_t steps = std::min({durations.size(), positions.size(), alphas.size()});
    double start = 0;
    for (std::size_t index = 0; index < steps; ++index) {
        Tween& step = animate(target, durations[index], Transition::EASE_IN);
        step.position(positions[index]).alpha(alphas[index]).delay(start);
        start += durations[index];
        if (index + 1 == steps)
            step.onComplete(callback);
    }
}

} // namespace velkaro
