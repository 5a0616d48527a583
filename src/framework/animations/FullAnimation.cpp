/*
 * Plays lists of keyframe values as tweens, one after another, on a single target. FullAnimation
 * includes one CustomAnimation for each duration. All of them are made at once and spaced by their
 * delays alone. When the last step ends, the callback runs and then the whole animation is
 * disposed.
 */
#include "framework/animations/FullAnimation.h"

#include "platform/tween/Tween.h"

#include <cmath>

namespace velkaro {

namespace {

// Past the end of the list the field keeps its default, which for scale, alpha, rotation and
// position means unset.
template <class T, class Field> void takeEntry(const std::vector<T>& list, std::size_t index, Field& field) {
    if (index < list.size())
        field = list[index];
}

} // namespace

void AnimationProperties::disposeAnimsList(AnimationList& list) {
    for (Ref<IAnimation>& animation : list)
        disposeAndClear(animation);
}

AnimationProperties AnimationPropertiesSet::step(std::size_t index) const {
    AnimationProperties step;
    takeEntry(durations, index, step.duration);
    takeEntry(scales, index, step.scale);
    takeEntry(alphas, index, step.alpha);
    takeEntry(rotations, index, step.rotation);
    takeEntry(positions, index, step.pos);
    takeEntry(transitions, index, step.transition);
    return step;
}

CustomAnimation::CustomAnimation(const Ref<DisplayObject>& target, const AnimationProperties& properties,
                                 Callback<> callback, double delay) {
    Tween& step = play(target, properties.duration, std::move(callback), properties.transition, delay);
    // NaN compares unequal even to itself, so only isnan can tell an unset value.
    if (!std::isnan(properties.scale))
        step.scale(properties.scale);
    if (!std::isnan(properties.alpha))
        step.alpha(properties.alpha);
    if (!std::isnan(properties.rotation))
        step.rotation(degreesToRadians(properties.rotation));
    if (properties.pos)
        step.position(*properties.pos);
}

FullAnimation::FullAnimation(const Ref<DisplayObject>& target, const AnimationPropertiesSet& steps, Callback<> callback,
                             double delay) {
    // With a delay of 1 and durations of 0.3 and 0.5, the steps start at 1 and 1.3.
    for (std::size_t index = 0; index < steps.durations.size(); ++index) {
        Callback<> onEnd;
        if (index + 1 == steps.durations.size()) {
            // The last step calls back through a bare this, so the animation has to stay alive
            // until then, even without a holder.
            keepUntilDisposed();
            onEnd = [this, callback] { onAnimationsEnd(callback); };
        }
        include(make<CustomAnimation>(target, steps.step(index), onEnd, delay));
        delay += steps.durations[index];
    }
}

void FullAnimation::onAnimationsEnd(const Callback<>& callback) {
    callback();
    dispose();
}

} // namespace velkaro
