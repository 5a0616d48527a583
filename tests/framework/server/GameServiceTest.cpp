/*
 * Checks the requests that the game, purchase and ranking services put on the wire, and the way a
 * refusal travels back to the caller. A local HTTP server answers the API path with an error, and
 * the service object under test is pointed at that server's address. Each test makes a call, lets
 * the runtime settle, and then either decodes the last request or looks at which continuation ran.
 * The order matters: a request can be read only after settling, and the decoder looks at nothing
 * but the newest one.
 */
#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGEPurchaseService.h"
#include "framework/server/ZNGERankingService.h"
#include "game/server/KTNubrix.h"
#include "platform/core/Crypto.h"
#include "support/TestHttpServer.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

constexpr const char* API_PATH = "/api/game/v1/";

using Sent = std::pair<std::string, Json>;

/// The game's own calls as they go out, each refused so that no model is needed to read a reply.
class GameServiceTest : public testing::Test {
protected:
    // The answer is registered in the constructor, so it is in place before any test body makes a
    // call.
    GameServiceTest() { server.answer(API_PATH, {.body = R"({"error":{"code":"605.3","desc":"No"}})"}); }

    /// The signed body of the last request: its action and its parameters, without the two that every call carries.
    Sent sent() {
        // Settling lets the pending call reach the server; without it the list could be empty, and
        // taking its last element would be undefined.
        app.settle();
        // The form field holds base64 text around a JSON object. A missing field or key throws,
        // which fails the test at the spot.
        const Json data = Json::parse(crypto::fromBase64(server.requests().back().form.at("data")).value());
        Json params = data.at("params");
        EXPECT_TRUE(params.contains("version") && params.contains("lang"));
        // Both common parameters are checked and then removed, so that the expected bodies below
        // can be compared whole: an extra or a missing parameter makes them unequal.
        params.erase("version");
        params.erase("lang");
        return {data.at("controller").get<std::string>() + "/" + data.at("action").get<std::string>(), params};
    }

    // Members are built in this order, and the service needs the server's address and a running
    // runtime, so it has to come last.
    TestHttpServer server;
    TestRuntime app;
    Ref<KTNubrix> nubrix = make<KTNubrix>("game", "aSigningKeyOf20Chars", server.url(), "v1");
};

TEST_F(GameServiceTest, SendsEachCallWithItsOwnParameters) {
    ZNGEGameService& game = nubrix->game();
    // The accessor must hand out one and the same object on each call, here of the game's own
    // subclass.
    EXPECT_EQ(&game, &nubrix->game());
    EXPECT_TRUE(dynamic_cast<KTGameService*>(&game));

    // Names change on the way out, such as campaignId to campaignKey. The JSON type counts as
    // well: isWinner travels as the number 0 and noDailyReward as the boolean false, and the JSON
    // library does not treat 0 and false as equal. The latter is sent even though the request
    // leaves it unset.
    game.resolveGameCampaign({.savegameId = "s1",
                              .campaignId = "main",
                              .actId = "a1",
                              .chapterId = "c1",
                              .isWinner = false,
                              .numCompleted = 2},
                             {});
    EXPECT_EQ(sent(), (Sent("game/resolveGame", {{"savegameId", "s1"},
                                                 {"stageType", "campaign"},
                                                 {"campaignKey", "main"},
                                                 {"actKey", "a1"},
                                                 {"chapterKey", "c1"},
                                                 {"isWinner", 0},
                                                 {"numCompleted", 2},
                                                 {"noDailyReward", false}})));

    // Without a dailyRewardType in the request the key is absent from the body, while giveUp is
    // sent as 0.
    game.resolveEventPVP({.savegameId = "s1", .eventId = "e1", .isWinner = true, .userRes = 3, .rivalRes = 1}, {});
    Json pvp = {{"savegameId", "s1"}, {"stageType", "eventspvp"},
                {"eventKey", "e1"},   {"isWinner", 1},
                {"giveUp", 0},        {"userRes", 3},
                {"rivalRes", 1},      {"noDailyReward", false}};
    EXPECT_EQ(sent().second, pvp);
    game.resolveEventPVP({.savegameId = "s1",
                          .eventId = "e1",
                          .giveUp = true,
                          .userRes = 0,
                          .rivalRes = 3,
                          .dailyRewardType = "coins",
                          .noDailyReward = true},
                         {});
    // Only the differences from the first body are written over it. The reward type is added as a
    // new key, since it is sent once it has a value.
    pvp.update({{"isWinner", 0}, {"giveUp", 1}, {"userRes", 0}, {"rivalRes", 3}, {"noDailyReward", true}});
    pvp["dailyRewardType"] = "coins";
    EXPECT_EQ(sent().second, pvp);

    ZNGESellHeroesRequest sale{.savegameId = "s1"};
    // The heroes travel as an array, so the order in which they were added is part of what is
    // compared.
    sale.addHeroInfo("liv", 3);
    sale.addHeroInfo("kumo", 1);
    game.sellHeroes(sale, {});
    const Json heroes = Json::array({{{"heroKey", "liv"}, {"heroLevel", 3}}, {{"heroKey", "kumo"}, {"heroLevel", 1}}});
    EXPECT_EQ(sent(), Sent("game/sellHeroes", {{"savegameId", "s1"}, {"heroesInfo", heroes}}));

    // Each entry pairs a call with the body it must produce. The calls are wrapped in functions so
    // that none is sent while the table is built. The two ranking entries differ in one argument:
    // NAN leaves numElemsTop out of the body, and 5 puts it in.
    const std::pair<std::function<void()>, Sent> calls[] = {
        {[&] { game.consumeItem({.savegameId = "s1", .itemId = "energy_drink", .amount = 1}, {}); },
         {"game/consumeItem", {{"savegameId", "s1"}, {"itemId", "energy_drink"}, {"amount", 1}}}},
        {[&] { game.refillItem({.savegameId = "s1", .itemId = "energy_drink", .amount = 4}, {}); },
         {"game/refillItem", {{"savegameId", "s1"}, {"itemId", "energy_drink"}, {"amount", 4}}}},
        {[&] { game.consumePacket({.packetId = "p1", .savegameId = "s1"}, {}); },
         {"game/consumePacket", {{"savegameId", "s1"}, {"packetId", "p1"}}}},
        {[&] { game.levelUpHero({.savegameId = "s1", .heroId = "liv", .heroNewLevel = 4}, {}); },
         {"game/levelUpHero", {{"savegameId", "s1"}, {"heroKey", "liv"}, {"heroNewLevel", 4}}}},
        {[&] { game.upgradeHero({.savegameId = "s1", .heroId = "liv", .heroNewMaxLevelStretch = 20}, {}); },
         {"game/upgradeHero", {{"savegameId", "s1"}, {"heroKey", "liv"}, {"maxLevelStretch", 20}}}},
        {[&] { game.sellHero({.savegameId = "s1", .heroId = "liv", .level = 5}, {}); },
         {"game/sellHero", {{"savegameId", "s1"}, {"heroKey", "liv"}, {"heroLevel", 5}}}},
        {[&] { game.getPVPEventRival("s1", "e1", "r1", {}, [] {}); },
         {"game/getPVPEventRival", {{"savegameId", "s1"}, {"rankingKey", "r1"}, {"eventKey", "e1"}}}},
        {[&] {
             // The braces fill the request by position: savegame, product, receipt, platform.
             nubrix->purchases().purchaseInApp({"s1", "basic", "{}", "desktop"}, {}, [] {});
         },
         {"purchases/purchaseInApp",
          {{"savegameId", "s1"}, {"inAppId", "basic"}, {"receipt", "{}"}, {"platform", "desktop"}}}},
        {[&] { nubrix->purchases().purchasePacket({.savegameId = "s1", .itemId = "pack"}, {}); },
         {"purchases/purchase", {{"savegameId", "s1"}, {"keyItem", "pack"}}}},
        {[&] { nubrix->rankings().getRankingWithTarget("eventspvp", "s1", "e1", 9, 3, NAN, {}, [] {}); },
         {"rankings/rankingWithTarget",
          {{"stageType", "eventspvp"},
           {"savegameId", "s1"},
           {"eventKey", "e1"},
           {"numElemsRanking", 9},
           {"numElemsTarget", 3}}}},
        {[&] { nubrix->rankings().getRankingWithTarget("eventspvp", "s1", "e1", 9, 3, 5, {}, [] {}); },
         {"rankings/rankingWithTarget",
          {{"stageType", "eventspvp"},
           {"savegameId", "s1"},
           {"eventKey", "e1"},
           {"numElemsRanking", 9},
           {"numElemsTarget", 3},
           {"numElemsTop", 5}}}},
    };
    // One call at a time, because the decoder sees only the newest request.
    for (const auto& [call, expected] : calls) {
        call();
        EXPECT_EQ(sent(), expected);
    }
}

// The same refused call is made with three kinds of failure handling, then a ranking call follows.
// No outcome may read "done", as the server refuses them all.
TEST_F(GameServiceTest, AFailureReachesTheContinuationThatIsGivenUnchanged) {
    std::vector<std::string> outcomes;
    const ZNGEConsumeItemRequest drink{.savegameId = "s1", .itemId = "energy_drink", .amount = 1};
    // A failure continuation that takes no arguments is accepted too and simply runs without the
    // code.
    nubrix->game().consumeItem(
        drink, [&] { outcomes.emplace_back("done"); }, [&] { outcomes.emplace_back("none"); });
    app.settle();
    nubrix->game().consumeItem(
        drink, [&] { outcomes.emplace_back("done"); }, [&](const ErrorText& code) { outcomes.push_back(code); });
    app.settle();
    // With no failure continuation the refusal passes silently: it adds nothing to the outcomes
    // and must not run the success one.
    nubrix->game().consumeItem(drink, [&] { outcomes.emplace_back("done"); });
    app.settle();
    nubrix->rankings().getRankingWithTarget(
        "eventspvp", "s1", "e1", 9, 3, NAN, [&](const ZNGERankingWithTargetVO&) { outcomes.emplace_back("done"); },
        [&](const ErrorText& code) { outcomes.push_back("ranking " + code); });
    app.settle();
    // Four calls leave three entries. The code arrives as the text the server sent, "605.3", with
    // nothing added or converted.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none", "605.3", "ranking 605.3"}));
}

} // namespace
} // namespace velkaro
