/*
 * Drives the runtime by a clock that the tests move themselves, so that frames, timers and delayed
 * calls fall on exact moments without waiting for them. A test sets up its calls or tweens, moves
 * time on and then looks at what ran and where the frame clock stands. The frame clock and the
 * runtime are reached through global functions, so the test runtime or stage has to be made before
 * they are used.
 */
#include "platform/runtime/Runtime.h"

#include "platform/core/ApplicationState.h"
#include "platform/display/Quad.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Window.h"
#include "platform/tween/Tween.h"
#include "support/TestRuntime.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>
#include <thread>

namespace velkaro {
namespace {

using testing::ElementsAre;

TEST(Runtime, ALongFrameKeepsTheOrderOfTimeAndACallFromACallbackWaitsItsWholeDelay) {
    TestRuntime test;
    std::vector<int> order;
    frameClock().delayCall(nullptr, 0.3, [&] { order.push_back(3); });
    frameClock().repeatCall(
        nullptr, 0.2, [&] { order.push_back(2); }, 2);
    // The outer call is due at 0.1, but runs within the frame that ends at 0.9. The inner delay
    // counts from that end and not from 0.1, so it is still waiting at 0.99 and runs at 1.0.
    frameClock().delayCall(nullptr, 0.1, [&] { frameClock().delayCall(nullptr, 0.1, [&] { order.push_back(0); }); });
    test.leap(0.9);
    test.leap(0.09);
    EXPECT_THAT(order, ElementsAre(2, 3, 2));
    test.leap(0.01);
    EXPECT_EQ(order.back(), 0);
    // Nothing is left to wait for: the repeated call has used up its two turns, at 0.2 and 0.4.
    EXPECT_EQ(frameClock().idleTime(), UNBOUNDED);
}

TEST(Runtime, WhileDeactivatedTheFrameClockStandsStillAndTimersGoOn) {
    TestRuntime test;
    int calls = 0;
    int firings = 0;
    frameClock().delayCall(nullptr, 0.5, [&] { ++calls; });
    Timer::repeating(nullptr, 50, [&] { ++firings; });
    runtime().deactivate();
    test.advance(1);
    EXPECT_EQ(firings, 20);
    // One jump over 60 seconds spans 1200 periods of 50 ms, yet adds a single firing.
    test.leap(60);
    EXPECT_EQ(firings, 21) << "missed firings are not replayed";

    runtime().activate();
    // The 61 seconds spent deactivated don't count towards the delay: 0.45 + 0.05 makes up its
    // 0.5.
    test.advance(0.45);
    EXPECT_EQ(calls, 0);
    test.advance(0.05);
    EXPECT_EQ(calls, 1);
}

TEST(Runtime, ATimerBetweenAmbientFramesIsServedWithoutMovingThemOn) {
    TestRuntime test;
    const Ref<Quad> glow = make<Quad>(1, 1);
    // A tween that repeats for ever asks only for ambient frames, which come further apart than
    // those of a tween that ends.
    tween(glow, glow, 1).alpha(0).repeat(Tween::FOR_EVER).yoyo();
    int firings = 0;
    Timer::repeating(nullptr, 20, [&] { ++firings; });
    const auto turnAfter = [&](double milliseconds) {
        test.clock().advance(milliseconds);
        runtime().turn();
        return frameClock().elapsedTime();
    };
    const double framed = turnAfter(100);
    const int fired = firings;
    EXPECT_EQ(turnAfter(20), framed);
    EXPECT_EQ(firings, fired + 1);
    // 20 + 14 = 34 ms after the last frame an ambient one is due, while 20 ms was too soon.
    EXPECT_GT(turnAfter(14), framed) << "an ambient frame later";

    tween(glow, glow, 0.5).x(10);
    const double moving = turnAfter(17);
    // The same 20 ms that brought no ambient frame above is enough now.
    EXPECT_GT(turnAfter(20), moving) << "what ends takes every frame";
}

TEST(Runtime, AWindowThatNobodySeesDrawsNothingAndRunsFramesOnlyForTheMomentsOfWhatEnds) {
    TestStage test({.window = std::make_shared<Window>(WindowOptions{.size = Size{64, 64}, .offscreen = true})});
    const Ref<Quad> glow = test.add<Quad>(10, 10);
    tween(glow, glow, 1).alpha(0).repeat(Tween::FOR_EVER).yoyo();
    std::vector<double> calls;
    frameClock().delayCall(nullptr, 0.25, [&] { calls.push_back(frameClock().elapsedTime()); });
    const auto turnAfter = [&](double milliseconds) {
        test.clock().advance(milliseconds);
        runtime().turn();
        return frameClock().elapsedTime();
    };
    turnAfter(100);
    const int drawn = Renderer::current().tally().frames;
    // A turn of 0 ms reads the frame clock without moving time on; the moments below count from
    // here.
    const double hidden = turnAfter(0);
    runtime().setVisible(false);

    EXPECT_EQ(turnAfter(100), hidden) << "no ambient frame";
    EXPECT_NEAR(turnAfter(150), hidden + 0.25, 1e-9) << "the call's moment";
    // The call was made 0.1 before hidden, so its 0.25 ends at hidden + 0.15. It sees that moment
    // as the elapsed time, although its frame ends at hidden + 0.25.
    EXPECT_THAT(calls, ElementsAre(testing::DoubleNear(hidden + 0.15, 1e-9)));
    // 400 ms after the last frame is still short of the half second, which the next 100 ms
    // complete.
    EXPECT_EQ(turnAfter(400), hidden + 0.25);
    EXPECT_NEAR(turnAfter(100), hidden + 0.75, 1e-9) << "half a second on, ambient motion keeps its time";
    tween(glow, glow, 0.3).x(10);
    const double started = turnAfter(17);
    EXPECT_GT(started, hidden + 0.75) << "motion that ends starts at once";
    EXPECT_EQ(turnAfter(100), started) << "and then gets a frame only at its end";
    // 100 + 200 ms after the start the tween's 0.3 seconds are over, so this turn gets the frame
    // that puts x at its end.
    const double ended = turnAfter(200);
    EXPECT_EQ(glow->x(), 10);
    EXPECT_EQ(Renderer::current().tally().frames, drawn);

    runtime().setVisible(true);
    turnAfter(17);
    EXPECT_EQ(Renderer::current().tally().frames, drawn + 1) << "drawn once it shows again";
    EXPECT_GT(turnAfter(34), ended + 0.017) << "and ambient frames go on";
}

TEST(Runtime, BackgroundWorkCompletesInOrderBeforeVirtualTimeMovesOn) {
    TestRuntime test;
    std::vector<double> order;
    // The sleep takes real time, so the second job can finish first; its completion still has to
    // wait for this one. The uptime of 0 shows that advance had not yet moved the clock, while the
    // 1 below is just a mark.
    runtime().runInBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); },
                              [&] { order.push_back(runtime().uptime()); });
    runtime().runInBackground([] {}, [&] { order.push_back(1); });
    test.advance(1);
    EXPECT_THAT(order, ElementsAre(0, 1));
}

TEST(Runtime, ARestartBeginsAfreshFromTheSeed) {
    struct State {
        Ref<Object> held = make<Object>();
        int uses = 0;
    };
    TestRuntime test({.seed = 7});
    const double first = runtime().random();
    ++applicationState<State>().uses;
    // Leaves a call pending whose owner lives in the state and whose closure holds another object,
    // so the restart has both to deal with.
    frameClock().repeatCall(applicationState<State>().held.get(), 1, [held = make<Object>()] {});
    test.restart();
    EXPECT_EQ(runtime().random(), first);
    EXPECT_EQ(applicationState<State>().uses, 0);
}

TEST(Runtime, TheBackKeyExitsUnlessItIsClaimed) {
    TestRuntime test;
    const auto owner = make<Object>();
    runtime().application().addEventListener(
        ApplicationEvent::KEY_DOWN, owner, [](Event& event) { dynamic_cast<KeyboardEvent&>(event).preventDefault(); });
    runtime().pressKey(KeyboardEvent::BACK);
    EXPECT_FALSE(runtime().isExiting());
    // Disposing of the owner ends its listener, so the next press is no longer claimed.
    owner->dispose();
    runtime().pressKey(KeyboardEvent::BACK);
    EXPECT_TRUE(runtime().isExiting());
}

TEST(Runtime, OpensWebAddressesOnly) {
    TestRuntime test;
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "https://example.org/?a=$(b)"})
        runtime().openUrl(url);
    // The address arrives unchanged, with its query and `$(b)` as they were given.
    EXPECT_THAT(test.openedUrls(), ElementsAre("https://example.org/?a=$(b)"));
}

} // namespace
} // namespace velkaro
