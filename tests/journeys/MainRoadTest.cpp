/*
 * Walks the campaign from screen to screen: map, pre-match, opening scene, match, results, closing
 * scene and back to the map. The fixture's helpers cover one stretch apiece and several wait for
 * their screen first, so they have to be called in the order in which the game shows them. Matches
 * are decided by writing goals into the record or by giving up, not by skill. What the player
 * keeps is then read from the savegame, and where the road leads next from the global model.
 */
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupDailyRewards.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "support/MatchPlayer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr int CHAPTERS_IN_AN_ACT = 8;
// A lead that the rivals cannot make up in one match, which fixes the winner whatever the moves
// turn out to be.
constexpr int OUT_OF_REACH = 30;

class MainRoad : public testing::Test {
protected:
    void enterPreMatch() {
        game.show(KTScreenTags::CAMPAIGN_MAIN);
        game.advance(1);
        game.tapText("play_game");
        game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
    }

    void readScene() {
        game.waitForScreen(KTScreenTags::DIALOGUE);
        // Taps through line by line until the screen changes. The limit of 100 ends the loop if a
        // scene is stuck, and the next wait for a screen then reports it.
        for (int taps = 0; taps < 100 && game.screen() == KTScreenTags::DIALOGUE; ++taps) {
            game.tapTexture("dialogos_next1");
            game.advance(0.5);
        }
    }

    void skipScene() {
        game.waitForScreen(KTScreenTags::DIALOGUE);
        game.tapTexture("dialogos_nextb1");
    }

    void winMatch() {
        MatchPlayer match(game);
        // Written before the first move, as the goals scored in play are added on top of it.
        match.record().userGoals = OUT_OF_REACH;
        match.playToEnd();
    }

    void leaveResults() {
        game.waitForScreen(KTScreenTags::RESULT_MATCH);
        game.advance(4);
        game.tapText("continue");
    }

    void startWithSquad(int chaptersWon) {
        game.prepare([&](TestPlayer& player) {
            player.winChapters(chaptersWon);
            // Kept because one test tires this hero and then gives it a drink.
            secondHero = player.giveHero("kofi", 8);
            player.giveHero("yuki", 8);
        });
    }

    Journey game;
    std::string secondHero;
};

TEST_F(MainRoad, ANewPlayerGoesFromTheLoginThroughTheFirstMatchAndKeepsTheWin) {
    game.launch();
    game.enterAsGuestToTheOpeningScene();
    const int coins = currentSavegame().basicCoins;
    readScene();
    winMatch();
    leaveResults();
    readScene();
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);

    // Launching again is what proves that the win was saved and not just held in memory; the coins
    // are compared with those from before the match.
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    EXPECT_GT(currentSavegame().basicCoins, coins);
    EXPECT_EQ(currentSavegame().getNumCompletedChapter(KTConstants::MAIN_CAMPAIGN_ID, "a1", "act_1_chapter_1"), 1);
}

TEST_F(MainRoad, WinningAnActsLastChapterLeadsIntoTheNextAct) {
    // Seven of the eight chapters are won beforehand, so the next match is the last one of the
    // act.
    startWithSquad(CHAPTERS_IN_AN_ACT - 1);
    game.enterMainMenu();
    enterPreMatch();
    game.tapText("start");
    skipScene();
    winMatch();
    leaveResults();
    skipScene();
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    game.waitForPopup<KTPopupDailyRewards>();
    game.advance(3);
    game.tap(Point{5, 1000});
    game.waitForNoPopup();
    game.tap(game.findNamed("next_btn"));
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    EXPECT_EQ(globalModel().selectedActID(), "a2");

    game.enterMainMenu();
    enterPreMatch();
    EXPECT_EQ(globalModel().selectedChapterID(), "act_2_chapter_1");
}

TEST_F(MainRoad, ALossPaysNothingAndReturnsToTheSameChapter) {
    startWithSquad(2);
    game.enterMainMenu();
    const int coins = currentSavegame().basicCoins;
    enterPreMatch();
    game.tapText("start");
    skipScene();
    MatchPlayer(game).giveUp();
    leaveResults();
    skipScene();
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    EXPECT_EQ(globalModel().selectedChapterID(), "act_1_chapter_3");
    EXPECT_EQ(currentSavegame().basicCoins, coins);
}

TEST_F(MainRoad, ATiredLineupIsQuestionedUntilItHasHadADrink) {
    startWithSquad(2);
    // A second preparation on top of startWithSquad(), possible because secondHero is filled by
    // the first.
    game.prepare([&](TestPlayer& player) { player.setStamina(secondHero, 1); });
    game.enterMainMenu();
    enterPreMatch();
    game.tapText("start");
    game.waitForPopup<KTPopupConfirmation>();
    game.tapText("cancel");
    game.waitForNoPopup();
    EXPECT_EQ(game.screen(), KTScreenTags::BATTLE_PREVIOUS);

    // Index 1 is the tired hero's place in the lineup. After its drink the same start button leads
    // on to the scene without a question.
    game.tap(game.findAll<KTHeroListItemBig>().at(1)->getEnergyDrinkIcon().as<DisplayObject>());
    game.advance(3);
    game.tapText("start");
    game.waitForScreen(KTScreenTags::DIALOGUE);
}

// Winning the third chapter with a full lineup announces the events on the map of the fourth, where a step toward the
// team is due too: the player answers the one and then meets the other, never both at once.
TEST_F(MainRoad, TheEventsWarningAndATutorialStepComeOneAfterTheOther) {
    std::string third;
    game.prepareInTutorial([&](TestPlayer& player) {
        player.winChapters(2);
        player.finishTutorials();
        player.giveHero("kofi", 8);
        third = player.giveHero("yuki", 8);
        // Takes the third hero out of the lineup, so that there is a free place to ask about now
        // and a full lineup to reach later.
        std::erase(currentClientData().selectedHeroesIds, third);
        player.save();
    });
    game.enterMainMenu();
    game.show(KTScreenTags::CAMPAIGN_MAIN);
    game.advance(1);
    game.tapText("play_game");
    // Two of the three may play.
    game.waitForPopup<KTPopupConfirmation>();
    game.tapText("cancel");
    game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
    game.tapText("start");
    skipScene();
    winMatch();
    game.waitForScreen(KTScreenTags::RESULT_MATCH);
    // The lineup fills, and the hero sheet has something to teach.
    currentClientData().selectedHeroesIds.push_back(third);
    // Done on the results screen, before the map is entered: the map has to find both reasons, the
    // warning and the tutorial step, when it opens.
    currentClientData().unmarkTutorial(LHTutorialKeys::UI_LEVELUP);
    gameManager().updateSavegame({}, {}, false);
    leaveResults();
    skipScene();
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);

    // A tutorial view may exist while it is hidden or still at step 0; neither counts as something
    // that the player sees.
    const auto stepShown = [] {
        const Ref<KTTutorial> tutorial = lhTutorialManager().actualTutorialView();
        return tutorial && tutorial->visible() && tutorial->currentStep() > 0;
    };
    const auto popupShown = [] { return static_cast<bool>(ZNGEPopupManager::currentPopup()); };
    bool warned = false;
    bool bothAtOnce = false;
    // Looks every 0.1 s for 6 s, because an overlap could be brief and a single look at the end
    // would miss it. Both flags stay set once they have been true.
    for (double waited = 0; waited < 6; waited += 0.1) {
        game.advance(0.1);
        bothAtOnce = bothAtOnce || (stepShown() && popupShown());
        warned = warned || static_cast<bool>(game.findText("events_unlocked"));
    }
    EXPECT_FALSE(bothAtOnce);
    ASSERT_TRUE(warned);
    game.tapText("close");
    // The step has to wait for the close above; had it come earlier, the loop would have seen both
    // together.
    game.waitFor("the step toward the team", stepShown);
    EXPECT_FALSE(popupShown());
    game.advance(1);
    EXPECT_TRUE(game.findText("lht_go_team_1"));
}

} // namespace
} // namespace velkaro
