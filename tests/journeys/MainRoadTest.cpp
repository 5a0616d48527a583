#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupDailyRewards.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "support/MatchPlayer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr int CHAPTERS_IN_AN_ACT = 8;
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

    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    EXPECT_GT(currentSavegame().basicCoins, coins);
    EXPECT_EQ(currentSavegame().getNumCompletedChapter(KTConstants::MAIN_CAMPAIGN_ID, "a1", "act_1_chapter_1"), 1);
}

TEST_F(MainRoad, WinningAnActsLastChapterLeadsIntoTheNextAct) {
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
    game.prepare([&](TestPlayer& player) { player.setStamina(secondHero, 1); });
    game.enterMainMenu();
    enterPreMatch();
    game.tapText("start");
    game.waitForPopup<KTPopupConfirmation>();
    game.tapText("cancel");
    game.waitForNoPopup();
    EXPECT_EQ(game.screen(), KTScreenTags::BATTLE_PREVIOUS);

    game.tap(game.findAll<KTHeroListItemBig>().at(1)->getEnergyDrinkIcon().as<DisplayObject>());
    game.advance(3);
    game.tapText("start");
    game.waitForScreen(KTScreenTags::DIALOGUE);
}

} // namespace
} // namespace velkaro
