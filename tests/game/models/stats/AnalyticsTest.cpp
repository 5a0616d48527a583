/*
 * Drives the game's analytics through its stats managers and checks what three services, named
 * GAME, WEB and ATTRIBUTION, were sent. Each service's calls land in a journal file; takeCalls
 * reads the three files, turns every entry into one line of text and deletes them, so successive
 * looks never overlap. The fixture starts a runtime and a player on Android and builds the
 * handlers, so setup calls are already waiting when a test body begins. Separate tests cover
 * stored spending and play time, and the size limit of the journal itself.
 */
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEClientDataStats.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "game/models/stats/KTAttributionStats.h"
#include "game/models/stats/KTGameAnalyticsV2.h"
#include "game/models/stats/KTGoogleAnalytics.h"
#include "game/models/stats/KTStatsManager.h"
#include "platform/core/Disk.h"
#include "platform/core/Text.h"
#include "platform/services/desktop/AnalyticsJournal.h"
#include "support/TestGameData.h"
#include "support/TestPlayer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Lines = std::vector<std::string>;
using testing::ElementsAre;

// Applied in order to every call to keep the expectations short. For example,
// "addProgressionEventWithProgressionStatus GAProgressionStatusStart c1 Completed_00002
// Events_00000" becomes "Start c1". Calls that contain none of these pieces, such as
// "setCustomDimension01 Spender", stay whole.
constexpr std::pair<const char*, const char*> SHORT_FORMS[] = {
    {"addDesignEventWithEventId ", ""},
    {"addProgressionEventWithProgressionStatus GAProgressionStatus", ""},
    {"addResourceEventWithFlowType GAResourceFlowType", ""},
    {" Completed_00002 Events_00000", ""},
};

/// What the three services have been sent since the last look, each call as its name and arguments.
Lines takeCalls() {
    // Calls are grouped by service, not by time: all of GAME, then WEB, then ATTRIBUTION. That is
    // why a "track" line comes last in a purchase.
    Lines calls;
    for (const char* name : {AnalyticsJournal::GAME, AnalyticsJournal::WEB, AnalyticsJournal::ATTRIBUTION}) {
        const auto path = AnalyticsJournal(name).path();
        for (const std::string& line : text::split(disk::read(path).value_or(""), "\n")) {
            // Splitting leaves an empty piece after a final newline or for an empty journal, and
            // an empty string is not valid JSON.
            if (line.empty())
                continue;
            const Json entry = Json::parse(line);
            std::string call = entry["call"];
            // Text arguments are added bare and anything else as JSON, which is how {} and the
            // bracketed lists appear in the expectations.
            for (const Json& argument : entry["arguments"])
                call += " " + json::text(argument).value_or(json::write(argument));
            for (const auto& [full, brief] : SHORT_FORMS)
                call = text::replaceAll(call, full, brief);
            calls.push_back(call);
        }
        // Without the removal the next look would return these calls again, and the row-by-row
        // comparisons would fail.
        std::filesystem::remove(path);
    }
    return calls;
}

void makeHandlers() {
    make<KTGameAnalyticsV2>("secret key", "game key");
    make<KTGoogleAnalytics>("tracking id");
    make<KTAttributionStats>("application token");
    make<ZNGEClientDataStats>();
}

class AnalyticsTest : public testing::Test {
protected:
    static RuntimeOptions onAndroid() {
        RuntimeOptions options;
        options.device.manufacturer = "Android Linux";
        // These values are what the attribution service is expected to be sent: "start1" comes
        // back as "track start1" when a game starts.
        options.settings.set("VELKARO_ATTRIBUTION_START_GAME_ANDROID", "start1");
        options.settings.set("VELKARO_ATTRIBUTION_FINISH_TUTORIAL_ANDROID", "tutor1");
        options.settings.set("VELKARO_ATTRIBUTION_BUY_STAR_PACK_ANDROID", "star01");
        return options;
    }

    AnalyticsTest() {
        // Set before the handlers are built, so they are constructed under Android. It also puts
        // Android back for a test that runs after the one switching to iOS.
        ZNGEPlatformUtils::setPlatform(ZNGEPlatformUtils::ANDROID_ID);
        makeHandlers();
    }

    // Builds a new product on each call. A completed purchase reports the amount 50, not the offer
    // 60, and the price 1.39 as 139 in the business event.
    static Ref<ZNGEInAppTemplate> starPack() {
        auto product = make<ZNGEInAppTemplate>();
        product->id = "star_and";
        product->sku = "sku.star";
        product->coinType = "premium";
        product->amount = 50;
        product->offer = 60;
        product->priceAprox = 1.39;
        return product;
    }

    // Declared before player, which is constructed from it; both exist by the time the constructor
    // body builds the handlers.
    TestRuntime app{onAndroid()};
    TestPlayer player{app};
};

// The exact list pins order and count. "initializeWithGameKey" must appear without arguments, so a
// key reaching the journal would fail here.
TEST_F(AnalyticsTest, TheServicesAreSetUpWithoutTheirKeysBeingWritten) {
    EXPECT_THAT(
        takeCalls(),
        ElementsAre(
            "initialize",
            R"(configureAvailableResourceCurrencies ["mainCurrency","Character","healCharacter","Point","PowerUp","secondCurrency"])",
            testing::StartsWith("configureAvailableResourceItemTypes"),
            R"(configureAvailableCustomDimensions01 ["Tutorial","Spender","MediumSpender","BigSpender","HighSpender"])",
            "configureBuild 1.6.0", "initializeWithGameKey", "screenView SessionStart {}", "start production error"));

    // Building the handlers a second time may only repeat the session start and the attribution
    // start, not the configuration or initialization calls.
    makeHandlers();
    EXPECT_THAT(takeCalls(), ElementsAre("screenView SessionStart {}", "start production error")) << "on a retry";
}

TEST_F(AnalyticsTest, EachHappeningReachesItsServices) {
    player.winChapters(2);
    // Drops the calls from setup and from winning the chapters, so the first row sees only its
    // own.
    takeCalls();
    KTStatsManager& hub = ktStatsManager();
    const auto hero = makeTestHero("H1");
    const auto power = hero->getPowerById(hero->powerIds().front());
    // The three packs differ in kind because the kind decides the category of a currency sink:
    // Health for drinks, Slot for slots and Pack for heroes.
    const auto drinks = templatesModel().getPackById("drinks_pack_5");
    const auto slots = templatesModel().getPackByItemPack("slot");
    const auto heroes = templatesModel().getSectionPacksByType("packets").front()->packs.front();
    // The win count picks the label of a match reward: 1 gives "Complete", 3 gives "Farm_3". The
    // row with 50.9 coins also shows the fraction being dropped.
    const auto reward = [](int wins) {
        auto won = make<ZNGERewardsVO>();
        won->info.numCompleted = wins;
        return won;
    };
    // Expected after each of the first four spending rows, which add up to 16 soft and 300 hard
    // coins. The next 100000 soft coins move the player to MediumSpender, and one more to
    // HighSpender.
    const std::string spender = "setCustomDimension01 Spender";

    // The rows share one hub and depend on their order. The first startApp opens the menu, each
    // match start sends "Complete Menu", and only the first MAIN_MENU after a match sends "Start
    // Menu" again. An empty list means that nothing may be sent. Building the table sends nothing,
    // as the lambdas run later in the loop.
    const std::pair<Callback<>, Lines> happenings[] = {
        {[&] { hub.startApp(1); }, {"Install:android:Linux:LNX1_0_0_0 1", "Start_app 1", "Start Menu"}},
        {[&] { hub.startApp(2); }, {"Start_app 2"}},
        {[&] { hub.registerInstall(nullptr); }, {"event General Install  0 {}"}},
        {[&] { hub.registerScreenEvent("EVENTS_MAIN"); }, {"Navigation:Events:Events_main 1"}},
        {[&] { hub.registerScreenEvent("PACKS"); }, {"Navigation:Store:Packs 1"}},
        {[&] { hub.registerScreenEvent("DAILY_REWARD"); }, {"Navigation:DailyReward 1"}},

        {[&] { hub.startMach("CAMPAIGN", "main", "a1", "c1", 0); },
         {"Complete Menu", "Start c1", "Start_puzzle:CAMPAIGN:0 0"}},
        {[&] { hub.registerStartGame(nullptr); }, {"track start1"}},
        {[&] { hub.registerPowerCharged("h", power); }, {"Source PowerUp 1 Game " + power->templateID()}},
        {[&] { hub.registerPowerLaunched("h", power); }, {"Sink PowerUp 1 Use " + power->templateID()}},
        {[&] {
             // The chapter is not passed here, so "Fail c1" relies on the hub remembering it from
             // the preceding startMach.
             hub.endMatchV2({"a", "b"}, "ABANDONED", 0, 12);
         },
         {"Exit_puzzle:0:a:b 12", "Fail c1"}},
        {[&] { hub.startMach("CAMPAIGN", "main", "a1", "c1", 0); },
         {"Complete Menu", "Start c1", "Start_puzzle:CAMPAIGN:0 0"}},
        {[&] { hub.endMatchV2({"a"}, "WIN", 0, 90); }, {"Win_puzzle:0:a 90", "Complete c1"}},
        {[&] { hub.registerScreenEvent("MAIN_MENU"); }, {"Start Menu", "Navigation:Main_menu 1"}},
        {[&] { hub.registerScreenEvent("MAIN_MENU"); }, {"Navigation:Main_menu 1"}},
        {[&] { hub.startMachPVPEvent("EVENTSPVP", "cup"); }, {"Complete Menu", "Start Event_cup"}},
        {[&] { hub.endMatchPVPEvent({}, "LOSE", "EVENTSPVP", "cup", 9); }, {"Fail Event_cup"}},
        {[&] { hub.registerPointsEarnedInEvent("cup", 22); }, {"Source Point 22 Game cup"}},

        {[&] { hub.startTutorial("gems", 2); }, {"Tutorial:gems:2Start 0"}},
        {[&] { hub.endTutorial("gems", 2, 7); }, {"Tutorial:gems:2End 7"}},
        {[&] { hub.registerTutorialFinished(nullptr); }, {"track tutor1"}},
        {[&] { hub.storyStart("s-1", "c1"); }, {"Story:s-1:Start:c1 0"}},
        {[&] { hub.storyEnd("s-1", "c1", true, 2.5); }, {"Story:s-1:End:c1:skip 2.5"}},
        {[&] { hub.changeSettings("music", false); }, {"Settings:Music:false 1"}},
        {[&] { hub.dailyReward(3, "coins"); }, {"DailyReward:3:coins 1"}},
        {[&] { hub.registerError("error", "Oops"); }, {"addErrorEventWithSeverity GAErrorSeverityError Oops"}},

        {[&] { hub.useItem("energy_drink", 1, "RecoverEnergy", hero); }, {"Sink healCharacter 1 Use H1"}},
        {[&] { hub.receiveItem("energy_drink", 5, "BuyPack:drinks_pack_5", drinks); },
         {"Source healCharacter 1 Purchase drinks_pack_5"}},
        {[&] { hub.receiveItem("slot", 1, "DailyReward:2"); }, {}},
        {[&] { hub.receiveSoftCoin(50.9, "MatchWin:x", reward(1)); }, {"Source mainCurrency 50 Game Complete"}},
        {[&] { hub.receiveSoftCoin(5, "MatchWin:x", reward(3)); }, {"Source mainCurrency 5 Game Farm_3"}},
        {[&] { hub.receiveHardCoin(2, "DailyReward:2"); }, {"Source secondCurrency 2 Reward Daily"}},
        {[&] { hub.receiveSoftCoin(9, "SellHero:H1", hero->heroTemplate()); }, {"Source mainCurrency 9 Sell H1"}},
        {[&] { hub.receiveSoftCoin(9, "SellHero:H1"); }, {}},
        {[&] { hub.sellHero("H1"); }, {"Sink Character 1 Sell H1"}},
        {[&] { hub.addCharacter("kumo", "Packet:p", {}); }, {"Source Character 1 Purchase kumo"}},
        {[&] { hub.useSoftCoin(8, "LevelUpHero:H1", "", hero); }, {"Sink mainCurrency 8 Upgrade H1", spender}},
        {[&] { hub.useSoftCoin(8, "BuyPack", "", heroes); }, {"Sink mainCurrency 8 Pack " + heroes->id, spender}},
        {[&] { hub.useHardCoin(299, "BuyPack", "", drinks); },
         {"Sink secondCurrency 299 Health drinks_pack_5", spender}},
        {[&] { hub.useHardCoin(1, "BuyPack", "", slots); }, {"Sink secondCurrency 1 Slot " + slots->id, spender}},
        {[&] { hub.useSoftCoin(100000); }, {"setCustomDimension01 MediumSpender"}},
        {[&] { hub.useSoftCoin(1); }, {"setCustomDimension01 HighSpender"}},

        {[&] { hub.registerPurchaseInit(starPack()); }, {}},
        {[&] { hub.registerPurchaseCanceled(starPack()); }, {"IAP:shop:star_and:cancel 0"}},
        {[&] { hub.registerPurchaseComplete(starPack(), "receipt", "signature"); },
         {"IAP:shop:star_and:ok 0", "Source secondCurrency 50 Purchase sku.star",
          "addBusinessEventWithCurrency EUR 139 secondCurrency sku.star shop", "track star01 69.99 EUR"}},
    };
    // Looking after every row ties a stray or missing call to the row that caused it.
    for (const auto& [happen, expected] : happenings) {
        happen();
        EXPECT_EQ(takeCalls(), expected);
    }
}

TEST_F(AnalyticsTest, OnlyAndroidNeedsASignatureForItsBusinessEvent) {
    const auto isBusiness = testing::Contains(testing::StartsWith("addBusinessEvent"));
    statsManager().registerPurchaseComplete(starPack(), "receipt");
    // This look also clears the setup and Android calls, so the next one holds only what the iOS
    // purchase sent.
    EXPECT_THAT(takeCalls(), testing::Not(isBusiness));
    // The handlers are not rebuilt, so the platform has to be consulted at purchase time.
    ZNGEPlatformUtils::setPlatform(ZNGEPlatformUtils::IOS_ID);
    statsManager().registerPurchaseComplete(starPack(), "receipt");
    EXPECT_THAT(takeCalls(), isBusiness);
}

TEST_F(AnalyticsTest, SpendingIsStoredAndPlayTimeIsCountedOnce) {
    statsManager().useSoftCoin(10.9);
    statsManager().useSoftCoin(5);
    statsManager().useHardCoin(3);
    statsManager().receiveHardCoin(40, "");
    statsManager().useItem("energy_drink", 4, "");
    EXPECT_EQ(currentClientData().totalEarnedHardCoin, 40);
    // One useItem call with an amount of 4 counts as one consumption.
    EXPECT_EQ(currentClientData().itemsConsumed["energy_drink"], 1);

    app.advance(5.5);
    EXPECT_EQ(currentClientData().secondsPlayed, 4);
    // The counts fit whole steps of two seconds: 5.5 seconds give 4. A second handler must take
    // over from the first, so 3.2 more seconds add 2, making 6; if both kept counting, the total
    // would be higher.
    make<ZNGEClientDataStats>();
    app.advance(3.2);
    EXPECT_EQ(currentClientData().secondsPlayed, 6);

    // Reading the totals after a restart shows they were stored. Spending 10.9 and then 5 soft
    // coins gives 15, without the fraction.
    player.restart();
    EXPECT_EQ(currentClientData().totalSpentSoftCoin, 15);
    EXPECT_EQ(currentClientData().totalSpentHardCoin, 3);
}

TEST(AnalyticsJournalTest, StaysBounded) {
    TestRuntime app;
    const AnalyticsJournal journal("bounded");
    // Writes at least a million characters of payload, so that the limit comes into play.
    for (int line = 0; line < 1000; ++line)
        journal.write("call", std::string(1000, 'x'));
    std::uintmax_t total = 0;
    // Sums the whole folder rather than the current file, so older data the journal keeps beside
    // it counts too.
    for (const auto& file : std::filesystem::directory_iterator(journal.path().parent_path()))
        total += file.file_size();
    // The total must exceed one limit, so older entries are not all lost when it is reached, yet
    // stay under two limits plus 4000 bytes, room for a few of these records.
    EXPECT_GT(total, AnalyticsJournal::MAX_BYTES);
    EXPECT_LT(total, 2 * AnalyticsJournal::MAX_BYTES + 4000);
}

} // namespace

} // namespace velkaro
