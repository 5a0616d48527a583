/*
 * Runs tweens on one quad and compares its properties with values worked out by hand. The
 * fixture's tweens are linear and belong to an owner, and time moves only through advance, often
 * by a step far longer than a frame, so several starts and ends fall into one call. The counter
 * tells how often callbacks ran; some tests add 1 for a repeat or call and 10 for a completion, so
 * one number shows both. Other tests ask the frame clock how long it may sleep.
 */
#include "platform/display/Quad.h"
#include "platform/tween/TweenTimeline.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class Tweens : public testing::Test {
protected:
    // Linear easing makes a value follow from the time alone: half the duration is half the way.
    Tween& linear(double duration) { return tween(owner, quad, duration).ease(easing::LINEAR); }
    static void advance(double seconds) { frameClock().advance(seconds); }

    TestRuntime test;
    Ref<Quad> owner = make<Quad>(1, 1);
    Ref<Quad> quad = make<Quad>(10, 10, 0xFF0000);
    int calls = 0;
};

TEST(Easings, FollowTheirCurves) {
    // The values come from the formulas. For example, easeInOut at 0.75 is 1 - 4 * 0.25^3 =
    // 0.9375, and backOut(5) at 0.5 is 1 - 6 * 0.125 + 5 * 0.25 = 1.5, beyond its goal.
    const std::tuple<Easing, double, double> cases[] = {
        {easing::QUAD_OUT, 0.5, 0.75},
        {*Easing::named("easeIn"), 0.5, 0.125},
        {*Easing::named("easeInOut"), 0.75, 0.9375},
        {*Easing::named("easeOutBounce"), 0.5, 0.765625},
        {*Easing::named("easeOutElastic"), 0.15, 1.353553},
        {*Easing::named("easeInBack"), 0.5, -0.087698},
        {easing::backOut(5), 0.5, 1.5},
        {easing::EXPO_OUT, 1, 1},
    };
    for (const auto& [easing, progress, expected] : cases)
        EXPECT_NEAR(easing(progress), expected, 1e-6);
    // A name has to match whole: "easeOut" followed by more letters is not accepted.
    EXPECT_FALSE(Easing::named("easeOutward"));
}

TEST_F(Tweens, AloneAnEndlessLoopLetsTheFrameLoopSleepAnAmbientFrameButMotionThatEndsTakesEveryFrame) {
    const Ref<Tween> pulse = &linear(1).scale(2).repeat(Tween::FOR_EVER).yoyo();
    advance(0.1);
    EXPECT_DOUBLE_EQ(frameClock().idleTime(), 1 / FrameClock::AMBIENT_FRAME_RATE);

    linear(0.5).x(100);
    advance(0.1);
    // The endless pulse still runs, but one tween that ends is enough to ask for every frame.
    EXPECT_EQ(frameClock().idleTime(), 0);
    advance(0.5);
    EXPECT_DOUBLE_EQ(quad->x(), 100);
    EXPECT_DOUBLE_EQ(frameClock().idleTime(), 1 / FrameClock::AMBIENT_FRAME_RATE);

    linear(0.5).y(20).ambient();
    advance(0.1);
    EXPECT_DOUBLE_EQ(frameClock().idleTime(), 1 / FrameClock::AMBIENT_FRAME_RATE) << "a step of a loop that restarts";

    pulse->dispose();
    advance(0.5);
    // With no motion and no call left, the clock may sleep without limit.
    EXPECT_EQ(frameClock().idleTime(), UNBOUNDED);
}

TEST_F(Tweens, AMomentOfAmbientMotionWaitsForTheAmbientFrameWhichStillStartsItOnTime) {
    constexpr double AMBIENT_FRAME = 1 / FrameClock::AMBIENT_FRAME_RATE;
    linear(0.5).x(10).delay(0.01).ambient();
    frameClock().delayCall(owner.get(), 0.02, [this] { ++calls; })->ambient();
    EXPECT_DOUBLE_EQ(frameClock().idleTime(), AMBIENT_FRAME);
    const Ref<DelayedCall> due = frameClock().delayCall(owner.get(), 0.005, [] {});
    EXPECT_DOUBLE_EQ(frameClock().idleTime(), 0.005) << "a moment of anything else";
    due->dispose();

    advance(AMBIENT_FRAME);
    // The tween counts from its own start at 0.01 and not from the frame that first shows it, so
    // waiting for the ambient frame costs no progress.
    EXPECT_DOUBLE_EQ(quad->x(), 10 * (AMBIENT_FRAME - 0.01) / 0.5);
    EXPECT_EQ(calls, 1);

    frameClock().delayCall(owner.get(), 2, [] {})->ambient();
    advance(0.5);
    // The call is due 2 seconds after it was made, and 0.5 of them have passed.
    EXPECT_NEAR(frameClock().idleTime(), 1.5, 1e-9) << "sleeps until a later moment";
}

TEST_F(Tweens, ReadTheirStartAfterWhatEndsAtThatMomentWithinOneLongFrame) {
    // At 1 second the second tween ends at 50 and its callback moves the quad to 100. The delayed
    // tween must read its start after that: halfway at 1.5 it is at 150, not at 125. Likewise y
    // jumps to 8 at that moment and is back at 4.
    linear(1).x(200).delay(1).onComplete([this] { ++calls; });
    linear(1).x(50).onComplete([this] { quad->setX(100); });
    linear(0).y(8).delay(1);
    linear(1).y(0).delay(1).sideBySide();
    advance(1.5);
    EXPECT_EQ(quad->position(), (Point{150, 4}));
    advance(9);
    EXPECT_EQ(quad->x(), 200);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(isTweening(quad));
}

TEST_F(Tweens, RepeatWithPausesAndGoBack) {
    // Three passes of 1 second with pauses of 0.5 run from 0 to 1, 1.5 to 2.5 and 3 to 4. The
    // samples fall at 1.25, in the first pause; at 1.75, a quarter of the way back; at 3.25, a
    // quarter forward; and at 4, the end. Two repeats and one completion make 12.
    linear(1).x(100).repeat(3, 0.5).yoyo().onRepeat([this] { ++calls; }).onComplete([this] { calls += 10; });
    for (const auto& [step, x] : {std::pair{1.25, 100}, {0.5, 75}, {1.5, 25}, {0.75, 100}}) {
        advance(step);
        EXPECT_DOUBLE_EQ(quad->x(), x);
    }
    EXPECT_EQ(calls, 12);
}

TEST_F(Tweens, TakeOverOnlyTheSharedPropertyUnlessSideBySide) {
    linear(4).position(400, 400).onComplete([this] { ++calls; });
    // Takes x over at 1 second, when it is 100, and has brought it to 50 at 1.5. The first tween
    // keeps y, which is then 150, and still completes.
    linear(1).x(0).delay(1);
    linear(4).rotation(4).sideBySide();
    // Side by side both tweens live on. While they overlap the later one prevails, from 1 down to
    // 0.5; once it has ended the first carries on and reaches 4.
    linear(1).rotation(0).delay(1).sideBySide();
    advance(1.5);
    EXPECT_EQ(quad->position(), (Point{50, 150}));
    EXPECT_EQ(quad->rotation(), 0.5);
    advance(2.5);
    EXPECT_EQ(quad->position(), (Point{0, 400}));
    EXPECT_EQ(quad->rotation(), 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, EndSilentlyWithTheirOwnerButOutliveTheirTarget) {
    linear(1).x(100).onComplete([] { FAIL(); });
    tween(nullptr, quad, 1).y(100).onComplete([this] { ++calls; });
    const auto other = make<Quad>(1, 1);
    // Stops itself from its own update, on the very frame that would complete it, and must not
    // report completion then.
    tween(nullptr, other, 1).x(1).onUpdate([other] { stopTweens(other); }).onComplete([] { FAIL(); });
    owner->dispose();
    quad->dispose();
    advance(1);
    EXPECT_EQ(quad->position(), (Point{0, 100}));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, StartFromAGivenValueAndWaitWhilePaused) {
    // The start value of 3 shows at once, even though the tween is paused and does not count as
    // tweening. After half its time the scale is 2 and each colour channel is halfway, 127.5
    // rounded up to 0x80.
    const Ref<Tween> paused = linear(1).scale(1).from(3).color(&Quad::color, &Quad::setColor, 0x0000FF).pause();
    advance(5);
    EXPECT_EQ(quad->scaleY(), 3);
    EXPECT_FALSE(isTweening(quad));
    paused->resume();
    advance(0.5);
    EXPECT_EQ(quad->scaleX(), 2);
    EXPECT_EQ(quad->color(), 0x800080U);
}

TEST_F(Tweens, RunInATimelineThatRepeatsFromItsStartValues) {
    // One pass lasts 3 seconds, and with the delay and the pause the passes run from 1 to 4 and
    // from 5 to 8. The samples fall at 3.5, 4.5, 5.5, 6.5 and 8. At 5.5 the quad is back at 0,
    // since the second pass starts from the first values. Two calls and one completion make 12.
    const Ref<TweenTimeline> timeline = tweenTimeline(owner).delay(1).repeat(2, 1).onComplete([this] { calls += 10; });
    timeline->at(1, quad, 1).x(100).ease(easing::LINEAR);
    timeline->then(quad, 1).x(300).ease(easing::LINEAR);
    timeline->call(3, [this] { ++calls; });
    for (const auto& [step, x] : {std::pair{3.5, 200}, {1.0, 300}, {1.0, 0}, {1.0, 50}, {1.5, 300}}) {
        advance(step);
        EXPECT_DOUBLE_EQ(quad->x(), x);
    }
    EXPECT_EQ(calls, 12);
}

TEST_F(Tweens, StopWhenTheirTimelineIsDisposedFromWithin) {
    TweenTimeline& timeline = tweenTimeline(owner).onComplete([] { FAIL(); });
    timeline.at(0, quad, 2).x(100).ease(easing::LINEAR);
    // Both calls are due at 1 second. The first disposes the timeline, so the second must not run,
    // and the quad stays halfway even though the step goes on to 3 seconds.
    timeline.call(1, [&timeline] { timeline.dispose(); }).call(1, [] { FAIL(); });
    advance(3);
    EXPECT_EQ(quad->x(), 50);
}

} // namespace
} // namespace velkaro
