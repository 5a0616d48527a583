/*
 * Follows assets from the place they are looked up to the textures, sounds and animations made of
 * them. A test puts files into storage or behind a local HTTP server, loads them through an asset
 * manager and then asks for the result by its short name. Downloads, the expansion archive and the
 * mirror each compete with the files the application carries, and the tests settle which one wins.
 * Loading and conversion finish only while the test runtime is being advanced, so results are read
 * after settling.
 */
#include "framework/zngameengine/assets/APKExpansionFilesManager.h"
#include "framework/zngameengine/assets/AlternativeAssetManager.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/gaf/GAFAnimation.h"
#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "platform/storage/FileSystem.h"
#include "support/TestGui.h"
#include "support/TestHttpServer.h"
#include "support/ZipArchive.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

using Data = ZNGEAssetsData;

const std::string DOWNLOADS = "app-storage:/loader_assets/";
const std::string FIRST_LAUNCH = "app:/assets/firstLaunch/";
// These paths are relative, so the same file can be addressed below the download folder, the first
// launch folder, the expansion storage or the mirror.
const std::string FACE = "heroes/hero_H1/H1_face.png";
const std::string CARD = "heroes/hero_H1/H1_card.png";
const std::string VOICE = "heroes/hero_H1/H1_FX_voice.mp3";
const std::string MENU_BUNDLE = "app:/assets/mainmenu/main_menu.zip";

std::string bytesOf(const std::string& url) {
    return runtime().files().read(url).value();
}

// A fatal assertion leaves only the function it stands in, so after a failed write the calling
// test is marked as failed but runs on.
void store(const std::string& url, const std::string& bytes) {
    ASSERT_TRUE(runtime().files().write(url, bytes));
}

// Puts the folder in front of each entry's name, which therefore has to end with a slash.
std::vector<zip::Entry> bundleFiles(const std::string& folder) {
    std::vector<zip::Entry> files = zip::read(bytesOf(MENU_BUNDLE)).value();
    for (zip::Entry& file : files)
        file.name = folder + file.name;
    return files;
}

struct GameAssetsTest : testing::Test {
    GameAssetsTest() { setUpAssets(); }

    // Converts the list and returns the manager once the work is over. Completion must be reported
    // exactly once, whatever fails in the list. The counter is a local captured by reference, so
    // the settling has to happen before the return.
    Ref<GAFAssetsManager> convert(const Ref<ZNGECustomAssetManager>& assets, const std::vector<GAFDao>& list) {
        auto animations = make<GAFAssetsManager>(assets);
        int reports = 0;
        animations->setNumConnections(2);
        animations->convertAssets(list, [&] { ++reports; });
        app.settle();
        EXPECT_EQ(reports, 1);
        return animations;
    }

    TestStage app;
};

TEST_F(GameAssetsTest, ADownloadWinsOverWhatTheApplicationCarries) {
    EXPECT_EQ(Data::getAssetNameFromTemplate(Data::ITEM_PATH, "coin_pack"), "coin_pack_item");
    EXPECT_EQ(Data::getAssetFirstExistingAbsolutePath(Data::ASSETS_HERO_FACE_PATH, "H1"), FIRST_LAUNCH + FACE);
    EXPECT_EQ(Data::getAssetFirstExistingAbsolutePath(Data::ASSETS_GUI_RELATIVE_PATH), "app:/assets/gui");
    // Act 99 exists nowhere, and the lookup then answers with the path in the download folder.
    EXPECT_EQ(Data::getAssetFirstExistingAbsolutePath(Data::ACT_BG_PATH, 99), DOWNLOADS + "acts/act_99/99_bg.jpg");

    // The card's picture is stored under the face's name, so the size of the texture tells which
    // file was used.
    store(DOWNLOADS + FACE, bytesOf(FIRST_LAUNCH + CARD));
    EXPECT_EQ(Data::getAssetFirstExistingAbsolutePath(Data::ASSETS_HERO_FACE_PATH, "H1"), DOWNLOADS + FACE);
    // Both face files are queued under one name. The download comes first and is kept, and the
    // second is reported in the log. The card has no download, and that path does no harm.
    const auto assets = loadAssets(app, {DOWNLOADS + FACE, FIRST_LAUNCH + FACE, DOWNLOADS + CARD, FIRST_LAUNCH + CARD});
    EXPECT_EQ(assets->getTexture("H1_face")->size(), assets->getTexture("H1_card")->size());
    EXPECT_TRUE(app.log().contains("name 'H1_face.png' was already in use"));
}

TEST_F(GameAssetsTest, SoundsLastAsLongAsTheirManagerHoldsThem) {
    const auto assets = loadAssets(app, {FIRST_LAUNCH + VOICE});
    soundManager().playSound("H1_FX_voice");
    EXPECT_TRUE(soundManager().isPlayed("H1_FX_voice"));

    // Purging takes the sound away from the sound manager too, so playing it by name then does
    // nothing. It also forgets the name, which lets the same file be queued again.
    assets->purge();
    soundManager().playSound("H1_FX_voice");
    EXPECT_FALSE(soundManager().isPlayed("H1_FX_voice"));
    assets->enqueue(FIRST_LAUNCH + VOICE);
    EXPECT_EQ(assets->numQueuedAssets(), 1);
}

TEST_F(GameAssetsTest, ALoadForAViewThatHasLeftFreesItself) {
    CustomAssetManager::setPicturesPath("assets/firstLaunch/heroes/hero_H1/");
    // With the view on stage there are two reports, the callback and the view's COMPLETE event.
    // Once the view has left before the load is done there are none, and the texture is not kept
    // either.
    for (const bool staysOnStage : {true, false}) {
        const auto assets = make<CustomAssetManager>();
        const auto view = app.add<Sprite>();
        int reports = 0;
        view->addEventListener(Event::COMPLETE, view, [&] { ++reports; });
        assets->enqueuePicture("H1_face");
        assets->load(view, [&] { ++reports; });
        if (!staysOnStage)
            view->removeFromParent();
        app.settle();
        EXPECT_EQ(reports, staysOnStage ? 2 : 0);
        EXPECT_EQ(static_cast<bool>(assets->getTexture("H1_face")), staysOnStage);
    }
}

TEST_F(GameAssetsTest, AnimationsComeFromZipsOrFoldersAndAFailedOneStopsNothing) {
    // The bundle is stored unpacked as a folder, with no zip of that name beside it. Asking for
    // cup_gaf.zip must then lead to the folder.
    for (const zip::Entry& file : bundleFiles(DOWNLOADS + "cup_gaf/"))
        store(file.name, file.bytes);
    store(DOWNLOADS + "broken.zip", "no archive");
    const auto assets = loadAssets(
        app, {DOWNLOADS + "main_menu.zip", MENU_BUNDLE, DOWNLOADS + "cup_gaf.zip", DOWNLOADS + "broken.zip"});
    EXPECT_EQ(assets->getDirZipUncompressedByName("cup_gaf"), DOWNLOADS + "cup_gaf");

    // The list mixes a name that was never loaded, a suffix that turns cup into cup_gaf, a
    // repeated entry and a file that is no archive. The good ones must come through all the same.
    const auto animations = convert(assets, {{"absent"}, {"main_menu"}, {"cup", "_gaf"}, {"main_menu"}, {"broken"}});
    EXPECT_TRUE(animations->hasAnimation("cup"));
    EXPECT_FALSE(animations->hasAnimation("absent") || animations->hasAnimation("broken"));
    // The source bytes are let go after this kind of conversion, for the failed archive as well.
    EXPECT_FALSE(assets->getByteArray("main_menu") || assets->getByteArray("broken"));

    int ends = 0;
    animations->playGAF("main_menu", &app.stage(), [&] { ++ends; });
    // A played animation takes itself off the stage at its end, so the search for it comes up
    // empty.
    EXPECT_TRUE(app.advanceUntil([&] { return !app.find<GAFAnimation>(); }));
    EXPECT_EQ(ends, 1);
}

TEST_F(GameAssetsTest, AnAnimationConvertedAheadCanBeGivenBackAndConvertedAgain) {
    const auto assets = loadAssets(app, {MENU_BUNDLE});
    const auto animations = make<GAFAssetsManager>(assets);
    animations->convertAhead({"main_menu"});
    EXPECT_TRUE(animations->isConvertedOrComing("main_menu"));
    app.settle();
    EXPECT_TRUE(animations->hasAnimation("main_menu"));
    // Unlike a plain conversion, converting ahead keeps the source bytes; they are what a second
    // conversion after a release works from.
    EXPECT_TRUE(assets->getByteArray("main_menu"));
    const Ref<GAFAnimation> playing = animations->getAnimation("main_menu");

    // A clip made before the animation was given back plays on.
    animations->release("main_menu");
    EXPECT_FALSE(animations->isConvertedOrComing("main_menu"));
    int ends = 0;
    playing->setOnComplete([&] { ++ends; });
    app.stage().addChild(playing);
    EXPECT_TRUE(app.advanceUntil([&] { return ends == 1; }));

    std::vector<std::string> reports;
    // The returned callback runs after this function has ended, so it holds its text by value. It
    // notes whether the animation was there at the moment of the call.
    const auto note = [&](std::string what) {
        return [&reports, what, &animations] {
            reports.push_back(what + (animations->hasAnimation("main_menu") ? " held" : " missing"));
        };
    };
    // Two requests for the same name wait for the conversion and are answered in the order they
    // were made. The third finds it done and is answered at once, without any settling.
    animations->whenConverted({"main_menu"}, note("first"));
    animations->whenConverted({"main_menu"}, note("second"));
    EXPECT_TRUE(reports.empty());
    app.settle();
    animations->whenConverted({"main_menu"}, note("third"));
    EXPECT_EQ(reports, (std::vector<std::string>{"first held", "second held", "third held"}));

    // Giving one back or disposing of the manager while it is converted drops the conversion.
    animations->release("main_menu");
    reports.clear();
    // A waiter is still told when its animation is released or cannot be found; it just finds
    // nothing there. The report must come even though the conversion was dropped.
    animations->whenConverted({"main_menu"}, note("given back"));
    animations->release("main_menu");
    animations->whenConverted({"absent"}, note("absent"));
    animations->convertAhead({"main_menu"});
    // The runtime still settles after this, so work left over from the conversion must not touch
    // the disposed manager.
    animations->dispose();
    app.settle();
    EXPECT_EQ(reports, (std::vector<std::string>{"given back missing", "absent missing"}));
}

TEST_F(GameAssetsTest, TheExpansionFileIsDownloadedOnceAndServesAsAFolder) {
    std::vector<zip::Entry> files = bundleFiles("clips/cup/");
    files.push_back({FACE, bytesOf(FIRST_LAUNCH + FACE)});
    files.push_back({"heroes/$skipped.png", bytesOf(FIRST_LAUNCH + FACE)});
    const std::string archive = makeZip(files);
    TestHttpServer host;
    // The 7 in the file name is the version given to the manager below.
    host.answer("/main.7.com.tavikgames.velkaro.obb", TestHttpServer::Reply{.body = archive});
    app.options().settings.set("VELKARO_EXPANSION_HOST", host.url());

    // Each start restarts the application and sets up its models afresh, so only stored files and
    // the options carry over. Outcomes are appended, so a second report would show up as a longer
    // text.
    const auto start = [&](std::size_t size) {
        app.restart();
        setUpAssets();
        ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::ANDROID_EXPANSION_FILES_MANAGER,
                                                make<APKExpansionFilesManager>(7, static_cast<std::uint32_t>(size)));
        std::string outcome;
        expansionFilesManager().init([&] { outcome += "opened"; }, [&] { outcome += "failed"; });
        app.settle();
        return outcome;
    };
    // The first start fails because the device is not an Android one, the second because the size
    // is one byte off. The third opens the archive, and the fourth does so from storage. Two
    // requests account for the second and third start.
    EXPECT_EQ(start(archive.size()), "failed");
    app.options().device.manufacturer = "Android";
    EXPECT_EQ(start(archive.size() + 1), "failed");
    EXPECT_EQ(start(archive.size()), "opened");
    EXPECT_EQ(start(archive.size()), "opened");
    EXPECT_EQ(host.requests().size(), 2u);

    const std::string root = APKExpansionFilesManager::EXPANSION_STORAGE;
    ZNGEPlatformUtils::setPlatform(ZNGEPlatformUtils::ANDROID_ID);
    ZNGECustomAssetManager::setAlternativeStorageAssetPath(root);
    // The face found in the expansion storage goes before the one the application carries.
    EXPECT_EQ(Data::getAssetFirstExistingAbsolutePath(Data::ASSETS_HERO_FACE_PATH, "H1"), root + FACE);
    // The archive now acts as a folder: heroes is loaded as a directory, and clips/cup.zip leads
    // to the unpacked clips/cup. Names that begin with a dollar sign are left out.
    const auto assets = loadAssets(app, {root + "heroes", root + "clips/cup.zip"});
    EXPECT_TRUE(assets->getTexture("H1_face"));
    EXPECT_FALSE(assets->getTexture("$skipped"));
    EXPECT_TRUE(convert(assets, {{"cup"}})->hasAnimation("cup"));
}

TEST_F(GameAssetsTest, TheMirrorReplacesAssetsThroughItsCacheAndGivesUpOnTheRest) {
    TestHttpServer host;
    host.answer("/1.6.0/" + FACE, TestHttpServer::Reply{.body = bytesOf(FIRST_LAUNCH + CARD)});
    // The size is taken before the mirror is installed, so the card comes from the application
    // itself.
    const Size cardSize = loadAssets(app, {FIRST_LAUNCH + CARD})->getTexture("H1_card")->size();
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::STATS_MANAGER, make<ZNGEStatsManager>());
    const auto mirror = make<AlternativeAssetManager>(host.url("/"), "1.6.0");
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::ALTERNATIVE_ASSETS_MANAGER, mirror);

    EXPECT_EQ(mirror->getCacheUrl(FIRST_LAUNCH + FACE), "app-storage:/cache/1.6.0/" + FACE);
    // The mirror serves the card's picture as the face. Both loads must show it, yet the host sees
    // one request, so the second is served from the cache.
    for (int load = 0; load < 2; ++load)
        EXPECT_EQ(loadAssets(app, {FIRST_LAUNCH + FACE})->getTexture("H1_face")->size(), cardSize);
    EXPECT_EQ(host.requests().size(), 1u);

    // An optional tells a callback that never ran from one that did. The host has nothing for this
    // folder, and the mirror must answer within five seconds instead of keeping the caller
    // waiting.
    std::optional<std::string> answer;
    mirror->getAlternativeAssetDir(FIRST_LAUNCH + "heroes/hero_H1", [&](const std::string& url) { answer = url; });
    app.advance(5);
    EXPECT_EQ(answer, "");
}

} // namespace

} // namespace velkaro
