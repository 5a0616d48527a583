/*
 * Turns small bundles, a JSON description with its atlas image, into timelines and plays them as
 * clips on a test stage. The fixture's convert runs the converter and settles it, and addClip
 * builds on that to put a clip on the stage. Both use the same list of reports: after convert it
 * holds the converter's events, after addClip the names of the sequences that ended. Time moves
 * only when a test advances the clock or settles the stage, so at 10 frames a second a frame
 * number follows from the seconds passed.
 */
#include "platform/core/Crypto.h"
#include "platform/core/Disk.h"
#include "platform/core/Text.h"
#include "platform/runtime/Window.h"
#include "platform/storage/FileSystem.h"
#include "platform/timeline/ClipRest.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/timeline/TimelineConverter.h"
#include "support/TestStage.h"
#include "support/ZipArchive.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace velkaro {
namespace {

/// One white pixel.
const std::string ATLAS =
    *crypto::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGP4DwQACfsD/fteaysAAAAASUVORK5CYII=");

// The ball moves from 0 to 200 between frames 1 and 11, 20 units a frame, but is shown in frames 1
// to 10 only. Its one pixel at a scale of 0.05 covers 20 units. RefuseDamagedBundles replaces
// pieces of this text word for word, so a change in spacing here has to be made there too.
constexpr const char* DESCRIPTION = R"({
  "version": 1, "fps": 10, "root": "main", "atlases": ["dot.png"],
  "regions": {"dot": {"atlas": 0, "rect": [0, 0, 1, 1], "pivot": [0.5, 0.5], "scale": 0.05}},
  "timelines": {
    "main": {"frames": 20, "bounds": [0, 0, 640, 300], "labels": {"es": 4}, "sequences": {"pass": [1, 10], "save": [11, 20]},
      "layers": [
        {"name": "ball", "frames": [1, 10], "x": [[1, 0], [11, 200]], "y": 50, "layers": [{"region": "dot", "tint": 16711680}]},
        {"name": "flare", "timeline": "flare"}]},
    "flare": {"frames": 4, "bounds": [0, 0, 1, 1], "layers": []}}})";

class Timelines : public testing::Test {
protected:
    // Returns null when the bundle is refused; the reports then tell which event said so. They are
    // cleared first, so a loop over several bundles sees the events of the last one alone.
    Ref<Timeline> convert(const std::string& zip) {
        const auto converter = make<TimelineConverter>("sample");
        reports.clear();
        for (const char* type : {Event::COMPLETE, TimelineConverter::ERROR, TimelineConverter::ATF_LOAD_ERROR})
            converter->addEventListener(type, nullptr, [this](Event& event) { reports.push_back(event.type()); });
        converter->convertZip(zip);
        // No event may come from within convertZip: the outcome is reported while the stage
        // settles, when a caller has had time to add its listeners.
        EXPECT_TRUE(reports.empty());
        test.settle();
        return converter->timeline();
    }

    static std::string bundle(const std::string& description) {
        return makeZip({{"sample.gaf", description}, {"dot.png", ATLAS}});
    }

    // Adds a sequence over the whole timeline, frames 1 to 20, beside the two from the
    // description, so that two sequences end on frame 20.
    Ref<TimelineClip> addClip() {
        const auto timeline = convert(bundle(DESCRIPTION));
        timeline->addSequence("default", 1, timeline->totalFrames());
        auto clip = test.add<TimelineClip>(timeline);
        // The clip has to go on working after its timeline is disposed, which every test using
        // this helper relies on.
        timeline->dispose();
        // Drops what the conversion reported, as the list collects sequence names from here on.
        reports.clear();
        clip->addEventListener(TimelineClip::SEQUENCE_END, nullptr,
                               [this](Event& event) { reports.push_back(event.data().as<std::string>()); });
        return clip;
    }

    using Texts = std::vector<std::string>;

    TestStage test;
    Texts reports;
};

TEST_F(Timelines, DrawAndTakeTouchesBetweenFramesAfterBeingUnloaded) {
    const auto clip = addClip();
    // A clip that was not told to play stays on its first frame, however much time passes.
    frameClock().advance(1);
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->play();
    // 0.55 seconds are 5.5 frames, so the ball is drawn between two frames at 5.5 * 20 = 110.
    frameClock().advance(0.55);
    EXPECT_NEAR(clip->childByName("ball")->x(), 110, 1e-6);
    EXPECT_TRUE(isNear(test.pixel({110, 50}), 0xFF0000));
    EXPECT_TRUE(test.canTouch(clip->childByName("ball")));
    // Playing without Nested::Included leaves the inner clip where it was.
    EXPECT_EQ(clip->childClip("flare")->currentFrame(), 1);
    EXPECT_EQ(clip->width(), 640);

    clip->play(TimelineClip::Nested::Included);
    // Five more frames bring the clip from 6.5 to 11.5, past the ball's last frame. The inner clip
    // of 4 frames starts only now and wraps from 1 to 2.
    frameClock().advance(0.5);
    EXPECT_FALSE(clip->childByName("ball")->visible());
    clip->gotoAndStop("es");
    // The label stops the outer clip at frame 4, while the inner one plays on from 2 to 3.
    frameClock().advance(0.1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->childClip("flare")->currentFrame(), 3);
}

TEST_F(Timelines, ReportEverySequenceOrOnlyTheSelectedOne) {
    const auto clip = addClip();
    clip->play();
    // 32.5 frames from frame 1 lead to 33.5, which is 13.5 after one turn of 20. On the way frames
    // 10, 20 and 30 end a sequence, and on frame 20 both "default" and "save" do, in that order.
    frameClock().advance(3.25);
    EXPECT_EQ(std::exchange(reports, {}), (Texts{"pass", "default", "save", "pass"}));
    EXPECT_EQ(clip->currentFrame(), 13);

    clip->setLoop(false);
    clip->playSequence("default");
    // Nine seconds would be 90 frames, but without looping the clip halts at the end of the
    // selected sequence. "pass" and "save" end on the way and are not reported, because a sequence
    // is selected.
    frameClock().advance(9);
    EXPECT_EQ(reports, Texts{"default"});
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Timelines, ObeyAListenerThatStopsRedirectsOrDisposesTheClip) {
    const auto clip = addClip();
    Callback<> reaction = [&] { clip->stop(); };
    // The listener calls whatever reaction holds at that moment, so the test can swap the
    // behaviour without adding another listener. It comes after the one from addClip, which has
    // noted the name by then.
    clip->addEventListener(TimelineClip::SEQUENCE_END, nullptr, [&] { reaction(); });
    clip->play();
    frameClock().advance(9);
    // Stopped at the end of "pass", the clip must not use up the rest of the 9 seconds.
    EXPECT_EQ(clip->currentFrame(), 10);

    reaction = [&] {
        clip->playSequence("save");
        reaction = [&] { clip->dispose(); };
    };
    clip->playSequence("pass");
    // One long advance covers the whole chain: "pass" ends and starts "save", whose end disposes
    // the clip and takes it off the stage.
    frameClock().advance(9);
    EXPECT_EQ(reports, (Texts{"pass", "pass", "save"}));
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(Timelines, ComeToRestAfterAWhileWithoutInputAndPlayAgainAtTheNext) {
    const auto clip = addClip();
    clip->play(TimelineClip::Nested::Included);
    // Rest is due after 10 seconds without input. The pointer move below comes after 6, so 6
    // seconds later, 12 in all, the clip still plays; 4.5 more make 10.5 since the move and bring
    // it to rest.
    const auto rest = make<ClipRest>(10);
    rest->watch(clip);
    const auto isPlaying = [&] { return clip->isPlaying() && clip->childClip("flare")->isPlaying(); };
    // Frame by frame, as the loop runs.
    const auto pass = [](double seconds) {
        for (int frame = 0; frame < toInt(seconds * 10); ++frame)
            frameClock().advance(0.1);
    };

    pass(6);
    test.moveTo({20, 20});
    pass(6);
    EXPECT_TRUE(isPlaying()) << "input puts the rest off";
    pass(4.5);
    EXPECT_FALSE(clip->isPlaying() || clip->childClip("flare")->isPlaying());
    EXPECT_TRUE(rest->isResting());
    EXPECT_GT(frameClock().idleTime(), 1) << "nothing ambient is left to draw";
    const int frame = clip->currentFrame();
    pass(20);
    EXPECT_EQ(clip->currentFrame(), frame);

    test.tap({20, 20});
    EXPECT_TRUE(isPlaying());
    EXPECT_FALSE(rest->isResting());

    // A clip that its owner stopped is not played by input, and one that plays again is watched again.
    clip->stop(TimelineClip::Nested::Included);
    pass(11);
    test.moveTo({30, 30});
    EXPECT_FALSE(clip->isPlaying());
    clip->play(TimelineClip::Nested::Included);
    pass(11);
    EXPECT_FALSE(clip->isPlaying());

    // Once the rest is disposed, input no longer wakes the clip that it had put to rest.
    rest->dispose();
    test.moveTo({40, 40});
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Timelines, RefuseDamagedBundlesWithOneReport) {
    // Builds a bundle with one fault. If the text to replace were not found, the bundle would stay
    // whole, convert would succeed and the test would fail.
    const auto changed = [](std::string_view from, std::string_view to) {
        return bundle(text::replaceAll(DESCRIPTION, from, to));
    };
    // In order: an archive cut short, JSON cut short, an image cut short, a timeline that contains
    // itself through "flare", a region that does not exist, a rectangle wider than the one-pixel
    // atlas, a sequence ending after frame 20, a property without keyframes and an absurd frame
    // rate.
    for (const std::string& zip : {
             bundle(DESCRIPTION).substr(0, 200),
             bundle("{"),
             makeZip({{"sample.gaf", DESCRIPTION}, {"dot.png", ATLAS.substr(0, 30)}}),
             changed(R"("layers": [])", R"("layers": [{"timeline": "main"}])"),
             changed(R"("region": "dot")", R"("region": "ball")"),
             changed(R"("rect": [0, 0, 1, 1])", R"("rect": [0, 0, 2, 1])"),
             changed("[11, 20]}", "[11, 21]}"),
             changed("[[1, 0], [11, 200]]", "[]"),
             changed(R"("fps": 10)", R"("fps": 1e9)"),
         }) {
        EXPECT_FALSE(convert(zip));
        EXPECT_EQ(reports, Texts{TimelineConverter::ERROR});
    }
    EXPECT_TRUE(test.log().contains("bundle sample"));
    // An atlas in this other format is told apart from damage by an event of its own.
    EXPECT_FALSE(convert(makeZip({{"sample.gaf", DESCRIPTION}, {"dot.atf", ""}})));
    EXPECT_EQ(reports, Texts{TimelineConverter::ATF_LOAD_ERROR});
}

TEST_F(Timelines, ConvertEveryBakedBundle) {
    int bundles = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(contentFolder() / "app"))
        if (file.path().extension() == ".zip") {
            EXPECT_TRUE(convert(disk::read(file).value())) << file;
            ++bundles;
        }
    // Without this the test would pass on a folder that holds no bundle at all.
    EXPECT_GT(bundles, 0);
}

TEST_F(Timelines, ALostContextReadsTheAtlasAgainFromItsArchive) {
    const std::string url = "app-storage:/sample.zip";
    ASSERT_TRUE(runtime().files().write(url, bundle(DESCRIPTION)));
    const auto converter = make<TimelineConverter>("sample");
    // The second argument lets the atlas be fetched again later, so its pixels need not come from
    // the bytes converted here.
    converter->convertZip(*runtime().files().read(url), runtime().files().rereading(url));
    test.settle();
    const auto clip = test.add<TimelineClip>(converter->timeline());
    // On frame 1 the ball is centred on (0, 50) and reaches 10 units to each side, so this point
    // lies within it.
    const Point ball{5, 50};
    EXPECT_TRUE(isNear(test.pixel(ball), 0xFF0000));
    test.stage().handleContextLoss();
    EXPECT_TRUE(isNear(test.pixel(ball), 0xFF0000));

    // With the archive gone there is nothing to paint the atlas from, and the ball leaves an empty
    // pixel instead of an error.
    ASSERT_TRUE(runtime().files().remove(url));
    test.stage().handleContextLoss();
    EXPECT_EQ(test.pixel(ball), 0U);
}

/// 24 by 12 pixels, made for 4 pixels a unit: a red and a green square of 8 pixels, 4 apart, as the baker packs them.
std::string twoSquares() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0);
    const SDL_Rect red{2, 2, 8, 8};
    const SDL_Rect green{14, 2, 8, 8};
    SDL_FillRect(surface, &red, 0xFFFF0000);
    SDL_FillRect(surface, &green, 0xFF00FF00);
    // The memory stream cannot grow, so the buffer is made larger than the image needs and cut to
    // length afterwards.
    std::string bytes(4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), countOf(bytes));
    IMG_SavePNG_RW(surface, stream, 0);
    // The position of the stream is the number of bytes written, and has to be read before the
    // stream is closed.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

// A window of 1 pixel a unit keeps fewer pixels of atlases made for 4: every piece keeps its size and place in units,
// and neither bleeds into its neighbour, also once a lost context has painted the pages again.
TEST(ShrunkTimelines, KeepTheirPiecesWhereTheyWereAndApart) {
    TestStage app({.device = {.screenSize = {640, 960}},
                   .window = std::make_shared<Window>(WindowOptions{.size = Size{640, 960}, .offscreen = true})});
    app.stage();
    const std::string url = "app-storage:/squares.zip";
    // At a scale of 2 the 8 pixels of a square make 4 units. Red starts at its pivot and covers 10
    // to 14; green hangs from its right edge, 8 pixels or 4 units in, and covers 30 to 34. Both
    // cover 10 to 14 downwards.
    ASSERT_TRUE(runtime().files().write(url, makeZip({{"squares.gaf", R"({
      "version": 1, "fps": 10, "density": 4, "root": "main", "atlases": ["squares.png"],
      "regions": {"red": {"atlas": 0, "rect": [2, 2, 8, 8], "pivot": [0, 0], "scale": 2},
                  "green": {"atlas": 0, "rect": [14, 2, 8, 8], "pivot": [8, 0], "scale": 2}},
      "timelines": {"main": {"frames": 1, "bounds": [0, 0, 40, 20],
        "layers": [{"region": "red", "x": 10, "y": 10}, {"region": "green", "x": 34, "y": 10}]}}})"},
                                                      {"squares.png", twoSquares()}})));
    const auto converter = make<TimelineConverter>("squares");
    converter->convertZip(*runtime().files().read(url), runtime().files().rereading(url));
    app.settle();
    app.add<TimelineClip>(converter->timeline());
    const auto expectSquares = [&] {
        // Samples lie half a unit inside and outside each left and right edge, so a square that
        // moved, shrank or bled by one pixel is noticed.
        for (const auto& [x, color] : {std::pair{9.5, 0U},
                                       {10.5, 0xFF0000U},
                                       {13.5, 0xFF0000U},
                                       {14.5, 0U},
                                       {29.5, 0U},
                                       {30.5, 0x00FF00U},
                                       {33.5, 0x00FF00U},
                                       {34.5, 0U}})
            for (const double y : {10.5, 13.5})
                EXPECT_TRUE(isNear(app.pixel({x, y}), color))
                    << fmt::format("({}, {}) is {:06X}", x, y, app.pixel({x, y}));
    };
    expectSquares();
    app.stage().handleContextLoss();
    expectSquares();
}

TEST_F(Timelines, ConvertFromAnUnpackedFolder) {
    ASSERT_TRUE(runtime().files().write("app-storage:/sample/sample.gaf", DESCRIPTION));
    ASSERT_TRUE(runtime().files().write("app-storage:/sample/dot.png", ATLAS));
    const auto converter = make<TimelineConverter>("sample");
    converter->convertFolder("app-storage:/sample");
    test.settle();
    EXPECT_EQ(converter->timeline()->totalFrames(), 20);
}

} // namespace
} // namespace velkaro
