/*
 * Plays the sheet of one hero from the outside: a test opens it on a prepared savegame, taps
 * controls or dispatches the view's events, lets game time pass, and compares screen, client data
 * and savegame. In the fixture open() has to come first, as it fills the heroId through which
 * hero() finds the hero. The backend can fail, hold and release calls, which is how refusals and
 * lost replies arise. After a lost reply the backend is ahead of the game, which catches up once
 * the error popup is dismissed. The last tests walk the tutorials over the same controls.
 */
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/KTTextBalloon.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/characters/KTCharacterSheetAbilityIcon.h"
#include "game/screens/characters/KTCharacterSheetAbilityItem.h"
#include "game/screens/characters/KTCharacterSheetController.h"
#include "game/screens/characters/KTSheetButton.h"
#include "game/screens/characters/KTSheetFooters.h"
#include "game/screens/characters/KTSheetPropertiesPage.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupNotEnoughCoins.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "library/nubrix/ServiceRequest.h"
#include "platform/ui/ScrollContainer.h"
#include "support/Journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using IconState = KTCharacterSheetAbilityIcon::State;

// The amount open() gives of both kinds of coins, far above the prices met here, so that what was
// spent can be read as RICH minus the savegame's amount.
constexpr int RICH = 50000;
// Away from the train, evolve and upgrade buttons, so a tap here can move a tutorial on without
// pressing the control that the tutorial is about.
constexpr Point DIM_PART{30, 280};

// Shared state is the running game and the id of the hero under test. The accessors look their
// control or hero up again with each call, because the sheet may have been shown anew or the
// client data replaced since the last one.
struct HeroSheetJourneyTest : testing::Test {
    /// Opens the sheet of a hero at level 1, without unspent power levels.
    void open(const char* templateId, const std::function<void(TestPlayer&)>& arrange = {}) {
        // The order inside matters: the hero and its powers are settled and saved first, then the
        // coins are set, and the test's own arrangement runs last. That lets it replace the coins
        // or take a power level back, but it also means that it has to save such a power change
        // itself.
        game.prepare([&](TestPlayer& player) {
            const auto owned = currentClientData().getHeroByTemplateId(templateId);
            // A hero that the player already owns is used as it is; giving it again could leave
            // two heroes of one template.
            heroId = owned ? owned->id() : player.giveHero(templateId);
            // All free points go into the last power, which leaves the first one untouched for the
            // tests that raise it. With 1 point free and the last power at level 0, that power
            // goes to level 1 and nothing is left to spend. A test that wants a free point lowers
            // the same power by one again.
            hero()->powers().back()->setLevel(hero()->powers().back()->level() + hero()->availablePowerLevels());
            player.save();
            player.setCoins(RICH, RICH);
            if (arrange)
                arrange(player);
        });
        game.enterMainMenu();
        game.show(KTScreenTags::CHARACTER_SHEET, {{KTExtraParamKey::SELECTED_HERO_ID_KEY, heroId}});
        game.advance(1);
    }

    // Null once the hero has been sold, which the sale tests rely on; a value such as the price or
    // the selling value therefore has to be read before the sale.
    Ref<ZNGEHeroVO> hero() const { return currentClientData().getHero(heroId); }
    Ref<KTSheetPropertiesPage> properties() { return game.find<KTSheetPropertiesPage>(); }
    Ref<KTSheetButton> evolveButton() { return game.find<KTSheetActionFooter>()->evolveButton(); }
    Ref<KTSheetButton> upgradeButton() { return game.find<KTSheetPowerFooter>()->upgradeButton(); }
    Ref<KTCharacterSheetAbilityIcon> icon(std::size_t row, int level) {
        return game.findAll<KTCharacterSheetAbilityItem>().at(row)->levelIcon(level);
    }
    int page() { return game.find<ScrollContainer>()->pageIndex(); }
    // Null while no tutorial is shown. Steps and tutorials replace one another during a test, so
    // ask again after a tap instead of keeping the result.
    static const Ref<KTTutorial>& tutorial() { return lhTutorialManager().actualTutorialView(); }

    template <class Target> void tapAndWait(const Target& target, double seconds = 1) {
        game.tap(target);
        game.advance(seconds);
    }

    /// A tap on the dim part passes a step that only explains, and is ignored by one that waits for a control.
    void readOnTo(const char* key, int step) {
        // Four taps are an upper bound, not the number of steps to pass. Once a step that waits
        // for a control is reached, the remaining taps do nothing, so the tutorial rests on that
        // step however few taps it took to get there.
        for (int tap = 0; tap < 4; ++tap)
            tapAndWait(DIM_PART, 0.1);
        // Guards the two lines below, which dereference the view. A fatal assertion leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(tutorial());
        EXPECT_EQ(tutorial()->tutorialKey(), key);
        EXPECT_EQ(tutorial()->currentStep(), step);
    }

    void dismissPopup() {
        game.tap(Point{5, 5});
        game.waitForNoPopup();
    }

    /// Asks for `event` while the backend holds `call`, until the game gives up on its reply, and then lets the
    /// backend apply it, leaving it `coins`.
    void loseTheReply(const char* call, const char* event, int coins) {
        // The hold has to be in place before the event goes out, or the reply could arrive in time
        // and no error would be shown.
        game.backend().hold(call);
        // Dispatched on the view instead of tapped, which also goes past the question that a tap
        // on the sell button brings up first.
        game.find<KTCharacterSheetView>()->dispatchEventWith(event);
        // The time-out is divided down to seconds, and one second more makes sure it has passed:
        // 20000 would become 21. The plain advance() is not used, since the call that it might
        // wait for is being held.
        game.advanceWithoutWaiting(ServiceRequest::IDLE_TIMEOUT / 1000 + 1);
        game.waitForPopup<KTPopupError>();
        // Released only after the popup is up, so the reply is too late for the game although the
        // call still takes effect. The wait looks at the backend's savegame, because the game's
        // own copy does not show the change yet.
        game.backend().release();
        game.waitFor("the call on the backend", [&] { return game.backend().savegame()["coins"]["coins"] == coins; });
    }

    Journey game;
    std::string heroId;
};

TEST_F(HeroSheetJourneyTest, RestingTrainingEvolvingAndRaisingAPowerOutlastARestart) {
    // With no stamina the drinks button has something to do; one drink fills the hero up and the
    // button goes off.
    open("liv", [&](TestPlayer& player) { player.setStamina(heroId, 0); });
    // Read before anything is bought: both prices belong to the hero's present level and evolution
    // and may differ afterwards.
    const int trainingPrice = hero()->pxForNextLevel();
    const ZNGECoinValueVO evolutionPrice = hero()->upgradingCost().value();
    const int drinks = currentSavegame().getItemAmount("energy_drink");

    tapAndWait(properties()->drinksButton());
    EXPECT_FALSE(properties()->drinksButton()->isEnabled());
    tapAndWait(properties()->trainButton());
    EXPECT_TRUE(game.findText(toText(hero()->maxHP()) + "/" + toText(hero()->maxHP())));

    // Two taps 0.2 s apart must buy one evolution, not two. The checks at the end hold this down:
    // numEvolutions is 2, up from 1, and the premium coins are short of a single evolution price.
    tapAndWait(evolveButton(), 0.2);
    tapAndWait(evolveButton(), 2);
    EXPECT_EQ(page(), KTCharacterSheetView::POWERS_PAGE);
    EXPECT_EQ(icon(0, 1)->state(), IconState::Available);

    // Level 2 of a power cannot be bought while level 1 is still open, so choosing it leaves the
    // upgrade button off; choosing level 1 turns it on.
    game.tap(icon(0, 2));
    EXPECT_FALSE(upgradeButton()->isEnabled());
    game.tap(icon(0, 1));
    tapAndWait(upgradeButton(), 1.5);
    EXPECT_EQ(icon(0, 1)->state(), IconState::Unlocked);
    // The evolve button can be reached exactly when no points are left to spend. The number of
    // points that an evolution gives is not fixed here, so the check compares the two conditions
    // instead of expecting one outcome.
    EXPECT_EQ(game.canTouch(evolveButton()), hero()->availablePowerLevels() == 0);

    // From here on the values come from what was saved, not from the sheet. Training is paid in
    // basic coins and the evolution in premium ones: a training price of 100 would leave 49900
    // basic coins and add 100 to the soft total.
    game.enterMainMenu();
    EXPECT_EQ(hero()->currentLevel(), 2);
    EXPECT_EQ(hero()->numEvolutions(), 2);
    EXPECT_EQ(hero()->powers().front()->level(), 1);
    EXPECT_EQ(currentSavegame().getItemAmount("energy_drink"), drinks - 1);
    EXPECT_EQ(currentSavegame().basicCoins, RICH - trainingPrice);
    EXPECT_EQ(currentSavegame().premiumCoins, RICH - evolutionPrice.amount);
    EXPECT_EQ(currentClientData().totalSpentSoftCoin, trainingPrice);
    EXPECT_EQ(currentClientData().totalSpentHardCoin, evolutionPrice.amount);
}

// The mark of a level that cannot be raised is a text, not part of the button's picture.
TEST(HeroSheetAtTheLevelCap, MarksItInThePlayersLanguage) {
    for (const auto& [language, mark] : {std::pair("en", "MAX"), std::pair("es", "MÁX")}) {
        // The language is given when the Journey is made, so this test builds one per language
        // instead of using the fixture, whose Journey takes the defaults.
        Journey game({.language = language});
        std::string heroId;
        game.prepare([&](TestPlayer& player) { heroId = player.giveHero("liv", 10); });
        game.enterMainMenu();
        game.show(KTScreenTags::CHARACTER_SHEET, {{KTExtraParamKey::SELECTED_HERO_ID_KEY, heroId}});
        game.advance(1);
        // Makes sure that level 10 really is this hero's cap; otherwise the button and the mark
        // would be checked on a hero that can still be trained.
        ASSERT_FALSE(currentClientData().getHero(heroId)->canLevelUp()) << language;
        EXPECT_FALSE(game.find<KTSheetPropertiesPage>()->trainButton()->isEnabled()) << language;
        EXPECT_TRUE(game.findText(mark)) << language;
    }
}

TEST_F(HeroSheetJourneyTest, TheTurningRingsAndPulsesMoveOnlyAtTheAmbientRate) {
    open("liv");
    // Both pages are looked at, as each has moving parts of its own. The second of waiting after
    // the jump lets the page settle before the pace is measured.
    for (const int shown : {0, 1}) {
        game.find<ScrollContainer>()->scrollToPageIndex(shown, 0);
        game.advance(1);
        for (double waited = 0; waited < 3; waited += TestRuntime::FRAME) {
            game.advance(TestRuntime::FRAME);
            // The idle time must be at least one ambient frame, less the tolerance. At an ambient
            // rate of 10 frames a second that is about 0.1 s. Checking after every single frame
            // catches even one animation that asks for the full rate in between.
            ASSERT_GE(frameClock().idleTime(), 1 / FrameClock::AMBIENT_FRAME_RATE - FrameClock::TOLERANCE)
                << "page " << shown << " after " << waited << " s";
        }
    }
}

TEST_F(HeroSheetJourneyTest, AnEvolutionPaidInCoinsIsNotCountedAsPremiumSpending) {
    open("liv");
    // Changes the hero's template in the running game. Entry 1 is the one whose cost a hero at its
    // first evolution pays, so the sheet now asks 70 basic coins where it would otherwise take
    // premium ones.
    hero()->heroTemplate()->tier->evolutions.at(1).upgradeCost = {"coins", 70};
    tapAndWait(evolveButton());
    EXPECT_EQ(currentClientData().totalSpentSoftCoin, 70);
    EXPECT_EQ(currentClientData().totalSpentHardCoin, 0);
}

TEST_F(HeroSheetJourneyTest, RefusalsAndFailuresChangeNothingAndLeaveTheScreenUsable) {
    // Exactly enough basic coins for one level: the evolution fails for lack of coins, while the
    // training can be paid and so fails through the backend alone.
    open("H1", [&](TestPlayer& player) { player.setCoins(hero()->pxForNextLevel()); });
    game.tap(evolveButton());
    game.waitForPopup<KTPopupNotEnoughCoins>();
    dismissPopup();

    game.backend().fail("game/levelUpHero");
    game.tap(properties()->trainButton());
    game.waitForPopup<KTPopupError>();
    dismissPopup();

    // This hero may not be sold. The refusal comes after the player has accepted, not in place of
    // the question.
    game.tapText("sell");
    game.waitForPopup<KTPopupConfirmation>();
    game.tapText("accept");
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("cannot_sell_hero_title"));
    dismissPopup();
    // Level 1 and evolution 1 add up to 2, so either a level or an evolution that slipped through
    // would make it 3.
    EXPECT_EQ(hero()->currentLevel() + hero()->numEvolutions(), 2);
}

TEST_F(HeroSheetJourneyTest, ALevelUpOrAnEvolutionThatIsRefusedSaysSo) {
    open("liv");
    // A refusal that carries a code gets its own message. The evolution below is checked for the
    // absence of the default message as well, since a fallback text would also come in an error
    // popup.
    game.backend().fail("game/levelUpHero", {.code = "607.3"});
    game.tap(properties()->trainButton());
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("call_refused_message"));
    dismissPopup();

    game.backend().fail("game/upgradeHero", {.code = "607.5"});
    game.tap(evolveButton());
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("call_refused_message"));
    EXPECT_FALSE(game.findText("default_error_message"));
    dismissPopup();
    EXPECT_EQ(hero()->currentLevel() + hero()->numEvolutions(), 2);
}

// A drink is a call of its own, with a request id; a power raise is a save. Either says why it failed where the call
// layer knows.
TEST_F(HeroSheetJourneyTest, ADrinkOrAPowerRaiseThatFailsSaysWhy) {
    open("liv", [&](TestPlayer& player) {
        player.setStamina(heroId, 0);
        // Takes back one of the levels that open() put into the last power, which leaves exactly
        // one free point. open() has saved before this runs, hence the save here.
        const auto& power = hero()->powers().back();
        power->setLevel(power->level() - 1);
        player.save();
    });
    const int drinks = currentSavegame().getItemAmount("energy_drink");
    ASSERT_GT(drinks, 0);
    ASSERT_EQ(hero()->availablePowerLevels(), 1);
    // Asks through the view's event, so the tests do not depend on which page or button is in
    // reach at that moment.
    const auto ask = [&](const char* event, Value data = {}) {
        game.find<KTCharacterSheetView>()->dispatchEventWith(event, false, std::move(data));
    };

    game.backend().fail("game/consumeItem", {.code = "607.3", .status = 200});
    ask(KTCharacterSheetView::RECOVER_HERO_HEALTH_EVENT);
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("call_refused_message"));
    EXPECT_FALSE(game.findText("default_error_message"));
    dismissPopup();
    // The refused drink must neither heal the hero nor use up the item.
    EXPECT_EQ(hero()->currentHP(), 0);
    EXPECT_EQ(currentSavegame().getItemAmount("energy_drink"), drinks);

    // A drink whose reply was lost shows once the player has read why.
    game.backend().hold("game/consumeItem");
    ask(KTCharacterSheetView::RECOVER_HERO_HEALTH_EVENT);
    // The same course as in loseTheReply(), written out because a drink shows in the items and not
    // in the coins.
    game.advanceWithoutWaiting(ServiceRequest::IDLE_TIMEOUT / 1000 + 1);
    game.waitForPopup<KTPopupError>();
    game.backend().release();
    EXPECT_TRUE(game.findText("call_unanswered_title"));
    game.waitFor("the drink on the backend",
                 [&] { return game.backend().savegame()["items"]["energy_drink"] == drinks - 1; });
    dismissPopup();
    // The hero is filled up only after the popup is gone, and one drink has been used, not two:
    // with 5 at first, 4 remain.
    game.waitFor("the drink", [&] { return hero()->currentHP() == hero()->maxHP(); });
    EXPECT_EQ(currentSavegame().getItemAmount("energy_drink"), drinks - 1);

    // The raise whose save failed stands on this device, which sends it with its next save; the sheet shows it.
    const std::size_t row = hero()->powers().size() - 1;
    // The one free point makes level 1 of the last power available; without it the raise asked for
    // below would have nothing to spend.
    ASSERT_EQ(icon(row, 1)->state(), IconState::Available);
    // Failing for good, not once, so that a repeated save cannot succeed behind the popup before
    // the checks are done; heal() ends it.
    game.backend().fail("savegames/update", {.times = TestBackend::ALWAYS});
    ask(KTCharacterSheetView::UPGRATE_POWER_EVENT, hero()->powers().back());
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("call_failed_message"));
    EXPECT_FALSE(game.findText("default_error_message"));
    dismissPopup();
    EXPECT_EQ(icon(row, 1)->state(), IconState::Unlocked);
    EXPECT_EQ(hero()->availablePowerLevels(), 0);
    game.backend().heal();
}

TEST_F(HeroSheetJourneyTest, ALevelUpWhoseReplyWasLostShowsOnceThePlayerHasReadWhy) {
    open("liv");
    const int price = hero()->pxForNextLevel();
    loseTheReply("game/levelUpHero", KTCharacterSheetView::LEVEL_UP_HERO_EVENT, RICH - price);
    EXPECT_TRUE(game.findText("call_unanswered_title"));
    // The backend already has the new level at this point, but the sheet stays on the old one
    // until the player has closed the message.
    EXPECT_EQ(hero()->currentLevel(), 1);

    dismissPopup();
    game.waitFor("the level", [&] { return hero()->currentLevel() == 2; });
    game.waitForScreen(KTScreenTags::CHARACTER_SHEET);
    EXPECT_EQ(currentSavegame().basicCoins, RICH - price);
    // The call reached the backend twice, yet the coins are down by one price: at a price of 100
    // they stand at 49900, not 49800. Sending it again must not charge again.
    EXPECT_EQ(game.backend().count("game/levelUpHero"), 2);
}

// The sheet turns to the powers page by itself only as the player comes to it.
TEST_F(HeroSheetJourneyTest, ASheetShownAgainAfterALostReplyComesBackOnThePageThePlayerWasOn) {
    open("liv", [&](TestPlayer& player) {
        const auto& power = hero()->powers().back();
        power->setLevel(power->level() - 1);
        player.save();
    });
    // The free point left by the arrangement is what makes the sheet open on the powers page. The
    // test then turns back by hand, so that a later automatic turn would be noticed.
    ASSERT_EQ(page(), KTCharacterSheetView::POWERS_PAGE);
    game.find<KTCharacterSheetView>()->scrollToPage(KTCharacterSheetView::PROPERTIES_PAGE);
    game.advance(1);

    loseTheReply("game/levelUpHero", KTCharacterSheetView::LEVEL_UP_HERO_EVENT, RICH - hero()->pxForNextLevel());
    dismissPopup();
    game.waitFor("the level", [&] { return hero()->currentLevel() == 2; });
    game.waitForScreen(KTScreenTags::CHARACTER_SHEET);
    game.advance(1);
    // The point is still unspent, so a sheet that treated this as a new visit would have gone to
    // the powers page.
    EXPECT_EQ(page(), KTCharacterSheetView::PROPERTIES_PAGE);
    EXPECT_TRUE(game.canTouch(evolveButton()));

    // Once shown again, the sheet is the one that the player came to: back from the shop, the points lead again.
    game.show(ZNGEScreensTags::IAPS);
    // Going back from the shop counts as coming to the sheet, in contrast to the refresh above,
    // and the free point turns the page again.
    screenManager().back();
    game.waitForScreen(KTScreenTags::CHARACTER_SHEET);
    game.advance(1);
    EXPECT_EQ(page(), KTCharacterSheetView::POWERS_PAGE);
}

TEST_F(HeroSheetJourneyTest, ASaleWhoseReplyWasLostSaysSoAndLeavesTheSheetOnceRead) {
    open("liv");
    const int value = hero()->sellingValue().amount;
    loseTheReply("game/sellHero", KTCharacterSheetView::SELL_HERO_EVENT, RICH + value);
    EXPECT_TRUE(game.findText("call_unanswered_title"));
    // An unanswered sale must not read like a refused one, which has this title.
    EXPECT_FALSE(game.findText("cannot_sell_hero_title"));

    dismissPopup();
    // There is no hero left to show, so closing the message leads out of the sheet instead of
    // refreshing it.
    game.waitForScreen("MAIN_MENU");
    EXPECT_FALSE(hero());
    EXPECT_EQ(currentSavegame().basicCoins, RICH + value);
}

TEST_F(HeroSheetJourneyTest, ASaleAsksFirstAndThenLeavesTheSheet) {
    open("liv");
    const int value = hero()->sellingValue().amount;
    // The answers run in this order on one hero. The assertion at the top of the second round
    // shows that cancelling kept the hero, and the final sum shows that it was sold once.
    for (const char* answer : {"cancel", "accept"}) {
        ASSERT_TRUE(hero());
        game.tapText("sell");
        game.waitForPopup<KTPopupConfirmation>();
        game.tapText(answer);
        game.advance(1);
    }
    game.waitForScreen("MAIN_MENU");
    EXPECT_FALSE(hero());
    EXPECT_EQ(currentSavegame().basicCoins, RICH + value);
}

TEST_F(HeroSheetJourneyTest, AnAnswerThatComesAfterLeavingStillCounts) {
    open("liv");
    const int price = hero()->pxForNextLevel();
    game.backend().hold("game/levelUpHero");
    game.find<KTCharacterSheetView>()->dispatchEventWith(KTCharacterSheetView::LEVEL_UP_HERO_EVENT);
    // Leaves the sheet while the level-up is still on its way. The hero stays at level 1 until the
    // release, and the spending is then counted although the view that asked is gone.
    runtime().pressKey(KeyboardEvent::BACK);
    game.advanceWithoutWaiting(1);
    EXPECT_FALSE(game.find<KTCharacterSheetView>());
    EXPECT_EQ(hero()->currentLevel(), 1);
    game.backend().release();
    game.waitForScreen("MAIN_MENU");
    EXPECT_EQ(currentClientData().totalSpentSoftCoin, price);
}

TEST_F(HeroSheetJourneyTest, TheStaminaShownDoesNotFallBackAfterTheBackground) {
    open("liv", [&](TestPlayer& player) { player.setStamina(heroId, 1); });
    // Half of the recovery time leaves the hero well above the 1 it started with but short of
    // full, so a fall back would be visible.
    game.stayAway(gameManager().getHeroTimeToRecover(heroId) / 2);
    game.advance(2);
    // The screen adds what has been regained since the last update to the stored value: 40 stored
    // and 2 regained of 80 must read 42/80.
    const int stamina = hero()->currentHP() + gameManager().getHeroesHealthIncrease();
    EXPECT_GT(hero()->currentHP(), 10);
    EXPECT_TRUE(game.findText(toText(stamina) + "/" + toText(hero()->maxHP())));
}

TEST_F(HeroSheetJourneyTest, TheThreeTutorialsFollowEachOtherOnOneSheet) {
    open("H1", [](TestPlayer& player) {
        player.winChapters(2);
        player.givePendingHero("H1");
    });
    // Unmarked after the sheet is open, so none of them starts by itself during open();
    // checkTutorial() then begins the chain at a known moment.
    for (const char* key : {LHTutorialKeys::UI_LEVELUP, LHTutorialKeys::UI_EVOLVE, LHTutorialKeys::UI_POWERS})
        currentClientData().unmarkTutorial(key);
    lhTutorialManager().checkTutorial(*game.find<KTCharacterSheetView>());
    game.advance(1);

    readOnTo(LHTutorialKeys::UI_LEVELUP, 3);
    tapAndWait(properties()->trainButton());
    readOnTo(LHTutorialKeys::UI_EVOLVE, 4);
    // The evolution needs a tap on the button and another one on the dim part before the powers
    // tutorial can take over. The short waits keep the test inside that passage.
    tapAndWait(evolveButton(), 0.1);
    tapAndWait(DIM_PART, 0.35);
    readOnTo(LHTutorialKeys::UI_POWERS, 2);
    game.advance(1);
    // The hole is where the tutorial lets a tap through, so its centre is used instead of a named
    // control. The second before it gives the page time to settle, since the hole follows what it
    // shows.
    tapAndWait(tutorial()->hole()->center());
    readOnTo(LHTutorialKeys::UI_POWERS, 3);
    // What the chosen level does stays in sight.
    EXPECT_GE(game.find<KTTextBalloon>()->stageBounds().y,
              game.find<KTCharacterSheetAbilityItem>()->stageBounds().bottom());
    tapAndWait(upgradeButton(), 1.5);
    tapAndWait(DIM_PART);

    EXPECT_FALSE(tutorial());
    EXPECT_EQ(hero()->powers().front()->level(), 1);
    EXPECT_TRUE(currentClientData().pendingHeroes.empty());
}

// The sheet may have turned to its other page before a tutorial comes, and the controller turns it after an evolution.
TEST_F(HeroSheetJourneyTest, EachTutorialKeepsToThePageThatItExplains) {
    open("H1", [](TestPlayer& player) {
        player.winChapters(2);
        player.givePendingHero("H1");
    });
    const auto view = game.find<KTCharacterSheetView>();
    // Starts on the wrong page on purpose: the first tutorial explains the train button, which is
    // on the other one.
    view->scrollToPage(KTCharacterSheetView::POWERS_PAGE);
    game.advance(1);
    for (const char* key : {LHTutorialKeys::UI_LEVELUP, LHTutorialKeys::UI_EVOLVE, LHTutorialKeys::UI_POWERS})
        currentClientData().unmarkTutorial(key);
    lhTutorialManager().checkTutorial(*view);
    game.advance(1);

    // Tries to leave the page in both ways, by the view's own call and by a swipe, and expects
    // neither to hold. With pages 0 and 1, 1 - shown is the other page; toward the powers page the
    // finger moves 400 to the left, otherwise to the right.
    const auto staysOn = [&](int shown, const Ref<DisplayObject>& control) {
        const int away = 1 - shown;
        view->scrollToPage(away);
        game.advance(1);
        game.swipe(Point{320, 500}, {away == KTCharacterSheetView::POWERS_PAGE ? -400.0 : 400.0, 0});
        game.advance(1);
        EXPECT_EQ(page(), shown);
        EXPECT_TRUE(game.canTouch(control)) << tutorial()->tutorialKey();
    };
    readOnTo(LHTutorialKeys::UI_LEVELUP, 3);
    staysOn(KTCharacterSheetView::PROPERTIES_PAGE, properties()->trainButton());
    tapAndWait(properties()->trainButton());
    readOnTo(LHTutorialKeys::UI_EVOLVE, 4);
    staysOn(KTCharacterSheetView::PROPERTIES_PAGE, evolveButton());
    tapAndWait(evolveButton(), 0.1);
    tapAndWait(DIM_PART, 0.35);
    readOnTo(LHTutorialKeys::UI_POWERS, 2);
    staysOn(KTCharacterSheetView::POWERS_PAGE, icon(0, 1));
    tapAndWait(tutorial()->hole()->center());
    tapAndWait(upgradeButton(), 1.5);
    tapAndWait(DIM_PART);
    ASSERT_FALSE(tutorial());

    // The counterpart to staysOn(): once no tutorial is up, the same call turns the page again, so
    // the hold has been let go.
    view->scrollToPage(KTCharacterSheetView::PROPERTIES_PAGE);
    game.advance(1);
    EXPECT_EQ(page(), KTCharacterSheetView::PROPERTIES_PAGE);
    EXPECT_EQ(hero()->currentLevel(), 2);
    EXPECT_EQ(hero()->powers().front()->level(), 1);
}

TEST_F(HeroSheetJourneyTest, ATutorialLetsGoWhenItsEvolutionIsRefused) {
    // Without coins the evolution that the tutorial asks for cannot happen, and a tutorial waiting
    // for it would keep the sheet locked.
    open("liv", [](TestPlayer& player) { player.setCoins(0); });
    game.find<KTCharacterSheetView>()->tutorialEvolve();
    game.advance(1);
    // The same taps as in readOnTo(), without its check of key and step, as this test needs just
    // the step that waits for the evolve button.
    for (int tap = 0; tap < 4; ++tap)
        tapAndWait(DIM_PART, 0.1);
    ASSERT_TRUE(tutorial());
    game.tap(evolveButton());
    game.waitForPopup<KTPopupNotEnoughCoins>();
    dismissPopup();
    tapAndWait(DIM_PART);
    EXPECT_FALSE(tutorial());
}

} // namespace

} // namespace velkaro
