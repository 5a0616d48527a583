#pragma once

#include "framework/animations/BasicAnimation.h"
#include "platform/core/Numbers.h"

namespace velkaro {

/// One keyframe. What is unset is left alone.
struct AnimationProperties {
    /// Disposes each animation and empties its slot.
    static void disposeAnimsList(AnimationList& list);

    std::optional<Point> pos{};
    double scale = NOT_A_NUMBER;
    double alpha = NOT_A_NUMBER;
    /// In degrees.
    double rotation = NOT_A_NUMBER;
    double duration = 0;
    std::string transition{};
};

/// One step for each duration. A shorter list leaves its property alone in the later steps.
struct AnimationPropertiesSet {
    AnimationProperties step(std::size_t index) const;

    std::vector<double> durations{};
    std::vector<double> scales{};
    std::vector<double> alphas{};
    /// In degrees.
    std::vector<double> rotations{};
    std::vector<Point> positions{};
    std::vector<std::string> transitions{};
};

class CustomAnimation final : public BasicAnimation {
public:
    CustomAnimation(const Ref<DisplayObject>& target, const AnimationProperties& properties, Callback<> callback = {},
                    double delay = 0);
};

/// Keyframes one after another. It disposes itself after its callback, and never calls back without steps.
class FullAnimation : public IAnimation {
public:
    FullAnimation(const Ref<DisplayObject>& target, const AnimationPropertiesSet& steps, Callback<> callback = {},
                  double delay = 0);

private:
    void onAnimationsEnd(const Callback<>& callback);
};

} // namespace velkaro
