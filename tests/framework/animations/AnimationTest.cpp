/*
 * Runs the animations and the parallax glide on a test stage whose clock moves only when a test
 * moves it, and compares the box's properties with values worked out by hand. The fixture supplies
 * one box and a counter that the animations get as their completion callback, so a test checks
 * both where the box ends and how often the end was reported. The parallax tests build on the same
 * fixture and register that box with an accelerator.
 */
#include "framework/animations/FullAnimation.h"
#include "framework/animations/HighlightAnimation.h"
#include "framework/animations/MoveFadeChainAnimation.h"
#include "framework/parallex/ParallaxAccelerator.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

struct AnimationTest : testing::Test {
    TestStage app;
    Ref<Quad> box = app.add<Quad>(10, 10);
    int calls = 0;
    Callback<> count = [this] { ++calls; };
};

// The leaps add up to 0.9 s, which is 0.5 s into a fade of 1 s after its 0.4 s delay. Halfway from
// the 0.5 set during the delay to 1 is 0.75; a start read at creation would miss that change.
TEST_F(AnimationTest, ADelayedFadeReadsItsStartWhenTheDelayEnds) {
    make<FadeInAnimation>(box, 1, count, 0.4);
    app.leap(0.3);
    box->setAlpha(0.5);
    app.leap(0.6);
    EXPECT_NEAR(box->alpha(), 0.75, 1e-6);

    // Losing the target before the fade is over must still lead to one completion call.
    box->dispose();
    app.leap(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTest, MovesEndOnWholeUnitsOrComeBack) {
    // Fractions are cut towards zero, not rounded: 10.7 ends at 10 and -3.5 at -3.
    make<MoveToAnimation>(box, 0.1, 10.7, -3.5);
    app.advance(0.2);
    EXPECT_EQ(box->position(), (Point{10, -3}));

    // The last argument sends the box back, taking another 0.2 s, and the callback reports the
    // round trip once.
    make<MoveByAnimation>(box, 0.2, 20, -10, count, Transition::LINEAR, 0, 1, true);
    app.leap(0.2);
    EXPECT_EQ(box->position(), (Point{30, -13}));
    app.leap(0.2);
    EXPECT_EQ(box->position(), (Point{10, -3}));
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTest, APulseRestsBetweenRoundsAndAnEndlessOneEndsWithItsTarget) {
    // One round is 0.3 s out and 0.3 s back, then 0.1 s of rest. The second round starts at 0.7 s,
    // peaks at 1.0 s and ends at 1.3 s, so 1.29 s is too early for the callback and 1.31 s is not.
    make<ScaleHighlightAnimation>(box, 0.3, 1.5, 1, 2, 0.1, count);
    app.leap(1);
    EXPECT_NEAR(box->scale(), 1.5, 1e-6);
    app.leap(0.29);
    EXPECT_EQ(calls, 0);
    app.leap(0.02);
    EXPECT_EQ(calls, 1);

    make<FadeHighlightAnimation>(box, 0.7, 0, 0, 1, IAnimation::FOR_EVER, count);
    // 7.7 s is eleven legs of 0.7 s, an odd number, so the fade stands at its far end.
    app.advance(7.7);
    EXPECT_NEAR(box->alpha(), 0, 1e-6);
    box->dispose();
    app.advance(0.1);
    // An unbounded idle time shows that nothing is left on the clock, and the endless pulse ended
    // without calling back.
    EXPECT_EQ(frameClock().idleTime(), UNBOUNDED);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTest, KeyframesFollowEachOtherAndLeaveUnsetPropertiesAlone) {
    const AnimationPropertiesSet steps{
        .durations = {0.2, 0.2, 0}, .scales = {2, 4, 9}, .alphas = {0}, .rotations = {90}};
    const auto whole = make<FullAnimation>(box, steps, count);
    // Halfway through the second step the scale is between 2 and 4, while the rotation keeps the
    // 90 degrees of the first step, read back in radians. The third step has no length and sets 9
    // at once.
    app.leap(0.3);
    EXPECT_NEAR(box->scale(), 3, 1e-6);
    EXPECT_NEAR(box->rotation(), PI / 2, 1e-6);
    app.leap(0.11);
    EXPECT_EQ(box->scale(), 9);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_TRUE(whole->isDisposed());

    AnimationList list{nullptr, make<FullAnimation>(box, steps, count)};
    app.leap(0.1);
    AnimationProperties::disposeAnimsList(list);
    app.advance(1);
    // The second run starts from scale 9 and is stopped halfway to 2, at 5.5. Disposal neither
    // jumps to the end nor calls back, skips the null entry, and leaves the list at its length
    // with null entries.
    EXPECT_NEAR(box->scale(), 5.5, 1e-6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list, AnimationList(2));
}

TEST_F(AnimationTest, AChainIsAsLongAsItsShortestList) {
    // Only two points are given, so the third duration and the alpha of 0.0 are not used.
    make<MoveFadeChainAnimation>(box, std::vector{0.1, 0.1, 0.1}, std::vector<Point>{{5, 0}, {5, 9}},
                                 std::vector{0.5, 0.25, 0.0}, count);
    app.advance(1);
    EXPECT_EQ(box->position(), (Point{5, 9}));
    EXPECT_EQ(box->alpha(), 0.25);
    EXPECT_EQ(calls, 1);
}

struct ParallaxTest : AnimationTest {
    ParallaxTest() {
        parallax->setAccelerationBase(0.02);
        parallax->setAccelerationFactor(0.6);
        parallax->registerObjectAtLevel(box, 3);
    }

    // Built before the constructor body runs, which is why that body can already use it.
    Ref<ParallaxAccelerator> parallax = make<ParallaxAccelerator>(true, true);
};

TEST_F(ParallaxTest, PassesRepeatWhileTheStepsAreLarge) {
    parallax->init();
    parallax->updateDisplacement(100);
    app.advance(1);
    // The step is 0.02 * 0.6 = 0.012 of the way: 0.48 of a distance of 40. For 1000 the goal is
    // -400, and passes end once a step falls below 0.5, about 41.7 short of it.
    EXPECT_NEAR(box->x(), -0.48, 1e-6);

    parallax->updateDisplacement(1000);
    app.advance(20);
    EXPECT_NEAR(box->x(), -400 + 0.5 / 0.012, 1);

    parallax->updateDisplacement(0);
    // Disposal has to stop the glide that the new displacement has just asked for.
    parallax->dispose();
    const double x = box->x();
    app.advance(1);
    EXPECT_EQ(box->x(), x);
}

TEST_F(ParallaxTest, WithoutASensorItFollowsThePointerWithinLimits) {
    parallax->initWithAccelerometer();
    app.press({639, 1100});
    app.advance(12);
    EXPECT_NEAR(box->x(), -80, 0.1);
    EXPECT_NEAR(box->y(), -20, 0.1);

    app.moveTo({0, 0});
    app.advance(12);
    EXPECT_EQ(box->x(), 0);
    EXPECT_NEAR(box->y(), 20, 0.1);
    EXPECT_FALSE(app.stage().hasEventListener(Event::ENTER_FRAME)) << "at rest it lets the frame loop sleep";

    app.moveTo({639, 1100});
    EXPECT_TRUE(app.stage().hasEventListener(Event::ENTER_FRAME));
    app.advance(12);
    EXPECT_NEAR(box->x(), -80, 0.1);
}

// Its glide slows down as it nears the goal: the last stretch, in fractions of a pixel, would keep every frame drawn.
TEST_F(ParallaxTest, FollowingThePointerItStandsAtWholeUnitsFromItsHome) {
    box->setPosition(0.25, 0.5);
    // A new accelerator is needed because the fixture's one registered the box before it was moved
    // to its fractional home.
    parallax = make<ParallaxAccelerator>(true, true);
    parallax->setAccelerationBase(0.02);
    parallax->setAccelerationFactor(0.6);
    parallax->registerObjectAtLevel(box, 3);
    parallax->initWithAccelerometer();
    app.press({639, 1100});
    int moves = 0;
    for (Point shown = box->position(); app.stage().hasEventListener(Event::ENTER_FRAME);) {
        app.advance(0.1);
        // The exchange hands back the position seen last and stores the present one, so only
        // frames that moved the box count. The loop ends when the accelerator drops its frame
        // listener.
        moves += box->position() != std::exchange(shown, box->position()) ? 1 : 0;
        ASSERT_EQ(box->x() - 0.25, std::round(box->x() - 0.25));
        ASSERT_EQ(box->y() - 0.5, std::round(box->y() - 0.5));
    }
    EXPECT_EQ(box->position(), (Point{-79.75, -19.5}));
    EXPECT_LE(moves, 80) << "once a unit, the tenths of a second that move it by less leave it where it is";
}

} // namespace

} // namespace velkaro
