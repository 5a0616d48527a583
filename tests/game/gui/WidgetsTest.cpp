/*
 * Puts single widgets on a test stage, drives them with taps and simulated time, and checks their
 * size, texture, pixels and remaining children. Animations are followed by advancing the clock in
 * steps, so the expected positions depend on the sum of the steps so far. The last test measures
 * how many pixels the renderer redraws for a turning ring.
 */
#include "game/gui/KTBackBtn.h"
#include "game/gui/KTButton.h"
#include "game/gui/KTButtonGlow.h"
#include "game/gui/KTPriceTag.h"
#include "game/gui/KTTextBalloon.h"
#include "game/gui/Pieces.h"
#include "platform/display/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "support/PlayedSounds.h"
#include "support/TestGui.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

struct WidgetsTest : testing::Test {
    Ref<KTButton> addButton() {
        // A button type that is not known falls back to the yellow texture, as the first test
        // checks.
        auto button = make<KTButton>("unknown");
        button->setText("Play");
        button->setCustomWidth(300);
        button->setPosition(100, 100);
        app.stage().addChild(button);
        return button;
    }

    TestGui app;
};

TEST_F(WidgetsTest, AnIconWidensAButtonAndThePriceKeepsToItsRightEnd) {
    const auto button = addButton();
    EXPECT_EQ(app.find<Button>()->defaultSkin().as<Image>()->texture(),
              uiAssetManager().getTexture("yellow_button_on"));
    button->icon(KTButton::CUSTOM_ICON_TYPE, make<Quad>(60, 60));
    button->price(250, KTButton::PREMIUM_ICON_TYPE);
    int additions = 0;
    button->setOnAddedToStage([&] { ++additions; });
    button->removeFromParent();
    app.stage().addChild(button);

    EXPECT_EQ(additions, 1);
    // The 60 wide icon adds 30 to the custom width of 300. The price tag ends 15 before the new
    // right edge, at 315.
    EXPECT_EQ(button->width(), 330);
    EXPECT_NEAR(app.find<KTPriceTag>()->bounds().right(), 315, 1e-6);
    // Leaving out the picture takes the icon away, and the width returns to 300.
    button->icon(KTButton::CUSTOM_ICON_TYPE);
    EXPECT_EQ(button->width(), 300);
}

TEST_F(WidgetsTest, ADisabledButtonIsGreyAndDeafAndATapEffectLeavesNothingBehind) {
    const auto button = addButton();
    int taps = 0;
    button->setOnTriggered([&] { ++taps; });
    button->setAnimateOnTriggered(true);
    button->setEnabled(false);
    app.tap(button);
    const auto [red, green, blue] = channelsOf(app.pixel({140, 140}));
    // Equal channels mean grey, and the lower bound rules out a button that is simply black or not
    // drawn.
    EXPECT_TRUE(red > 0.1 && red == green && red == blue);

    button->setEnabled(true);
    const std::size_t images = app.findAll<Image>().size();
    app.tap(button);
    EXPECT_EQ(app.findAll<Image>().size(), images + 1);
    app.advance(0.4);
    EXPECT_EQ(app.findAll<Image>().size(), images);
    EXPECT_EQ(taps, 1);

    // The button is disposed of inside its own tap handler. Advancing past the effect's 0.4
    // seconds shows that the animation copes with that.
    button->setOnTriggered([&] { button->dispose(); });
    app.tap(button);
    app.advance(0.4);
}

TEST_F(WidgetsTest, TheGlowCrossesComesBackAndRestsWhileThePulseGoesOn) {
    const auto button = addButton();
    button->setGlowAnimation(true);
    button->setScaleAnimation(true);
    const Ref<DisplayObject> light = app.find<KTButtonGlow>()->childAt(0);
    const double home = light->x();
    // The steps add up to 0.5, 1.0, 3.9 and 4.5 seconds: the light crosses, returns, rests for
    // about three seconds and crosses again.
    for (const auto& [seconds, x] :
         {std::pair{0.5, -light->width()}, {0.5, home}, {2.9, home}, {0.6, -light->width()}}) {
        app.advance(seconds);
        EXPECT_NEAR(light->x(), x, 0.01);
    }
    EXPECT_GT(button->scaleX(), 1);

    button->setGlowAnimation(false);
    button->setScaleAnimation(false);
    app.advance(0.2);
    EXPECT_FALSE(app.find<KTButtonGlow>());
    EXPECT_EQ(button->scaleY(), 1);
}

TEST_F(WidgetsTest, TheBackButtonTakesTapsFromTheStartOfAShowAndSoundsFirst) {
    PlayedSounds played;
    const auto back = app.add<KTBackBtn>();
    std::vector<int> soundsAtTap;
    // Notes how often the sound had been played when the listener ran. A 1 proves that the sound
    // comes before the listener.
    back->addEventListener(Event::TRIGGERED, back, [&] { soundsAtTap.push_back(played.count("sound_button")); });
    back->hide();
    app.advance(0.1);
    back->show();
    app.tap(back);
    EXPECT_EQ(soundsAtTap, std::vector{1});

    // The hide that was interrupted must not finish later and make the button invisible.
    app.advance(1);
    EXPECT_TRUE(back->visible());
    back->hide();
    EXPECT_FALSE(app.canTouch(back));
    app.advance(0.4);
    EXPECT_FALSE(back->visible());
}

TEST_F(WidgetsTest, ABalloonTakesItsSizeFromTheCharactersOfItsText) {
    const auto balloon = app.add<KTTextBalloon>();
    // A size below the minimum is raised to 100 x 60.
    balloon->setSize(50, 20);
    EXPECT_EQ(balloon->bounds(), (Rectangle{0, 0, 100, 60}));

    balloon->autoSize = true;
    const std::pair<int, Size> cases[] = {{9, {235, 100}},  {10, {460, 135}},  {49, {460, 135}},
                                          {50, {620, 170}}, {119, {620, 170}}, {120, {620, 210}}};
    for (const auto& [length, size] : cases) {
        // The ñ takes two bytes in UTF-8. Counting bytes would turn the 9 characters of the first
        // case into 10 and pick the next size.
        balloon->setText("ñ" + std::string(static_cast<std::size_t>(length - 1), 'a'));
        EXPECT_EQ((Size{balloon->width(), balloon->height()}), size);
    }
    // While autoSize is on, the text decides the size, and setting a width is an error.
    EXPECT_THROW(balloon->setWidth(200), std::logic_error);
    EXPECT_THROW(balloon->setPointPos("middle"), std::invalid_argument);

    balloon->setPointDirection(KTTextBalloon::POINT_DIRECTION_RIGHT);
    balloon->validate();
    // The last text left the balloon 620 wide, and the pointer sits at a third of that.
    EXPECT_NEAR(balloon->childAt(1)->bounds().center().x, 620.0 / 3, 1e-6);
}

// A ring turns within the circle inscribed in its picture: each frame redraws that picture's upright square, not the
// wider one around its turned corners, and the whole ring still shows.
TEST_F(WidgetsTest, ATurningRingRedrawsOnlyTheSquareOfItsPicture) {
    constexpr int SIDE = 80;
    Bitmap rim(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            if (const double reach = std::hypot(x + 0.5 - SIDE / 2.0, y + 0.5 - SIDE / 2.0); reach >= 30 && reach <= 40)
                rim.at(x, y) = premultiplied(Colors::WHITE, 1);
    const Point center{200, 200};
    addTurningRing(*app.add<Sprite>(), Texture::fromBitmap(rim), center, 0xFF0000, 4, 1);
    // Draws the stage once, so that the first full picture is not counted in the steps below.
    app.pixel(center);
    for (int step = 1; step <= 8; ++step) {
        app.advance(0.1);
        const double before = Renderer::current().tally().pixels;
        // A radius of 35 lies in the middle of the painted band from 30 to 40, so the point is on
        // the ring at any angle.
        const Color seen = app.pixel(center + Point{35 * std::cos(step), 35 * std::sin(step)});
        const double drawn = Renderer::current().tally().pixels - before;
        EXPECT_GT(drawn, 0) << "step " << step;
        // The limit is 86 * 86 = 7396 pixels. A square around the corners turned by 45 degrees
        // would be about 113 wide and take some 12800.
        EXPECT_LE(drawn, (SIDE + 6) * (SIDE + 6)) << "step " << step;
        EXPECT_GT(seen >> 16 & 0xFF, 200) << "step " << step;
    }
}

} // namespace

} // namespace velkaro
