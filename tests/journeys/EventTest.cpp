/*
 * Follows an event from entering it to collecting its reward, then checks its rewards, rival and
 * ranking screens one at a time. The long journey goes by taps, with a MatchPlayer for the match,
 * and compares what the screens show with the event progress in the savegame. The shorter tests
 * open a screen directly and hand it the event as an extra parameter. The fixture prepares a
 * player with three heroes and a given number of coins, while tests that need a certain screen
 * size or preparation build their own Journey.
 */
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/vo/KTGameVO.h"
#include "game/screens/common/popup/KTPopupError.h"
#include "game/screens/common/popup/KTPopupEventResults.h"
#include "game/screens/common/popup/KTPopupFacebook.h"
#include "game/screens/common/popup/KTPopupNotEnoughCoins.h"
#include "game/screens/common/popup/KTPopupSetName.h"
#include "game/screens/common/views/component/KTRewardListRenderer.h"
#include "game/screens/events/EventPieces.h"
#include "game/screens/events/KTPVPEventView.h"
#include "game/screens/events/KTRankingScoreItem.h"
#include "platform/core/Date.h"
#include "platform/display/Stage.h"
#include "platform/ui/TextInput.h"
#include "support/Journey.h"
#include "support/MatchPlayer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr Point ON_THE_PAGE{320, 400};
// Tapping here closes the popup that is open.
constexpr Point BESIDE_POPUPS{5, 200};
constexpr double FOOTER_HEIGHT = 119;
/// Between the last row and the footer, once the list is scrolled to its end.
constexpr double SPACE_LEFT = 30;

class EventJourney : public testing::Test {
protected:
    void start(int coins) {
        game.prepare([coins](TestPlayer& player) {
            player.giveHero("liv", 5);
            player.giveHero("kofi", 5);
            player.setCoins(coins);
        });
        game.enterMainMenu();
    }

    // Takes the first event, so the templates must hold at least one.
    static Ref<ZNGEEventTemplate> running() { return templatesModel().getEvents().front(); }
    // Looked up anew at each call, so it gives the progress as it stands after a match or a new
    // rival.
    static Ref<ZNGEEventProgressVO> progress() { return currentSavegame().getEventProgressById(running()->id); }

    Journey game;
};

TEST_F(EventJourney, AGuestTakesANamePlaysClimbsAndCollectsTheFinalReward) {
    start(0);
    game.tap(Point{400, 790});
    game.waitForScreen(KTScreenTags::EVENTS_MAIN);
    game.tap(ON_THE_PAGE);
    game.waitForPopup<KTPopupFacebook>();
    game.tapText("set_name");
    game.waitForPopup<KTPopupSetName>();
    // The field has to be tapped first, so that the text handed to the stage goes to it.
    game.tap(game.find<TextInput>().as<DisplayObject>());
    game.stage().handleText("Marta");
    game.tapText("accept");
    game.waitForScreen(KTScreenTags::PVP_EVENT);
    EXPECT_EQ(screenManager().currentScreenTag(), std::string(KTScreenTags::PVP_EVENT))
        << "the tag that analytics hears";
    // Kept from before the match, because the progress may hold another rival once the result is
    // in.
    const int pointsToWin = toInt(progress()->rival->pointsToWin);

    game.tapText("play_game");
    game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
    game.tapText("start");
    {
        MatchPlayer match(game);
        match.record().userGoals = 30;
        match.playToEnd();
    }
    game.waitForScreen(KTScreenTags::RESULT_MATCH);
    game.advance(3);
    EXPECT_TRUE(game.findText(toText(pointsToWin + 6) + "pts."));
    game.tapText("continue");
    game.waitForScreen(KTScreenTags::PVP_EVENT);
    // The 30 goals bring 6 points on top of the rival's own: a rival worth 10 would give 16, on
    // the result screen and in the savegame alike.
    EXPECT_EQ(progress()->rankingPoints, pointsToWin + 6);
    // A popup may or may not follow the result. If one does, it has to be closed before the
    // ranking button can be tapped.
    if (ZNGEPopupManager::currentPopup()) {
        game.advance(1);
        game.tap(BESIDE_POPUPS);
        game.waitForNoPopup();
    }

    game.tapText("ranking");
    game.waitForScreen(KTScreenTags::RANKING);
    EXPECT_TRUE(game.findText("Marta"));
    game.tapText("rewards");
    game.waitForScreen(KTScreenTags::EVENT_REWARDS);
    game.pressBack();
    game.waitForScreen(KTScreenTags::PVP_EVENT);

    // An hour past the end, the next start has to offer the final reward. Once accepted, no
    // finished reward may be left to collect.
    game.clock().setUtc(running()->endDate + date::HOUR);
    game.passSplash();
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
    game.waitForPopup<KTPopupEventResults>();
    game.tapText("accept");
    game.waitForNoPopup();
    EXPECT_FALSE(savegameModel().getEventFinishedRewards());
}

// The rows scroll sideways, and come to rest with no card cut by the stage's edges.
TEST(EventRewards, TheCardsRestWholeOnScreensOfEveryWidth) {
    for (const Size size : {Size{640, 960}, Size{1080, 2340}, Size{1536, 2048}}) {
        Journey game({.screenSize = size});
        game.prepare();
        game.enterMainMenu();
        game.show(KTScreenTags::EVENT_REWARDS, {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}});
        game.advance(1);
        const double width = game.stage().stageWidth();
        const auto cardsAreWhole = [&] {
            for (const auto& card : game.findAll<KTRewardListRenderer>()) {
                const Rectangle bounds = card->stageBounds();
                // Cards wholly off the stage are passed over, with a tolerance of 1. On a width of
                // 640, a card from 600 to 760 is cut and fails, one from 10 to 170 is whole, and
                // one from 640.5 on is not looked at.
                if (bounds.right() > 1 && bounds.x < width - 1 && (bounds.x < -1 || bounds.right() > width + 1))
                    return false;
            }
            return true;
        };
        // Without cards the check below would pass with nothing tested.
        ASSERT_GT(game.findAll<KTRewardListRenderer>().size(), 3u);
        EXPECT_TRUE(cardsAreWhole()) << size.width << "x" << size.height;
        const Point row{width / 2, game.centerOf(game.findAll<KTRewardListRenderer>().front()).y};
        // Two swipes forward and one of their combined length back, so that rest positions are
        // checked in both directions.
        for (const double swipe : {-150.0, -150.0, 300.0}) {
            game.swipe(row, {swipe, 0});
            game.advance(1.5);
            EXPECT_TRUE(cardsAreWhole()) << size.width << "x" << size.height << " after a swipe of " << swipe;
        }
    }
}

TEST_F(EventJourney, AnotherRivalIsFreeAtFirstThenCostsCoinsThatMayBeShort) {
    start(0);
    const auto rule = templatesModel().getConfigurationTemplate()->refreshRival;
    // The first start was needed to read the rule. The player is now prepared again with the price
    // of exactly one new rival.
    game.prepare([&](TestPlayer& player) { player.setCoins(rule.cost); });
    game.enterMainMenu();
    game.show(KTScreenTags::PVP_EVENT, {{KTExtraParamKey::EVENT, running()}});
    // Uses up the free changes. The next one is offered by another button and takes the coins down
    // to 0.
    for (int change = 0; change < rule.free; ++change)
        game.tapText("new_rival");
    game.tapTexture("refresh_on");
    EXPECT_EQ(currentSavegame().basicCoins, 0);
    // The view must show the rival that was saved, not the one before it.
    EXPECT_EQ(game.find<KTPVPEventView>()->rival.rivalUser, progress()->rival->rivalUser);

    game.backend().forgetRequests();
    game.tapTexture("refresh_on");
    game.waitForPopup<KTPopupNotEnoughCoins>();
    // The shortage has to be noticed on the device, without asking the backend.
    EXPECT_TRUE(game.backend().calls().empty());
}

TEST_F(EventJourney, TheRankingIsAskedAgainAfterALostConnectionButNotAfterARefusal) {
    start(0);
    // A refusal leaves the player where they were, told so.
    for (const auto& [code, next, message] : {std::tuple("", KTScreenTags::RANKING, "call_failed_message"),
                                              std::tuple("402", KTScreenTags::EVENT_REWARDS, "call_refused_message")}) {
        game.show(KTScreenTags::EVENT_REWARDS, {{KTExtraParamKey::EVENT, running()}});
        game.backend().fail("rankings/rankingWithTarget", {.code = code});
        game.tapText("ranking");
        game.waitForPopup<KTPopupError>();
        EXPECT_TRUE(game.findText(message));
        game.tap(BESIDE_POPUPS);
        game.waitForScreen(next);
    }
}

TEST(EventRanking, ThePlayersOwnRowShowsAboveTheFooterEvenWhenItIsTheLast) {
    Journey game({.screenSize = {640, 960}});
    game.prepare([](TestPlayer& player) { player.enterEvent(); });
    game.enterMainMenu();
    game.show(KTScreenTags::RANKING, {{KTExtraParamKey::EVENT, templatesModel().getEvents().front()}});
    game.advance(2);
    const auto own = game.find<KTRankingScoreItem>(
        [](KTRankingScoreItem& row) { return row.score() && row.score()->isCurrentUser; });
    ASSERT_TRUE(own);
    const Rectangle place = own->stageBounds();
    // On a stage 960 high the row has to end at 960 - 119 - 30 = 811 or above.
    EXPECT_LE(place.bottom(), game.stage().stageHeight() - FOOTER_HEIGHT - SPACE_LEFT);
    EXPECT_TRUE(game.canTouch(own));
}

} // namespace
} // namespace velkaro
