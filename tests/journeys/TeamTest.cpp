/*
 * Plays the lineup, the reserve and their tutorials by touch and checks who ends up where and what
 * it costs. A test describes its player in a callback, opens a screen by way of the main menu,
 * taps or drags on what is shown and reads the result from the current savegame. Calling
 * enterMainMenu() again starts the game anew, so values read after it have been saved and loaded,
 * not merely left in memory. Places in the lineup count from 0, and a new player has the hero H1
 * in the first of them.
 */
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/KTTextBalloon.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/popup/KTPopupAddHeroSpace.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupNotEnoughCoins.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "game/screens/common/views/KTHeroListItemAdd.h"
#include "game/screens/common/views/KTHeroListItemAnonymous.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "game/screens/common/views/KTHeroListItemSmall.h"
#include "game/screens/reserve/KTHeroReserveItem.h"
#include "game/screens/reserve/KTTeamReserveModel.h"
#include "game/screens/team/LineupDrag.h"
#include "library/localization/Locale.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "support/Journey.h"
#include "support/StandInScreen.h"
#include "support/TestBackend.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

using Arrange = std::function<void(TestPlayer&)>;

// Sent as the device of the second client, so that its writes do not look like those of the device
// under test.
constexpr const char* ANOTHER_DEVICE = "another device";

// Holds the one Journey of a test and the moves that the tests share. Small tiles stand for the
// bench, big ones for the lineup.
class Team : public testing::Test {
protected:
    // The order is fixed: the player has to exist before the game starts, and the screen is built
    // from what that start has loaded.
    void open(const char* screen, const Arrange& arrange) {
        game.prepare(arrange);
        game.enterMainMenu();
        game.show(screen);
    }

    /// The tutorial is made due only now, so that it does not begin on the way.
    void openWithTutorial(const char* screen, const char* key, const Arrange& arrange) {
        game.prepare(arrange);
        game.enterMainMenu();
        currentClientData().unmarkTutorial(key);
        gameManager().updateSavegame({}, {}, false);
        game.show(screen);
    }

    // Chooses the tutorial chapter and writes the rules straight into its template in memory. Both
    // have to be done before the team screen opens, because the lineup is rebuilt as it does.
    void openForChapter(IdList required, IdList excluded, const Arrange& arrange) {
        game.prepare(arrange);
        game.enterMainMenu();
        globalModel().gameMode = ZNGEGameMode::CAMPAIGN;
        globalModel().setSelectedCampaignID(KTConstants::MAIN_CAMPAIGN_ID, true);
        globalModel().setSelectedActID(KTConstants::TUTORIAL_ACT_ID, true);
        globalModel().setSelectedChapterID(KTConstants::TUTORIAL_1_CHAPTER_ID, true);
        const auto chapter = templatesModel().getChapterById(KTConstants::TUTORIAL_1_CHAPTER_ID);
        chapter->requiredHeroesTemplateIDs = std::move(required);
        chapter->excludedHeroesTemplateIDs = std::move(excluded);
        game.show(ZNGEScreensTags::TEAM);
    }

    /// After the protagonist, the first two fill the lineup.
    static Arrange squadOf(std::vector<std::pair<const char*, int>> heroes) {
        // The list is captured by value, since the callback runs after this function has returned.
        return [heroes](TestPlayer& player) {
            for (const auto& [id, level] : heroes)
                player.giveHero(id, level);
        };
    }

    /// Another device of the account gives the hero a drink and saves its stamina, as the game does.
    void drinkOnAnotherDevice(const std::string& heroId, int stamina) {
        // Signs in with this device's own token, so that both clients work on one savegame.
        BackendClient other = game.backend().client();
        other.accessToken =
            json::text(runtime().records().read(AuthFacade::SESSION_RECORD), "access_token").value_or("");
        other.savegameId = currentSavegame().id;
        // Read once and used for both calls. Each accepted call raises the revision by one: with a
        // document at 7, the drink is based on 7 and the save on 8.
        const Json document = game.backend().savegame();
        const int revision = document["__v"];
        // The revision in the request's id keeps drinks given at different revisions apart, so
        // that a later one is not taken for a repeat.
        other.call("game/consumeItem", {{"itemId", ZNGEGlobalData::ENERGY_DRINK_KEY},
                                        {"amount", 1},
                                        {"requestId", "another drink " + toText(revision)},
                                        {"heroId", heroId},
                                        {"basedOn", revision},
                                        {"device", ANOTHER_DEVICE}});
        // The whole list is sent back with one number changed, so the other heroes keep their
        // values.
        Json heroes = document["clientData"]["heroes"];
        for (Json& hero : heroes)
            if (hero["id"] == heroId)
                hero["currentHP"] = stamina;
        other.call("savegames/update", {{"savegame", {{"clientData", {{"heroes", heroes}}}}},
                                        {"basedOn", revision + 1},
                                        {"device", ANOTHER_DEVICE}});
    }

    // Skips tiles that hold no hero. The hero has to be on show in the kind of tile asked for, as
    // back() on an empty list is undefined.
    template <class Tile = KTHeroListItemSmall> Ref<Tile> tile(const std::string& templateId) {
        return game.findAll<Tile>([&](Tile& item) { return item.hero() && item.hero()->templateID() == templateId; })
            .back();
    }

    template <class Tile> IdList shown() {
        auto tiles = game.findAll<Tile>();
        // Sorts by the place on the stage from left to right, and tiles of one column from top to
        // bottom, so the ids come in the order that a player reads and not in that of the display
        // list. Each tile found must hold a hero.
        std::ranges::sort(tiles, {}, [](auto& item) { return std::pair(item->stageBounds().x, item->y()); });
        IdList ids;
        for (const auto& item : tiles)
            ids.push_back(item->hero()->templateID());
        return ids;
    }

    // Takes the hero from the bench. The short hold lets the press be taken up before the pointer
    // moves, and the wait after the release lets the drop finish before the caller reads the
    // lineup.
    void dragTo(const std::string& templateId, Point destination) {
        game.press(game.centerOf(tile(templateId)));
        game.advance(0.2);
        game.moveTo(destination);
        game.release();
        game.advance(0.4);
    }

    // Builds the whole sentence with the hero's name, so an alert about a different hero does not
    // pass. The hero has to belong to the squad, or there is no name to ask for.
    bool alerts(const char* key, const char* templateId) {
        const std::string name = currentClientData().getHeroByTemplateId(templateId)->name();
        return static_cast<bool>(game.findText(Locale::getInstance().getText(key, name)));
    }

    template <class Popup> void answer(const char* buttonKey) {
        game.waitForPopup<Popup>();
        game.tapText(buttonKey);
        // Gives the popup time to close and the call behind the button time to be answered.
        game.advance(1);
    }

    /// For a screen that is only a destination here.
    template <int Number = 0> static void standInFor(const char* screen) {
        screenManager().addScreen<StandInScreen<Number>>(screen);
    }

    void tapAnywhere() {
        // Gives the current step time to appear, so that the tap is not lost on the one before.
        game.advance(0.5);
        game.tap(Point{620, 700});
    }

    static IdList lineup() { return currentClientData().getSelectedHeroTemplateIDs(); }
    static IdList reserve() { return currentClientData().getPendingHeroTemplateIDs(); }
    // Needs a tutorial on view. Once it may have ended, ask isFinished() instead.
    static int tutorialStep() { return lhTutorialManager().actualTutorialView()->currentStep(); }
    static bool isFinished(const char* key) { return !lhTutorialManager().pendingTutorial(key); }

    Journey game;
};

// The lineup

TEST_F(Team, ADraggedHeroTakesAPlaceAndKeepsItAfterARestart) {
    open(ZNGEScreensTags::TEAM, squadOf({{"liv", 1}, {"nura", 1}, {"mio", 2}, {"zuri", 10}, {"ivo", 9}}));
    // The bench goes by level, from the highest down: zuri with 10, ivo with 9, mio with 2.
    EXPECT_EQ(shown<KTHeroListItemSmall>(), (IdList{"zuri", "ivo", "mio"}));
    // Without a chapter there is no match to start.
    EXPECT_FALSE(game.findText("start"));

    // Neither point is a place of the lineup, and the second lies outside the stage. Both drops
    // have to leave the lineup alone and give the tile back fully visible.
    dragTo("ivo", {320, 600});
    dragTo("ivo", {-5, 200});
    EXPECT_EQ(lineup(), (IdList{"H1", "liv", "nura"}));
    EXPECT_EQ(tile("ivo")->alpha(), 1);

    // Place 1 holds liv, who changes places with ivo and, at level 1, goes behind mio on the
    // bench.
    game.drag(game.centerOf(tile("ivo")), LineupDrag::centerOf(1));
    game.advance(0.5);
    EXPECT_EQ(shown<KTHeroListItemBig>(), (IdList{"H1", "ivo", "nura"}));
    EXPECT_EQ(shown<KTHeroListItemSmall>(), (IdList{"zuri", "mio", "liv"}));
    game.enterMainMenu();
    EXPECT_EQ(lineup(), (IdList{"H1", "ivo", "nura"}));
}

TEST_F(Team, AChapterRebuildsTheLineupAndRefusesDropsThatBreakItsRules) {
    // Excluding H1 frees a place, and the required kumo comes first. The heroes already chosen,
    // nura and liv, stay, although mio at level 3 is above liv at 2.
    openForChapter({"kumo"}, {"H1"}, squadOf({{"liv", 2}, {"nura", 5}, {"kumo", 1}, {"mio", 3}}));
    const IdList rebuilt{"kumo", "nura", "liv"};
    EXPECT_EQ(lineup(), rebuilt);

    dragTo("H1", LineupDrag::centerOf(2));
    EXPECT_TRUE(alerts("hero_excluded_error", "H1"));
    dragTo("mio", LineupDrag::centerOf(0));
    EXPECT_TRUE(alerts("hero_required_error", "kumo"));
    // Makes mio count as the same character as liv. Put in place of nura, mio would stand beside
    // liv, which is refused; put in place of liv, the two never meet, so that drop is accepted
    // further down.
    tile("mio")->hero()->heroTemplate()->commonKey = tile<KTHeroListItemBig>("liv")->hero()->commonKey();
    dragTo("mio", LineupDrag::centerOf(1));
    EXPECT_TRUE(alerts("hero_repeated_error", "mio"));
    // Three refusals must have left the lineup as the chapter built it.
    EXPECT_EQ(lineup(), rebuilt);

    dragTo("mio", LineupDrag::centerOf(2));
    EXPECT_EQ(lineup(), (IdList{"kumo", "nura", "mio"}));
    game.tapText("start");
    game.waitForScreen(KTScreenTags::DIALOGUE);
}

TEST_F(Team, ARequiredHeroInTheReserveLeadsThereAndBack) {
    // kumo is owned only as a hero of the reserve, so the chapter's demand cannot be met from the
    // squad.
    openForChapter({"kumo"}, {}, [](TestPlayer& player) { player.givePendingHero("kumo"); });
    game.tapText("start");
    game.waitForPopup<KTPopupError>();
    EXPECT_TRUE(game.findText("needs_reserve_resources_title"));
    // A point beside the popup closes it, and closing this one leads on to the reserve.
    game.tap(Point{5, 1100});
    game.waitForScreen(KTScreenTags::TEAM_RESERVE);
}

TEST_F(Team, ADrinkRestoresAHeroOfTheLineupOrOfTheBench) {
    open(ZNGEScreensTags::TEAM, [](TestPlayer& player) {
        // After H1, liv and nura fill the lineup, so mio is the tired hero on the bench. There is
        // one drink for each of the two tired heroes.
        player.setStamina(player.giveHero("liv"), 5);
        player.giveHero("nura");
        player.setStamina(player.giveHero("mio"), 5);
        player.setItem(ZNGEGlobalData::ENERGY_DRINK_KEY, 2);
    });
    // The first attempt fails on the server. It must cost no drink, as otherwise the two that
    // follow could not both succeed.
    game.backend().fail(TestBackend::ANY_CALL);
    game.tap(tile<KTHeroListItemBig>("liv")->getEnergyDrinkIcon());
    game.waitForPopup<KTPopupError>();
    game.tap(Point{5, 1100});
    game.waitForNoPopup();

    game.tap(tile<KTHeroListItemBig>("liv")->getEnergyDrinkIcon());
    game.advance(1);
    game.tap(tile("mio")->getEnergyDrinkIcon());
    game.advance(1);
    EXPECT_FALSE(isShowing(tile("mio")->getEnergyDrinkIcon()));
    // The tile must take touches again once the drink is done, or the hero could no longer be
    // dragged.
    EXPECT_TRUE(game.canTouch(tile("mio")));
    game.enterMainMenu();
    // Read after a restart, so the restored stamina has reached the savegame.
    for (const auto& hero : currentClientData().heroes)
        EXPECT_EQ(hero->currentHP(), hero->maxHP()) << hero->templateID();
    EXPECT_EQ(currentSavegame().getItemAmount(ZNGEGlobalData::ENERGY_DRINK_KEY), 0);
}

// Another device gave the hero a drink since: the backend refuses this one, and the screen shows the hero as it now
// is at once, the team before a match too.
TEST_F(Team, ADrinkRefusedForAnotherDevicesDrinkShowsTheHeroAsItNowIs) {
    for (const char* screen : {KTScreenTags::BATTLE_PREVIOUS, ZNGEScreensTags::TEAM}) {
        SCOPED_TRACE(screen);
        std::string liv;
        game.prepare([&](TestPlayer& player) {
            liv = player.giveHero("liv");
            player.setStamina(liv, 5);
            player.setItem(ZNGEGlobalData::ENERGY_DRINK_KEY, 2);
        });
        game.enterMainMenu();
        // The team before a match is reached only by way of the campaign, as a player would, while
        // the team screen is opened directly.
        if (screen == KTScreenTags::BATTLE_PREVIOUS) {
            game.show(KTScreenTags::CAMPAIGN_MAIN);
            game.advance(1);
            game.tapText("play_game");
            game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
        } else {
            game.show(screen);
        }
        game.advance(1);
        const int full = currentClientData().getHero(liv)->maxHP();
        // Happens without this device's knowledge: it still shows liv with a stamina of 5 and
        // bases its own call on the older revision.
        drinkOnAnotherDevice(liv, full);

        game.tap(tile<KTHeroListItemBig>("liv")->getEnergyDrinkIcon());
        game.waitFor("the newer hero", [&] { return currentClientData().getHero(liv)->currentHP() == full; });
        // A tenth of a second, without waiting for any call, is all that the tile gets to show the
        // newer hero.
        game.advanceWithoutWaiting(0.1);
        EXPECT_FALSE(isShowing(tile<KTHeroListItemBig>("liv")->getEnergyDrinkIcon()));
        // Of the two drinks, the other device used one, and the refused call used none.
        EXPECT_EQ(currentSavegame().getItemAmount(ZNGEGlobalData::ENERGY_DRINK_KEY), 1);
    }
}

TEST_F(Team, APlaceIsBoughtOnlyWithEnoughCoins) {
    open(ZNGEScreensTags::TEAM, [](TestPlayer& player) {
        player.setCoins(0);
        // The player gets exactly the price of the next place, so the first purchase succeeds and
        // the second meets an empty purse.
        const int price = gameManager().getCurrentSlotPack()->cost;
        player.setCoins(price, price);
    });
    const int free = game.find<KTHeroListItemAdd>()->availableSpaces();
    game.tap(game.find<KTHeroListItemAdd>());
    answer<KTPopupAddHeroSpace>("buy_label");
    EXPECT_EQ(game.find<KTHeroListItemAdd>()->availableSpaces(), free + 1);

    game.tap(game.find<KTHeroListItemAdd>());
    answer<KTPopupAddHeroSpace>("buy_label");
    game.waitForPopup<KTPopupNotEnoughCoins>();
    game.enterMainMenu();
    // Only the purchase that was paid for remains after the restart.
    EXPECT_EQ(currentSavegame().getAvailableSlots(), free + 1);
}

// The reserve

TEST_F(Team, RecruitingIntoAFullSquadBuysAPlaceFirst) {
    open(ZNGEScreensTags::TEAM, [](TestPlayer& player) {
        player.givePendingHero("liv");
        // With a single place, H1 alone fills the squad, so liv cannot join before another is
        // bought.
        player.setItem(ZNGEGlobalData::SLOT_KEY, 1);
        player.setCoins(100000, 100000);
    });
    game.tapText("reserve_player_label");
    game.waitForScreen(KTScreenTags::TEAM_RESERVE);
    game.tapText("add_to_template");
    answer<KTPopupAddHeroSpace>("buy_label");
    game.waitForScreen(ZNGEScreensTags::TEAM);
    // Dropped on the last place, with the middle one left empty. The lineup lists only chosen
    // heroes, hence H1 and liv with no gap between them.
    dragTo("liv", LineupDrag::centerOf(2));
    game.pressBack();
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);

    game.enterMainMenu();
    EXPECT_EQ(lineup(), (IdList{"H1", "liv"}));
    EXPECT_EQ(reserve(), IdList{});
    EXPECT_EQ(currentSavegame().slots, 2);
}

TEST_F(Team, ACopyEvolvesItsHeroAndShowsTheSheet) {
    // A second H1 in the reserve cannot join as a hero of its own, so its row offers to evolve the
    // one in the squad.
    open(KTScreenTags::TEAM_RESERVE, [](TestPlayer& player) { player.givePendingHero("H1"); });
    standInFor(KTScreenTags::CHARACTER_SHEET);
    game.tapText("evolve");
    game.waitForScreen(KTScreenTags::CHARACTER_SHEET);
    // The sheet gets the id of the hero in the squad, not that of the copy, which is used up.
    EXPECT_EQ(screenManager().currentScreen()->extraParams.at(KTExtraParamKey::SELECTED_HERO_ID_KEY).as<std::string>(),
              currentClientData().heroes[0]->id());
    game.pressBack();
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
    game.enterMainMenu();
    EXPECT_EQ(currentClientData().getHeroByTemplateId("H1")->numEvolutions(), 2);
    EXPECT_EQ(reserve(), IdList{});
}

TEST_F(Team, SalesPayTheirPriceAndSpareAStoryHero) {
    open(KTScreenTags::TEAM_RESERVE, [](TestPlayer& player) {
        for (const char* id : {"kumo", "mio", "liv"})
            player.givePendingHero(id);
        player.setCoins(0);
    });
    // Works out a price from the row's place in the reserve, so it has to be asked before a sale
    // shifts the rows: kumo is 0, mio 1 and liv 2.
    const auto priceOf = [](int row) {
        return make<KTReservePlayer>(currentClientData().pendingHeroes[row])->costValue();
    };
    const int livPrice = priceOf(2);
    const int mioPrice = priceOf(1);

    // Tried three times: cancelled, failed on the server and accepted. Only the last may change
    // the coins and the reserve.
    game.tapText("sell");
    answer<KTPopupConfirmation>("cancel");
    game.backend().fail(TestBackend::ANY_CALL);
    game.tapText("sell");
    answer<KTPopupConfirmation>("accept");
    // The sale failed on the server, which is what the player is told, not that the hero may not be sold.
    EXPECT_TRUE(game.findText("call_failed_title"));
    EXPECT_FALSE(game.findText("cannot_sell_hero_title"));
    EXPECT_EQ(reserve().size(), 3U);
    game.tap(Point{5, 1100});
    game.waitForNoPopup();

    game.tapText("sell");
    answer<KTPopupConfirmation>("accept");
    // The first sale is that of liv, who was added last. The coins began at 0, so they now equal
    // her price.
    EXPECT_EQ(currentSavegame().basicCoins, livPrice);
    game.tapText("sell_all_reserve_player");
    answer<KTPopupConfirmation>("accept");
    // Selling all takes mio and leaves kumo, who belongs to the story.
    EXPECT_EQ(game.findAll<KTHeroReserveItem>().size(), 1U);
    game.enterMainMenu();
    EXPECT_EQ(reserve(), IdList{"kumo"});
    EXPECT_EQ(currentSavegame().basicCoins, livPrice + mioPrice);
}

TEST_F(Team, SellingTheLastHeroGoesBackAndAnEmptyReserveOffersPacks) {
    open(KTScreenTags::TEAM_RESERVE, [](TestPlayer& player) { player.givePendingHero("liv"); });
    game.tapText("sell");
    answer<KTPopupConfirmation>("accept");
    // With its last row gone the screen leaves by itself, back to the menu from which it was
    // opened.
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
    game.show(KTScreenTags::TEAM_RESERVE);
    EXPECT_TRUE(game.findText("no_reserve_players"));
    standInFor(ZNGEScreensTags::PACKS);
    game.tapText("go_to_packs");
    game.waitForScreen(ZNGEScreensTags::PACKS);
}

TEST_F(Team, AHeroExpiresOnTheScreenAndIsGoneAfterATimeAway) {
    open(KTScreenTags::TEAM_RESERVE, [](TestPlayer& player) {
        // Far older than seven days and still able to act, as a hero of the story does not expire.
        player.givePendingHero("kumo", 30);
        // Leaves 150 seconds of the seven days, which the label shows as two full minutes.
        player.givePendingHero("liv", 7 - 150.0 / 86400);
    });
    EXPECT_TRUE(game.findText(Locale::getInstance().getText("expire", 0, 0, 2, 0)));
    // Passes those 150 seconds while the screen stays open. The row then remains, marked as
    // expired and without its actions.
    game.leap(200);
    game.advance(1.5);
    EXPECT_TRUE(game.findText("expired"));
    const auto rows = game.findAll<KTHeroReserveItem>();
    EXPECT_TRUE(rows[0]->canAct());
    EXPECT_FALSE(rows[1]->canAct());

    // Coming back after a time away is what removes the expired row.
    game.stayAway(60);
    game.waitFor("the row to go", [&] { return game.findAll<KTHeroReserveItem>().size() == 1; });
}

// The tutorials

TEST_F(Team, TheDrinkTutorialGoesOnOnlyThroughTheDrink) {
    openWithTutorial(ZNGEScreensTags::TEAM, LHTutorialKeys::UI_DRINKS, [](TestPlayer& player) {
        player.setStamina(currentClientData().heroes[0]->id(), 5);
        player.setItem(ZNGEGlobalData::ENERGY_DRINK_KEY, 1);
    });
    // Two taps lead from step 0 to step 2, which waits for the drink.
    tapAnywhere();
    tapAnywhere();
    EXPECT_EQ(tutorialStep(), 2);
    game.tap(tile<KTHeroListItemBig>("H1")->getEnergyDrinkIcon());
    game.advance(1);
    tapAnywhere();
    EXPECT_TRUE(isFinished(LHTutorialKeys::UI_DRINKS));
    // The drink was really used, not just the step passed.
    EXPECT_FALSE(currentSavegame().heroTired());
}

TEST_F(Team, TheDrinkTutorialLetsGoOfAHeroWhoHasRestedMeanwhile) {
    openWithTutorial(ZNGEScreensTags::TEAM, LHTutorialKeys::UI_DRINKS,
                     [](TestPlayer& player) { player.setStamina(currentClientData().heroes[0]->id(), 5); });
    // A full day restores the hero, so there is nothing left to drink for.
    game.leap(86400);
    game.advance(1.5);
    // The copy shows what it knows only when it is drawn anew.
    tile<KTHeroListItemBig>("H1")->invalidate();
    // One tap now leads to step 3, past the step that would otherwise wait for the drink.
    tapAnywhere();
    game.advance(0.1);
    EXPECT_EQ(tutorialStep(), 3);
}

TEST_F(Team, TheLineupTutorialWaitsForADropOnAnEmptyPlace) {
    openWithTutorial(ZNGEScreensTags::TEAM, LHTutorialKeys::UI_TEAM_SLOTS, [](TestPlayer& player) {
        const std::string id = player.giveHero("liv");
        // Takes liv out of the lineup again, which gives the tutorial both things it needs: a hero
        // on the bench and an empty place.
        currentClientData().setSelectedHero(id, false);
        player.save();
    });
    tapAnywhere();
    // The balloon leaves the place that this step points at in sight.
    EXPECT_GE(game.find<KTTextBalloon>()->stageBounds().y, lhTutorialManager().actualTutorialView()->hole()->bottom());
    tapAnywhere();
    // The step that asks for the drag takes it, and stays until it is done, in sight of both ends.
    tapAnywhere();
    // A plain tap on the hero is not the drag that is asked for, so the step stays.
    game.tap(tile("liv"));
    EXPECT_EQ(tutorialStep(), 3);
    // Two rectangles are apart if one ends before the other begins, either across or down. The
    // balloon is held against the hero to be dragged and against each empty place.
    const Rectangle balloon = game.find<KTTextBalloon>()->stageBounds();
    std::vector<Rectangle> ends{tile("liv")->stageBounds()};
    for (const auto& place : game.findAll<KTHeroListItemAnonymous>())
        ends.push_back(place->stageBounds());
    for (const Rectangle& end : ends)
        EXPECT_TRUE(balloon.right() <= end.x || end.right() <= balloon.x || balloon.bottom() <= end.y ||
                    end.bottom() <= balloon.y);
    // Place 0 belongs to H1, so this drop does not fill an empty place and the step goes on
    // waiting. Place 1 is free and ends it.
    dragTo("liv", LineupDrag::centerOf(0));
    EXPECT_EQ(tutorialStep(), 3);
    dragTo("liv", LineupDrag::centerOf(1));
    EXPECT_EQ(tutorialStep(), 5);
    tapAnywhere();
    tapAnywhere();
    EXPECT_TRUE(isFinished(LHTutorialKeys::UI_TEAM_SLOTS));
    EXPECT_EQ(lineup(), (IdList{"H1", "liv"}));
}

TEST_F(Team, TheLineupTutorialEndsWithoutABench) {
    // H1 and liv both stand in the lineup, so nobody is left to drag and the tutorial is over as
    // soon as the screen opens.
    openWithTutorial(ZNGEScreensTags::TEAM, LHTutorialKeys::UI_TEAM_SLOTS, squadOf({{"liv", 1}}));
    EXPECT_TRUE(isFinished(LHTutorialKeys::UI_TEAM_SLOTS));
}

TEST_F(Team, TheLineupTutorialSkipsTheDragWithoutAnEmptyPlace) {
    openWithTutorial(ZNGEScreensTags::TEAM, LHTutorialKeys::UI_TEAM_SLOTS,
                     squadOf({{"liv", 1}, {"nura", 1}, {"mio", 1}}));
    // The third tap goes straight to step 5: mio waits on the bench, but all three places are
    // taken, so the drag of step 3 is left out.
    for (int step = 1; step <= 3; ++step)
        tapAnywhere();
    EXPECT_EQ(tutorialStep(), 5);
}

TEST_F(Team, TheRecruitTutorialLeadsToARowFarDownTheList) {
    openWithTutorial(ZNGEScreensTags::TEAM, LHTutorialKeys::UI_ADD_CHARACTER, [](TestPlayer& player) {
        // Six copies of H1, from none to five days old, push liv to the end of the list. Their
        // rows offer to evolve, so only the row of liv has the button to add.
        for (int copy = 0; copy < 6; ++copy)
            player.givePendingHero("H1", copy);
        player.givePendingHero("liv");
    });
    game.tapText("reserve_player_label");
    game.waitForScreen(KTScreenTags::TEAM_RESERVE);
    for (int step = 1; step <= 4; ++step)
        tapAnywhere();
    // The tutorial stays at step 4 until the hero is really added.
    EXPECT_EQ(tutorialStep(), 4);
    game.tapText("add_to_template");
    game.waitForScreen(ZNGEScreensTags::TEAM);
    EXPECT_TRUE(isFinished(LHTutorialKeys::UI_ADD_CHARACTER));
    EXPECT_TRUE(currentClientData().getHeroByTemplateId("liv"));
}

TEST_F(Team, TheRecruitTutorialLetsGoOfAnExpiredHero) {
    // At 6.99 days, about 864 seconds are left, enough for the three taps.
    openWithTutorial(KTScreenTags::TEAM_RESERVE, LHTutorialKeys::UI_ADD_CHARACTER,
                     [](TestPlayer& player) { player.givePendingHero("liv", 6.99); });
    for (int step = 1; step <= 3; ++step)
        tapAnywhere();
    // An hour takes the hero past its limit while the tutorial points at it. The next tap has to
    // end the tutorial, since the recruiting that it waits for can no longer happen.
    game.leap(3600);
    game.advance(1.5);
    tapAnywhere();
    EXPECT_TRUE(isFinished(LHTutorialKeys::UI_ADD_CHARACTER));
    EXPECT_FALSE(currentClientData().getHeroByTemplateId("liv"));
}

} // namespace
} // namespace velkaro
