/*
 * Checks the duel gauge, the pitch, the possession arrow, the score board and the gem bar by their
 * final geometry, texts and sounds. A test adds one of these views to a simulated stage, feeds it
 * a move, a damage or a table of gem values, advances the clock past the animation and reads
 * positions back as whole numbers. The expected figures encode the layout formulas, so a change of
 * a width or duration shows up here. The views also depend on global state that the fixture sets
 * before each test: the field's length in points, its number of areas and a tutorial manager.
 */
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/text/ZNGETextField.h"
#include "game/globals/KTModelContainerKeys.h"
#include "game/globals/KTQuality.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTMove.h"
#include "game/screens/match/duel/KTAttackBar.h"
#include "game/screens/match/duel/KTAttackImpactsContainer.h"
#include "game/screens/match/duel/KTAttackView.h"
#include "game/screens/match/pitch/KTBall.h"
#include "game/screens/match/pitch/KTFieldComponent.h"
#include "game/screens/match/pitch/KTGemInfoPanelComponent.h"
#include "game/screens/match/pitch/KTGemsInfoPanel.h"
#include "game/screens/match/pitch/KTHighlightView.h"
#include "game/screens/match/pitch/KTPosessionIndicator.h"
#include "game/screens/match/pitch/KTScoreBoard.h"
#include "platform/display/FrameClip.h"
#include "support/PlayedSounds.h"
#include "support/TestGameData.h"
#include "support/TestGui.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Texts = std::vector<std::string>;
using Numbers = std::vector<int>;

constexpr int PITCH_BOTTOM = 369;

class MatchPieces : public testing::Test {
protected:
    // The pitch views scale by these globals. With 100 points a displacement of 40 moves the ball
    // 216, which is 5.4 per point, and five areas make 0 to 4 the valid indices.
    MatchPieces() {
        loadShippedGameData();
        ktGlobalModel().fieldPoints = 100;
        ktGlobalModel().numFieldAreas = 5;
        ZNGEModelContainer::instance().setModel(KTModelContainerKeys::LH_TUTORIAL_MANAGER, make<LHTutorialManager>());
    }

    // Hidden fields are left out, so a number that has faded or been replaced does not appear in
    // the result.
    Texts texts() {
        Texts shown;
        for (const auto& field : app.findAll<TextField>([](TextField& field) { return isShowing(&field); }))
            shown.push_back(field->text());
        return shown;
    }

    // std::invoke lets the caller pass a pointer to a member function such as size or x. The
    // result also tells how many objects exist, since each one adds a value.
    template <class T, class Read> Numbers each(Read read) {
        Numbers values;
        for (const auto& object : app.findAll<T>())
            values.push_back(toInt(std::invoke(read, *object)));
        return values;
    }

    // Matches by texture identity and yields an empty reference when no image uses it, so callers
    // that read from the result rely on the picture being there.
    Ref<Image> imageOf(const char* texture) {
        return app.find<Image>([&](Image& image) { return image.texture() == assets->getTexture(texture); });
    }

    // Describes a move by the player's side; tests that need the rival, a goal or a shot overwrite
    // the fields afterwards.
    static Ref<KTMove> advanceBy(int displacement, int area) {
        auto move = make<KTMove>();
        move->displacement = displacement;
        move->currentArea = area;
        move->playerAttacking = true;
        return move;
    }

    // The order of these members matters: the art is loaded through app, so app has to be
    // constructed first.
    TestGui app;
    Ref<ZNGECustomAssetManager> assets =
        loadAssets(app, {"app:/assets/game", "app:/assets/firstLaunch/heroes/hero_liv/liv_attack.png"});
    PlayedSounds sounds;
};

TEST_F(MatchPieces, GaugeSplitsADamageIntoBarsAndNumbers) {
    // One bar stands for maxDamage and is 188 wide when full. 37 of 50 gives 188 * 37 / 50 =
    // 139.12, so 139, and 120 gives two full bars and 188 * 20 / 50 = 75. The numbers are running
    // totals: 50, 100, 120. There are at most three bars, so 999 ends at 150. Damage 0 still draws
    // a sliver of 3 and counts 1, and a maximum of 0 yields three full bars that read 0.
    const struct {
        int maxDamage, damage;
        Numbers bars, numbers;
    } cases[]{
        {50, 0, {3}, {1}},
        {50, 37, {139}, {37}},
        {50, 100, {188, 188}, {50, 100}},
        {50, 120, {188, 188, 75}, {50, 100, 120}},
        {50, 999, {188, 188, 188}, {50, 100, 150}},
        {0, 20, {188, 188, 188}, {0, 0, 0}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.damage);
        // The sounds of the previous case must go, since the last one played is compared below.
        sounds.clear();
        const auto duel = app.add<KTAttackView>(assets, PITCH_BOTTOM, expected.maxDamage);
        duel->showUserAttack("liv", expected.damage);
        app.advance(2.5);
        EXPECT_EQ(each<KTAttackBar>(&KTAttackBar::size), expected.bars);
        EXPECT_EQ(each<KTAttackDamageAnimation>(&KTAttackDamageAnimation::damage), expected.numbers);
        // Of the running totals only the last is still visible at the end.
        EXPECT_EQ(texts(), Texts{std::to_string(expected.numbers.back())});
        EXPECT_EQ(sounds.names().back(), "sound_attack_bar_" + std::to_string(expected.bars.size()));
        // Without this the next case would count the bars of this duel as well.
        duel->dispose();
    }
}

TEST_F(MatchPieces, DuelSwingsTheTabTowardTheHarderHitAndFinishesOnTime) {
    // The swings fit 94 times the lead divided by the softer hit, limited to 188 and negative when
    // the rival hits harder. 40 against 20 gives 94 * 20 / 20 = 94, 20 against 30 gives -94 * 10 /
    // 20 = -47, and 45 against 5 would be 752 and stops at 188. A softer hit of 0 goes straight to
    // the limit, unless both are 0.
    const struct {
        int user, rival, swing;
    } cases[]{{40, 20, 94}, {20, 30, -47}, {30, 30, 0}, {0, 10, -188}, {45, 5, 188}, {0, 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.swing);
        const auto duel = app.add<KTAttackView>(assets, PITCH_BOTTOM);
        int finished = 0;
        duel->addEventListener(KTAttackEventTypes::ATTACK_FINISHED, duel.get(), [&] { ++finished; });
        duel->showUserAttack("liv", expected.user);
        app.advance(1);
        duel->showRivalAttack("liv", expected.rival);
        app.advance(1.4);
        EXPECT_EQ(each<KTAttackDamageAnimation>(&DisplayObject::x), (Numbers{140, -140}));
        // This brings the duel to 2.35 seconds after the rival's attack: the tab has arrived but
        // the end is not announced. The next 0.1 must bring exactly one event, so the finish is
        // pinned between 2.35 and 2.45.
        app.advance(0.95);
        EXPECT_EQ(imageOf("progress_tab")->x(), expected.swing);
        EXPECT_EQ(finished, 0);
        app.advance(0.1);
        EXPECT_EQ(finished, 1);
        duel->dispose();
    }
}

TEST_F(MatchPieces, DuelIgnoresAHalfWhileItWorksAndEndsWithItsDisposal) {
    const auto duel = app.add<KTAttackView>(assets, PITCH_BOTTOM);
    duel->showUserAttack("liv", 120);
    app.advance(1.2);
    // The first attack is still running after 1.2 seconds, so both calls are dropped, not queued.
    // That is why 120 is the only text a second later.
    duel->showRivalAttack("liv", 10);
    duel->showUserAttack("liv", 10);
    app.advance(1);
    EXPECT_TRUE(duel->isEnabled());
    EXPECT_EQ(texts(), Texts{"120"});

    duel->showRivalAttack("liv", 120);
    duel->dispose();
    // Resolving after disposal must do nothing, and the attack begun just before may not play a
    // sound later.
    duel->resolve();
    sounds.clear();
    app.advance(3);
    EXPECT_EQ(sounds.names(), Texts{});
}

TEST_F(MatchPieces, BallRollsByTheDisplacementAndBurnsNearAGoal) {
    const auto field = app.add<KTFieldComponent>(assets);
    const auto ball = app.find<KTBall>();
    field->update(advanceBy(7, 2));
    app.advance(1.5);
    // 7 points are 37.8, which reads as 37.
    EXPECT_EQ(ball->ballX(), 37);
    EXPECT_FALSE(app.find<FrameClip>());

    field->update(advanceBy(30, 4));
    app.advance(1.5);
    // The moves add up: 37 points are 199.8, read as 199. Area 4 is the last one, where the flame
    // and its sound start.
    EXPECT_EQ(ball->ballX(), 199);
    EXPECT_TRUE(app.find<FrameClip>());
    EXPECT_TRUE(sounds.isPlaying("sound_ball_energy"));

    const auto goal = advanceBy(13, 4);
    goal->goalScored = true;
    field->update(goal);
    app.advance(1.5);
    // A scored goal leaves the ball where it was although the move carries 13 points. Only
    // resetField() takes it back to the middle and puts out the flame.
    EXPECT_EQ(ball->ballX(), 199);
    field->resetField();
    EXPECT_EQ(ball->ballX(), 0);
    EXPECT_FALSE(app.find<FrameClip>());
    EXPECT_FALSE(sounds.isPlaying("sound_ball_energy"));
}

TEST_F(MatchPieces, BallStruckJustBeforeItsDangerCheckStillRolls) {
    const auto ball = app.add<KTBall>(assets);
    ball->animateBy(200);
    app.advance(1.25);
    // animateBy() works in the units of ballX, not in field points, and a second call adds to the
    // first: 200 - 150 = 50.
    ball->animateBy(-150);
    app.advance(2);
    EXPECT_EQ(ball->ballX(), 50);
}

TEST_F(MatchPieces, HighlightsPointTheWayOfTheSideThatHoldsTheBall) {
    const auto field = app.add<KTFieldComponent>(assets);
    const auto first = field->highLightsVec().front();
    field->update(advanceBy(1, 2));
    // The field starts out highlighting the middle area for the player, so this move changes
    // nothing and the pieces must be kept instead of rebuilt.
    EXPECT_EQ(field->highLightsVec().front(), first);

    // The zone in the name is the area plus one. The pieces point to "derecha" when the player
    // attacks, and a change of possession or a shot, scored or not, turns them round. The same
    // rule mirrored holds for the rival. The last piece is number 4 in the two end areas and
    // number 3 in those between.
    const struct {
        bool playerAttacking, possessionChanged, goalScored, shot;
        int area;
        const char* lastPiece;
    } cases[]{
        {true, false, false, false, 3, "zona4-derecha3"},    {true, true, false, false, 1, "zona2-izquierda3"},
        {false, false, false, false, 0, "zona1-izquierda4"}, {false, true, false, false, 2, "zona3-derecha3"},
        {true, false, true, true, 4, "zona5-izquierda4"},    {false, false, true, true, 0, "zona1-derecha4"},
        {true, false, false, true, 3, "zona4-izquierda3"},   {false, false, false, true, 1, "zona2-derecha3"},
    };
    for (const auto& given : cases) {
        const auto move = advanceBy(0, given.area);
        move->playerAttacking = given.playerAttacking;
        move->possessionChanged = given.possessionChanged;
        move->goalScored = given.goalScored;
        move->playerMove.type = move->rivalMove.type = given.shot ? "ball" : "red";
        field->update(move);
        EXPECT_EQ(app.findAll<KTHighlightView>().back(), imageOf(given.lastPiece)) << given.lastPiece;
    }
    // 5 is one past the last area, and it clears the highlights instead of failing.
    field->setCurrentArea(5);
    EXPECT_FALSE(app.find<KTHighlightView>());
}

TEST_F(MatchPieces, PossessionShowsOneArrowThatSwaysAfterTheLastChange) {
    const auto indicator = app.add<KTPosessionIndicator>(assets);
    indicator->updatePossession(true);
    EXPECT_EQ(texts(), Texts{"ATTACKING"});
    app.advance(1);
    indicator->updatePossession(false);
    // 2.4 seconds have passed since the first change but 1.4 since the second, and the arrow still
    // rests at -75. The wait is thus counted anew from the latest change, and 0.15 later the sway
    // has begun.
    app.advance(1.4);
    EXPECT_EQ(texts(), Texts{"DEFENDING"});
    EXPECT_EQ(each<Image>(&Image::x), Numbers{-75});
    app.advance(0.15);
    EXPECT_GT(app.find<Image>()->x(), -75);
}

TEST_F(MatchPieces, ScoreBoardSpreadsNinetyMinutesOverTheTurns) {
    const auto board = app.add<KTScoreBoardBig>(assets, 20);
    board->updateScore(0, 1);
    board->updateTimer(1, false);
    app.advance(0.1);
    EXPECT_EQ(app.find<TextField>()->alpha(), 1);
    app.advance(1.5);
    // With 20 turns the clock runs from turn 0 to 19, so turn 1 is 90 / 19 = 4.7 minutes, cut to
    // 04:00, and turn 19 is the full 90.
    EXPECT_EQ(texts(), (Texts{"0", "1", "04:00"}));
    board->updateTimer(19);
    app.advance(1);
    EXPECT_EQ(texts().back(), "90:00");

    // A single turn leaves no span to divide the minutes by, and the clock stays at zero.
    app.add<KTScoreBoardSmall>(assets, 1)->updateTimer(1, false);
    app.advance(1);
    EXPECT_EQ(texts().back(), "00:00");
}

GemsDamageTable gemValues(const std::array<double, 7>& values) {
    return {{"ball", values[0]}, {"black", values[1]}, {"blue", values[2]},  {"green", values[3]},
            {"pink", values[4]}, {"red", values[5]},   {"yellow", values[6]}};
}

TEST_F(MatchPieces, GemBarSharesItsWidthByValue) {
    // The widths fit a base of 86 per segment plus 175 shared out by how far a value lies above
    // the weakest, sorted upwards. In the last row 19.5 counts as 20, the leads sum to 260, and
    // 120 gets 86 + 175 * 100 / 260 = 153. Equal values, zeros included, share evenly: 86 + 25 =
    // 111.
    const struct {
        std::array<double, 7> values;
        Numbers widths;
    } cases[]{
        {{100, 100, 100, 100, 100, 100, 100}, {111, 111, 111, 111, 111, 111, 111}},
        {{0, 0, 0, 0, 0, 0, 0}, {111, 111, 111, 111, 111, 111, 111}},
        {{100, 100, 100, 10, 100, 100, 100}, {86, 115, 115, 115, 115, 115, 115}},
        {{120, 30, 40, 50, 60, 80, 19.5}, {86, 92, 99, 106, 112, 126, 153}},
    };
    for (const auto& expected : cases) {
        const auto panel = app.add<KTGemsInfoPanel>(assets);
        panel->update(gemValues(expected.values));
        EXPECT_EQ(each<KTGemInfoPanelComponent>(&KTGemInfoPanelComponent::size), expected.widths);
        // The second segment starts 16 before the first one's end: in the first row -19 + 111 - 16
        // = 76.
        EXPECT_EQ(app.findAll<KTGemInfoPanelComponent>()[1]->x(), -19 + expected.widths[0] - 16);
        panel->dispose();
    }
}

TEST_F(MatchPieces, GemBarRollsToNewValuesAndPulsesOneSegment) {
    const auto panel = app.add<KTGemsInfoPanel>(assets);
    panel->update(gemValues({1, 2, 3, 4, 5, 6, 7}));
    // Segments keep their slot and take over another gem when the order changes. This one starts
    // as ball with 1 and becomes black with 2 once ball rises to 9.
    const auto weakest = app.find<KTGemInfoPanelComponent>();
    panel->update(gemValues({9, 2, 3, 4, 5, 6, 7}));
    // Right after the update the old number is still shown, because the values roll for about a
    // second.
    EXPECT_EQ(texts().front(), "1");
    app.advance(1.1);
    EXPECT_EQ(texts(), (Texts{"2", "3", "4", "5", "6", "7", "9"}));
    EXPECT_EQ(weakest->childAt(0).as<Image>()->color(), 0x0C0C13u);
    const auto strongest = app.findAll<KTGemInfoPanelComponent>().back();
    EXPECT_EQ(strongest->numbers()->localToGlobal(), strongest->localToGlobal());

    // Children are counted on both the segment and its separate numbers object, since a pulse may
    // add parts to either.
    const auto parts = [&] { return weakest->numChildren() + weakest->numbers()->numChildren(); };
    const int restingParts = parts();
    panel->showAnim("black");
    // An unknown gem is ignored here, whereas building a segment for one throws, as checked at the
    // end.
    panel->showAnim("no such gem");
    EXPECT_EQ(weakest->parent()->children().back(), weakest);
    EXPECT_EQ(parts(), restingParts + 2);
    app.advance(1);
    EXPECT_EQ(parts(), restingParts);

    // At low quality the new value is there at once, without rolling.
    KTQuality::setQuality(KTQuality::LOW);
    panel->update(gemValues({9, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(texts().front(), "1");
    EXPECT_THROW(make<KTGemInfoPanelComponent>(assets, "no such gem"), std::invalid_argument);
}

TEST_F(MatchPieces, GemBarFitsTheStageWithEachSegmentsGemBesideItsNumber) {
    const auto panel = app.add<KTGemsInfoPanel>(assets);
    panel->fitInto(640);
    panel->update(gemValues({1, 2, 3, 4, 5, 6, 7}));
    // Ball moves from the weakest slot to the strongest, so the icons have to follow the new order
    // as well as the numbers.
    panel->update(gemValues({9, 2, 3, 4, 5, 6, 7}));
    app.advance(1.1);
    for (const auto& component : app.findAll<KTGemInfoPanelComponent>()) {
        const Rectangle segment = component->stageBounds();
        EXPECT_TRUE(segment.x >= 0 && segment.right() <= 640) << component->type();
        const auto icon = imageOf(component->type().c_str());
        ASSERT_TRUE(icon && isShowing(icon)) << component->type() << " follows the re-sorted values";
        const Rectangle picture = icon->stageBounds();
        // A field can be found by its value because no two gems share one here.
        const auto number = app.find<TextField>(
            [&](TextField& field) { return isShowing(&field) && field.text() == std::to_string(component->value()); });
        const Rectangle digits = number->stageBounds();
        EXPECT_TRUE(picture.x >= segment.x && picture.right() <= digits.x + digits.width / 2) << component->type();
    }
}

TEST_F(MatchPieces, EverythingGoesOnWithoutItsArt) {
    // An empty manager stands in for missing art. The ball still reaches 40 * 5.4 = 216, and the
    // gap is reported in the log instead of stopping the match.
    const auto nothing = make<ZNGECustomAssetManager>();
    app.add<KTFieldComponent>(nothing)->update(advanceBy(40, 4));
    app.add<KTScoreBoardSmall>(nothing, 20);
    app.add<KTPosessionIndicator>(nothing)->updatePossession(true);
    const auto panel = app.add<KTGemsInfoPanel>(nothing);
    panel->update(gemValues({1, 2, 3, 4, 5, 6, 7}));
    panel->showAnim("red");
    const auto duel = app.add<KTAttackView>(nothing, PITCH_BOTTOM);
    duel->showUserAttack("liv", 10);
    app.advance(1);
    duel->showRivalAttack("liv", 10);
    app.advance(4);
    EXPECT_EQ(app.find<KTBall>()->ballX(), 216);
    EXPECT_TRUE(app.log().contains("Missing texture liv_attack"));
}

} // namespace
} // namespace velkaro
