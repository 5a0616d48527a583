#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTButton.h"
#include "game/screens/campaign/KTCampaignChapterItem.h"
#include "game/screens/campaign/KTCampaignView.h"
#include "game/screens/campaign/KTChapterInfoView.h"
#include "game/screens/campaign/KTChapterMenuComponent.h"
#include "game/screens/campaign/KTRewardItemComponent.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupError.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "support/Journey.h"
#include "support/PlayedSounds.h"
#include "support/StandInScreen.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr int CHAPTERS_IN_AN_ACT = 8;
// Lies beside the panel and the popups, so a tap here meets the shade and closes them.
constexpr Point OUTSIDE{5, 230};

class CampaignMap : public testing::Test {
protected:
    // Arrange runs after the chapters are won and before the main menu is entered, so what it
    // changes is in place when the map is first built.
    void start(int chaptersWon, const std::function<void(TestPlayer&)>& arrange = {}) {
        game.prepare([&](TestPlayer& player) {
            player.winChapters(chaptersWon);
            if (arrange)
                arrange(player);
        });
        game.enterMainMenu();
        screenManager().addScreen<StandInScreen<0>>(KTScreenTags::BATTLE_PREVIOUS);
        screenManager().addScreen<StandInScreen<1>>(ZNGEScreensTags::TEAM);
        screenManager().addScreen<StandInScreen<2>>(KTScreenTags::TEAM_RESERVE);
        screenManager().addScreen<StandInScreen<3>>(ZNGEScreensTags::PACKS);
    }

    void enterMap() {
        game.show(KTScreenTags::CAMPAIGN_MAIN);
        game.advance(1);
    }

    // Counts from 1 as the chapter ids do, so ball(2) stands for act_1_chapter_2. A number beyond
    // the balls on the map throws from at().
    Ref<KTCampaignChapterItem> ball(int number) { return game.findAll<KTCampaignChapterItem>().at(number - 1); }
    static std::string selected() { return globalModel().selectedChapterID().value_or("none"); }
    void tapBack() { game.tap(screenManager().backBtn().as<DisplayObject>()); }

    Journey game;
};

TEST_F(CampaignMap, OpensOnTheCurrentChapterAndALockedOneTakesNoTap) {
    // Two wins make chapter 3 the current one, so ball 4 is still locked and ball 2 can be played
    // again.
    start(2);
    // Created before the map is entered, so that a sound made by the panel opening on entry would
    // be counted.
    const PlayedSounds sounds;
    enterMap();
    EXPECT_EQ(selected(), "act_1_chapter_3");
    EXPECT_EQ(game.findAll<KTHeroListItemBig>().size(), 2u);
    EXPECT_FALSE(game.findNamed("back_btn") || game.findNamed("next_btn"));
    EXPECT_EQ(sounds.count(KTSound::BUTTON_SOUND), 0) << "the panel that reopens on entry opens silently";

    game.tap(ball(4));
    game.advance(1);
    EXPECT_EQ(selected(), "act_1_chapter_3");

    game.tap(ball(2));
    game.advance(1);
    EXPECT_EQ(selected(), "act_1_chapter_2");
    EXPECT_EQ(sounds.count(KTSound::BUTTON_SOUND), 1) << "a tapped ball opens its panel with the button's sound";
    EXPECT_EQ(game.findAll<KTChapterInfoView>().size(), 1u);
    const auto steps = game.findAll<KTRewardItemComponent>();
    EXPECT_TRUE(!steps.front()->filter() && steps.back()->filter()) << "one win earns the first step only";

    game.tapText("play_game");
    game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
    // Play hands the rivals and the difficulty to the next screen as extra parameters, so both
    // must be set by the time it shows.
    EXPECT_EQ(globalModel().getExtraParam(KTExtraParamKey::RIVALS).as<HeroList>().at(0)->templateID(), "rocco");
    EXPECT_TRUE(globalModel().getExtraParam(KTExtraParamKey::GAME_DIFFICULTY).is<int>());
}

TEST_F(CampaignMap, AVerticalSwipeTheShadeAndBackEachCloseThePanel) {
    start(1);
    enterMap();
    // A sideways swipe must leave the panel open. Only then do the vertical swipe, the shade and
    // the back button get their turns below.
    game.swipe(game.find<KTChapterInfoView>(), {150, 0});
    EXPECT_EQ(selected(), "act_1_chapter_2");

    const std::function<void()> ways[] = {[&] {
                                              game.swipe(game.find<KTChapterInfoView>(), {0, 150});
                                          },
                                          [&] { game.tap(OUTSIDE); }, [&] { tapBack(); }};
    for (const auto& close : ways) {
        game.tap(ball(1));
        game.advance(1);
        close();
        game.advance(1);
        EXPECT_EQ(selected(), "none");
        EXPECT_FALSE(game.find<KTChapterInfoView>());
        // Closing the panel must also take back the rivals that selecting the chapter had set.
        EXPECT_TRUE(globalModel().getExtraParam(KTExtraParamKey::RIVALS).isNone());
    }
    // With no panel left to close, the same button leaves the map.
    tapBack();
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
}

// The step may come once a popup has gone, after the panel had opened and could be swiped away.
TEST_F(CampaignMap, TheStepThatPointsAtPlayKeepsItsPanelOpen) {
    start(1);
    enterMap();
    ASSERT_TRUE(game.find<KTChapterInfoView>());
    game.find<KTCampaignView>()->tutorialPlayGame();
    game.advance(1);
    const auto play = game.find<KTChapterInfoView>()->playButton();
    // This vertical swipe would close the panel at other times. It starts on the play button,
    // which must still work afterwards.
    game.swipe(play, {0, 150});
    game.advance(1);
    EXPECT_EQ(selected(), "act_1_chapter_2");
    ASSERT_TRUE(game.find<KTChapterInfoView>());
    game.tap(play);
    game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
}

TEST_F(CampaignMap, ThePanelFillsTheRoomBetweenTheRaisedStripAndTheFooterWithTheActPictureAway) {
    start(1);
    enterMap();
    const auto panel = game.find<KTChapterInfoView>();
    const double stageHeight = game.stage().stageHeight();
    // The strip takes 200 at the top and the footer 119 at the bottom. On a stage 960 high the
    // panel is 641 high and y is 200 + 320.5 - 320.5 = 200, right below the strip.
    EXPECT_EQ(panel->y(), 200 + (stageHeight - 200 - 119) / 2 - panel->height() / 2);
    EXPECT_EQ(panel->height(), stageHeight - 200 - 119) << "the shaded map would show above and below it";
    const auto actPicture = game.findNamed(KTCampaignView::ACT_PICTURE_NAME);
    EXPECT_FALSE(isShowing(actPicture)) << "the panel would hide all but its feet";

    game.tap(OUTSIDE);
    game.advance(1);
    EXPECT_TRUE(isShowing(actPicture));
}

TEST_F(CampaignMap, ABallTappedWhileThePanelFadesGetsAPanelOfItsOwn) {
    start(1);
    enterMap();
    // Noted while the first panel is open, to compare with the strip's place once the second one
    // has opened.
    const double raisedY = game.find<KTChapterMenuComponent>()->y();
    game.tap(OUTSIDE);
    // No time passes between the two taps, so the second one comes while the first panel is still
    // fading. The end of that fade must not lower the strip, remove the new panel or leave it
    // untouchable.
    game.tap(ball(1));
    game.advance(2);
    EXPECT_EQ(selected(), "act_1_chapter_1");
    EXPECT_EQ(game.findAll<KTChapterInfoView>().size(), 1u);
    EXPECT_EQ(game.find<KTChapterMenuComponent>()->y(), raisedY);
    EXPECT_TRUE(game.canTouch(game.find<KTChapterInfoView>()->playButton()));
}

TEST_F(CampaignMap, ACompleteActLeadsToTheNextAndBack) {
    // Eight wins complete the first act, so the map opens on the first chapter of the second.
    start(CHAPTERS_IN_AN_ACT);
    enterMap();
    EXPECT_EQ(selected(), "act_2_chapter_1");
    EXPECT_FALSE(game.findNamed("next_btn"));

    game.tap(game.findNamed("back_btn"));
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    EXPECT_EQ(globalModel().selectedActID(), "a1");
    // Each chapter of the first act is won, so going back selects none and opens no panel.
    EXPECT_FALSE(game.find<KTChapterInfoView>());

    game.tap(game.findNamed("next_btn"));
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    EXPECT_EQ(globalModel().selectedActID(), "a2");
}

TEST_F(CampaignMap, AMissingRequiredHeroLeadsToTheReserveAndTheWayBackLeavesNoEventBehind) {
    // 8 + 5 wins make the sixth chapter of the second act current. Its required hero is owned but
    // waits in the reserve, so play is refused.
    start(CHAPTERS_IN_AN_ACT + 5, [](TestPlayer& player) { player.givePendingHero("kumo"); });
    enterMap();
    EXPECT_TRUE(game.findText("Kumo"));
    game.tapText("play_game");
    game.waitForPopup<KTPopupError>();
    game.tap(OUTSIDE);
    game.waitForScreen(KTScreenTags::TEAM_RESERVE);

    // Puts an event's mode and id in the global model, as if the player had been in an event.
    // Going back to the map must clear both.
    globalModel().gameMode = ZNGEGameMode::EVENT_PVP;
    globalModel().setSelectedPVPEventId("cup", true);
    tapBack();
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    EXPECT_EQ(selected(), "act_2_chapter_6");
    EXPECT_EQ(globalModel().gameMode, ZNGEGameMode::CAMPAIGN);
    EXPECT_FALSE(globalModel().selectedEventID());
}

TEST_F(CampaignMap, AShortLineupIsQuestionedAndCancelPlaysOn) {
    start(1, [](TestPlayer& player) {
        player.giveHero("liv");
        const std::string benched = player.giveHero("bram");
        // The player owns a third hero who is left out of the lineup, and this is what the
        // question is about.
        currentClientData().setSelectedHero(benched, false);
        player.save();
    });
    enterMap();
    game.tapText("play_game");
    game.waitForPopup<KTPopupConfirmation>();
    game.tapText("cancel");
    game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
}

TEST_F(CampaignMap, GapsInTheConfigurationAreLeftOutOrFailTheScreen) {
    start(1);
    const auto chapter = templatesModel().getChapterById("act_1_chapter_2");
    // One step has no rewards at all and the other names a hero without a template. Both steps
    // must still be drawn, so two components are expected.
    chapter->rewards = {{1, {}}, {2, {{{}, 1, "hero", "nobody"}}}};
    // The unknown hero is passed over, and the one after it must still be shown.
    chapter->requiredHeroesTemplateIDs = {"nobody", "kumo"};
    enterMap();
    EXPECT_EQ(game.findAll<KTRewardItemComponent>().size(), 2u);
    EXPECT_TRUE(game.findText("Kumo"));

    // An act without chapters opens as a map without a panel, while a campaign without acts,
    // further down, ends in an error and the splash screen.
    templatesModel().getCampaignById("main")->acts.front()->chapters.clear();
    screenManager().showScreen(KTScreenTags::CAMPAIGN_MAIN, false, {}, true);
    game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
    EXPECT_FALSE(game.find<KTChapterInfoView>());

    templatesModel().getCampaignById("main")->acts.clear();
    screenManager().showScreen(KTScreenTags::CAMPAIGN_MAIN, false, {}, true);
    game.waitForPopup<KTPopupError>();
    EXPECT_EQ(game.screen(), KTScreenTags::SPLASH);
}

} // namespace
} // namespace velkaro
