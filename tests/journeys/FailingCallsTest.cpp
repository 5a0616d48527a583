/*
 * Makes backend calls fail one at a time and checks that the player ends up with what one success
 * gives, no more and no less. A list of named steps is first run undisturbed, which records the
 * player's holdings after each step and the number of calls it took. Each step is then run again
 * in a new Session with one of its calls failing, and the game is restarted and settled before the
 * holdings are compared. A second pass repeats some of the failed steps, and another test cuts
 * short the first launch. The tests run once for each request stage.
 */
#include "framework/server/ZNGENubrix.h"
#include "framework/server/ZNGEPurchaseService.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/templates/ZNGEConfigurationTemplate.h"
#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "framework/zngameengine/services/ZNGERankingCache.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/vo/KTGameVO.h"
#include "library/nubrix/auth/AuthProviders.h"
#include "platform/core/Text.h"
#include "support/Journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace velkaro {

namespace {

using backend::RequestStage;
using Holdings = std::map<std::string, int>;

// Session wins the first chapter, so this is the one to play next.
constexpr const char* CHAPTER = "act_1_chapter_2";

// The name appears in failure messages and is also matched against the set of repeated steps, so a
// renamed step has to be renamed there too.
struct Step {
    std::string name;
    TestPlayer::Operation operation;
};

// Ids are looked up when an operation runs, because each Session has its own heroes.
std::string idOf(const char* templateId) {
    return currentClientData().getHeroByTemplateId(templateId)->id();
}

Ref<ZNGEEventPVPTemplate> runningEvent() {
    return firstWith(templatesModel().getEventsPVP(), &ZNGEEventTemplate::state, ZNGEEventTemplate::STATE_STARTED);
}

/// Plays the selected match to a 2 : 0, up to the moment of reporting it.
void win(Callback<> report) {
    gameManager().startMatch(
        [report] {
            // The match is finished before report runs, so when the reporting call fails the match
            // has already been played.
            const auto match = make<KTGameVO>();
            match->userGoals = 2;
            gameManager().finishMatch(*match);
            report();
        },
        {});
}

/// The login model, new for each operation as it is new at each start.
ZNGEAuthModel& freshAuthModel() {
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::AUTH_MODEL, make<ZNGEAuthModel>());
    return authModel();
}

Ref<SimpleRegisterProvider> anAccount() {
    auto account = make<SimpleRegisterProvider>();
    account->username = "ada";
    account->email = "ada@example.com";
    account->password = "far post";
    return account;
}

/// The first call gives the event's rival; those after it give another, for nothing until the free ones are used.
void askForARival(Callback<> done, ErrorCallback fail) {
    gameManager().getPVPEventRival(runningEvent()->id, runningEvent()->ranking, done, fail);
}

/// Every call by which a logged-in player changes or reads anything.
std::vector<Step> everyKindOfCall() {
    return {
        {"win a chapter",
         [](auto done, auto fail) {
             // The mode and the selected campaign, act and chapter have to be set before win,
             // which starts whichever match is selected.
             globalModel().gameMode = ZNGEGameMode::CAMPAIGN;
             globalModel().setSelectedCampaignID("main");
             globalModel().setSelectedActID("a1");
             globalModel().setSelectedChapterID(CHAPTER);
             win([=] { gameManager().resolveGameCampaign({}, "main", "a1", CHAPTER, true, done, fail); });
         }},
        {"collect a hero", [](auto done, auto fail) { gameManager().consumeCurrentRewards(done, fail); }},
        {"recruit",
         [](auto done, auto fail) {
             // Takes the hero who joined the reserve last. Session puts one there, so the reserve
             // is not empty.
             gameManager().addHeroToTemplate(currentClientData().pendingHeroesId().back(), done, fail);
         }},
        {"drink", [](auto done, auto fail) { gameManager().recoverHeroHealth(idOf("H1"), done, fail); }},
        {"refill drinks", [](auto done, auto fail) { gameManager().refillItem("energy_drink", 1, done, fail); }},
        {"level up", [](auto done, auto fail) { gameManager().levelUpHero(idOf("H1"), done, fail); }},
        {"evolve", [](auto done, auto fail) { gameManager().upgrateHero(idOf("H1"), done, fail); }},
        {"sell a hero", [](auto done, auto fail) { gameManager().sellHero(idOf("bram"), done, fail); }},
        {"sell the reserve", [](auto done, auto fail) { gameManager().sellAllPendingHeroesAllowed(done, fail); }},
        {"buy a place", [](auto done, auto fail) { gameManager().addHeroSpace(done, fail); }},
        {"buy a packet",
         [](auto done, auto fail) {
             gameManager().purchasePacket(templatesModel().getPackById("street_packet_x3"), done, fail);
         }},
        {"open a packet",
         [](auto done, auto fail) { gameManager().consumeHeroPacket(currentSavegame().packets.at(0), done, fail); }},
        {"buy coins",
         [](auto done, auto fail) {
             const auto product = templatesModel().getInApps().at(0);
             // The receipt is signed with the test backend's key. The purchase counts as done only
             // once the savegame has been updated after it, and a failure of either call fails the
             // step. The update reports failure without a code, hence the wrapper.
             nubrix().purchases().purchaseInApp(
                 {currentSavegame().id, product->id, storeReceipt(TestBackend::SIGNING_KEY, product->sku, "order"),
                  "desktop"},
                 [=] { gameManager().updateSavegame(done, [=] { fail(""); }); }, fail);
         }},
        {"take a name", [](auto done, auto fail) { gameManager().setDisplayName("Ada", done, [fail] { fail(""); }); }},
        {"get a rival", askForARival},
        {"a free new rival", askForARival},
        {"a paid new rival", askForARival},
        {"beat the rival",
         [](auto done, auto fail) {
             globalModel().gameMode = ZNGEGameMode::EVENT_PVP;
             globalModel().setSelectedPVPEventId(runningEvent()->id);
             // The score handed over matches the 2 : 0 that win has just recorded.
             win([=] { gameManager().resolveGameEventPVP({}, runningEvent()->id, true, false, 2, 0, done, fail); });
         }},
        {"see the ranking",
         [](auto done, auto fail) {
             gameManager().getRankingWithTarget("eventspvp", runningEvent()->id, 9, 3, done, fail);
         }},
        {"see the leaderboard",
         [](auto done, auto fail) {
             make<_ZNGERankingService>()->getRanking(runningEvent()->ranking, 1, done, [fail] { fail(""); });
         }},
        {"link a social account",
         [](auto done, auto fail) {
             const auto provider =
                 make<FacebookAuthProvider>(socialToken(TestBackend::SIGNING_KEY, "social-ada", "Ada"));
             freshAuthModel().login(provider, done, fail);
         }},
        {"register an account",
         [](auto done, auto fail) { freshAuthModel().registerAccount(anAccount(), done, fail); }},
    };
}

// The countable things that are compared before and after a step. An event without progress counts
// as 0 points and 0 refreshes, and so does a negative refresh count. What is not listed here, such
// as the display name, is not compared.
Holdings holdings() {
    const ZNGESaveGameVO& savegame = currentSavegame();
    const auto event = savegame.getEventProgressById(runningEvent()->id);
    const auto star = currentClientData().getHeroByTemplateId("H1");
    return {{"coins", savegame.basicCoins},
            {"premium", savegame.premiumCoins},
            {"drinks", savegame.getItemAmount("energy_drink")},
            {"places", savegame.slots},
            {"packets", countOf(savegame.packets)},
            {"rewards", countOf(savegame.rewards)},
            {"wins", savegame.getNumCompletedChapter("main", "a1", CHAPTER)},
            {"points", event ? event->rankingPoints : 0},
            {"rival refreshes", event && event->refreshRival >= 0 ? static_cast<int>(event->refreshRival) : 0},
            {"squad", countOf(currentClientData().heroes)},
            {"reserve", countOf(currentClientData().pendingHeroes)},
            {"level", star->currentLevel()},
            {"evolutions", star->numEvolutions()},
            {"stamina", star->currentHP()}};
}

struct Session {
    // Gives the steps something to work on: "bram" to sell, "pip" to recruit, lowered stamina for
    // the drink, and coins for the purchases.
    Session() {
        player.winChapters(1);
        player.finishTutorials();
        player.giveHero("bram");
        player.givePendingHero("pip");
        player.setStamina(idOf("H1"), 10);
        player.setCoins(5000, 100);
        // All but one of the event's free new rivals are used, so that the second new rival costs coins.
        const int freeNewRivals = templatesModel().getConfigurationTemplate()->refreshRival.free;
        player.editSavegame([=](Json& document) {
            // If 3 were free, the count would start at 2. The first call only gets the missing
            // rival, the second uses the last free change, and the third has to be paid.
            document["events"][runningEvent()->ranking] = {{"refreshRival", freeNewRivals - 1},
                                                           {"numRivals", 0},
                                                           {"rankingPoints", 0},
                                                           {"rewards", Json::object()},
                                                           {"rival", nullptr}};
        });
    }

    // Declared before the player, which is built from it and must be destroyed first.
    TestRuntime app;
    TestPlayer player{app};
};

/// What the game does once the savegame is loaded.
void settleAtTheStart(Callback<> done, ErrorCallback) {
    gameManager().settleUnfinishedCalls([done] { gameManager().resolveMatchNotEnded(done, {}); });
}

// The parameter is the stage at which a request fails: on arrival, with nothing applied yet, or
// once it is applied and only the reply is lost.
class FailingCalls : public testing::TestWithParam<RequestStage> {};

TEST_P(FailingCalls, NothingIsCreditedTwiceAndNothingShownAsDoneIsLost) {
    const std::vector<Step> steps = everyKindOfCall();
    // expected[0] is the state at the start and expected[i + 1] the state after step i, so it has
    // one entry more than there are steps. callsOfStep[i] is the number of calls that step i made.
    std::vector<Holdings> expected;
    std::vector<int> callsOfStep;
    {
        Session undisturbed;
        expected.push_back(holdings());
        for (const Step& step : steps) {
            // Forgets the earlier requests, so the count below is that of this step alone.
            undisturbed.player.backend().forgetRequests();
            ASSERT_EQ(undisturbed.player.run(step.operation), TestPlayer::SUCCEEDED) << step.name;
            expected.push_back(holdings());
            callsOfStep.push_back(countOf(undisturbed.player.backend().calls()));
        }
    }

    std::set<std::string> halfDone;
    for (std::size_t failing = 0; failing < steps.size(); ++failing) {
        // A step with two calls is tried twice: with skip 0 its first call fails, with skip 1 the
        // first goes through and the second fails.
        for (int call = 0; call < callsOfStep[failing]; ++call) {
            SCOPED_TRACE(fmt::format("call {} of \"{}\"", call + 1, steps[failing].name));
            Session session;
            TestPlayer& player = session.player;
            for (std::size_t step = 0; step < failing; ++step)
                player.run(steps[step].operation);
            // Set only after the earlier steps have run, so that skip counts the calls of the
            // failing step and not theirs.
            player.backend().fail(TestBackend::ANY_CALL, {.stage = GetParam(), .skip = call});
            const std::string outcome = player.run(steps[failing].operation);
            EXPECT_NE(outcome, TestPlayer::UNANSWERED);

            player.restart();
            EXPECT_EQ(player.run(settleAtTheStart), TestPlayer::SUCCEEDED);
            const Holdings& before = expected[failing];
            const Holdings& after = expected[failing + 1];
            // A step that reported success, or whose first call went through, must be complete
            // after the restart. If the first call failed, both the old and the new state will do,
            // and anything between them counts as half done.
            if (outcome == TestPlayer::SUCCEEDED || call > 0) {
                EXPECT_EQ(holdings(), after);
            } else if (holdings() != before && holdings() != after) {
                halfDone.insert(steps[failing].name);
                // Says which amount is wrong. If a step takes 5000 coins to 4000, then 3000 was
                // charged twice and fails here, while 4000 passes even when the goods are missing.
                for (const auto& [name, amount] : holdings())
                    EXPECT_TRUE(amount == before.at(name) || amount == after.at(name)) << name;
            }
        }
    }

    // A call that the backend applied is made whole on the device at the next start.
    EXPECT_EQ(halfDone, std::set<std::string>());

    // The player who repeats what failed gets what one success gives, also once the game starts again.
    const std::set<std::string> repeated{
        "collect a hero", "drink",        "level up",      "evolve",      "sell a hero",      "sell the reserve",
        "buy a place",    "buy a packet", "open a packet", "get a rival", "a free new rival", "a paid new rival"};
    for (std::size_t failing = 0; failing < steps.size(); ++failing) {
        // A name in the set that matches no step would go unnoticed, and that step would not be
        // repeated.
        if (!repeated.contains(steps[failing].name))
            continue;
        SCOPED_TRACE(fmt::format("\"{}\" repeated", steps[failing].name));
        Session session;
        TestPlayer& player = session.player;
        for (std::size_t step = 0; step < failing; ++step)
            player.run(steps[step].operation);
        // Without a skip it is the step's first call that fails. The second run must then succeed
        // with no change to the backend.
        player.backend().fail(TestBackend::ANY_CALL, {.stage = GetParam()});
        EXPECT_NE(player.run(steps[failing].operation), TestPlayer::SUCCEEDED);
        EXPECT_EQ(player.run(steps[failing].operation), TestPlayer::SUCCEEDED);
        EXPECT_EQ(holdings(), expected[failing + 1]);
        player.restart();
        EXPECT_EQ(player.run(settleAtTheStart), TestPlayer::SUCCEEDED);
        // Checked again after the restart, because settling the failed first try must not apply it
        // on top of the second.
        EXPECT_EQ(holdings(), expected[failing + 1]);
    }
}

TEST_P(FailingCalls, AFirstLaunchThatIsCutShortGivesOneProtagonistAtTheNext) {
    // Launches the game and taps through the splash screen, choosing "Guest" where it is offered.
    // After eight rounds of 1.5 seconds it gives up and returns false, so a launch that is stuck
    // cannot hang the test.
    const auto reachTheStory = [](Journey& game) {
        game.launch();
        for (int tap = 0; tap < 8 && game.screen() != KTScreenTags::DIALOGUE; ++tap) {
            game.advance(1.5);
            if (const auto guest = game.screen() == KTScreenTags::SPLASH ? game.findText("Guest") : nullptr)
                game.tap(guest);
            else if (game.screen() == KTScreenTags::SPLASH)
                game.tap(Point{320, 568});
        }
        return game.screen() == KTScreenTags::DIALOGUE;
    };

    // The undisturbed launch gives the number of calls, and each of them is then made to fail in a
    // launch of its own.
    int calls = 0;
    {
        Journey undisturbed;
        ASSERT_TRUE(reachTheStory(undisturbed)) << text::join(undisturbed.visibleTexts(), " | ");
        calls = countOf(undisturbed.backend().calls());
    }
    for (int call = 0; call < calls; ++call) {
        SCOPED_TRACE(call + 1);
        Journey game;
        game.backend().fail(TestBackend::ANY_CALL, {.stage = GetParam(), .skip = call});
        // The result is ignored, as a launch with a failing call may or may not reach the story.
        reachTheStory(game);
        // Clears the failure before the second launch, which has to go through undisturbed.
        game.backend().heal();
        ASSERT_TRUE(reachTheStory(game)) << text::join(game.visibleTexts(), " | ");
        EXPECT_EQ(currentClientData().getSelectedHeroTemplateIDs(), IdList{"H1"});
        // Squad and reserve are added up, because a second protagonist could have landed in
        // either.
        EXPECT_EQ(currentClientData().heroes.size() + currentClientData().pendingHeroes.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, FailingCalls, testing::Values(RequestStage::Arrived, RequestStage::Applied),
                         [](const auto& stage) {
                             // GoogleTest makes these part of the test names, so they must differ
                             // and consist of letters and digits.
                             return stage.param == RequestStage::Arrived ? "BeforeApplied" : "ReplyLost";
                         });

} // namespace

} // namespace velkaro
