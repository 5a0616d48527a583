/*
 * Runs the rules of the game against a test backend: stamina, drinks, levels, evolutions, packets,
 * rewards, the reserve, the lineup and the settling of matches. An operation goes through
 * player.run, which turns its two continuations into one outcome string, and the tests then
 * compare the savegame, the client data and the list of backend calls. Failures are ordered from
 * the backend before the operation they should hit. Restarting the player shows what was really
 * stored, and time passes through the simulated clock.
 */
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEGameResult.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/vo/KTCurrentMatch.h"
#include "game/models/vo/KTGameVO.h"
#include "platform/core/Date.h"
#include "support/TestPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Rules = ZNGEGameManager;
using Stage = backend::RequestStage;

constexpr const char* OK = TestPlayer::SUCCEEDED;
constexpr const char* FAILED = Rules::SERVICE_ERROR;
constexpr const char* TOO_POOR = Rules::NOT_ENOUGH_RESOURCES_ERROR;
constexpr const char* REFUSED = Rules::NOT_POSSIBLE_OPERATION_ERROR;
constexpr const char* DRINK = ZNGEGlobalData::ENERGY_DRINK_KEY;
constexpr const char* UPDATE = "savegames/update";
constexpr const char* RESOLVE = "game/resolveGame";
constexpr const char* CHAPTER = "act_1_chapter_1";
constexpr int RICH = 100'000'000;

/// The outcome of an operation of the rules manager, written with the continuations `done` and `fail`.
#define OUTCOME(operation) player.run([&](Callback<> done, ErrorCallback fail) { gameManager().operation; })

class GameManagerTest : public testing::Test {
protected:
    // Dereferences the lookup, so the id must belong to a hero in the squad. Fetch the hero anew
    // after a restart instead of keeping the reference.
    static ZNGEHeroVO& hero(const std::string& id) { return *currentClientData().getHero(id); }
    static int drinks() { return currentSavegame().getItemAmount(DRINK); }
    static int wins() { return currentSavegame().getNumCompletedChapter("main", "a1", CHAPTER); }

    void wait(double seconds) {
        app.leap(seconds);
        // After the clock has leapt, the timing service is updated too, and settle() lets the work
        // this starts finish before the test goes on.
        timingService().update({}, {});
        app.settle();
    }

    static void selectFirstChapter() {
        globalModel().gameMode = ZNGEGameMode::CAMPAIGN;
        globalModel().setSelectedCampaignID("main");
        globalModel().setSelectedActID("a1");
        globalModel().setSelectedChapterID(CHAPTER);
    }

    void startMatch() {
        // A failing ASSERT leaves this helper and not the test that called it. The macro also
        // requires a function that returns void.
        ASSERT_EQ(player.run([](auto done, auto) { gameManager().startMatch(done, {}); }), OK);
    }

    void finishMatch(int userGoals, int rivalGoals) {
        const auto game = make<KTGameVO>();
        game->userGoals = userGoals;
        game->rivalGoals = rivalGoals;
        // Plays with a copy of the star, so the 40 points reach the squad's hero only if
        // finishMatch carries them over.
        game->userHeroes = {hero(star).clone()};
        game->userHeroes[0]->setCurrentHP(40);
        ASSERT_TRUE(gameManager().finishMatch(*game));
    }

    std::string settleStoredMatch() {
        // The error continuation of this operation is given no code here, so each of its errors is
        // reported as FAILED.
        return OUTCOME(resolveMatchNotEnded(done, [fail] { fail(FAILED); }));
    }

    // The order matters: the player is built on the runtime, and the star's id is read from client
    // data once both exist.
    TestRuntime app;
    TestPlayer player{app};
    const std::string star = currentClientData().heroesId().at(0);
};

TEST_F(GameManagerTest, StaminaComesBackInWholePoints) {
    globalModel().healthIncreasePerSecond = 0.1;
    player.setStamina(star, 10);
    const double start = currentClientData().lastHealthUpdateTimestamp;
    wait(4);
    EXPECT_EQ(OUTCOME(updateAllHeroesHealth(done, fail)), OK);
    // 4 seconds at 0.1 make 0.4 points, too little for a whole one. The timestamp stays where it
    // was, so the fraction is not lost.
    EXPECT_EQ(currentClientData().lastHealthUpdateTimestamp, start);
    // One point takes 10 seconds. The time for a single hero counts the 0.4 points already gained,
    // while the time for all heroes starts from the stored 10.
    EXPECT_NEAR(gameManager().getHeroTimeToRecover(star), (hero(star).maxHP() - 10.4) * 10, 1e-6);
    EXPECT_NEAR(gameManager().getAllHeroesTimeToRecover(), (hero(star).maxHP() - 10) * 10, 1e-6);

    // The fifth second brings the gain to 0.5, which rounds up to one point, so 10 becomes 11. The
    // new value survives a restart without any backend call.
    wait(1);
    EXPECT_EQ(OUTCOME(updateAllHeroesHealth(done, fail)), OK);
    EXPECT_TRUE(player.backend().calls().empty());
    player.restart();
    EXPECT_EQ(hero(star).currentHP(), 11);

    // A last update that lies in the future gives a gain of zero, not a negative one.
    currentClientData().lastHealthUpdateTimestamp += date::DAY;
    EXPECT_EQ(gameManager().getHeroesHealthIncreasePrecise(), 0);
}

TEST_F(GameManagerTest, WhatAClockThatWasAheadLeftCountsFromWhenItIsSetRight) {
    // Sets the time to an absolute moment, so unlike wait() it can also go backwards.
    const auto setClock = [&](double moment) {
        app.clock().setUtc(moment);
        timingService().update({}, {});
        app.settle();
    };
    const double rightTime = app.clock().utc();
    const double period = gameManager().getDrinksIncreaseTime() / date::SECOND;

    // A week ahead: the stamina and the drinks are brought up to that time, a match tires the star, the drinks are
    // drunk and a hero is won.
    setClock(rightTime + 7 * date::DAY);
    player.setItem(DRINK, 0);
    EXPECT_EQ(OUTCOME(updateDrinksAmount(done, fail)), OK);
    EXPECT_EQ(OUTCOME(updateAllHeroesHealth(done, fail)), OK);
    player.setStamina(star, 10);
    player.setItem(DRINK, 0);
    player.givePendingHero("bram");

    setClock(rightTime);
    // The stored timestamps are now a week ahead of the clock. Without a correction, nothing would
    // be gained until that week had passed.
    player.restart();
    EXPECT_EQ(gameManager().getHeroesHealthIncrease(), 0);
    EXPECT_EQ(gameManager().getDrinksIncrease(), 0);
    EXPECT_EQ(OUTCOME(updateAllHeroesHealth(done, fail)), OK);
    EXPECT_EQ(OUTCOME(updateDrinksAmount(done, fail)), OK);
    player.restart();
    EXPECT_EQ(hero(star).currentHP(), 10);
    EXPECT_EQ(drinks(), 0);
    // Both timestamps are pulled back to the present, while stamina and drinks keep their values.
    EXPECT_EQ(currentClientData().lastHealthUpdateTimestamp, rightTime);
    EXPECT_EQ(currentClientData().lastDrinksUpdateTimestamp, rightTime);
    ASSERT_EQ(currentClientData().getPendingHeroTemplateIDs(), IdList{"bram"});
    // The hero won in the wrong week gets seven days from now, not the fourteen that its recorded
    // time would give.
    EXPECT_EQ(currentClientData().pendingHeroes[0]->expireTime(), rightTime + 7 * date::DAY);

    globalModel().healthIncreasePerSecond = 0.1;
    wait(10);
    EXPECT_EQ(gameManager().getHeroesHealthIncrease(), 1);
    // Together with the 10 seconds before, this is just over one period, which makes one drink.
    wait(period);
    EXPECT_EQ(gameManager().getDrinksIncrease(), 1);
}

TEST_F(GameManagerTest, ADrinkRestoresAHero) {
    // A hero with full stamina is refused before the drinks are looked at. With stamina missing
    // and no drink left, the answer changes to TOO_POOR.
    EXPECT_EQ(OUTCOME(recoverHeroHealth(star, done, fail)), REFUSED);
    player.setStamina(star, 1);
    player.setItem(DRINK, 0);
    EXPECT_EQ(OUTCOME(recoverHeroHealth(star, done, fail)), TOO_POOR);
    player.setItem(DRINK, 1);
    EXPECT_EQ(OUTCOME(recoverHeroHealth(star, done, fail)), OK);
    // The two failed attempts above made no calls. The drink is consumed at the backend first, and
    // the savegame is updated after that.
    EXPECT_EQ(player.backend().calls(), (IdList{"game/consumeItem", UPDATE}));
    EXPECT_EQ(drinks(), 0);
    EXPECT_FALSE(currentSavegame().heroTired());
}

TEST_F(GameManagerTest, DrinksRefillUpToTheirLimit) {
    // The increase time is in milliseconds, while wait() takes seconds.
    const double period = gameManager().getDrinksIncreaseTime() / 1000;
    player.setItem(DRINK, 0);
    wait(2 * period - 1);
    // One second short of two periods counts as one drink, because unfinished periods are cut off.
    EXPECT_EQ(gameManager().getDrinksIncrease(), 1);
    wait(1);
    player.backend().fail("game/refillItem");
    EXPECT_EQ(OUTCOME(updateDrinksAmount(done, fail)), FAILED);
    // The ordered failure is used up by one call, so the second try succeeds. Both drinks are
    // still due, as the failed try did not move the time on.
    EXPECT_EQ(OUTCOME(updateDrinksAmount(done, fail)), OK);
    EXPECT_EQ(drinks(), 2);
    EXPECT_EQ(gameManager().getDrinksIncrease(), 0);

    // A hundred periods would give a hundred drinks, but the gain stops at the limit less the 2
    // already held.
    wait(100 * period);
    EXPECT_EQ(gameManager().getDrinksIncrease(),
              templatesModel().getConfigurationTemplate()->getRefillItemInfo(DRINK)->maxRefillAmount - 2);
    // A timestamp of zero counts as no gain, although the time since then would fill the stock to
    // its limit.
    currentClientData().lastDrinksUpdateTimestamp = 0;
    EXPECT_EQ(gameManager().getDrinksIncrease(), 0);
}

TEST_F(GameManagerTest, AnUnknownHeroOrPowerIsRefusedWithoutACall) {
    EXPECT_EQ(OUTCOME(recoverHeroHealth("x", done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(levelUpHero("x", done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(upgrateHero("x", done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(upgradeHeroFromEvolveCard("x", done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(increasePowerLevel(star, "x", done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(sellHero("x", done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(sellPendingHero("x", done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(addHeroToTemplate("x", done, fail)), REFUSED);
    // The refusals are decided on the client, before anything is sent.
    EXPECT_TRUE(player.backend().calls().empty());
}

TEST_F(GameManagerTest, TheBackendChargesThePricesThatTheClientShows) {
    player.setCoins(RICH, RICH);
    // Compares the coins before and after in the price's own currency. A sale passes a negative
    // amount, so the same check covers income.
    const auto expectPaid = [&](const ZNGECoinValueVO& price, const std::function<std::string()>& operation) {
        const int before = *currentSavegame().getCoins(price.coinType);
        ASSERT_EQ(operation(), OK);
        EXPECT_EQ(before - *currentSavegame().getCoins(price.coinType), price.amount);
    };

    // Prices go by tier, so one hero of each walks the whole way.
    std::set<std::string> tiers;
    for (const std::string& templateId : templatesModel().getHeroesTemplatesIds()) {
        // The sale check comes first, so a hero that may not be sold does not use up its tier. The
        // walk ends with a sale and needs a hero for which that is allowed.
        if (!gameManager().isSoldHeroAllowed(templateId) ||
            !tiers.insert(templatesModel().getHeroTemplateByID(templateId)->tier->id).second)
            continue;
        const std::string id = player.giveHero(templateId);
        // A failed ASSERT leaves just the lambda, so without HasFailure() a refused step would be
        // repeated forever.
        while (!HasFailure() && (hero(id).canLevelUp() || hero(id).canEvolve())) {
            if (hero(id).canLevelUp())
                expectPaid({"coins", hero(id).pxForNextLevel()}, [&] { return OUTCOME(levelUpHero(id, done, fail)); });
            else
                expectPaid(*hero(id).upgradingCost(), [&] { return OUTCOME(upgrateHero(id, done, fail)); });
        }
        EXPECT_EQ(hero(id).currentLevel(), hero(id).levelLimit());
        EXPECT_EQ(OUTCOME(levelUpHero(id, done, fail)), REFUSED);
        EXPECT_EQ(OUTCOME(upgrateHero(id, done, fail)), REFUSED);
        const auto [coin, value] = hero(id).sellingValue();
        expectPaid({coin, -value}, [&] { return OUTCOME(sellHero(id, done, fail)); });
        // Selling the hero must also take it out of the lineup, which leaves the star alone.
        EXPECT_EQ(gameManager().getSelectedHeroes(), IdList{star});
    }
    // Guards against a loop that skipped nearly every template and so proved little.
    EXPECT_GE(tiers.size(), 3);

    for (const auto& section : templatesModel().getSectionPacks())
        for (const auto& pack : section->packs)
            expectPaid({pack->typeCoin, pack->cost}, [&] { return OUTCOME(purchasePacket(pack, done, fail)); });
}

TEST_F(GameManagerTest, ALevelThatIsPaidForIsKept) {
    const int level = hero(star).currentLevel();
    const int cost = hero(star).pxForNextLevel();
    // Leaves 60 points missing, to see what a new level does to tired heroes.
    player.setStamina(star, hero(star).maxHP() - 60);
    // One coin short of the price is the closest case that must still be refused.
    player.setCoins(cost - 1);
    EXPECT_EQ(OUTCOME(levelUpHero(star, done, fail)), TOO_POOR);

    player.setCoins(cost);
    // The level-up call itself fails, so neither level nor coins may change. The next try needs
    // the full price again.
    player.backend().fail("game/levelUpHero");
    EXPECT_EQ(OUTCOME(levelUpHero(star, done, fail)), FAILED);
    EXPECT_EQ(hero(star).currentLevel(), level);

    // Now the payment goes through and saving fails. The operation reports an error, yet the paid
    // level is there after the restart and the coins are gone.
    player.backend().fail(UPDATE);
    EXPECT_EQ(OUTCOME(levelUpHero(star, done, fail)), FAILED);
    player.restart();
    EXPECT_EQ(currentSavegame().basicCoins, 0);
    EXPECT_EQ(hero(star).currentLevel(), level + 1);
    // The 60 missing points carry over: they are measured from the maximum of the new level.
    EXPECT_EQ(hero(star).currentHP(), hero(star).maxHP() - 60);
}

TEST_F(GameManagerTest, AHeroWhoGoesWhileACallIsOutFailsIt) {
    player.setCoins(RICH);
    const auto outcome = player.run([&](auto done, auto fail) {
        gameManager().levelUpHero(star, done, fail);
        // The hero disappears between the request and its reply. The continuation has to look the
        // hero up again and fail, rather than use one that is gone.
        currentClientData().removeHero(star);
        gameManager().updateSavegame({}, {}, false);
    });
    EXPECT_EQ(outcome, FAILED);
}

TEST_F(GameManagerTest, ACopyPaysForAnEvolution) {
    const std::string liv = player.giveHero("liv");
    player.setCoins(RICH, 0);
    // Basic coins do not pay for this evolution, and there are no premium coins.
    EXPECT_EQ(OUTCOME(upgrateHero(liv, done, fail)), TOO_POOR);

    const std::string fresh = player.givePendingHero("liv");
    // Eight days in the reserve is past the limit of seven, so this copy is refused as an evolve
    // card.
    const std::string expired = player.givePendingHero("liv", 8);
    EXPECT_TRUE(ktClientData().hasHeroPendingEvolve());
    EXPECT_EQ(OUTCOME(upgradeHeroFromEvolveCard(expired, done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(upgrateHero(liv, done, fail)), OK);
    // upgrateHero takes a copy in place of coins. It spent the older one and left the fresh one
    // for the call below.
    EXPECT_EQ(currentClientData().pendingHeroesId(), IdList{fresh});
    EXPECT_EQ(OUTCOME(upgradeHeroFromEvolveCard(fresh, done, fail)), OK);
    EXPECT_EQ(hero(liv).numEvolutions(), 3);
    EXPECT_FALSE(currentClientData().hasPendingHeroes());
    // Paying with a copy needs no purchase call, just one savegame update for each of the two
    // evolutions.
    EXPECT_EQ(player.backend().calls(), (IdList{UPDATE, UPDATE}));
}

TEST_F(GameManagerTest, PowersRiseWhileThereArePointsAndLevels) {
    const auto raiseFully = [&](const std::string& id) {
        const std::string power = hero(id).powers().at(0)->templateID();
        std::string outcome;
        // Raises the power until the outcome is no longer OK and returns that outcome. The 20
        // tries keep a power without a limit from looping forever.
        for (int tries = 0; tries < 20 && (outcome = OUTCOME(increasePowerLevel(id, power, done, fail))) == OK;
             ++tries) {
        }
        return outcome;
    };
    EXPECT_EQ(raiseFully(star), TOO_POOR);
    // One level above the limit of the second to last evolution puts this hero in its final one,
    // with points enough to reach the highest power level. The refusal then comes from the level
    // limit, whereas the star ran out of points.
    EXPECT_EQ(raiseFully(player.giveHero(
                  "kofi", 1 + templatesModel().getHeroTemplateByID("kofi")->tier->evolutions.rbegin()[1].maxLevel)),
              REFUSED);
    player.restart();
    EXPECT_EQ(hero(star).powers()[0]->level(), hero(star).maxPowerLevels());
}

TEST_F(GameManagerTest, AnOpenedPacketKeepsItsHeroesThoughTheSaveFails) {
    player.givePack("street_packet_x3");
    // Copied beforehand, because opening the packet removes it from the savegame.
    const IdList heroes = currentSavegame().packets.at(0)->heroesTemplateId;
    player.backend().fail(UPDATE);
    EXPECT_EQ(OUTCOME(consumeHeroPacket(currentSavegame().packets[0], done, fail)), FAILED);
    // After the restart the packet is gone and its heroes are in the reserve, so the failed save
    // neither loses them nor allows a second opening.
    player.restart();
    EXPECT_TRUE(currentSavegame().packets.empty());
    EXPECT_EQ(currentClientData().getPendingHeroTemplateIDs(), heroes);
}

TEST_F(GameManagerTest, PlacesGetDearerUntilTheLastPriceRepeats) {
    const auto packs = templatesModel().getSectionPacksByType("slots").at(0)->packs;
    player.setCoins(0, 0);
    EXPECT_EQ(OUTCOME(addHeroSpace(done, fail)), TOO_POOR);
    EXPECT_TRUE(player.backend().calls().empty());

    player.setCoins(RICH, RICH);
    // A refusal by the backend with this code is reported as TOO_POOR, the same outcome as the
    // client's own check above.
    player.backend().fail("purchases/purchase", {.code = "605.2"});
    EXPECT_EQ(OUTCOME(addHeroSpace(done, fail)), TOO_POOR);
    EXPECT_EQ(OUTCOME(addHeroSpace(done, fail)), OK);
    EXPECT_EQ(gameManager().getCurrentSlotPack()->id, packs.at(1)->id);
    // 500 places are far beyond the list of prices, so the last pack stays on offer. A single
    // place leads back to the first one.
    player.setItem("slot", 500);
    EXPECT_EQ(gameManager().getCurrentSlotPack()->id, packs.back()->id);
    player.setItem("slot", 1);
    EXPECT_EQ(gameManager().getCurrentSlotPack()->id, packs.front()->id);
}

TEST_F(GameManagerTest, RewardsOfOneTypeAreConsumedAndReported) {
    player.setCoins(0);
    player.editSavegame([](Json& document) {
        // The hero template "gone" is unknown. It must be skipped without spoiling the rest of its
        // reward.
        document["rewards"] = Json::parse(R"([{"_id": "r8", "type": "event", "info": {}, "elems": {}},
            {"_id": "r9", "type": "campaign", "info": {}, "elems": {"coins": [{"key": "coins", "numElems": 70}],
             "heroes": [{"key": "liv", "numElems": 2}, {"key": "gone", "numElems": 1}]}}])");
    });
    int reports = 0;
    statsManager().addEventListener("ZNGEEventReceiveSoftCoin", nullptr, [&] { ++reports; });
    // The type matches whatever its case: CAMPAIGN finds the reward stored as campaign and leaves
    // the event reward r8 alone.
    EXPECT_EQ(OUTCOME(consumeCurrentRewardsByType("CAMPAIGN", done, fail, "MatchWin")), OK);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(currentSavegame().basicCoins, 70);
    EXPECT_EQ(currentSavegame().rewardsId(), IdList{"r8"});

    // r9 has been consumed, so asking again fails and the two heroes are not handed out twice.
    EXPECT_EQ(OUTCOME(consumeRewards({"r9"}, done, fail)), FAILED);
    EXPECT_EQ(currentClientData().getPendingHeroTemplateIDs(), (IdList{"liv", "liv"}));
}

TEST_F(GameManagerTest, ReserveHeroesExpireButForTheStorys) {
    // Ages are in days and a hero expires at exactly 7, so 6.999 is still in time. kumo is past
    // the limit but belongs to the story and stays.
    const std::string first = player.givePendingHero("liv", 7);
    const std::string kumo = player.givePendingHero("kumo", 8);
    const std::string recent = player.givePendingHero("bram", 6.999);
    const std::string last = player.givePendingHero("mio", 9);
    EXPECT_EQ(OUTCOME(addHeroToTemplate(first, done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(sellPendingHero(first, done, fail)), REFUSED);

    IdList removed;
    gameManager().removeExpiredPendingHeroes(
        [&](const PendingHeroList& heroes) {
            for (const auto& pendingHero : heroes)
                removed.push_back(pendingHero->id());
        },
        {});
    // The removal reports through its continuation, so the list is complete once the work has
    // settled.
    app.settle();
    EXPECT_EQ(removed, (IdList{last, first}));

    // Two places hold the star and kumo, which leaves none for the third hero even though it has
    // not expired.
    player.setItem("slot", 2);
    EXPECT_EQ(OUTCOME(addHeroToTemplate(kumo, done, fail)), OK);
    EXPECT_EQ(OUTCOME(addHeroToTemplate(recent, done, fail)), TOO_POOR);
    EXPECT_EQ(currentClientData().getAvailableHeroTemplateIDs(), (IdList{"H1", "kumo"}));
}

TEST_F(GameManagerTest, TheLastCopyOfAStoryHeroIsNeverSold) {
    // The star is the one copy of H1, and the yuki below is the one copy of hers, in the reserve.
    // Neither may be sold.
    EXPECT_EQ(OUTCOME(sellHero(star, done, fail)), REFUSED);
    const std::string yuki = player.givePendingHero("yuki");
    EXPECT_EQ(OUTCOME(sellPendingHero(yuki, done, fail)), REFUSED);

    player.setCoins(0);
    int value = 0;
    // Second copies of yuki and H1 make one of each sellable, and liv has no such protection. The
    // three base values add up to the expected income.
    for (const char* templateId : {"yuki", "H1", "liv"}) {
        player.givePendingHero(templateId, 1);
        value += templatesModel().getHeroTemplateByID(templateId)->tier->baseSellingValue->amount;
    }
    EXPECT_TRUE(gameManager().isSoldHeroAllowed("H1"));
    EXPECT_EQ(OUTCOME(sellPendingHero(currentClientData().pendingHeroesId().back(), done, fail)), OK);
    EXPECT_EQ(OUTCOME(sellAllPendingHeroesAllowed(done, fail)), OK);
    // Selling all stops at the last yuki, so one copy remains.
    EXPECT_EQ(currentClientData().pendingHeroesId(), IdList{yuki});
    EXPECT_EQ(currentSavegame().basicCoins, value);
}

TEST_F(GameManagerTest, TheLineupHoldsOnlySquadHeroes) {
    const std::string liv = player.giveHero("liv");
    const std::string mio = player.giveHero("mio");
    const std::string gus = player.giveHero("gus");
    // The warning is due until it is marked as shown, and then it stays away.
    EXPECT_TRUE(ktClientData().shouldShowEventsEnabledWarning());
    ktClientData().eventsEnabledWarningShowed();
    EXPECT_FALSE(ktClientData().shouldShowEventsEnabledWarning());

    // One unknown id fails the whole selection, and the lineup stays star, liv and mio.
    EXPECT_EQ(OUTCOME(setSelectedHeroes({liv, "x"}, done, fail)), FAILED);
    // mio is already in the lineup and cannot enter it twice. gus is not, so the next switch puts
    // him in liv's place.
    EXPECT_EQ(OUTCOME(switchSelectedHero(liv, mio, done, fail)), REFUSED);
    EXPECT_EQ(OUTCOME(switchSelectedHero(liv, gus, done, fail)), OK);
    // Selecting a hero who is already in succeeds and changes nothing.
    EXPECT_EQ(OUTCOME(selectHero(gus, true, done, fail)), OK);
    EXPECT_EQ(OUTCOME(selectHero(star, false, done, fail)), OK);
    EXPECT_EQ(gameManager().getSelectedHeroes(), (IdList{gus, mio}));
}

TEST_F(GameManagerTest, RestrictionsNameTheirRemedy) {
    player.giveHero("liv");
    // The four cases of ownership: the star is in the lineup, liv is in the squad but not
    // selected, mio is in the reserve and gus is not owned at all.
    currentClientData().selectHeroes({star});
    player.givePendingHero("mio", 8);
    const std::tuple<IdList, IdList, const char*> cases[] = {
        {{"H1"}, {"liv"}, Rules::RESTRICTIONS_SATISFIED}, {{"liv"}, {}, Rules::NEEDS_CONFIGURE_RESOURCES},
        {{}, {"H1"}, Rules::NEEDS_CONFIGURE_RESOURCES},   {{"liv", "mio"}, {}, Rules::NEEDS_RESERVE_RESOURCES},
        {{"mio", "gus"}, {}, Rules::NEEDS_BUY_RESOURCES},
    };
    const auto chapter = templatesModel().getChapterById(CHAPTER);
    // When several heroes are missing, the remedy that reaches furthest wins: liv and mio ask for
    // the reserve, mio and gus for a purchase.
    for (const auto& [required, excluded, result] : cases) {
        chapter->requiredHeroesTemplateIDs = required;
        chapter->excludedHeroesTemplateIDs = excluded;
        EXPECT_EQ(gameManager().checkChapterRestrictions(*chapter), result);
    }

    selectFirstChapter();
    // The last case left mio and gus as required heroes. The requirement has no effect until the
    // tutorials are finished.
    EXPECT_FALSE(gameManager().isRequiredHeroForSelectedChapter("mio"));
    player.finishTutorials();
    EXPECT_TRUE(gameManager().isRequiredHeroForSelectedChapter("mio"));

    // An empty lineup has to be configured even for an event that demands nothing.
    currentClientData().unselectAllHeroes();
    EXPECT_EQ(gameManager().checkEventRestrictions(*make<ZNGEEventPVPTemplate>()), Rules::NEEDS_CONFIGURE_RESOURCES);
}

TEST_F(GameManagerTest, AWinCountsOnceThoughItsReplyIsLost) {
    selectFirstChapter();
    startMatch();
    wait(100);
    finishMatch(2, 1);
    EXPECT_EQ(hero(star).currentHP(), 40);
    // The 100 seconds spent in the match do not count as rest, so nothing is due right after it.
    EXPECT_EQ(gameManager().getHeroesHealthIncrease(), 0);

    // The backend applies the result and then loses the reply, so the client sees a failure and
    // keeps the match stored for another try.
    player.backend().fail(RESOLVE, {.stage = Stage::Applied, .code = ""});
    EXPECT_EQ(OUTCOME(resolveGameCampaign({}, "main", "a1", CHAPTER, true, done, fail)), FAILED);
    EXPECT_TRUE(gameManager().isUnresolvedMatchStored());
    EXPECT_EQ(OUTCOME(resolveGameCampaign({}, "main", "a1", CHAPTER, true, done, fail)), OK);
    EXPECT_FALSE(gameManager().isUnresolvedMatchStored());
    // The second request finds the win already counted: one win and one reward, not two.
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(currentSavegame().getRewardsByTypeAndStageKey("campaign", "main").size(), 1);
}

TEST_F(GameManagerTest, AnUnfinishedMatchIsLostAndChargedOnce) {
    player.giveHero("liv");
    player.finishTutorials();
    selectFirstChapter();
    startMatch();
    // What an abandoned chapter match costs in stamina: its duration times the loss per action,
    // halved.
    const int cost = templatesModel().getChapterById(CHAPTER)->duration * ktGlobalModel().resistanceLossPerAction / 2;

    player.restart();
    // Recovery also restores the chapter selection, which the restart had cleared.
    ASSERT_TRUE(gameManager().recoverMatch());
    EXPECT_EQ(globalModel().selectedChapterID(), CHAPTER);
    player.backend().fail(RESOLVE);
    EXPECT_EQ(settleStoredMatch(), FAILED);

    player.restart();
    // The match is stored as abandoned with three goals for the rival before the backend accepts
    // it, so the score outlives both the failed call and the restart.
    const auto score = gameManager().getUnresolvedMatch().as<KTCurrentMatch>()->matchResult;
    EXPECT_TRUE(score.abandoned && score.rivalGoals == 3);
    EXPECT_EQ(settleStoredMatch(), OK);
    EXPECT_FALSE(gameManager().isUnresolvedMatchStored());
    // Two attempts at settling take the stamina once.
    EXPECT_EQ(hero(star).currentHP(), hero(star).maxHP() - cost);
    EXPECT_EQ(wins(), 0);
}

TEST_F(GameManagerTest, AStoredEventMatchIsSettledWithItsScore) {
    player.finishTutorials();
    const std::string eventId = player.enterEvent()->id;
    const double pointsToWin = currentSavegame().getEventProgressById(eventId)->rival->pointsToWin;
    startMatch();
    finishMatch(3, 0);
    player.restart();
    // This match was played to its end, so there is nothing to resume, but its result still has to
    // be settled.
    EXPECT_FALSE(gameManager().recoverMatch());
    EXPECT_EQ(settleStoredMatch(), OK);
    // The 3-0 score is worth 6 points on top of those for the win.
    EXPECT_EQ(currentSavegame().getEventProgressById(eventId)->rankingPoints, pointsToWin + 6);
    EXPECT_EQ(hero(star).currentHP(), 40);

    EXPECT_EQ(player.run([](auto done, auto) { gameManager().setDisplayName("Ada", done); }), OK);
    ZNGERankingScoreVO row;
    gameManager().getRankingWithTarget(
        "eventspvp", eventId, 9, 3,
        [&](const ZNGERankingWithTargetVO& ranking) { row = ranking.actualRanking.userRanking; }, {});
    // The row is filled by the reply, so it must not be read before the work has settled.
    app.settle();
    EXPECT_EQ(row.user, "Ada");
    EXPECT_EQ(row.points, pointsToWin + 6);

    // An event match has no chapter to take its length from.
    player.setStamina(star, hero(star).maxHP());
    player.enterEvent();
    startMatch();
    // This match was never finished, so it is charged as abandoned: the full number of turns times
    // the loss per action, without the halving of a chapter.
    EXPECT_EQ(settleStoredMatch(), OK);
    EXPECT_EQ(hero(star).currentHP(),
              hero(star).maxHP() - ktGlobalModel().turnsPerMatch * ktGlobalModel().resistanceLossPerAction);
}

TEST_F(GameManagerTest, AMatchOfTheTutorialOrOfAnotherModeIsForgotten) {
    selectFirstChapter();
    startMatch();
    // With the tutorials unfinished a match is not resumed. Settling it succeeds by dropping it,
    // without tiring a hero or calling the backend.
    EXPECT_FALSE(gameManager().recoverMatch());
    EXPECT_EQ(settleStoredMatch(), OK);
    EXPECT_FALSE(gameManager().isUnresolvedMatchStored() || currentSavegame().heroTired());
    EXPECT_TRUE(player.backend().calls().empty());

    player.finishTutorials();
    // With the tutorials done, it is now the mode that makes the stored match one to drop.
    globalModel().gameMode = ZNGEGameMode::VERSUS;
    startMatch();
    EXPECT_EQ(settleStoredMatch(), OK);
    EXPECT_FALSE(gameManager().isUnresolvedMatchStored());
    EXPECT_TRUE(player.backend().calls().empty());
}

} // namespace

} // namespace velkaro
