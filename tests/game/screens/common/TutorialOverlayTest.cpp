/*
 * Tests the tutorial overlay, which darkens the stage, cuts holes in it and moves through steps,
 * and the hand that points at things. Small KTTutorial subclasses register texts and actions in
 * their constructors, and an action cuts its hole when its step is reached. The fixture shows a
 * tutorial, counts how often it finishes and turns the statistics events into short texts.
 * Controls placed under the overlay reveal which taps get through. The hand tests need no fixture:
 * they put hands on the stage and sample position and picture at chosen moments.
 */
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/stats/ZNGEStatsEvents.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "platform/display/Image.h"
#include "platform/display/MaskedSprite.h"
#include "platform/gestures/Gestures.h"
#include "support/TestGui.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr Rectangle BALLOON{120, 150, 400, 100};

/// Steps that wait for a tap, and on step 2 a hole over `hole` with the two switches given.
class ThreeSteps final : public KTTutorial {
public:
    // The step's action runs later, long after the constructor has returned, so it keeps its own
    // copies of the arguments.
    ThreeSteps(Rectangle hole, bool blocksTheHole, bool tapAdvances) {
        for (const char* text : {"one", "two", "three"})
            addStepText(text, BALLOON);
        addAction(2, [this, hole, blocksTheHole, tapAdvances] {
            // Kept to prove that the step number has already moved on when an action runs: a test
            // expects 2 here, not 1.
            stepsShownWhenTheActionRan = currentStep();
            createDisablerMask(hole, blocksTheHole, true, tapAdvances);
        });
    }

    int stepsShownWhenTheActionRan = 0;
};

class TutorialOverlay : public testing::Test {
protected:
    TutorialOverlay() {
        // A new manager for every test, and it has to be in place before the listeners are added,
        // because statsManager() is asked for it on the next lines.
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::STATS_MANAGER, make<ZNGEStatsManager>());
        for (const char* type : {ZNGEStatsEvent::START_TUTORIAL, ZNGEStatsEvent::END_TUTORIAL})
            statsManager().addEventListener(type, nullptr, [this](Event& event) {
                // The cast holds because the listener is registered for the two tutorial events
                // only. A report reads as kind, step and elapsed time, for example "end 2 1".
                const auto& report = static_cast<ZNGEStatsEvent&>(event);
                reports.push_back(fmt::format("{} {} {}",
                                              report.type() == ZNGEStatsEvent::START_TUTORIAL ? "start" : "end",
                                              report.number("step"), report.number("elapsedTime")));
            });
    }

    /// Shown as the director shows one, and faded in.
    Ref<ThreeSteps> show(Rectangle hole = {200, 500, 100, 80}, bool blocksTheHole = false, bool tapAdvances = true) {
        auto tutorial = make<ThreeSteps>(hole, blocksTheHole, tapAdvances);
        tutorial->addEventListener(ZNGETutorialView::TUTORIAL_FINISHED, nullptr, [this] { ++finished; });
        tutorial->init();
        tutorial->setTutorialKey("UI_TEST");
        app.stage().addChild(tutorial);
        // Lets the fade-in finish, so that taps and alpha values are those of a fully shown
        // overlay.
        app.advance(0.35);
        return tutorial;
    }

    /// A control under the overlay, which counts its taps.
    Ref<Quad> control(Rectangle area) {
        auto quad = make<Quad>(area.width, area.height, Colors::WHITE);
        // Index 0 puts the control beneath whatever is on the stage, and an overlay added later
        // lies above it too.
        app.stage().addChildAt(quad, 0);
        quad->setPosition(area.x, area.y);
        make<TapGesture>(quad, [this] { ++controlTaps; });
        return quad;
    }

    TestGui app;
    std::vector<std::string> reports;
    int finished = 0;
    int controlTaps = 0;
};

TEST_F(TutorialOverlay, EachStepReportsItsStartAndItsWholeSecondsAndTheLastOneFinishesOnce) {
    const auto tutorial = show();
    EXPECT_EQ(reports, std::vector<std::string>{"start 1 0"});

    tutorial->nextAction();
    EXPECT_EQ(tutorial->stepsShownWhenTheActionRan, 2);
    // Elapsed time is rounded to the nearest second: 1.499 is reported as 1, and the 1.5 spent on
    // the next step as 2.
    app.leap(1.499);
    tutorial->nextAction();
    app.leap(1.5);
    tutorial->nextAction();
    // One call more than there are steps: it must neither report again nor finish a second time.
    tutorial->nextAction();

    EXPECT_EQ(reports,
              (std::vector<std::string>{"start 1 0", "end 1 0", "start 2 0", "end 2 1", "start 3 0", "end 3 2"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialOverlay, AHoleLetsTouchesThroughOnlyWhenItIsNotBlocked) {
    const Rectangle hole{200, 500, 100, 80};
    const Point inHole = hole.center();
    // This is also the centre of the balloon, the point tapped to leave step 1. There the tap
    // always moves on; on step 2 it does so only if tapAdvances is set.
    const Point onTheDark{320, 200};
    struct Case {
        bool blocksTheHole;
        bool tapAdvances;
        int controlTaps;
        int stepAfterTapOnTheDark;
    };
    // The first two cases let the control feel its tap and differ in whether the dark part
    // advances. The third blocks the hole, so neither tap has any effect.
    for (const Case& expected : {Case{false, true, 1, 3}, Case{false, false, 1, 2}, Case{true, false, 0, 2}}) {
        controlTaps = 0;
        const auto beneath = control(hole);
        const auto tutorial = show(hole, expected.blocksTheHole, expected.tapAdvances);
        app.tap(BALLOON.center()); // the full dark layer of step 1
        ASSERT_EQ(tutorial->currentStep(), 2);

        app.tap(inHole);
        EXPECT_EQ(controlTaps, expected.controlTaps) << expected.blocksTheHole << expected.tapAdvances;
        // A tap in the hole never moves the tutorial on, whether or not it reaches the control.
        EXPECT_EQ(tutorial->currentStep(), 2);
        app.tap(onTheDark);
        EXPECT_EQ(tutorial->currentStep(), expected.stepAfterTapOnTheDark);
        // Both must go before the next round, or its taps would land on the old overlay or count
        // on the old control.
        tutorial->dispose();
        beneath->dispose();
    }
}

// Returns the bands in the order they are found in the display tree, and the test compares that
// order as well.
std::vector<Rectangle> darkQuadsOf(const Ref<DisplayObject>& parent) {
    std::vector<Rectangle> quads;
    // Dark quads are told apart by their exact alpha. An Image is a Quad too, so it is ruled out
    // by type.
    for (const auto& quad : findAllIn<Quad>(parent, [](Quad& found) {
             return found.alpha() == ZNGETutorialView::DISABLER_ALPHA && !dynamic_cast<Image*>(&found);
         }))
        quads.push_back(quad->stageBounds());
    return quads;
}

TEST_F(TutorialOverlay, AHoleHasItsBandsOnEverySideButALeftEdgeAndAWholeNumberBelow) {
    const double width = ZNGEScreenView::stageWidth();
    const double height = ZNGEScreenView::stageHeight();
    struct Case {
        Rectangle hole;
        std::vector<Rectangle> bands;
    };
    // The hole reaches the right and bottom edges, so nothing is left to cover there. Those two
    // bands still exist, one unit thick and just beyond the stage.
    const Case reachingTheEdges{
        {200, 500, width - 200, height - 500},
        {{0, 0, width, 500}, {0, 500, 200, height - 500}, {0, height, width, 1}, {width, 500, 1, height - 500}}};
    // A hole at x 0 gets no left band, which leaves three. The lower band starts at 500.5 and its
    // height loses the fraction: on a stage 1000 high, 499.5 would become 499.
    const Case atTheLeftEdge{
        {0, 300.5, 100, 200},
        {{0, 0, width, 300.5}, {0, 500.5, width, std::trunc(height - 500.5)}, {100, 300.5, width - 100, 200}}};
    for (const Case& expected : {reachingTheEdges, atTheLeftEdge}) {
        const auto tutorial = show(expected.hole);
        // Leaves step 1, whose dark layer has no hole; the bands exist from step 2 on.
        app.tap(BALLOON.center());
        EXPECT_EQ(darkQuadsOf(tutorial), expected.bands) << expected.hole.x;
        tutorial->dispose();
    }
}

/// One step, with a hole for each bound.
class Holes final : public KTTutorial {
public:
    explicit Holes(std::vector<ZNGETutorialBound> bounds) {
        addStepText("one", BALLOON);
        // Tied to the first step, so the holes are there as soon as the tutorial is shown.
        addAction(1, [this, bounds] { createDisablerMultiMask(bounds); });
    }
};

TEST_F(TutorialOverlay, SeveralHolesAreCutFromTheLeftEdgeToBelowTheStageAndATapOnOneSendsItsEvent) {
    const auto sender = make<EventDispatcher>();
    std::vector<Value> sent;
    sender->addEventListener("holeTapped", nullptr, [&](Event& event) { sent.push_back(event.data()); });
    ZNGETutorialBound sending(100, 200, 120, 80, 20);
    // Event, data and dispatcher belong together: tapping this hole sends the event through the
    // dispatcher with the bundle as its data. The other hole has none of them.
    sending.eventId = "holeTapped";
    sending.bundle = 7;
    sending.dispatcher = sender;
    const auto tutorial = make<Holes>(std::vector{ZNGETutorialBound(0, 0, 50, 50, 10), sending});
    tutorial->addEventListener(ZNGETutorialView::TUTORIAL_FINISHED, nullptr, [this] { ++finished; });
    tutorial->init();
    app.stage().addChild(tutorial);
    app.advance(0.35);

    const auto mask = findAllIn<MaskedSprite>(tutorial).at(0)->mask();
    std::vector<Rectangle> cut;
    // Takes the mask's direct children only, so the inner parts of a shape are not counted as
    // separate holes.
    for (const auto& shape :
         findAllIn<DisplayObject>(mask, [&](DisplayObject& found) { return found.parent() == mask; }))
        cut.push_back(shape->bounds());
    const double width = ZNGEScreenView::stageWidth();
    const double height = ZNGEScreenView::stageHeight();
    // Two strips one unit thick come first, along the left edge and just below the stage. The hole
    // asked for at 0, 0 is moved to 1, 1 and keeps its size, while the other stays where it was.
    EXPECT_EQ(cut,
              (std::vector<Rectangle>{{0, 0, 1, height}, {0, height, width, 1}, {1, 1, 50, 50}, {100, 200, 120, 80}}));

    app.tap({320, 600});
    EXPECT_EQ(finished, 0) << "the dark part takes no tap";
    // The middle of the second hole, which spans 100 to 220 across and 200 to 280 down. The tap
    // sends the event once and also ends the only step.
    app.tap({160, 240});
    EXPECT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.at(0).as<int>(), 7);
    EXPECT_EQ(finished, 1);
}

// The hand pokes at its point from 15 units behind it.

Ref<KTHandComponent> handAt(TestGui& app, int direction, bool taps, Point finger = {300, 400}) {
    auto hand = make<KTHandComponent>(direction, taps);
    // This is the point to be poked, not where the hand will stand: once on the stage, a moving
    // hand starts 15 units away from it.
    hand->setPosition(finger);
    app.stage().addChild(hand);
    return hand;
}

Ref<Image> pictureOf(const Ref<KTHandComponent>& hand) {
    // A hand holds more than one image: the ring is found first and the hand itself last.
    return findAllIn<Image>(hand).back();
}

TEST(TutorialHand, PokesFromBehindItsPointAndBackOnTheBeat) {
    TestGui app;
    const auto west = handAt(app, KTHandComponent::DIRECTION_W, false);
    const auto south = handAt(app, KTHandComponent::DIRECTION_S, false);
    // Behind means opposite to the direction: a hand pointing west waits to the right of its
    // point, and one pointing south waits above it.
    EXPECT_NEAR(west->x(), 315, 0.01);
    EXPECT_NEAR(west->y(), 400, 0.01);
    EXPECT_NEAR(south->x(), 300, 0.01);
    EXPECT_NEAR(south->y(), 385, 0.01);

    // One beat takes 1.1: 0.6 to reach the point, 0.25 to draw back and 0.25 of rest. The last
    // check falls at 1.4, which is 0.3 into the next poke and so half way, at 307.5.
    app.advance(0.6);
    EXPECT_NEAR(west->x(), 300, 1);
    app.advance(0.25);
    EXPECT_NEAR(west->x(), 315, 1);
    app.advance(0.25 + 0.3);
    EXPECT_NEAR(west->x(), 307.5, 1) << "the next poke comes after a pause of 0.25 s";
}

TEST(TutorialHand, TapsOnlyWhenAskedAndIsNeverUpsideDown) {
    TestGui app;
    const auto tapping = handAt(app, KTHandComponent::DIRECTION_E, true);
    const auto pointing = handAt(app, KTHandComponent::DIRECTION_E, false);
    // The last argument turns the movement off, so this hand stays exactly where it is put, even
    // after its time on the stage.
    const auto still = make<KTHandComponent>(KTHandComponent::DIRECTION_N, true, false);
    still->setPosition(100, 100);
    app.stage().addChild(still);
    const auto resting = pictureOf(tapping)->texture();

    // At 0.7 the poke has just landed and the tapping hand shows its other picture. At 1.3 it is
    // on its way to the next poke and shows the first one again.
    app.advance(0.7);
    EXPECT_NE(pictureOf(tapping)->texture(), resting);
    EXPECT_EQ(pictureOf(pointing)->texture(), resting);
    EXPECT_EQ(findAllIn<Image>(pointing).front()->alpha(), 0) << "the ring of a hand that does not tap";
    app.advance(0.6);
    EXPECT_EQ(pictureOf(tapping)->texture(), resting);
    EXPECT_EQ(still->position(), (Point{100, 100}));
    // The hand lies over the thing it points at, so it must let touches pass.
    EXPECT_FALSE(tapping->touchable());

    for (const int direction : {0, 45, 90, 135, 180, 225, 270, 315}) {
        const auto hand = handAt(app, direction, false);
        // Turning the picture to face left would put it on its head, so from 135 to 225 degrees,
        // both included, it is mirrored. Straight up and straight down are left as they are.
        EXPECT_EQ(pictureOf(hand)->scaleY() < 0, direction >= 135 && direction <= 225) << direction;
    }
}

} // namespace
} // namespace velkaro
