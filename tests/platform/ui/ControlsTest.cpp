/*
 * Drives the controls as a player would, with taps, drags, swipes, wheel and keys on a test stage,
 * and checks layout, events and drawn pixels. Events and gesture callbacks are written by name
 * into one log, which heard hands over and empties, so each check sees what happened since the one
 * before. Layout is settled when the stage advances, when a control is validated or, in several
 * tests, when a size or position is asked for. Small renderer and probe types make heights and
 * redraws visible to the tests.
 */
#include "platform/display/Quad.h"
#include "platform/gestures/Gestures.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

using Log = std::vector<std::string>;

class ControlsTest : public testing::Test {
protected:
    Callback<> note(std::string what) {
        // Keeps its own copy of the name, as the callback runs long after this call has returned.
        return [this, what] { log.push_back(what); };
    }
    void listen(const Ref<EventDispatcher>& sender, const char* type) {
        sender->addEventListener(type, nullptr, note(type));
    }
    Log heard() { return std::exchange(log, {}); }

    /// A view of 400 by 300 onto a row of three pages.
    Ref<ScrollContainer> makeStrip() {
        // The content is 1200 wide in a view of 400, so the scroll position runs from 0 to 800 and
        // pages start at 0, 400 and 800.
        auto strip = make<ScrollContainer>();
        strip->setSize(400, 300);
        strip->content().setHorizontalLayout();
        for (int page = 0; page < 3; ++page)
            strip->content().add<Button>(Texture::fromColor(400, 300));
        return strip;
    }

    Log log;
    TestStage app;
};

class Probe : public LayoutGroup {
public:
    int initializations = 0;
    // One entry for each drawing, telling whether the data was marked as changed at that time.
    std::vector<bool> sawData;
    // Makes drawing mark the control as changed again, which would go on for ever if each mark
    // were served at once.
    bool marksItself = false;

private:
    void initialize() override { ++initializations; }
    void draw() override {
        sawData.push_back(isInvalid(DATA));
        if (marksItself)
            invalidate(STATE);
    }
};

/// As high as its data says.
class Row : public ItemRenderer {
    void commitData() override { setSize(200, data().as<double>()); }
};

TEST_F(ControlsTest, ValidationIsDeferredMergedAndNeverLoops) {
    const auto probe = make<Probe>();
    listen(probe, Control::CREATION_COMPLETE);
    app.stage().addChild(probe);
    probe->invalidate(Control::DATA);
    // Neither joining the stage nor the mark draws anything yet; both are served by one drawing in
    // the next frame.
    EXPECT_TRUE(probe->sawData.empty());
    EXPECT_TRUE(log.empty());
    app.advance(0.1);
    EXPECT_EQ(probe->sawData.size(), 1);

    probe->marksItself = true;
    probe->invalidate(Control::DATA);
    probe->removeFromParent();
    app.stage().addChild(probe);
    app.advance(0.1);
    // The first entry is from before. The data mark gives the second, and the mark made while
    // drawing gives just one more, in which the data no longer counts as changed.
    EXPECT_EQ(probe->sawData, (std::vector{true, true, false}));
    // Leaving the stage and coming back does not initialize a control again.
    EXPECT_EQ(probe->initializations, 1);
    EXPECT_EQ(heard(), Log{Control::CREATION_COMPLETE});
}

TEST_F(ControlsTest, GroupsPlaceScaledBoundsAndFollowNestedChanges) {
    const auto row = make<LayoutGroup>();
    // Scaled by half, the icon takes 100 by 50 from (5, 5). The gap of -10 puts the column at 5 +
    // 100 - 10 = 95, and its height of 8 + 4 + 8 = 20 puts its top at 55 - 20 = 35. The row is
    // then 95 + 30 + 5 = 130 wide and 50 + 10 = 60 high.
    row->setHorizontalLayout({.gap = -10, .vAlign = VAlign::Bottom, .padding = Padding::all(5)});
    const auto icon = row->add<Quad>(200, 100);
    icon->alignPivot();
    icon->setScale(0.5);
    // Were it counted, this quad of 900 would set the size of the whole row.
    row->setIncludeInLayout(row->add<Quad>(900, 900), false);
    const auto column = row->add<LayoutGroup>();
    column->setVerticalLayout({.gap = 4});
    column->add<Quad>(30, 8);
    const auto inner = column->add<LayoutGroup>();
    inner->setSize(20, 8);
    EXPECT_EQ(row->bounds(), (Rectangle{0, 0, 130, 60}));
    EXPECT_EQ(icon->bounds(), (Rectangle{5, 5, 100, 50}));
    EXPECT_EQ(column->position(), (Point{95, 35}));

    // The change has to travel up from the inner group through the column to the row: 95 + 70 + 5
    // = 170.
    inner->setWidth(70);
    EXPECT_EQ(row->width(), 170);

    const auto bar = row->add<Quad>(10, 10);
    // An anchored child leaves the flow. Between 10 on the left and 20 on the right of 330 it is
    // stretched to 300, and standing on the bottom of 60 it starts at 50.
    row->anchor(bar, {.right = 20, .bottom = 0, .left = 10});
    row->setWidth(330);
    row->validate();
    EXPECT_EQ(bar->bounds(), (Rectangle{10, 50, 300, 10}));
}

TEST_F(ControlsTest, OneGestureWinsATouch) {
    const auto outer = app.add<Sprite>();
    const auto card = outer->add<Quad>(400, 400);
    Point offset;
    make<TapGesture>(outer, note("outer"));
    const auto tap = make<TapGesture>(card, note("tap"));
    make<SwipeGesture>(
        card, [&](Swipe swipe) { offset = swipe.offset; }, 68);
    make<LongPressGesture>(outer, 1, LongPressGesture::Handlers{.onBegan = note("long"), .onFailed = note("failed")});

    app.tap(card);
    // The long press gives up as the finger lifts early, and of the two taps the one on the inner
    // object wins.
    EXPECT_EQ(heard(), (Log{"failed", "tap"}));
    app.press({100, 100});
    app.advance(1.1);
    app.release();
    // Once the long press has begun, the release is not a tap for anyone.
    EXPECT_EQ(heard(), Log{"long"});

    // This drag covers about 61 units, less than the 68 given to the swipe, and reports nothing.
    // The swipe after it is shorter still, about 54, but is taken as one; its offset keeps the
    // longer axis and sets the other to 0.
    app.drag({100, 100}, {110, 160});
    EXPECT_EQ(offset, Point{});
    app.swipe(Point{100, 100}, {20, -50});
    EXPECT_EQ(offset.x, 0);
    EXPECT_LT(offset.y, 0);
    EXPECT_EQ(heard(), (Log{"failed", "failed"}));

    tap->dispose();
    // With the inner tap gone, the outer one gets its turn.
    app.tap(card);
    EXPECT_EQ(heard(), (Log{"failed", "outer"}));
    app.press({100, 100});
    // Turning touch off under a finger that is down ends the gestures there: the long press fails
    // and the release makes no tap.
    outer->setTouchable(false);
    app.release();
    EXPECT_EQ(heard(), Log{"failed"});
}

TEST_F(ControlsTest, ScrollingCoastsSpringsBackAndCancelsTaps) {
    const auto strip = makeStrip();
    app.stage().addChild(strip);
    for (const char* type : {Event::TRIGGERED, Scroller::SCROLL_START, Scroller::SCROLL_COMPLETE})
        listen(strip, type);
    app.tap(Point{100, 100});
    EXPECT_EQ(heard(), Log{Event::TRIGGERED});

    app.swipe(Point{300, 100}, {-100, 0});
    const double released = strip->scrollPosition().x;
    app.advance(2);
    // The strip coasts on by more than 150 after the finger has left it.
    EXPECT_GT(strip->scrollPosition().x, released + 150);
    // The swipe began on a button, yet no trigger is heard: scrolling took the touch over.
    EXPECT_EQ(heard(), (Log{Scroller::SCROLL_START, Scroller::SCROLL_COMPLETE}));

    strip->scrollToPosition({-50, 0});
    app.press({50, 100});
    // The finger moves 314 units but the strip just 49, from -50 to -99, because it resists being
    // pulled beyond its start.
    app.moveTo({364, 100});
    EXPECT_NEAR(strip->scrollPosition().x, -99, 0.01);
    app.release();
    app.advance(1);
    EXPECT_EQ(strip->scrollPosition(), Point{});

    app.wheel({100, 100}, {0, -2});
    app.advance(1);
    // Two notches of the vertical wheel move a strip that scrolls sideways by 240.
    EXPECT_EQ(strip->scrollPosition(), (Point{240, 0}));
}

TEST_F(ControlsTest, PagesSnapAndCodeScrollsWithTouchOff) {
    const auto strip = makeStrip();
    strip->setSnapToPages(true);
    // Asked for before the strip is on the stage or laid out, so the wish has to be kept until the
    // pages have their places.
    strip->scrollToPageIndex(2);
    app.stage().addChild(strip);
    app.advance(0.1);
    EXPECT_EQ(strip->scrollPosition().x, 800);

    // The drag and the swipe below cover the same 100 units. The drag falls back to its page; the
    // swipe turns to the one before.
    app.drag({100, 100}, {200, 100});
    app.advance(1);
    EXPECT_EQ(strip->scrollPosition().x, 800);
    app.swipe(Point{100, 100}, {100, 0});
    app.advance(1);
    EXPECT_EQ(strip->scrollPosition().x, 400);

    strip->setHorizontalScrollPolicy(ScrollPolicy::Off);
    strip->scrollToPageIndex(2, 0.5);
    app.advance(0.1);
    // Replaces the scrolling still under way to the last page. The swipe that follows must change
    // nothing, as the policy bars touch but not code.
    strip->scrollToPageIndex(0, 0.5);
    app.swipe(Point{300, 100}, {-200, 0});
    app.advance(1);
    EXPECT_EQ(strip->scrollPosition().x, 0);
}

/// As high as its data says once it is on the stage, as rows are that build themselves there.
class RowBuiltOnTheStage : public ItemRenderer {
    void commitData() override { setSize(200, stage() ? data().as<double>() : 0); }
};

TEST_F(ControlsTest, ALongListReusesTheRenderersInView) {
    int made = 0;
    // Counts how many renderers are made, to show below that they are used again.
    const auto list = app.add<List>([&made] { return ++made, make<Row>(); });
    list->setSize(200, 500);
    list->setVerticalLayout({.padding = {.top = 20}});
    std::vector<double> heights(1000, 100);
    heights[1] = 40;
    list->setItems(heights);
    // After a padding of 20 come rows of 100 and 40, so the third starts at 160. The sixth covers
    // 460 to 560 and is the last to reach into the view of 500.
    EXPECT_EQ(list->renderers().size(), 6);
    EXPECT_EQ(list->renderers()[2]->y(), 160);

    list->scrollToDisplayIndex(500, 1);
    app.advance(1.1);
    // Centred, row 500 covers 200 to 300 of the view, with rows 498 and 499 above it, so it is the
    // third renderer.
    EXPECT_EQ(list->renderers()[2]->index(), 500);
    EXPECT_EQ(list->renderers()[2]->stageBounds().center().y, 250);
    EXPECT_LE(made, 7);

    list->setItems(std::vector<double>(7, 100));
    // Seven rows and the padding make 720. The old position lies far beyond that and is pulled
    // back to the end, where the last row meets the bottom of the view.
    EXPECT_EQ(list->renderers().back()->stageBounds().bottom(), 500);
    list->setItems({});
    EXPECT_TRUE(list->renderers().empty());
}

TEST_F(ControlsTest, AListScrolledBeforeItIsOnTheStageGoesThereWhenItArrives) {
    // The last row is longer than the others, and is measured only once the list has come near it.
    std::vector<double> heights(1000, 100);
    heights.back() = 300;
    // Row 500 can stand in the middle of the view, at 250. The last row cannot: at the end of the
    // list its 300 units fill 200 to 500, with their middle at 350.
    for (const auto& [index, middle] : {std::pair{500, 250.0}, {999, 350.0}}) {
        const auto list = make<List>([] { return make<RowBuiltOnTheStage>(); });
        list->setSize(200, 500);
        list->setVerticalLayout();
        list->setItems(heights);
        // Off the stage these rows measure 0, so a position worked out now would be wrong once
        // they have their height.
        list->scrollToDisplayIndex(index);
        app.stage().addChild(list);
        app.advance(0.1);
        const auto rows = list->renderers();
        const auto row =
            std::ranges::find_if(rows, [index = index](const auto& each) { return each->index() == index; });
        ASSERT_NE(row, rows.end()) << index << ": " << rows.size() << " rows";
        EXPECT_EQ((*row)->stageBounds().center().y, middle) << index;
        list->removeFromParent();
        list->dispose();
    }
}

// Rows of 70 in a view of 500: the middle one would leave a row cut at the top, and the last one can only stand at the
// end, whole, below a cut row.
TEST_F(ControlsTest, AListScrolledToAnItemWithWholeItemsFirstBeginsWhereOneBegins) {
    // Centring row 10 would put the view at 735 - 250 = 485, within row 6. It starts at that row
    // instead, at 420, and row 10 stands at 700 - 420 = 280. For row 19 the view ends at 1400 -
    // 500 = 900, so row 13 starts at 910 - 900 = 10 and row 19 at 430.
    for (const auto& [index, firstWhole, firstTop, keptTop] : {std::tuple{10, 6, 0.0, 280.0}, {19, 13, 10.0, 430.0}}) {
        const auto list = app.add<List>([] { return make<Row>(); });
        list->setSize(200, 500);
        list->setVerticalLayout();
        list->setItems(std::vector<double>(20, 70));
        list->scrollToDisplayIndex(index, 0, true);
        app.advance(0.1);
        for (const auto& row : list->renderers()) {
            if (row->index() == firstWhole) {
                EXPECT_EQ(row->stageBounds().y, firstTop) << index;
            }
            if (row->index() == index) {
                EXPECT_EQ(row->stageBounds().y, keptTop) << index;
            }
        }
        list->removeFromParent();
        list->dispose();
    }
}

TEST_F(ControlsTest, ButtonsShowTheirStateAndReportThePlayer) {
    const auto button = app.add<Button>(Texture::fromColor(100, 50, 0xFF0000), Texture::fromColor(100, 50, 0x00FF00));
    button->setDisabledSkin(make<Quad>(1, 1, 0x0000FF));
    listen(button, Event::TRIGGERED);
    app.press({50, 25});
    EXPECT_EQ(app.pixel({50, 25}), 0x00FF00);
    // Sliding off the button brings its normal look back, and letting go out there does not
    // trigger it.
    app.moveTo({300, 25});
    EXPECT_EQ(app.pixel({50, 25}), 0xFF0000);
    app.release();
    button->setEnabled(false);
    app.tap(button);
    // The disabled skin is a single pixel, so blue near the far corner shows that it is stretched
    // over the button.
    EXPECT_EQ(app.pixel({90, 45}), 0x0000FF);
    EXPECT_TRUE(heard().empty());

    const auto toggle = app.add<Toggle>(Texture::fromColor(40, 40), Texture::fromColor(40, 40));
    const auto dots = app.add<PageIndicator>(Texture::fromColor(20, 20), Texture::fromColor(20, 20));
    dots->setY(200);
    dots->setPageCount(4);
    listen(toggle, Event::CHANGE);
    listen(dots, Event::CHANGE);
    toggle->setSelected(true);
    dots->setSelectedIndex(3);
    app.tap(toggle);
    app.tap(Point{40, 210});
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(dots->selectedIndex(), 1);
    // Four changes were made but two are heard: those by tap are reported, those by code are not.
    EXPECT_EQ(heard().size(), 2);
}

TEST_F(ControlsTest, ProgressBarFillsItsShare) {
    const auto fill = make<Quad>(10, 10);
    const auto bar = make<ProgressBar>(fill, make<Quad>(200, 10));
    // Of a width of 200, 2 out of 8 is 50. Values outside the range are held to its ends, and a
    // range without extent counts as full.
    for (const auto& [maximum, value, width] : {std::tuple{8, 2, 50}, {8, -1, 0}, {8, 9, 200}, {0, 0, 200}}) {
        bar->setRange(0, maximum);
        bar->setValue(value);
        bar->validate();
        EXPECT_EQ(fill->width(), width);
    }
}

TEST_F(ControlsTest, ImageLoaderFitsAPictureAndReportsAMissingOne) {
    const auto loader = app.add<ImageLoader>(Texture::fromColor(40, 20));
    loader->setWidth(100);
    // The height follows from the proportions of the picture: 20 * 100 / 40 = 50.
    EXPECT_EQ(loader->height(), 50);
    listen(loader, ImageLoader::IO_ERROR);
    loader->load("app-storage:/replaced.png");
    // The second load replaces the first, so although neither file exists one error is reported.
    loader->load("app-storage:/missing.png");
    app.advance(0.1);
    EXPECT_EQ(heard(), Log{ImageLoader::IO_ERROR});
}

TEST_F(ControlsTest, TextInputEditsByCharacters) {
    const auto input = app.add<TextInput>();
    input->setMaxChars(5);
    app.tap(input);
    // The line break is dropped, leaving "añb". Left and Backspace then remove the whole ñ, though
    // it takes two bytes, and Backspace at the very start does nothing.
    app.stage().handleText("añ\nb");
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace})
        app.stage().handleEditKey(key);
    // Typed at the start in front of "ab". Three of the four characters fit into the limit of 5,
    // and the rest is cut off.
    app.stage().handleText("éxyz");
    EXPECT_EQ(input->text(), "éxyab");

    input->setDisplayAsPassword(true);
    app.tap(Point{500, 500});
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(app.find<Label>()->text(), "•••••");
}

TEST_F(ControlsTest, ASharedOverlayStaysBeneathTheLastModalPopup) {
    const auto root = app.add<Sprite>();
    Ref<DisplayObject> overlay = make<Quad>(100, 100);
    const Ref<DisplayObject> first = make<Quad>(200, 100);
    const Ref<DisplayObject> second = make<Quad>(200, 100);
    PopupLayer::setRoot(root);
    // Hands out the same object for each popup, so the layer has to move the one overlay about
    // instead of stacking several.
    PopupLayer::setOverlayFactory([overlay] { return overlay; });
    PopupLayer::addPopUp(first);
    PopupLayer::addPopUp(second);
    // Popups are centred on the stage: (640 - 200) / 2 = 220. The overlay is stretched to the full
    // width.
    EXPECT_EQ(first->x(), 220);
    EXPECT_EQ(overlay->width(), 640);
    PopupLayer::removePopUp(first);
    EXPECT_EQ(root->children(), (std::vector{overlay, second}));
    // Disposing a popup counts as removing it, and with the last one the overlay goes too.
    second->dispose();
    EXPECT_EQ(root->numChildren(), 0);

    root->setTouchable(false);
    // Added above the root and not inside it, so the popup can be touched while everything in the
    // root is switched off.
    PopupLayer::addAboveRoot(first);
    EXPECT_TRUE(app.canTouch(first));
}

} // namespace

} // namespace velkaro
