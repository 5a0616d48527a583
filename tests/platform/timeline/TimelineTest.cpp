#include "platform/core/Crypto.h"
#include "platform/core/Disk.h"
#include "platform/core/Text.h"
#include "platform/storage/FileSystem.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/timeline/TimelineConverter.h"
#include "support/TestStage.h"
#include "support/ZipArchive.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

/// One white pixel.
const std::string ATLAS =
    *crypto::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGP4DwQACfsD/fteaysAAAAASUVORK5CYII=");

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
    Ref<Timeline> convert(const std::string& zip) {
        const auto converter = make<TimelineConverter>("sample");
        reports.clear();
        for (const char* type : {Event::COMPLETE, TimelineConverter::ERROR, TimelineConverter::ATF_LOAD_ERROR})
            converter->addEventListener(type, nullptr, [this](Event& event) { reports.push_back(event.type()); });
        converter->convertZip(zip);
        EXPECT_TRUE(reports.empty());
        test.settle();
        return converter->timeline();
    }

    static std::string bundle(const std::string& description) {
        return makeZip({{"sample.gaf", description}, {"dot.png", ATLAS}});
    }

    Ref<TimelineClip> addClip() {
        const auto timeline = convert(bundle(DESCRIPTION));
        timeline->addSequence("default", 1, timeline->totalFrames());
        auto clip = test.add<TimelineClip>(timeline);
        timeline->dispose();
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
    frameClock().advance(1);
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->play();
    frameClock().advance(0.55);
    EXPECT_NEAR(clip->childByName("ball")->x(), 110, 1e-6);
    EXPECT_TRUE(isNear(test.pixel({110, 50}), 0xFF0000));
    EXPECT_TRUE(test.canTouch(clip->childByName("ball")));
    EXPECT_EQ(clip->childClip("flare")->currentFrame(), 1);
    EXPECT_EQ(clip->width(), 640);

    clip->play(TimelineClip::Nested::Included);
    frameClock().advance(0.5);
    EXPECT_FALSE(clip->childByName("ball")->visible());
    clip->gotoAndStop("es");
    frameClock().advance(0.1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->childClip("flare")->currentFrame(), 3);
}

TEST_F(Timelines, ReportEverySequenceOrOnlyTheSelectedOne) {
    const auto clip = addClip();
    clip->play();
    frameClock().advance(3.25);
    EXPECT_EQ(std::exchange(reports, {}), (Texts{"pass", "default", "save", "pass"}));
    EXPECT_EQ(clip->currentFrame(), 13);

    clip->setLoop(false);
    clip->playSequence("default");
    frameClock().advance(9);
    EXPECT_EQ(reports, Texts{"default"});
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Timelines, ObeyAListenerThatStopsRedirectsOrDisposesTheClip) {
    const auto clip = addClip();
    Callback<> reaction = [&] { clip->stop(); };
    clip->addEventListener(TimelineClip::SEQUENCE_END, nullptr, [&] { reaction(); });
    clip->play();
    frameClock().advance(9);
    EXPECT_EQ(clip->currentFrame(), 10);

    reaction = [&] {
        clip->playSequence("save");
        reaction = [&] { clip->dispose(); };
    };
    clip->playSequence("pass");
    frameClock().advance(9);
    EXPECT_EQ(reports, (Texts{"pass", "pass", "save"}));
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(Timelines, RefuseDamagedBundlesWithOneReport) {
    const auto changed = [](std::string_view from, std::string_view to) {
        return bundle(text::replaceAll(DESCRIPTION, from, to));
    };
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
    EXPECT_GT(bundles, 0);
}

TEST_F(Timelines, ALostContextReadsTheAtlasAgainFromItsArchive) {
    const std::string url = "app-storage:/sample.zip";
    ASSERT_TRUE(runtime().files().write(url, bundle(DESCRIPTION)));
    const auto converter = make<TimelineConverter>("sample");
    converter->convertZip(*runtime().files().read(url), runtime().files().rereading(url));
    test.settle();
    const auto clip = test.add<TimelineClip>(converter->timeline());
    const Point ball{5, 50};
    EXPECT_TRUE(isNear(test.pixel(ball), 0xFF0000));
    test.stage().handleContextLoss();
    EXPECT_TRUE(isNear(test.pixel(ball), 0xFF0000));

    ASSERT_TRUE(runtime().files().remove(url));
    test.stage().handleContextLoss();
    EXPECT_EQ(test.pixel(ball), 0U);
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
