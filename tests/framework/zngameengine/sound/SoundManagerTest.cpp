/*
 * Checks how the sound manager starts, fades, mutes, pauses and disposes of sounds. The fixture
 * registers three sounds, and the tests move time forward by hand and then ask the manager, the
 * channels or the record of played sounds what is heard. The manager's answer and the channels can
 * differ: a piece that is fading out no longer counts as played, though its channel still sounds.
 */
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "support/PlayedSounds.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

struct SoundManagerTest : testing::Test {
    SoundManagerTest() {
        for (const char* id : {"menu", "match", "kick"})
            sounds->addSound(id, make<Sound>(id, std::make_shared<SoundData>(SoundData{1000, {}})));
    }

    TestRuntime app;
    PlayedSounds played;
    Ref<ZNGESoundManager> sounds = make<ZNGESoundManager>();
};

TEST_F(SoundManagerTest, OnePieceFadesIntoTheNext) {
    std::vector<Ref<SoundChannel>> channels;
    Sound::observePlaying([&](const Ref<SoundChannel>& channel) { channels.push_back(channel); });
    sounds->playMusic("menu");
    app.advance(3);
    // Asking again for the piece that is playing must not restart it: only two channels are opened
    // in the whole test.
    sounds->playMusic("menu");
    sounds->playMusic("match");
    app.advance(1.25);
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_FALSE(sounds->isPlayed("menu"));
    EXPECT_TRUE(channels[0]->isPlaying());
    // 0.125 is 0.5 cubed, which fits the middle of a 2.5-second fade. The next step brings the
    // total to 2.55 seconds, just past its end.
    EXPECT_NEAR(channels[0]->volume(), 0.125, 0.01);
    EXPECT_NEAR(channels[1]->volume(), 0.125, 0.01);

    app.advance(1.3);
    EXPECT_FALSE(channels[0]->isPlaying());
    EXPECT_EQ(channels[1]->volume(), 1);
}

TEST_F(SoundManagerTest, MutedMusicWaitsAndMutedEffectsAreForgotten) {
    sounds->playSound("kick", 99);
    sounds->setMusicEnabled(false);
    sounds->setSoundEnabled(false);
    sounds->playMusic("menu");
    sounds->playSound("kick");
    sounds->setSoundEnabled(true);
    sounds->resumeSounds();
    // One start is recorded: the effect requested while muted is dropped, and neither enabling nor
    // resuming brings back the one that was cut off.
    EXPECT_EQ(played.names(), std::vector<std::string>{"kick"});
    EXPECT_FALSE(played.isPlaying("kick"));

    sounds->setMusicEnabled(true);
    EXPECT_TRUE(played.isPlaying("menu"));
}

TEST_F(SoundManagerTest, ResumingStartsOnlyWhatIsSilent) {
    sounds->playSound("kick");
    sounds->pauseSounds();
    EXPECT_FALSE(played.isPlaying("kick"));
    sounds->playMusic("menu");
    sounds->resumeSounds();
    sounds->resumeSounds();
    // "kick" starts a second time on the first resume; the second resume finds both sounds playing
    // and adds nothing.
    EXPECT_EQ(played.names(), (std::vector<std::string>{"kick", "menu", "kick"}));

    app.advance(1.1);
    EXPECT_FALSE(sounds->isPlayed("kick"));
}

TEST_F(SoundManagerTest, APieceThatIsFadingOutIsSilencedWithItsGroupAndOutlivesItsScreen) {
    const Callback<> silencers[] = {[&] { sounds->pauseSounds(); }, [&] { sounds->setMusicEnabled(false); },
                                    [&] { sounds->stopMusic(); }};
    for (const Callback<>& silence : silencers) {
        // The second silencer leaves music disabled, so each round has to enable it again.
        sounds->setMusicEnabled(true);
        sounds->playMusic("menu");
        app.advance(3);
        sounds->playMusic("match");
        ASSERT_TRUE(played.isPlaying("menu"));
        silence();
        EXPECT_FALSE(played.isPlaying("menu"));
    }

    // The screen that owned the piece has gone, but the next one's music is still fading in over it.
    sounds->playMusic("menu");
    app.advance(3);
    sounds->playMusic("match");
    app.advance(0.3);
    sounds->disposeSounds({"menu"});
    app.advance(1);
    // Only 1.3 seconds of the fade have passed here, so disposal has not cut it short; at 2.6
    // seconds it is over.
    EXPECT_TRUE(played.isPlaying("menu"));
    app.advance(1.3);
    EXPECT_FALSE(played.isPlaying("menu"));

    sounds->playMusic("menu");
    EXPECT_TRUE(app.log().contains("Couldn't find sound: menu"));
}

} // namespace

} // namespace velkaro
