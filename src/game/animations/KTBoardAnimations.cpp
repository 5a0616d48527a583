/*
 * Builds four of the match effects from step tables, in which the nth duration, scale, alpha,
 * rotation and position belong to the nth step, so the lists within one table have the same
 * length. FullAnimation runs those tables. The energy effect instead runs a move, a scaling and
 * two fades side by side, and disposes its target itself.
 */
#include "game/animations/KTBoardAnimations.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr double BACK_OFF = 16;
/// A gem this near to the centre on an axis does not back off along it.
constexpr double CENTRE_MARGIN = 5;

constexpr double ENERGY_START_SIZE = 22;
constexpr double ENERGY_END_SIZE = 56;
constexpr double ENERGY_FLIGHT = 0.5;
constexpr double ENERGY_ALPHA = 0.45;
constexpr double ENERGY_FADE_IN = 0.2;
constexpr double ENERGY_FADE_OUT = 0.3;
constexpr double ENERGY_FADE_OUT_START = 0.45;

double backOff(double fromCentre) {
    return std::abs(fromCentre) > CENTRE_MARGIN ? std::copysign(BACK_OFF, fromCentre) : 0;
}

// For a gem at (100, 50) and a centre at (60, 52) the offsets are 40 and -2, so the gem goes to
// (116, 50), back to (100, 50), and then to (60, 52) while it shrinks and fades.
AnimationPropertiesSet destructionSteps(Point gem, Point centre) {
    const Point away{backOff(gem.x - centre.x), backOff(gem.y - centre.y)};
    return {.durations = {0.15, 0.05, 0.25},
            .scales = {1.15, 1, 0.5},
            .alphas = {0.63, 1, 0},
            .positions = {gem + away, gem, centre}};
}

} // namespace

KTGemDestructionAnimation::KTGemDestructionAnimation(const Ref<DisplayObject>& gem, Point centre, Callback<> callback)
    : FullAnimation(gem, destructionSteps(gem->position(), centre), std::move(callback)) {}

KTGlowAnimation::KTGlowAnimation(const Ref<DisplayObject>& glow, Callback<> callback)
    : FullAnimation(glow,
                    {.durations = {0.01, 0.1, 0.1, 0.06},
                     .scales = {0.55, 1, 0.77, 0.23},
                     .alphas = {1, 1, 0.7, 0},
                     .rotations = {-40, 0, 36, 120}},
                    std::move(callback)) {}

// The first two steps end at alpha 0 and scale 0.2, so the pop begins after 0.28.
KTSymbolAnimation::KTSymbolAnimation(const Ref<DisplayObject>& target, Callback<> callback)
    : FullAnimation(target, {.durations = {0.28, 0, 0.16, 0.32}, .scales = {0.2, 0.2, 1, 2}, .alphas = {0, 0, 1, 0}},
                    std::move(callback)) {}

KTBigGemAnimation::KTBigGemAnimation(const Ref<DisplayObject>& target, Callback<> callback)
    : FullAnimation(target, {.durations = {0.2, 0.1, 0.4}, .scales = {0.65, 0.65, 1.5}, .alphas = {0, 0.42, 0}},
                    std::move(callback)) {}

KTGemEnergyAnimation::KTGemEnergyAnimation(const Ref<DisplayObject>& target, Point startingPos, Point targetPos,
                                           Callback<> callback, double delay) {
    // Taken before setSize, after which the width would be the starting size: a target 80 wide
    // ends at scale 0.7.
    const double endScale = ENERGY_END_SIZE / target->width();
    target->setSize(ENERGY_START_SIZE, ENERGY_START_SIZE);
    target->setPosition(startingPos);
    // Hidden at once, so that it does not show during the delay.
    target->setAlpha(0);

    keepUntilDisposed();
    // The end of the flight ends the whole effect. The callback comes last, so the caller's code
    // runs when the animation and the target are already disposed.
    const auto arrive = [this, target, callback] {
        dispose();
        target->dispose();
        callback();
    };
    include(make<MoveToAnimation>(target, ENERGY_FLIGHT, targetPos.x, targetPos.y, arrive, Transition::LINEAR, delay));
    include(make<ScaleAnimation>(target, ENERGY_FLIGHT, endScale, nullptr, Transition::LINEAR, delay));
    include(make<FadeAnimation>(target, ENERGY_FADE_IN, ENERGY_ALPHA, nullptr, Transition::LINEAR, delay));
    // Begins 0.05 before the flight ends and would run until 0.75, so the arrival at 0.5 cuts it
    // short.
    include(make<FadeOutAnimation>(target, ENERGY_FADE_OUT, nullptr, delay + ENERGY_FADE_OUT_START));
}

} // namespace velkaro
