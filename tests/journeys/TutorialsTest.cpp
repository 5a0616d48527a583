/*
 * Plays the tutorials through a simulated game and checks where they appear, what they light up
 * and what they leave in the savegame. The journey tests let a Pupil walk through the steps and
 * watch it through a callback that receives each step's name, while the Director tests mark chosen
 * tutorials as pending and open screens directly. Both read the shared lhTutorialManager(), whose
 * actualTutorialView() is null when no tutorial is on screen. Savegames are arranged before the
 * game enters its menus, because a tutorial that is pending on the way there could begin too
 * early.
 */
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/ZNGEBackBtn.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "game/screens/match/duel/KTAttackView.h"
#include "support/Pupil.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace velkaro {
namespace {

using Keys = LHTutorialKeys;

// Gives null unless a tutorial is present, visible and at exactly this step, so it serves both as
// a condition to wait for and as access to the view once the wait has ended.
Ref<KTTutorial> shownStep(int step) {
    const Ref<KTTutorial> tutorial = lhTutorialManager().actualTutorialView();
    return tutorial && tutorial->visible() && tutorial->currentStep() == step ? tutorial : nullptr;
}

// A step that comes back later, or a step that has to be taken again, is one that held the player.
TEST(Tutorials, ANewPlayerIsLedThroughEachOfThemOnceInTheFirstFiveChapters) {
    for (const char* language : {"en", "es"}) {
        Journey game({.language = language, .screenSize = {640, 960}});
        std::map<std::string, int> seen;
        std::string last;
        Pupil(game).learnEverything([&](const std::string& step) {
            // Repeated reports of the step on show count once, because exchange stores the new
            // name and hands back the previous one. The reports A, A, B, A give A a count of 2,
            // which fails below as a step that came back.
            if (std::exchange(last, step) != step)
                ++seen[step];
            return false;
        });
        EXPECT_FALSE(ktGameManager().isTutorialMode()) << language;
        EXPECT_LE(currentSavegame().getActualChapterByActId(KTConstants::TUTORIAL_ACT_ID)->order, 6) << language;
        // Without one step known by name, an empty map would let the loop below pass with nothing
        // checked.
        EXPECT_TRUE(seen.contains("UI_PLAY_GAME-BATTLE_PREVIOUS-KTTutorialGoPreviousPlayGame-1")) << language;
        for (const auto& [step, times] : seen)
            EXPECT_EQ(times, 1) << step << " in " << language;
    }
}

// The pupil checks each step's placement on the way: these are the shapes of screen that the other journeys leave out.
TEST(Tutorials, EveryStepLeavesWhatItShowsInSightOnScreensOfEveryShape) {
    for (const Size size : {Size{640, 1136}, Size{1536, 2048}}) {
        Journey game({.screenSize = size});
        Pupil(game).learnEverything();
        EXPECT_FALSE(ktGameManager().isTutorialMode()) << size.height;
    }
}

TEST(Tutorials, TheFirstMoveWinsItsDuelWhateverTheSeedAndTheLanguage) {
    for (const char* language : {"en", "es"}) {
        for (const std::uint64_t seed : {1, 2, 3, 4}) {
            Journey game({.language = language, .seed = seed});
            game.launch();
            game.enterAsGuestToTheOpeningScene();
            game.tapTexture("dialogos_nextb1");
            game.waitFor("the first move", [] { return static_cast<bool>(shownStep(1)); });
            game.advance(1);
            const Rectangle hole = shownStep(1)->hole().value();
            // The hole covers a row or column of cells, so its shorter side is one cell. A hole of
            // 300 by 100 gives a cell of 100: the swipe starts 50 in from the corner and moves by
            // (200, 0), ending in the middle of the last cell.
            const double cell = std::min(hole.width, hole.height);
            game.swipe(Point{hole.x + cell / 2, hole.y + cell / 2}, {hole.width - cell, hole.height - cell});
            game.waitFor("the user's number", [] { return static_cast<bool>(shownStep(2)); });
            game.advance(1);
            game.tap(Point{2, 2});
            // The wait goes straight from step 2 to step 4, so whatever lies between them is not
            // checked here.
            game.waitFor("the rival's number", [] { return static_cast<bool>(shownStep(4)); });
            EXPECT_GT(game.find<KTAttackView>()->result(), 0) << language << ", seed " << seed;
        }
    }
}

TEST(Tutorials, ARestartAtEveryStepStillLeadsToTheEnd) {
    Journey game({.screenSize = {640, 1386}, .seed = 2});
    std::set<std::string> interrupted;
    Pupil(game).learnEverything([&](const std::string& step) {
        // Only the first meeting with a step relaunches the game. Restarting each time would bring
        // the same step back without end.
        const bool isNew = interrupted.insert(step).second;
        if (isNew)
            game.launch();
        return isNew;
    });
    // Guards against a run that passes because hardly any steps were reported.
    EXPECT_GE(interrupted.size(), 50U);
}

TEST(Tutorials, TheMenusStepLightsTheCampaignCardOnEveryScreen) {
    for (const Size size : {Size{640, 960}, Size{640, 1386}}) {
        Journey game({.screenSize = size});
        game.prepare([](TestPlayer& player) {
            // Makes this one tutorial pending again, and the save has to follow so that the game
            // started below finds it so.
            currentClientData().unmarkTutorial(Keys::UI_PLAY_GAME);
            player.save();
        });
        game.passSplash();
        game.waitFor("the step toward the campaign", [] {
            const auto tutorial = lhTutorialManager().actualTutorialView();
            return tutorial && tutorial->currentStep() == 1;
        });
        const Rectangle card = game.findNamed<DisplayObject>("campaignBtn")->stageBounds();
        const Rectangle hole = lhTutorialManager().actualTutorialView()->hole().value();
        // The far corner is taken one unit inside the card: a card at x 10 with a width of 100 is
        // tested at 109, since 110 is already its outer edge.
        EXPECT_TRUE(hole.contains({card.x, card.y}) && hole.contains({card.right() - 1, card.bottom() - 1}))
            << size.height;
        EXPECT_LT(hole.height, card.height + 40) << "it cut through the title below, at " << size.height;

        game.tap(hole.center());
        game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    }
}

// Fixture for tests that choose which tutorials are pending and then open screens one by one.
class Director : public testing::Test {
protected:
    /// The keys become pending only now, so that nothing begins on the way.
    void start(std::initializer_list<const char*> pending, const std::function<void(TestPlayer&)>& arrange = {}) {
        game.prepare(arrange);
        game.enterMainMenu();
        for (const char* key : pending)
            currentClientData().unmarkTutorial(key);
        gameManager().updateSavegame({}, {}, false);
    }

    // Opens the screen for the hero with this template and returns the key of the tutorial that
    // appears, or an empty text if none does. The savegame must already hold that hero, because
    // the lookup is dereferenced at once.
    std::string tutorialOn(const char* screen, const std::string& heroTemplate = "H1") {
        const std::string heroId = currentClientData().getHeroByTemplateId(heroTemplate)->id();
        game.show(screen, {{KTExtraParamKey::SELECTED_HERO_ID_KEY, heroId}});
        const auto tutorial = lhTutorialManager().actualTutorialView();
        return tutorial ? tutorial->tutorialKey() : "";
    }

    Journey game;
};

TEST_F(Director, ATutorialGoesWithItsScreenAndStaysPending) {
    start({Keys::UI_ADD_CHARACTER}, [](TestPlayer& player) { player.givePendingHero("liv"); });
    EXPECT_EQ(tutorialOn(KTScreenTags::TEAM_RESERVE), Keys::UI_ADD_CHARACTER);
    EXPECT_EQ(tutorialOn(ZNGEScreensTags::IAPS), "");
    EXPECT_FALSE(game.find<KTTutorial>());
    // With the view gone, nothing may be left behind that still blocks touches to the rest of the
    // screen.
    EXPECT_TRUE(game.canTouch(screenManager().backBtn().as<DisplayObject>()));
    EXPECT_TRUE(lhTutorialManager().pendingTutorial(Keys::UI_ADD_CHARACTER));
}

TEST_F(Director, TheSheetsTutorialsPassOverAHeroWhoCannotFollowThem) {
    start({Keys::UI_LEVELUP, Keys::UI_EVOLVE}, [](TestPlayer& player) {
        player.winChapters(2);
        player.giveHero("liv");
        player.givePendingHero("liv");
        // With the heroes at their highest level there is nothing to level up, so UI_LEVELUP
        // cannot apply. The sheet of H1 therefore shows no tutorial, while the sheet of liv, who
        // is both owned and pending, shows UI_EVOLVE.
        for (const auto& hero : currentClientData().heroes)
            hero->setCurrentLevel(hero->maxLevel());
        player.save();
    });
    EXPECT_EQ(tutorialOn(KTScreenTags::CHARACTER_SHEET), "");
    // Team shows the pointer, UI_STEP, rather than the tutorial it leads to, which already counts
    // as in progress.
    EXPECT_EQ(tutorialOn(ZNGEScreensTags::TEAM), Keys::UI_STEP);
    EXPECT_TRUE(lhTutorialManager().tutorialInProgress(Keys::UI_EVOLVE));
    EXPECT_FALSE(lhTutorialManager().tutorialInProgress());
    EXPECT_FALSE(lhTutorialManager().tutorialInProgress(""));
    EXPECT_EQ(tutorialOn(KTScreenTags::CHARACTER_SHEET, "liv"), Keys::UI_EVOLVE);
}

TEST_F(Director, ThePowersTutorialWaitsForAPowerPoint) {
    start({Keys::UI_POWERS}, [](TestPlayer& player) {
        const auto hero = currentClientData().heroes[0];
        // Spends the hero's power point before the tutorial becomes pending, and the assertion
        // below makes sure that none is left.
        player.run([&](Callback<> onSuccess, ErrorCallback onError) {
            gameManager().increasePowerLevel(hero->id(), hero->powerIds().front(), onSuccess, onError);
        });
    });
    ASSERT_EQ(currentClientData().heroes[0]->availablePowerLevels(), 0);
    EXPECT_EQ(tutorialOn(ZNGEScreensTags::TEAM), "");
    EXPECT_EQ(tutorialOn(KTScreenTags::CHARACTER_SHEET), "");
    EXPECT_FALSE(lhTutorialManager().hasTutorialInProgress());
    // Without a key, tutorialInProgress() is true here, where hasTutorialInProgress() is false,
    // and it is false in the test above while UI_EVOLVE is in progress. The two calls cannot stand
    // in for each other.
    EXPECT_TRUE(lhTutorialManager().tutorialInProgress());
}

TEST_F(Director, APointerScrollsToAHeroFarAlongTheBench) {
    start({Keys::UI_EVOLVE}, [](TestPlayer& player) {
        // These eleven heroes come first, so that liv lies too far along the bench to be seen
        // without scrolling.
        for (const char* id : {"nura", "mio", "zuri", "ivo", "sami", "yuki", "sol", "kumo", "greta", "valen", "bram"})
            player.giveHero(id, 3);
        player.giveHero("liv");
        player.givePendingHero("liv");
    });
    ASSERT_EQ(tutorialOn(ZNGEScreensTags::TEAM), Keys::UI_STEP);
    // A swipe from the hole leaves the bench where it was.
    const Point hole = lhTutorialManager().actualTutorialView()->hole().value().center();
    game.swipe(hole, {300, 0});
    game.advance(1);
    // The tap uses the point measured before the swipe. Had the bench moved, it would land on
    // another hero, and the sheet that opens would not show UI_EVOLVE.
    game.tap(hole);
    game.waitForScreen(KTScreenTags::CHARACTER_SHEET);
    ASSERT_TRUE(lhTutorialManager().actualTutorialView());
    EXPECT_EQ(lhTutorialManager().actualTutorialView()->tutorialKey(), Keys::UI_EVOLVE);
}

TEST_F(Director, TheCheckpointFallsFromTheThirdChapterOn) {
    // One chapter won keeps the player in tutorial mode. Two put them in the third chapter, where
    // the checkpoint ends that mode, and four show that it still does so later on.
    for (const int chaptersWon : {1, 2, 4}) {
        game.prepareInTutorial([&](TestPlayer& player) { player.winChapters(chaptersWon); });
        currentClientData().unmarkTutorial(Keys::TUTORIAL_CHECKPOINT);
        // Calls the checkpoint on a manager made for the purpose, not on the shared one, so the
        // outcome has to come from the savegame.
        make<LHTutorialManager>()->markTutorialCheckPoint();
        game.settle();
        EXPECT_EQ(ktGameManager().isTutorialMode(), chaptersWon == 1) << chaptersWon;
    }
}

TEST_F(Director, ASavegameOfTheEarlierTutorialsSkipsThemAll) {
    game.prepareInTutorial([](TestPlayer& player) {
        player.winChapters(1);
        // A single finished key of the earlier kind is enough: after it, no key in Keys::ALL may
        // be pending.
        currentClientData().markTutorialAsFinished(KTTutorialKeys::TUTORIAL_1);
        player.save();
    });
    game.enterMainMenu();
    for (const char* key : Keys::ALL)
        EXPECT_FALSE(lhTutorialManager().pendingTutorial(key)) << key;
}

} // namespace
} // namespace velkaro
