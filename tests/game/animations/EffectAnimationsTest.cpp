/*
 * Checks the short visual effects at chosen moments: where they move things, when they call back,
 * and that they clean up after themselves. The fixture offers a box to animate and a callback that
 * counts its calls. Time moves only when a test advances it, so each step adds to the earlier ones
 * and the expected values belong to the running total.
 */
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/animations/KTBoardAnimations.h"
#include "game/animations/KTEndOfMatchAnimation.h"
#include "game/animations/KTImageHighlightAnimation.h"
#include "game/animations/KTImpactAnimation.h"
#include "game/animations/KTPossessionAnimation.h"
#include "game/animations/KTStarFadeAnimation.h"
#include "game/animations/KTTextHighlightAnimation.h"
#include "platform/display/Image.h"
#include "support/PlayedSounds.h"
#include "support/TestGui.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

struct EffectAnimationsTest : testing::Test {
    TestGui app;
    Ref<Quad> box = app.add<Quad>(44, 44);
    int calls = 0;
    Callback<> count = [this] { ++calls; };
};

TEST_F(EffectAnimationsTest, AGemBacksOffOnlyWhereItIsAwayFromTheCentre) {
    box->setPosition(20, 105);
    make<KTGemDestructionAnimation>(box, Point{100, 100}, count);
    app.leap(0.15);
    // The gem first moves away from the centre, here by 16, a fifth of the 80 between them.
    // Vertically it is only 5 away, so y does not move at all.
    EXPECT_NEAR(box->x(), 4, 1e-6);
    EXPECT_NEAR(box->y(), 105, 1e-6);
    app.leap(0.31);
    EXPECT_EQ(box->position(), (Point{100, 100}));
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectAnimationsTest, EnergyGrowsOnItsWayAndIsGoneOnArrival) {
    make<KTGemEnergyAnimation>(box, Point{0, 0}, Point{200, 0}, count, 0.1);
    app.leap(0.35);
    // With the delay of 0.1, a flight of 0.5 seconds is half over at 0.35. The next step ends at
    // 0.61, just after arrival.
    EXPECT_NEAR(box->x(), 100, 1e-6);
    EXPECT_NEAR(box->width(), 39, 1e-6);
    app.leap(0.26);
    EXPECT_TRUE(box->isDisposed());
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectAnimationsTest, HighlightsAndImpactsRemoveWhatTheyAdd) {
    const auto score = ZNGETextManager::getSimpleTextfield("format_22", {.text = "0"});
    app.stage().addChild(score);
    make<KTTextHighlightAnimation>(score, "1", "format_22", count, 0.2, 1);
    const auto icon = app.add<Sprite>();
    make<KTImageHighlightAnimation>(icon, Texture::fromColor(8, 8), count);
    const auto impact =
        app.add<KTImpactAnimation>(Texture::fromColor(8, 8), 0xFF0000u, "x 2", std::vector{1.0, 2.0, 3.0});

    app.leap(0.19);
    // The new text is due at 0.2 seconds: at 0.19 the old one still stands, at 0.25 it has
    // changed.
    EXPECT_EQ(score->text(), "0");
    app.leap(0.06);
    EXPECT_EQ(score->text(), "1");
    EXPECT_NEAR(impact->childAt(1)->scale(), 2, 1e-6);
    app.leap(0.16);
    EXPECT_GT(score->childAt(0)->alpha(), 0.9);
    app.leap(1);
    // Neither count can be negative, so a sum of zero proves that both are empty. The two calls
    // come from the two highlights; the impact was given no callback.
    EXPECT_EQ(score->numChildren() + icon->numChildren(), 0);
    EXPECT_TRUE(impact->isDisposed());
    EXPECT_EQ(calls, 2);
}

TEST_F(EffectAnimationsTest, TheSwayRepeatsUntilItIsDisposedEvenInItsPause) {
    const auto sway = make<KTPossessionAnimation>(box, Point{-75, 0}, -1);
    // The times add up to 0.7, 1.22, 1.26 and 2.47 seconds. The box swings 20 to each side of -75,
    // and the return to -95 shows that the sway repeats.
    for (const auto& [seconds, x] : {std::pair{0.7, -75}, {0.52, -95}, {0.04, -55}, {1.21, -95}}) {
        app.advance(seconds);
        EXPECT_NEAR(box->x(), x, 0.01);
    }
    sway->dispose();
    app.advance(1);
    EXPECT_EQ(box->x(), -95);
}

TEST_F(EffectAnimationsTest, TheStarClosesOnTheCentre) {
    box->setSize(640, 1136);
    const auto star = app.add<KTStarFadeAnimation>(640, 1136);
    // Adds one only if the star is already disposed when it calls back, so the final count checks
    // the order as well.
    star->fadeOut([&] { calls += star->isDisposed(); });
    EXPECT_EQ(app.pixel({2, 2}), Colors::WHITE);
    app.advance(0.75);
    EXPECT_EQ(app.pixel({2, 2}), Colors::BLACK);
    EXPECT_EQ(app.pixel({320, 568}), Colors::WHITE);
    app.advance(0.3);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectAnimationsTest, TheFinalWhistleEndsInBlackUnlessItIsDisposed) {
    PlayedSounds played;
    const auto assets = loadAssets(app, {"app:/assets/game", "app:/assets/localized/game/en"});
    const auto cutShort = app.add<KTEndOfMatchAnimation>(assets, count);
    app.advance(2.5);
    cutShort->dispose();

    app.add<KTEndOfMatchAnimation>(assets, count);
    app.advance(2.9);
    // By now the first animation would have ended too, so zero also shows that disposing it
    // cancelled its callback. Its whistle had already sounded, hence two sounds below.
    EXPECT_EQ(calls, 0);
    app.advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(app.pixel({5, 5}), Colors::BLACK);
    EXPECT_EQ(played.count("sound_end_of_match"), 2);
}

} // namespace

} // namespace velkaro
