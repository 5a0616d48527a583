/*
 * Builds small display trees on a test stage and checks how they are measured, told of events,
 * touched, played and drawn. Listeners added through the fixture append labels to one shared list,
 * so its order shows the order in which objects heard their events. Drawing is judged by the
 * pixels the driver shades as well as by the colour that results, which reveals whether hidden
 * objects were left out.
 */
#include "platform/display/FrameClip.h"
#include "platform/display/ImageButton.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScrollContainer.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace velkaro {

namespace {

using testing::ElementsAre;

class DisplayList : public testing::Test {
protected:
    // The label is pushed once per call of the listener, so a second delivery would show as a
    // repeated entry in the list.
    void note(const Ref<DisplayObject>& object, const char* type, const std::string& label) {
        object->addEventListener(type, nullptr, [this, label] { heard.push_back(label); });
    }

    /// What the driver shades for the frame that `pixel` draws, and the colour seen there.
    std::pair<double, Color> look(Point pixel) {
        // The tally keeps counting across frames, so the cost of this one is the difference; the
        // reading before must be taken before the pixel is asked for.
        const double before = Renderer::current().tally().shaded;
        const Color seen = app.pixel(pixel);
        return {Renderer::current().tally().shaded - before, seen};
    }

    TestStage app;
    std::vector<std::string> heard;
};

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

TEST_F(DisplayList, MeasuresAndConvertsOffTheStage) {
    const auto group = make<Sprite>();
    EXPECT_EQ(group->width(), 0);
    const auto quad = group->add<Quad>(40, 20);
    quad->alignPivot();
    quad->setPosition(100, 50);
    quad->setRotation(PI / 2);
    group->setScale(2);
    EXPECT_NEAR(group->width(), 40, 1e-9);
    EXPECT_NEAR(group->height(), 80, 1e-9);
    // The pivot is the middle, (20, 10), so the local origin lies at (-20, -10) from it. A quarter
    // turn makes that (10, -20), the position makes it (110, 30), and the group's scale of 2 gives
    // (220, 60).
    EXPECT_NEAR(quad->localToGlobal().x, 220, 1e-9);
    EXPECT_NEAR(quad->globalToLocal({220, 60}).y, 0, 1e-9);

    const auto sibling = group->add<Quad>(10, 10);
    sibling->setPosition(90, 30);
    // The two quads share the group as parent, so its scale of zero must not matter between them:
    // a way through the root would have to invert it. In the group the turned quad begins at x =
    // 90, where the sibling stands, hence 0.
    group->setScale(0);
    EXPECT_NEAR(quad->boundsIn(sibling.get()).x, 0, 1e-9);

    sibling->setScaleX(-1);
    // A width of zero must not lose the mirroring: 30 over the quad's own 10 gives 3, and the sign
    // set before comes back.
    sibling->setWidth(0);
    sibling->setWidth(30);
    EXPECT_EQ(sibling->scaleX(), -3);
}

TEST_F(DisplayList, TellsEachObjectOnceWhenListenersRebuildTheTree) {
    const auto view = make<Sprite>();
    const auto early = view->add<Quad>(1, 1);
    const auto late = make<Quad>(1, 1);
    note(early, Event::ADDED_TO_STAGE, "early");
    note(late, Event::ADDED_TO_STAGE, "late");
    view->addEventListener(Event::ADDED_TO_STAGE, view, [&] { view->addChild(late); });
    app.stage().addChild(view);
    // The late quad joins a view that is already on the stage, so it hears at once, before the
    // early one. It must not be told again when the round through the view's children goes on.
    EXPECT_THAT(heard, ElementsAre("late", "early"));

    heard.clear();
    note(early, Event::REMOVED_FROM_STAGE, "left");
    // Disposing of the view in the midst of its own removal must neither tell the early quad twice
    // nor leave the late one undisposed.
    view->addEventListener(Event::REMOVED_FROM_STAGE, view, [&] { view->dispose(); });
    view->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("left"));
    EXPECT_TRUE(late->isDisposed());
    EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(DisplayList, HitsTheTopmostObjectThatTakesTouches) {
    const auto back = app.add<Quad>(200, 200);
    const auto group = app.add<Sprite>();
    const auto front = group->add<Quad>(100, 100);
    group->add<Quad>(10, 10)->setPosition(190, 190);
    const auto hit = [&](Point point) { return app.stage().objectAt(point); };

    // Full transparency does not take an object out of hit testing, unlike invisibility below.
    front->setAlpha(0);
    EXPECT_EQ(hit({50, 50}), front.get());
    // The small quad at (190, 190) stretches the group's bounds over this point, but no child lies
    // there, so the touch falls through to the quad behind.
    EXPECT_EQ(hit({150, 150}), back.get());
    group->setClipRect(Rectangle{0, 0, 40, 40});
    EXPECT_EQ(hit({50, 50}), back.get());
    group->setTouchable(false);
    EXPECT_EQ(hit({5, 5}), back.get());
    back->setVisible(false);
    // With the group untouchable and the back quad hidden, the stage itself is what remains to be
    // hit.
    EXPECT_EQ(hit({5, 5}), &app.stage());
}

TEST_F(DisplayList, ATouchStaysWithItsObjectAndThenWithItsAncestors) {
    const auto group = app.add<Sprite>();
    const auto first = group->add<Quad>(100, 100);
    const auto second = group->add<Quad>(100, 100);
    second->setX(100);
    note(first, TouchEvent::TOUCH, "first");
    note(second, TouchEvent::TOUCH, "second");
    note(group, TouchEvent::TOUCH, "group");
    note(&app.stage(), TouchEvent::ANY_TOUCH, "any");

    app.press({50, 50});
    // What the press itself told is dropped, so that the list holds just the move and the release.
    heard.clear();
    app.moveTo({150, 50});
    first->dispose();
    app.release();
    // The move goes to the first quad although the finger is now over the second. Once the first
    // is disposed of, the release still reaches the group that held it, and the second hears
    // nothing throughout.
    EXPECT_THAT(heard, ElementsAre("any", "first", "group", "any", "group"));
}

TEST_F(DisplayList, AButtonTriggersOnlyWhenReleasedNearItAndEnabled) {
    const auto button = app.add<ImageButton>(Texture::fromColor(80, 40));
    note(&app.stage(), Event::TRIGGERED, "triggered");
    app.swipe(button, {300, 0});
    app.press({10, 10});
    // Stopping the stage between press and release must drop the touch, so that the release after
    // the restart triggers nothing.
    app.stage().stop();
    app.stage().start();
    app.release();
    button->setEnabled(false);
    app.tap(button);
    EXPECT_THAT(heard, ElementsAre());

    button->setEnabled(true);
    app.tap(button);
    EXPECT_THAT(heard, ElementsAre("triggered"));
    EXPECT_EQ(button->width(), 80);
}

TEST_F(DisplayList, FramesAndClipsRunOnlyOnTheStage) {
    const std::vector frames{Texture::fromColor(1, 1), Texture::fromColor(1, 1), Texture::fromColor(1, 1)};
    const auto clip = make<FrameClip>(frames, 10);
    int frameEvents = 0;
    clip->addEventListener(Event::ENTER_FRAME, clip, [&] { ++frameEvents; });
    note(clip, Event::COMPLETE, "round");
    app.advance(1);
    EXPECT_EQ(frameEvents, 0);

    app.stage().addChild(clip);
    app.leap(0.75);
    // Three frames at 10 a second make a round of 0.3 seconds. In 0.75 seconds two rounds
    // complete, at 0.3 and 0.6, and the 0.15 left over falls in the second frame.
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(clip->texture(), frames[1]);
    EXPECT_GT(frameEvents, 0);

    // Hidden with what holds it, it keeps its time but calls for a frame only at the end of its round.
    const auto holder = app.add<Sprite>();
    holder->addChild(clip);
    holder->setVisible(false);
    EXPECT_DOUBLE_EQ(frameClock().idleTime(), clip->timeToNextMoment());
    app.leap(0.1);
    holder->setVisible(true);
    // Moving the clip into the holder did not restart it: 0.15 and 0.1 make 0.25 seconds into the
    // round, which is the third frame.
    EXPECT_EQ(clip->texture(), frames[2]);
    EXPECT_DOUBLE_EQ(frameClock().idleTime(), 1 / FrameClock::AMBIENT_FRAME_RATE);

    clip->setLoop(false);
    app.advance(2);
    // Without looping, the round under way completes once more and the clip rests on its last
    // frame, however much time follows.
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(DisplayList, LeavesOutPlainPiecesThatAnOpaquePictureHidesWhileNothingFadesIt) {
    app.add<Quad>(200, 200, RED);
    // What a sprite holds may reach beyond its bounds, so it is drawn all the same.
    app.add<Sprite>()->add<Quad>(50, 50, BLUE);
    const auto picture = app.add<Image>(Texture::fromColor(200, 200, GREEN));
    picture->setOpaque(true);
    const auto [shaded, seen] = look({100, 100});
    // The picture and the blue quad are shaded, and the red quad, wholly behind the picture, is
    // not.
    EXPECT_EQ(shaded, 200 * 200 + 50 * 50);
    EXPECT_TRUE(isNear(seen, GREEN));

    picture->setAlpha(0.5);
    const auto [fadedShaded, fadedSeen] = look({100, 100});
    EXPECT_EQ(fadedShaded, 2 * 200 * 200 + 50 * 50);
    EXPECT_TRUE(isNear(fadedSeen, 0x7F7F00)) << std::hex << fadedSeen;

    picture->setAlpha(1);
    // A fade inherited from the stage counts like the picture's own. Red at half over black gives
    // 0x7F0000, and green at half over that gives 0x3F7F00, so the red must have been drawn.
    app.stage().setAlpha(0.5);
    const Color dimmed = look({100, 100}).second;
    EXPECT_TRUE(isNear(dimmed, 0x3F7F00)) << std::hex << dimmed;
}

TEST_F(DisplayList, LeavesOutWhatLiesBehindAScrollerWhileOneOpaquePageFillsItsView) {
    app.add<Quad>(400, 300, RED);
    const auto pages = app.add<ScrollContainer>();
    pages->setSize(400, 300);
    pages->content().setHorizontalLayout();
    for (const Color color : {GREEN, BLUE})
        pages->content().add<Image>(Texture::fromColor(400, 300, color))->setOpaque(true);
    // The one page in view costs the whole view; neither the red behind it nor the second page,
    // out of view, adds to it.
    EXPECT_EQ(look({10, 10}).first, 400 * 300);

    // With two pages in view the red is drawn too, but only beside the page that hides the one half of it.
    pages->scrollToPosition({200, 0});
    const auto [shaded, seen] = look({10, 10});
    EXPECT_EQ(shaded, 400 * 300 + 200 * 300);
    EXPECT_TRUE(isNear(seen, GREEN));
}

} // namespace

} // namespace velkaro
