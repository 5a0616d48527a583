/*
 * These tests change what a test backend offers (versions, packs, templates, start messages), then
 * launch the game and check what it fetches, shows and keeps. The fixture prepares one game, which
 * the tests may launch again and again, so what an earlier launch stored shapes the next. Changes
 * to the backend must come before the launch or retry that is to see them. Results are read from
 * the screen reached, the popups, the log and the requests counted.
 */
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/common/popup/KTPopUpPicture.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/screens/preloader/KTPreloaderPopupError.h"
#include "platform/core/Disk.h"
#include "platform/storage/FileSystem.h"
#include "support/Journey.h"
#include "support/ZipArchive.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// Request paths carry a version and a language, while the tests publish a single assets.zip for
// all of them.
constexpr const char* PACK_1 = "/packs/assets_1.6.1_en.zip";
constexpr const char* PACK_2 = "/packs/assets_1.7.0_en.zip";
constexpr const char* VARIABLES = "config/en/gameVars.json";
// A tap here falls outside the popup: it closes a removable message and leaves the others open.
constexpr Point BESIDE_POPUP{10, 10};

std::string iconFile() {
    return disk::read(contentFolder() / "app/icon.png").value();
}

// GoogleTest builds this fixture anew for each test, so every test starts from its own prepared
// game.
class NewContent : public testing::Test {
protected:
    NewContent() { game.prepare(); }

    // Requests are forgotten first, so that later counts cover this launch alone. Tests that
    // expect the error box call launch() themselves, because the splash screen would not come.
    void launchToSplash() {
        game.backend().forgetRequests();
        game.launch();
        game.waitForScreen(KTScreenTags::SPLASH);
    }

    // Replaces the whole list, so the version already installed, 1.6.0, has to be named along with
    // the newer ones.
    void setVersions(const std::vector<std::string>& versions) {
        game.backend().editContent("app.json", [&](Json& app) { app["versions"] = versions; });
    }

    /// The members that the file holds per language are given as plain texts.
    void setMessages(const char* text) {
        // A title "A" becomes {"default": "A"}, and a member that is absent stays absent. The
        // result replaces all start messages for Android.
        Json messages = Json::parse(text);
        for (Json& message : messages) {
            for (const char* member : {"title", "message", "urlText", "picture"}) {
                if (message.contains(member))
                    message[member] = Json{{"default", message[member]}};
            }
        }
        game.backend().editContent(VARIABLES,
                                   [&](Json& variables) { variables["startMessages"]["android"] = messages; });
    }

    /// Closes one text message after another, and gives their titles.
    std::string readMessages() {
        // Ends when the current popup is missing or of another type, such as a picture. Use it
        // only with removable messages: the tap would not close any other, and the loop would go
        // on forever.
        std::string titles;
        while (const auto popup = ZNGEPopupManager::currentPopup().as<KTPopupInfo>()) {
            titles += popup->title();
            game.tap(BESIDE_POPUP);
            game.advance(1.5);
        }
        return titles;
    }

    // Matches any part of the path, so "/packs/" counts the packs of all versions together.
    int countRequests(std::string_view part) {
        return toInt(std::ranges::count_if(game.backend().requests(),
                                           [&](const std::string& path) { return path.find(part) != path.npos; }));
    }

    Journey game;
};

TEST_F(NewContent, ANewerVersionsPackIsFetchedOnceAndItsPicturesReplaceTheInstalledOnes) {
    launchToSplash();
    const double installedWidth = game.findTexture("bg")->width();
    EXPECT_EQ(countRequests("/packs/"), 0);

    // The icon's bytes stand in for the background under its own name; their different width tells
    // which of the two pictures is on screen.
    game.backend().publish("assets.zip", makeZip({{"splash/bg.jpg", iconFile()}}));
    setVersions({"1.6.0", "1.7.0"});
    // The first launch has to download. The second must request neither packs nor heroes and still
    // show the new picture, which proves that it was kept.
    for (const int downloads : {1, 0}) {
        launchToSplash();
        EXPECT_EQ(countRequests("/packs/") > 0, downloads > 0);
        EXPECT_EQ(countRequests("heroes"), downloads);
        EXPECT_NE(game.findTexture("bg")->width(), installedWidth);
    }
}

TEST_F(NewContent, AFailedPackEmptiesTheDownloadsAndRetryFetchesThemAll) {
    game.backend().publish("assets.zip", makeZip({{"notes/read_me.json", "{}"}}));
    setVersions({"1.6.0", "1.6.1", "1.7.0"});
    game.backend().fail(PACK_2);
    game.launch();
    game.waitFor<KTPreloaderPopupError>();
    EXPECT_TRUE(game.log().contains("onLoadError(): assets"));
    const std::string unpacked = "app-storage:/loader_assets/notes/read_me.json";
    // The first pack holds this file too, yet nothing of it may remain once the second has failed.
    EXPECT_FALSE(runtime().files().exists(unpacked));

    game.tapText("retry");
    game.waitForScreen(KTScreenTags::SPLASH);
    // Requests were not forgotten before the retry, so 2 is one from the launch and one from the
    // retry. Had the first pack been kept, its count would be 1.
    EXPECT_EQ(game.backend().count(PACK_1), 2);
    EXPECT_EQ(game.backend().count(PACK_2), 2);
    EXPECT_TRUE(runtime().files().exists(unpacked));
}

TEST_F(NewContent, ATemplateThatCannotBeReadIsFetchedAgainOnRetryWhileThePacksAreKept) {
    game.backend().publish("assets.zip", makeZip({{"notes/read_me.json", "{}"}}));
    setVersions({"1.6.0", "1.7.0"});
    launchToSplash();
    EXPECT_EQ(game.backend().count(PACK_2), 1);

    // The backend takes a power with a null condition, which the game refuses.
    const auto setConditions = [&](const Json& conditions) {
        // A null argument removes the member instead of writing null, so the same helper both
        // spoils the first power and mends it.
        game.backend().editContent("config/en/heroes.json", [&](Json& file) {
            Json& power = file["powers"].begin().value();
            if (conditions.is_null())
                power.erase("conditions");
            else
                power["conditions"] = conditions;
        });
    };
    setConditions(Json::array({nullptr}));
    game.launch();
    game.waitFor<KTPreloaderPopupError>();
    EXPECT_TRUE(game.log().contains("onLoadError(): server"));

    setConditions(nullptr);
    // Forgetting here limits the counts below to the retry: heroes once more, the pack not at all.
    game.backend().forgetRequests();
    game.tapText("retry");
    game.waitForScreen(KTScreenTags::SPLASH);
    EXPECT_EQ(countRequests("heroes"), 1);
    EXPECT_EQ(game.backend().count(PACK_2), 0);
}

TEST_F(NewContent, GameVariablesWithWhichNoMatchCanBePlayedEndInTheErrorBox) {
    const Json shipped = Json::parse(disk::read(contentFolder() / "host" / VARIABLES).value());
    const std::function<void(Json&)> faults[] = {
        [](Json& variables) { variables.erase("damageFactors"); },
        [](Json& variables) { variables["numFieldAreas"] = 0; },
        [](Json& variables) { variables["moveFactors"].erase("deffending"); },
    };
    for (const auto& spoil : faults) {
        // Each fault starts from a fresh copy of the shipped variables, so every one must bring up
        // the error box by itself.
        Json variables = shipped;
        spoil(variables);
        game.backend().publish(VARIABLES, json::write(variables));
        game.launch();
        game.waitFor<KTPreloaderPopupError>();
    }
    // Only the file on the backend is mended; the retry has to fetch it again to get past the
    // error box.
    game.backend().publish(VARIABLES, json::write(shipped));
    game.tapText("retry");
    game.waitForScreen(KTScreenTags::SPLASH);
}

TEST_F(NewContent, StartMessagesFollowEachOtherAsTheirFrequencyAndVersionsAllow) {
    // The game counts as version 1.6.0: C starts too late, D ends too early and E fits exactly. B
    // is never shown because of its frequency.
    setMessages(R"([
        {"id": "a", "title": "A", "message": "m", "removable": "true", "showFrecuency": "once"},
        {"id": "b", "title": "B", "message": "m", "removable": "true", "showFrecuency": "none"},
        {"id": "c", "title": "C", "message": "m", "removable": "true", "showFrecuency": "always", "minVersion": "1.6.1"},
        {"id": "d", "title": "D", "message": "m", "removable": "true", "showFrecuency": "always", "maxVersion": "1.5.9"},
        {"id": "e", "title": "E", "message": "m", "removable": "true", "showFrecuency": "always", "minVersion": "1.6.0", "maxVersion": "1.6.0"},
        {"id": "f", "title": "F", "message": "m", "removable": "true"}])");
    launchToSplash();
    EXPECT_EQ(readMessages(), "AEF");
    launchToSplash();
    // A was due once, and F, which names no frequency, is treated the same way. Only E returns.
    EXPECT_EQ(readMessages(), "E");
}

TEST_F(NewContent, AMessagesButtonLeadsToItsScreenOrItsAddress) {
    setMessages(R"([
        {"id": "a", "title": "A", "message": "m", "section": "NOWHERE", "urlText": "Go"},
        {"id": "b", "title": "B", "message": "m", "section": "PACKS", "urlText": "Go"},
        {"id": "c", "title": "C", "message": "m", "url": "https://example.com/update", "urlText": "Update"}])");
    launchToSplash();
    // Both A and B have a "Go" button. The first tap meets an unknown section, so the screen stays
    // and B follows; the second tap is B's.
    game.tapText("Go");
    game.advance(1.5);
    EXPECT_EQ(game.screen(), KTScreenTags::SPLASH);
    game.tapText("Go");
    game.waitForScreen(ZNGEScreensTags::PACKS);

    // C appears over the screen that B opened, so a text message that leads on does not end the
    // queue.
    game.tapText("Update");
    game.tap(BESIDE_POPUP);
    game.advance(1.5);
    EXPECT_THAT(game.openedUrls(), testing::ElementsAre("https://example.com/update"));
    EXPECT_TRUE(game.findText("Update")) << "a notice that is not removable stays";
}

TEST_F(NewContent, APictureThatNeverComesGivesWayAndOneThatLeadsOnEndsTheMessages) {
    setMessages(R"([
        {"id": "a", "title": "A", "picture": "app:/nothing.png"},
        {"id": "b", "title": "B", "picture": "app:/icon.png", "section": "IAPS"},
        {"id": "c", "title": "C", "message": "m"}])");
    launchToSplash();
    // The reference is held so that this very popup can be checked after the wait, when a search
    // would find B's picture instead.
    const auto first = game.find<KTPopUpPicture>();
    ASSERT_TRUE(first);
    game.advance(5.5);
    EXPECT_TRUE(first->isDisposed());
    game.tap(game.find<KTPopUpPicture>());
    game.waitForScreen(ZNGEScreensTags::IAPS);
    // C was still waiting, but following the picture's section drops it, unlike the text messages
    // above.
    EXPECT_FALSE(ZNGEPopupManager::currentPopup() || game.find<KTPopUpPicture>());
}

} // namespace

} // namespace velkaro
