/*
 * Plays the intro from a local test backend on a simulated tablet and checks how playback ends: by
 * itself, by a tap or by an error. Each ending is counted through the player's callback, while the
 * view and the sound are looked up on the stage and in the list of played sounds. Two further
 * tests decode the video file directly, without a player.
 */
#include "game/gui/KTMediaPlayer.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Disk.h"
#include "platform/services/video/VideoView.h"
#include "support/PlayedSounds.h"
#include "support/TestBackend.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

class KTMediaPlayerTest : public testing::Test {
protected:
    RuntimeOptions onATablet() const {
        RuntimeOptions options;
        options.device.screenSize = {768, 1024};
        options.settings.set("VELKARO_SERVER", host.url());
        return options;
    }

    KTMediaPlayerTest() { app.stage(); }

    void play(Callback<std::string, std::string> onError = {}) {
        // No reference is kept here, so the player has to stay alive by itself until it ends.
        make<KTMediaPlayer>([this] { ++endings; }, onError);
        app.settle();
    }

    Ref<VideoView> view() {
        const auto views = findAllIn<VideoView>(&app.stage().screenLayer());
        return views.empty() ? nullptr : views.front();
    }

    int endings = 0;
    // Must be declared before the stage, whose options read the host's address during
    // construction.
    TestBackend host;
    TestStage app{onATablet()};
    PlayedSounds sounds;
};

TEST_F(KTMediaPlayerTest, PlaysPicturesAndSoundToTheEndAndWaitsWhileDeactivated) {
    play();
    ASSERT_TRUE(view());
    // 95.76 + 576.47 / 2 is about 384, the middle of the 768 wide screen.
    EXPECT_NEAR(view()->x(), 95.76, 0.01);
    EXPECT_NEAR(view()->width(), 576.47, 0.01);
    app.advance(1.5);
    const Bitmap early = app.screenshot();
    app.advance(1.5);
    app.saveScreenshot("intro.png");
    EXPECT_TRUE(app.screenshot().pixels != early.pixels);
    EXPECT_TRUE(sounds.isPlaying("video"));

    runtime().deactivate();
    // Ten minutes pass while deactivated without ending the video. The same leap after activation
    // does end it.
    app.leap(600);
    EXPECT_FALSE(sounds.isPlaying("video"));
    runtime().activate();
    app.advance(0.1);
    EXPECT_TRUE(sounds.isPlaying("video"));
    EXPECT_EQ(endings, 0);

    app.leap(600);
    app.advance(0.1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(view());
}

TEST_F(KTMediaPlayerTest, ATapClosesIt) {
    play();
    app.advance(0.2);
    app.tap(Point{320, 400});
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(view());
    EXPECT_FALSE(sounds.isPlaying("video"));
}

TEST_F(KTMediaPlayerTest, AnErrorEndsItUnlessTheCallerHandlesErrors) {
    host.stop();
    play();
    EXPECT_FALSE(view());
    app.tap(Point{320, 400});
    EXPECT_EQ(endings, 1);

    std::string error;
    // With a handler the error goes to the caller and the count stays at 1. The player then still
    // waits for a tap to end.
    play([&](const std::string& code) { error = code; });
    EXPECT_EQ(error, "network");
    EXPECT_EQ(endings, 1);
    app.tap(Point{320, 400});
    EXPECT_EQ(endings, 2);
}

TEST(VideoDecoderTest, TheIntrosSoundLastsAsLongAsItsPictures) {
    // Has to be set before the AudioDevice opens, so that SDL needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice card;
    VideoDecoder video(disk::read(contentFolder() / "host/videos/Intro.mp4").value());
    const auto sound = SoundData::decode(video.bytes());
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->length, video.length(), 100);
    // A silent track of the right length would pass the check above, so some sample must be loud.
    EXPECT_GT(std::ranges::max(sound->samples), 1000);
    EXPECT_TRUE(video.nextFrom(video.length() - 100));
    EXPECT_FALSE(video.nextFrom(video.length()));
    EXPECT_FALSE(video.isDamaged());
}

TEST(VideoDecoderTest, AFileThatIsNoVideoGivesNoFrame) {
    const std::string intro = disk::read(contentFolder() / "host/videos/Intro.mp4").value();
    // An empty file, a web page and a video cut off after 200 bytes.
    for (const std::string& bytes : {std::string(), std::string("<html>"), intro.substr(0, 200)})
        EXPECT_FALSE(VideoDecoder(bytes).nextFrom(0));
}

} // namespace

} // namespace velkaro
