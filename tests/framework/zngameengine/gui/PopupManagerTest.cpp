/*
 * Drives the popup manager through adding, covering, closing and disposing of popups, and checks
 * number shortening and centring at the end. The test popup writes down its own events, and its
 * show and hide animations are plain delays, so a test can act before, during or after them. A
 * quad as large as the stage lies below the popups, and whether it can be touched tells if the
 * overlay is still there.
 */
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/utils/DisplayUtilHelper.h"
#include "framework/zngameengine/utils/NumberShorter.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

using Popups = ZNGEPopupManager;

constexpr double ANIMATION = 0.3;
// Lies clear of the centred popups, so a tap here lands on the overlay.
constexpr Point OUTSIDE{5, 5};

class Note : public ZNGEPopupBase {
public:
    std::string events;

protected:
    void construct() override {
        ZNGEPopupBase::construct();
        for (const char* type : {ADD_EVENT, ADDED_EVENT, REMOVE_EVENT, REMOVED_EVENT})
            addEventListener(type, this, [this](Event& event) { events += event.type() + " "; });
        // Done is called after the delay, and the shown and removed events follow from it. The
        // target is null, so the delay is not tied to any object.
        showAnimationFunction =
            hideAnimationFunction = [](Callback<> done) { frameClock().delayCall(nullptr, ANIMATION, done); };
    }

    void initializeContent() override {
        ZNGEPopupBase::initializeContent();
        setBackgroundImage(make<Quad>(1, 1));
        setPopUpWidth(10);
        _contentContainer->add<Quad>(20, 100);
    }
};

// A type of its own, so that the manager can tell the loading popup from the others.
class Loading : public Note {};

struct PopupManagerTest : testing::Test {
    // The manager is reached through static calls and has to be given this test's stage. The
    // members are built by then.
    PopupManagerTest() { Popups::initialize(&app.stage()); }

    template <class T = Note> Ref<T> open() {
        auto popup = make<T>();
        Popups::addPopUp(popup);
        // Waits 0.1 s longer than the animation, so the popup counts as shown on return.
        app.advance(ANIMATION + 0.1);
        return popup;
    }

    TestStage app;
    Ref<Quad> screen = app.add<Quad>(640, 1136);
};

TEST_F(PopupManagerTest, APopupIsCentredAndHearsCloseRequestsOnceShown) {
    const auto note = make<Note>();
    note->positionOffsetY = 35;
    Popups::addPopUp(note);
    // Centred on a stage of 640 by 1136, x is (640 - 50) / 2 = 295 and y is (1136 - 100) / 2 =
    // 518, plus the offset of 35.
    EXPECT_EQ(note->bounds(), (Rectangle{295, 553, 50, 100}));
    // While the popup is still being shown a close request is dropped, not kept for later.
    note->requestClose();
    EXPECT_EQ(note->events, "addEvent ");

    app.advance(0.4);
    note->requestClose();
    // Touches are off as soon as the hiding starts and on again once it is over, so the popup can
    // be used again.
    EXPECT_FALSE(note->touchable());
    app.advance(0.4);
    EXPECT_EQ(note->events, "addEvent addedEvent removeEvent removedEvent ");
    EXPECT_TRUE(note->touchable() && !note->stage() && app.canTouch(screen));

    int calls = 0;
    // Nothing is open any more, but callers may wait for the callback, so both calls must still
    // run it.
    Popups::removePopUp(note, [&] { ++calls; });
    Popups::removeCurrentPopUp([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(PopupManagerTest, ADoubleTapOnTheOverlayClosesOnePopupAndTheCoveredOneReturnsSilently) {
    const auto below = open();
    const Point place = below->position();
    open();
    app.tap(OUTSIDE);
    // The second tap arrives while the upper popup is still hiding. It must not count for the
    // covered one, which comes back at its old place without a second round of events.
    app.tap(OUTSIDE);
    EXPECT_FALSE(below->stage());
    app.advance(1);
    EXPECT_TRUE(below->stage());
    EXPECT_EQ(below->position(), place);

    below->closeOnOverlayTouch = false;
    app.tap(OUTSIDE);
    EXPECT_EQ(below->events, "addEvent addedEvent ");
}

TEST_F(PopupManagerTest, APopupAddedWhileAnotherHidesKeepsItsOverlay) {
    Popups::removePopUp(open());
    // The first popup finishes hiding during this call, and its end must not take away the overlay
    // that the new one now needs.
    const auto next = open();
    EXPECT_TRUE(app.canTouch(next));
    app.tap(OUTSIDE);
    EXPECT_FALSE(Popups::currentPopup());
}

TEST_F(PopupManagerTest, TheLoadingPopupADisposedOneAndDisposeAllLeaveWithoutAWord) {
    Popups::setLoadingClass<Loading>();
    const auto first = open();
    const auto loading = open<Loading>();
    // With the top popup disposed, the manager returns to the first one and not to the loading
    // popup that lay between them.
    open()->dispose();
    EXPECT_EQ(Popups::currentPopup(), first);
    EXPECT_TRUE(app.canTouch(first));

    Popups::disposeAll();
    // The one child left is the screen quad, so popups and overlay are gone, and neither popup
    // heard a remove event.
    EXPECT_EQ(app.stage().numChildren(), 1);
    EXPECT_EQ(first->events + loading->events, "addEvent addedEvent addEvent addedEvent ");

    Popups::setOverlayColor(0xFF0000);
    open();
    EXPECT_TRUE(app.find<Quad>([](Quad& quad) { return quad.color() == 0xFF0000; }));
}

TEST(LayoutUtilitiesTest, NumbersAreShortenedByTheFirstUnitThatHasASign) {
    TestRuntime app;
    NumberShorter::Settings& settings = NumberShorter::settings();
    settings.millionSign = "M";
    settings.allowLessThanOneUnitAbbr = true;
    // With only a million sign, shortening starts at 100000, which is 0.1M; 99999 stays as it is.
    // 999999 rounds to 1.0 and loses the zero. Negative numbers are written out in full.
    const std::pair<double, const char*> cases[] = {{99999, "99999"},  {100000, "0.1M"}, {999999, "1M"},
                                                    {1234567, "1.2M"}, {12.5, "12.5"},   {-2e6, "-2000000"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberShorter::shorten(number), text);

    settings.thousandSign = "k";
    settings.signPosition = NumberShorter::SIGN_POSITION_LEFT;
    EXPECT_EQ(NumberShorter::shorten(2500), "k2.5");
}

TEST(LayoutUtilitiesTest, CentringRoundsDown) {
    TestStage app;
    const auto box = app.add<Quad>(50, 13);
    // The box is taller than the area: (10 - 13) / 2 is -1.5 and goes down to -2, where cutting
    // the fraction would give -1. Across, 100 + (200 - 50) / 2 is 175.
    displayUtil(box, Rectangle{100, 0, 200, 10}).center();
    EXPECT_EQ(box->position(), (Point{175, -2}));
    displayUtil(box).centerFull();
    EXPECT_EQ(box->bounds(), (Rectangle{295, 562, 50, 13}));
}

} // namespace

} // namespace velkaro
