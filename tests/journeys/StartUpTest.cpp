/*
 * Plays the game from its start on, through login, splash and main menu, and then the way between
 * screens, against a backend that a test can stop, make fail or question. A Journey stands for one
 * device: a second launch finds the records and the account that the first one left, so many tests
 * launch, alter what is stored and launch again. After prepare() a player exists and the start
 * reaches the splash unasked; without it the login popup comes first. Since the game moves on in
 * frames, a test waits for a screen, a popup or a flag before it reads the models, the view or the
 * backend's savegame.
 */
#include "backend/Database.h"
#include "framework/server/UnfinishedCalls.h"
#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/common/KTScreenController.h"
#include "game/screens/common/KTScreenManager.h"
#include "game/screens/common/KTScreenView.h"
#include "game/screens/common/popup/KTPopupError.h"
#include "game/screens/common/popup/KTPopupExpiredHeroes.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/common/popup/KTPopupSettings.h"
#include "game/screens/mainmenu/KTMainMenuGAF.h"
#include "game/screens/mainmenu/KTMainMenuView.h"
#include "game/screens/preloader/KTPreloader.h"
#include "game/screens/preloader/KTPreloaderPopupError.h"
#include "game/screens/splash/KTSplashView.h"
#include "library/nubrix/ErrorCode.h"
#include "library/nubrix/auth/AuthFacade.h"
#include "library/utils/ShareObjectStorage.h"
#include "library/utils/cache/CacheIndex.h"
#include "platform/core/Date.h"
#include "platform/core/Disk.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"
#include "platform/timeline/TimelineClip.h"
#include "support/Journey.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

using testing::IsEmpty;

// Waits for the popup first, since its button can be tapped only once it shows. It returns right
// after the tap, so the caller has to wait for the outcome, be it a closed popup or an error box.
void playAsGuest(Journey& game) {
    game.waitForPopup<KTPopupLogin>();
    game.tapText("login_popup_anon_btn");
}

// The list is a copy, so dropping entries here leaves the backend's own record whole. A request
// stays if it holds the part anywhere in its text, and one asked twice counts twice.
std::vector<std::string> requestsWith(Journey& game, std::string_view part) {
    auto requests = game.backend().requests();
    std::erase_if(requests, [part](const std::string& request) { return request.find(part) == std::string::npos; });
    return requests;
}

TEST(StartUp, AFirstLaunchMakesAGuestAndASecondResumesFromTheCache) {
    Journey game;
    game.launch();
    playAsGuest(game);
    game.waitForNoPopup();
    // Exactly one, as a second savegame for the same guest would leave one of the two without its
    // player.
    EXPECT_EQ(game.backend().count("savegames/createSavegame"), 1);
    EXPECT_EQ(currentClientData().getSelectedHeroTemplateIDs(), IdList{"H1"});
    EXPECT_EQ(requestsWith(game, "heroes").size(), 1U);

    // Clears the count of the first launch, so that the empty list expected below speaks of the
    // second launch alone.
    game.backend().forgetRequests();
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());
    EXPECT_FALSE(game.find<KTPreloader>());
    EXPECT_THAT(requestsWith(game, "heroes"), IsEmpty());
    EXPECT_EQ(currentClientData().getSelectedHeroTemplateIDs(), IdList{"H1"});
    // On the splash there is nothing to go back to, so the back key ends the game.
    game.pressBack();
    EXPECT_TRUE(runtime().isExiting());
}

TEST(StartUp, TemplatesDamagedInTheCacheAreFetchedAgainAndLowerNoHero) {
    Journey game;
    // At level 12 the hero has experience behind it, which a start with damaged templates could
    // lower.
    game.prepare([](TestPlayer& player) { player.giveHero("kumo", 12); });
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    // Taken before the damage, as the measure for what the backend holds after the next save.
    const Json heroes = game.backend().savegame()["clientData"]["heroes"];

    // A std::function, because a lambda held by auto could not call itself. It goes down through
    // objects and arrays and turns each number into minus two to the fortieth, -1099511627776.
    // Strings, booleans and nulls stay, so the index still parses and keeps its keys, and only the
    // values are absurd.
    const std::function<void(Json&)> spoil = [&](Json& value) {
        if (value.is_number())
            value = -0x1p40;
        else if (value.is_structured())
            for (Json& element : value)
                spoil(element);
    };
    Json index = runtime().records().read(CacheIndex::RECORD);
    // Guards the test itself: without this entry no hero template would be spoilt, and the
    // comparison at the end would hold for nothing.
    ASSERT_TRUE(index["configFiles"].contains("heroes_en"));
    spoil(index["configFiles"]);
    runtime().records().write(CacheIndex::RECORD, index);

    game.backend().forgetRequests();
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    // One request shows that the damaged copy was turned down. With a sound cache the second
    // launch asks for no heroes at all, as the test above expects.
    EXPECT_EQ(requestsWith(game, "heroes").size(), 1U);
    bool isSaved = false;
    // Sends the heroes as the client now sees them. Without this save the backend could still hold
    // the document from before the damage, and the comparison would show nothing.
    savegameModel().updateSavegame([&] { isSaved = true; });
    game.waitFor("the save", [&] { return isSaved; });
    const Json now = game.backend().savegame()["clientData"]["heroes"];
    // Asserted, not just expected, because the loop below reads both lists by the same index.
    ASSERT_EQ(now.size(), heroes.size());
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        EXPECT_EQ(now[index]["totalXP"], heroes[index]["totalXP"]);
        EXPECT_EQ(now[index]["numEvolutions"], heroes[index]["numEvolutions"]);
    }
}

TEST(StartUp, AnUnreachableServerShowsTheErrorBoxInTheDevicesLanguageUntilItIsBack) {
    Journey game({.language = "es"});
    game.backend().stop();
    game.launch();
    // The preloader's box is awaited as a view, not as a popup: while it shows, ZNGEPopupManager
    // can be without a current popup, as the test of the failed guest login expects.
    game.waitFor<KTPreloaderPopupError>();
    EXPECT_TRUE(game.findText("Fallo en conexión"));
    // The log tells the two kinds of failure apart: a stopped backend gives "connection", while a
    // call that the backend answers with a failure gives "server".
    EXPECT_TRUE(game.log().contains("onLoadError(): connection"));
    game.backend().restart();
    game.tapText("Reintentar");
    // No player was prepared, so a start that succeeds after the retry ends at the login.
    game.waitForPopup<KTPopupLogin>();
}

TEST(StartUp, AnEmbeddedBackendWithoutRoomOnTheDiskOpensTheWindowToSaySo) {
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        // Made anew in each round, so that the second language meets a device without traces of
        // the first.
        Journey game({.language = language});
        game.options().settings.set("VELKARO_EMBEDDED_BACKEND", "1");
        game.options().settings.set("VELKARO_EMBEDDED_NO_ROOM", "1");
        game.launch();
        game.waitFor<KTPreloaderPopupError>();
        // Turning one side into a std::string compares the letters; two plain pointers would be
        // compared by address.
        EXPECT_TRUE(game.findText(language == std::string("en") ? "Disk full" : "Disco lleno"));
        // Trying again would not make room, so the box offers only to close, and closing ends the
        // game.
        EXPECT_FALSE(game.findText("Retry"));
        // The start has to stop before its first call to the backend, not after one has failed.
        EXPECT_TRUE(game.backend().calls().empty());
        game.tapText(language == std::string("en") ? "Close" : "Cerrar");
        EXPECT_TRUE(runtime().isExiting());
    }
}

TEST(StartUp, EachLaterFailureEndsInTheBoxAndRetryLeadsToOneSplash) {
    Journey game;
    game.prepare();
    // This first start fills the backend's list of requests, from which the loop takes the exact
    // ones to fail. The list in the loop's head is built once, before the first round, so the
    // later launches do not change it. If a request were missing, at(0) would throw and end the
    // test at once.
    game.passSplash();
    for (const std::string& request :
         {requestsWith(game, "events").at(0), requestsWith(game, "gameVars").at(0), std::string("users/me")}) {
        SCOPED_TRACE(request);
        // The failure is used up by the launch: the retry below gets through although nothing
        // lifts it.
        game.backend().fail(request);
        game.launch();
        game.waitFor<KTPreloaderPopupError>();
        game.tapText("retry");
        game.waitForScreen(KTScreenTags::SPLASH);
        // Counts the views because a failed start that left its splash behind would put two on the
        // stage, which waiting for the screen does not reveal.
        EXPECT_EQ(game.findAll<KTSplashView>().size(), 1U);
    }
    EXPECT_TRUE(game.log().contains("onLoadError(): server"));
}

TEST(StartUp, AFailedGuestLoginLeavesNothingOfTheFirstRunBehind) {
    Journey game;
    game.launch();
    game.backend().fail("users/newAnonymousUser");
    playAsGuest(game);
    game.waitFor<KTPreloaderPopupError>();
    // The login popup must be gone by now, or it would still be open beneath the error box.
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());
    game.tapText("retry");
    // A weak reference does not keep the view alive, so finding it empty at the end proves that
    // the splash was destroyed and not merely taken off the stage. A strong one would itself
    // prevent that.
    const Weak<KTSplashView> firstSplash = game.find<KTSplashView>();
    playAsGuest(game);
    game.waitForNoPopup();
    EXPECT_EQ(game.findAll<KTSplashView>().size(), 1U);
    EXPECT_FALSE(firstSplash);
    EXPECT_TRUE(savegameModel().currentSaveGame);
}

TEST(StartUp, AGuestRefusedForLoadIsAskedToWaitAMomentAndRetry) {
    Journey game;
    game.launch();
    // The code decides the wording: TRY_LATER brings the message of a busy server in place of the
    // general one, and both are checked, so that they cannot show together.
    game.backend().fail("users/newAnonymousUser", {.code = ErrorCode::TRY_LATER});
    playAsGuest(game);
    game.waitFor<KTPreloaderPopupError>();
    EXPECT_TRUE(game.findText("server_busy_message"));
    EXPECT_FALSE(game.findText("initialization_error_message"));
    game.tapText("retry");
    // The retry leads back to the login, where the guest has to be chosen again.
    playAsGuest(game);
    game.waitForNoPopup();
}

TEST(StartUp, ALostLoginIsToldAndAGuestKeepsTheSavegameOfTheLostOneAside) {
    Journey game;
    game.prepare([](TestPlayer& player) { player.giveHero("kumo", 12); });
    // Entering the menu leaves the savegame's record on the device, which the guest's start later
    // has to keep aside.
    game.enterMainMenu();
    const std::string veteran = currentSavegame().id;
    // The session lies under two names, the plain one and the one with the suffix of the second
    // copy. Both go, so that neither can bring the login back, while the savegame stays.
    for (const char* copy : {"", SessionStorage::SECOND_COPY})
        std::filesystem::remove(runtime().records().pathOf(std::string(AuthFacade::SESSION_RECORD) + copy));

    game.launch();
    game.waitForPopup<KTPopupLogin>();
    EXPECT_TRUE(game.findText("login_lost_message"));
    EXPECT_FALSE(game.findText("login_popup_message"));
    playAsGuest(game);
    game.waitForNoPopup();
    EXPECT_NE(currentSavegame().id, veteran);
    // The former record is looked for beside the current one, under the same name with ".damaged"
    // added. If the file is missing or does not parse, the empty Json stands in and the comparison
    // fails, without an exception that would hide the reason.
    const auto aside = disk::read(runtime().records().pathOf("savegame.json").string() + ".damaged");
    EXPECT_EQ(json::parse(aside.value_or("")).value_or(Json())["object"]["_id"], veteran);
}

TEST(StartUp, AnEmbeddedBackendWhoseDatabaseWasSetAsideSaysSoAndKeepsTheDevicesCopy) {
    Journey game;
    game.prepare([](TestPlayer& player) { player.giveHero("kumo", 12); });
    game.enterMainMenu();
    const std::string veteran = currentSavegame().id;
    // As the embedded backend starts when it finds its database damaged.
    game.backend().stop();
    // Moved while the backend is stopped, so that no open connection holds the file; after the
    // restart the backend knows nothing of the account.
    const auto database = game.backend().dataFolder() / "backend.sqlite";
    std::filesystem::rename(database, database.string() + ".damaged");
    game.backend().restart();
    game.options().settings.set("VELKARO_EMBEDDED_BACKEND", "1");
    // Tells the game where the old database went. This is what makes the popup speak of damage,
    // where the test above, without the setting, gets the message of a lost login.
    game.options().settings.set("VELKARO_SET_ASIDE_DATABASE", database.string() + ".damaged");

    game.launch();
    game.waitForPopup<KTPopupLogin>();
    EXPECT_TRUE(game.findText("login_lost_title"));
    EXPECT_TRUE(game.findText("login_damaged_message"));
    playAsGuest(game);
    game.waitForNoPopup();
    const auto aside = disk::read(runtime().records().pathOf("savegame.json").string() + ".damaged");
    EXPECT_EQ(json::parse(aside.value_or("")).value_or(Json())["object"]["_id"], veteran);
}

// Writes 40,000 heroes into the device's copy, half of them a day old and half eight days old. A
// hero of the reserve lasts seven days, so the launch must drop the second half and keep the
// first.
TEST(StartUp, AHugeReserveStartsAndLosesOnlyWhatExpired) {
    constexpr int KEPT = 20'000;
    constexpr int EXPIRED = 20'000;
    Journey game;
    game.prepare();
    Json copy = ShareObjectStorage("savegame.json").getObject();
    // A reference into the copy, so what is added to it is stored with the copy below.
    Json& reserve = copy["clientData"]["pendingHeroes"];
    const double now = timingService().getTime();
    for (int index = 0; index < KEPT + EXPIRED; ++index) {
        const double age = index < KEPT ? date::DAY : 8 * date::DAY;
        // Taking the index off as well gives each hero a creation date of its own, in the order of
        // the list.
        reserve.push_back({{"id", index % 2 ? "liv" : "wren"}, {"creationDate", now - age - index}});
    }
    // One version further than the last save, the device's copy counts as changed since, and the
    // launch goes on from it.
    copy["clientData"]["version"] = copy["clientData"]["version"].get<int>() + 1;
    ShareObjectStorage("savegame.json").updateObject(copy);

    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    game.waitForPopup<KTPopupExpiredHeroes>();
    EXPECT_EQ(countOf(currentClientData().pendingHeroes), KEPT);
}

TEST(StartUp, ChangesThatMeetAnotherDevicesAreKeptAndThePlayerIsTold) {
    Journey game;
    game.prepare();
    Json copy = ShareObjectStorage("savegame.json").getObject();
    // A change that only this device knows, to be found again after the other device has written.
    copy["clientData"]["tutorialsFinished"]["only_here"] = 1;
    copy["clientData"]["version"] = copy["clientData"]["version"].get<int>() + 1;
    ShareObjectStorage("savegame.json").updateObject(copy);
    // Meanwhile another device of the account writes the client part.
    BackendClient other = game.backend().client();
    // With the token of this device's session the second client acts for the same account, and so
    // on the same savegame.
    other.accessToken = json::text(runtime().records().read(AuthFacade::SESSION_RECORD), "access_token").value_or("");
    other.savegameId = copy["_id"];
    // Based on the revision that this device also knows, the call is accepted and moves the
    // backend ahead. At the launch both sides have then changed since that revision. They touch
    // different fields, so both changes must survive: the finished tutorial and the 5 coins.
    other.call(
        "savegames/update",
        {{"savegame", {{"clientData", {{"totalSpentHardCoin", 5}}}}}, {"basedOn", copy["__v"]}, {"device", "other"}});

    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    game.waitForPopup<KTPopupInfo>();
    EXPECT_TRUE(game.findText("played_elsewhere_message"));
    EXPECT_TRUE(currentClientData().isTutorialFinished("only_here"));
    EXPECT_EQ(currentClientData().totalSpentHardCoin, 5);
}

TEST(StartUp, ACallThatTheBackendCanNoLongerConfirmKeepsItsNoteAndThePlayerIsTold) {
    Journey game;
    game.prepare([](TestPlayer& player) {
        // Leaves the note of a call that was sent but never confirmed, as if the game had ended
        // while it waited for the answer.
        UnfinishedCalls::open("consumePacket p9", currentSavegame().id, UnfinishedCalls::GAME, "consumePacket",
                              {{"pendingHeroes", {"liv", "wren", "bram"}}});
        // The backend has forgotten calls of the account since.
        backend::Database database(player.backend().dataFolder());
        // The second half of the statement covers an account that already has a row, where a plain
        // insert would fail.
        database.execute("INSERT INTO reply_books VALUES (1, 0, 100) ON CONFLICT DO UPDATE SET forgotten_up_to = 100");
    });

    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    game.waitForPopup<KTPopupInfo>();
    EXPECT_TRUE(game.findText("unconfirmed_calls_message"));
    // Whether the call took effect can no longer be learnt, so its three heroes are not handed out
    // on a guess, and the note stays for its savegame.
    EXPECT_FALSE(currentClientData().hasPendingHeroes());
    EXPECT_EQ(UnfinishedCalls::of(currentSavegame().id).size(), 1U);
}

TEST(StartUp, ADeviceThatRefusesEverySaveIsToldOnce) {
    Journey game;
    game.prepare();
    // A folder where a record's next version is drafted cannot be opened for writing, nor removed as a file.
    for (const char* name : {"savegame.json", "lastSyncsavegame.json"}) {
        const auto path = runtime().records().pathOf(name);
        // The draft lies beside its record, for "savegame.json" as ".savegame.json.new". The
        // folder under that name makes each write fail from the start, while the record itself can
        // still be read.
        std::filesystem::create_directory(path.parent_path() / ("." + path.filename().string() + ".new"));
    }

    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    game.waitForPopup<KTPopupInfo>();
    EXPECT_TRUE(game.findText("saves_refused_message"));
    ZNGEPopupManager::removeCurrentPopUp();
    game.waitForNoPopup();
    // Two more saves are refused in the same way, and settle() lets them finish. Only then does
    // the missing popup show that the player is told once and not at each save.
    savegameModel().updateSavegame({}, {}, false);
    savegameModel().updateSavegame({}, {}, false);
    game.settle();
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());

    // With the backend inside the game, nothing is kept online.
    game.options().settings.set("VELKARO_EMBEDDED_BACKEND", "1");
    // A new launch tells it again, now in the words for a backend inside the game.
    game.launch();
    game.waitForPopup<KTPopupInfo>();
    EXPECT_TRUE(game.findText("saves_refused_here_message"));
    EXPECT_FALSE(game.findText("saves_refused_message"));
}

TEST(StartUp, ComingBackAfterDaysRestoresStaminaAndListsTheExpiredReserve) {
    Journey game;
    game.prepare([](TestPlayer& player) {
        player.setStamina(currentClientData().heroes[0]->id(), 1);
        // Six days old, so the hero has one more day in the reserve.
        player.givePendingHero("liv", 6);
    });
    game.enterMainMenu();
    // Ten seconds away must not cost the hero its place; this tells a real expiry from a reserve
    // that is emptied at each return.
    game.stayAway(10);
    EXPECT_TRUE(currentClientData().hasPendingHeroes());

    // In seconds, 172800 for two days. The hero is then eight days old, beyond the seven that it
    // may wait, and the tired hero has had time to recover.
    game.stayAway(2 * date::DAY / date::SECOND);
    game.waitForPopup<KTPopupExpiredHeroes>();
    EXPECT_FALSE(currentClientData().hasPendingHeroes());
    EXPECT_FALSE(currentSavegame().heroTired());
}

TEST(StartUp, TheMenuLetsItsBundleGoOnceItsClipIsMade) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    const auto menu = game.find<KTMainMenuView>();
    ASSERT_TRUE(menu);
    // The bundle is neither held nor on its way, yet the clip made from it must stay usable, so
    // letting go must not take along what the clip draws.
    EXPECT_FALSE(menu->gafManager()->isConvertedOrComing("main_menu"));
    EXPECT_TRUE(game.find<KTMainMenuGAF>()->isUsable());
}

TEST(StartUp, TheMenuAndItsSettingsMoveOnlyAtTheAmbientRateWhileTheyWait) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    // Lets the movements of the arrival end, which run faster than the ambient rate.
    game.advance(2);
    const auto expectAmbientRate = [&](const char* shown) {
        // Long enough for the hexes to take turns, each after a pause of up to two seconds.
        for (double waited = 0; waited < 5; waited += TestRuntime::FRAME) {
            game.advance(TestRuntime::FRAME);
            // Looked at after each frame, because a single early frame would be lost in an
            // average. The tolerance takes up the rounding of times. An assertion inside a lambda
            // leaves only the lambda, so the settings are still tried after a failure in the menu.
            ASSERT_GE(frameClock().idleTime(), 1 / FrameClock::AMBIENT_FRAME_RATE - FrameClock::TOLERANCE)
                << shown << " after " << waited << " s";
        }
    };
    expectAmbientRate("the menu");
    game.tap(ktScreenManager().settingsBtn().as<DisplayObject>());
    game.waitForPopup<KTPopupSettings>();
    game.advance(1);
    expectAmbientRate("the settings");
}

TEST(StartUp, TheTitleAndTheEventsSceneComeToRestWhileNobodyTouchesTheGame) {
    Journey game;
    game.prepare([](TestPlayer& player) { player.enterEvent(); });
    game.launch();
    game.waitForScreen(KTScreenTags::SPLASH);
    const auto expectRest = [&](const char* shown) {
        SCOPED_TRACE(shown);
        // The first clip found is taken for the scene itself; the others count only by how many of
        // them play.
        const Ref<TimelineClip> scene = game.findAll<TimelineClip>().front();
        const auto playing = [&] {
            return std::ranges::count_if(game.findAll<TimelineClip>(), &TimelineClip::isPlaying);
        };
        game.advance(5);
        const auto moving = playing();
        EXPECT_TRUE(scene->isPlaying());
        EXPECT_GT(moving, 1);
        // Starts the wait for the rest anew. Five seconds have passed already, so after the next
        // step, three seconds short of the limit, the scene would have been at rest for two
        // seconds without this move. Four seconds more pass the limit by one, and everything
        // stops.
        game.moveTo({5, 200});
        game.advance(KTScreenView::SCENE_REST_SECONDS - 3);
        EXPECT_TRUE(scene->isPlaying()) << "a move of the pointer puts the rest off";
        game.advance(4);
        EXPECT_EQ(playing(), 0);
        EXPECT_GT(frameClock().idleTime(), 2 / FrameClock::AMBIENT_FRAME_RATE);
        game.moveTo({5, 220});
        // A touch of the pointer wakes exactly as many clips as were moving before the rest.
        EXPECT_EQ(playing(), moving);
    };
    expectRest("the title");
    game.show(KTScreenTags::EVENTS_MAIN);
    game.waitForScreen(KTScreenTags::EVENTS_MAIN);
    game.advance(2);
    expectRest("the events");
}

TEST(StartUp, AWideScreenNarrowsTheStageBetweenBands) {
    // Three to four is broader than the stage's own form, so the stage keeps its height of 960 and
    // starts 85.6 in from the side, with bands left and right.
    Journey game({.screenSize = {1536, 2048}});
    game.launch();
    EXPECT_EQ(game.stage().stageHeight(), 960);
    EXPECT_NEAR(game.stage().viewport().x, 85.6, 1e-9);
    EXPECT_EQ(game.stage().screenLayer().numChildren(), 2);
}

// Navigation, with screens that show nothing.

template <char Name> struct Blank : KTScreenController {
    // The tag equals the name that the fixture registers, "A" for Blank<'A'>. The parameter makes
    // each letter a class of its own.
    Blank() { tag = {Name}; }
};

// Reports its error within the call itself and never calls the first callback, so showing it fails
// without any wait.
struct Broken : KTScreenController {
    void initializeModels(Callback<>, Callback<> onError) override { onError(); }
};

// Starts each test in the main menu of a prepared player, with three more screens to walk through.
// GoogleTest makes the fixture anew for each test, so no history is carried over.
class Navigation : public testing::Test {
protected:
    Navigation() {
        game.prepare();
        game.enterMainMenu();
        screenManager().addScreen<Blank<'A'>>("A");
        screenManager().addScreen<Blank<'B'>>("B");
        screenManager().addScreen<Blank<'C'>>("C");
    }

    // Returns only once the screen has arrived, so that the next step does not fall into the
    // change.
    void show(const std::string& tag, bool historyEnabled) {
        screenManager().showScreen(tag, historyEnabled);
        game.waitForScreen(tag);
    }

    Journey game;
};

TEST_F(Navigation, BackWalksTheHistoryAndEndsAtTheMainMenu) {
    show("A", true);
    show("B", false);
    show("C", true);
    // B was shown with the history disabled and is met on the way back all the same.
    for (const char* tag : {"B", "A", ZNGEScreensTags::MAIN_MENU}) {
        game.tap(screenManager().backBtn().as<DisplayObject>());
        game.waitForScreen(tag);
    }

    screenManager().resetHistory();
    // The two calls follow each other without a wait, so back is pressed while the menu is still
    // leaving. It must count as a step back to A, not as back in the menu, which would end the
    // game.
    screenManager().showScreen("A");
    screenManager().showScreen("B");
    game.pressBack();
    EXPECT_FALSE(runtime().isExiting()) << "the menu is being left";
    game.waitForScreen("A");
    game.pressBack();
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
}

TEST_F(Navigation, AScreenMetAgainTakesItsFormerPlaceAndBackNeverReturnsToTheTitle) {
    show("A", true);
    show("B", true);
    show("A", true);
    // Meeting A again cuts the history back to its first place. B is forgotten, and one step leads
    // to the menu, not to B and then to A.
    game.pressBack();
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);

    // As after a new player's first match, which the title leads to directly.
    screenManager().resetHistory();
    screenManager().addScreenToHistory(KTScreenTags::SPLASH);
    show("A", false);
    game.pressBack();
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
}

TEST_F(Navigation, BackClosesAPopupThatATapBesideItWouldCloseBeforeItLeavesTheScreen) {
    game.tap(ktScreenManager().settingsBtn().as<DisplayObject>());
    game.waitForPopup<KTPopupSettings>();
    game.pressBack();
    EXPECT_FALSE(runtime().isExiting()) << "the game ended under its settings";
    game.waitForNoPopup();
    EXPECT_EQ(game.screen(), ZNGEScreensTags::MAIN_MENU);

    // Back in the main menu would end the game; from A it has somewhere to lead when no popup
    // takes it.
    show("A", true);
    // The order matters: the first popup takes the key and A stays, while the second does not
    // close on it, so the key reaches the screen and leads to the menu awaited after the loop.
    for (const bool dismissable : {true, false}) {
        const auto popup = make<KTPopupBase>();
        popup->closeOnOverlayTouch = dismissable;
        ZNGEPopupManager::addPopUp(popup);
        game.waitForPopup<KTPopupBase>();
        game.pressBack();
        if (dismissable) {
            game.waitForNoPopup();
            EXPECT_EQ(game.screen(), "A");
        }
    }
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
}

// The history and the reports find a screen by the tag that it carries, which its constructor sets.
TEST_F(Navigation, EveryScreenCarriesTheTagThatItIsRegisteredUnder) {
    for (const auto& [tag, screenClass] : screenManager().screenClasses()) {
        const Ref<ZNGEScreenController> screen = screenClass.create();
        EXPECT_EQ(screen->tag, tag);
        // The screen was made outside the manager, so the test has to dispose of it itself.
        screen->dispose();
    }
}

TEST_F(Navigation, AScreenThatFailsLeadsToTheSplashWithItsErrorOnce) {
    screenManager().addScreen<Broken>("BROKEN");
    screenManager().showScreen("BROKEN");
    game.waitForPopup<KTPopupError>();
    EXPECT_EQ(game.screen(), KTScreenTags::SPLASH);
    // The failed screen must leave no view beside the splash.
    EXPECT_EQ(game.findAll<ZNGEScreenView>().size(), 1U);
    game.tap(Point{10, 10});
    game.waitForNoPopup();
    // The first tap only closes the error. This one reaches the splash and starts the menu, where
    // the error must not come up a second time.
    game.tap(Point{10, 10});
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());
}

} // namespace
} // namespace velkaro
