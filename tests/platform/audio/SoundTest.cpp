/*
 * Checks sounds at three levels: channels that follow the test clock, decoding with and without an
 * open audio device, and the mixer's output sample by sample. SoundData joins them, as decode
 * makes it and both Sound and Mixer play it. An AudioDevice alive in the scope changes what decode
 * returns, so the tests that need one set SDL's driver variable and open the device before
 * decoding.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3File.h"
#include "platform/storage/FileSystem.h"
#include "support/PlayedSounds.h"
#include "support/TestRuntime.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace velkaro {
namespace {

// The length is in milliseconds; samples alternate left and right.
std::shared_ptr<const SoundData> dataOf(double length, std::vector<std::int16_t> samples = {}) {
    return std::make_shared<SoundData>(SoundData{length, std::move(samples)});
}

TEST(Sounds, CompleteAfterTheirLoopsUnlessStopped) {
    TestRuntime test;
    const PlayedSounds played;
    const auto whistle = make<Sound>("whistle", dataOf(1000));
    // Each of the two loops starts at 200 again and lasts 800 ms. After 900 ms the channel is
    // therefore 100 ms into the second, at 300, and it completes after 1600 ms, which the three
    // leaps reach together.
    const auto looping = whistle->play(200, 2);
    const auto stopped = whistle->play();
    int completions = 0;
    for (const auto& channel : {looping, stopped})
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, nullptr, [&] { ++completions; });

    test.leap(0.9);
    stopped->stop();
    EXPECT_EQ(looping->position(), 300);
    test.leap(0.6);
    EXPECT_EQ(completions, 0);
    // A stopped channel keeps the position it had when stopped, and its completion is not
    // reported.
    EXPECT_EQ(stopped->position(), 900);
    test.leap(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(played.count("whistle"), 2);
    EXPECT_FALSE(played.isPlaying("whistle"));
}

TEST(Sounds, AreReadWholeOnlyForASoundCardAndRefusedWhenDamaged) {
    TestRuntime test;
    const std::string file = runtime().files().read("app:/assets/gui/sound_success.mp3").value();
    // Nothing at all, noise and a file cut in half must be refused both when a sound is merely
    // measured and when a card is open, so this runs twice.
    const auto refusesDamage = [&] {
        for (const std::string& bytes : {std::string(), std::string(4000, 'x'), file.substr(0, file.size() / 2)})
            EXPECT_FALSE(SoundData::decode(bytes)) << bytes.size();
    };
    const auto measured = SoundData::decode(file);
    ASSERT_TRUE(measured);
    EXPECT_TRUE(measured->samples.empty());
    EXPECT_FALSE(measured->file);
    refusesDamage();

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice card;
    const auto decoded = SoundData::decode(file);
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->length, measured->length, 60);
    EXPECT_TRUE(decoded->file);
    refusesDamage();
}

// Where there is no card, the sound library's own complaints stay out of the game's output. Where one is, it opens.
TEST(Sounds, OpenTheCardWithoutTheSoundLibrarysComplaints) {
    TestRuntime test;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // The library may write past the C++ streams, so the descriptor itself is redirected. Flushing
    // before and after keeps earlier text out of the temporary file and gets the device's text
    // into it.
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    std::FILE* written = std::tmpfile();
    dup2(fileno(written), STDERR_FILENO);
    { const AudioDevice card; }
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    std::rewind(written);
    std::string output(4096, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), written));
    std::fclose(written);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(output.find("ALSA"), std::string::npos) << output;
}

// An MP3 is decoded as it plays, to the very samples that its file holds, across a loop too.
TEST(Sounds, AreDecodedAsTheyPlay) {
    TestRuntime test;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice card;
    const std::string file = runtime().files().read("app:/assets/music/music_battle1.mp3").value();
    const auto music = SoundData::decode(file);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->samples.empty());
    ASSERT_TRUE(music->file);
    EXPECT_FALSE(SoundData::decode(file.substr(0, file.size() / 2)));

    Mp3File whole(*music->file);
    // Room for one sample more than announced, so that a file longer than fileSamples would show
    // in the count.
    std::vector<std::int16_t> samples(music->fileSamples + 1);
    samples.resize(whole.read(samples));
    ASSERT_EQ(samples.size(), music->fileSamples);
    // Samples are counted over both channels, so half of them make the duration.
    EXPECT_NEAR(music->length, static_cast<double>(samples.size()) / 2 / SoundData::SAMPLE_RATE * 1000, 0.01);

    // Ten milliseconds before the end, twice over, at half volume so that the limiter leaves it alone.
    constexpr std::size_t TEN_MILLISECONDS = std::size_t{SoundData::SAMPLE_RATE} / 100 * SoundData::CHANNELS;
    const std::size_t first = samples.size() - TEN_MILLISECONDS;
    Mixer mixer;
    mixer.start(music, static_cast<double>(first) / 2 / SoundData::SAMPLE_RATE * 1000, 2, 0.5);
    // Two of the four stretches hold the loops; the other two must be silent.
    std::vector<float> output(4 * TEN_MILLISECONDS);
    mixer.mix(output);
    for (std::size_t index = 0; index < output.size(); ++index) {
        const bool plays = index < 2 * TEN_MILLISECONDS;
        const float expected = plays ? static_cast<float>(samples[first + index % TEN_MILLISECONDS]) / 32768 * 0.5F : 0;
        ASSERT_FLOAT_EQ(output[index], expected) << index;
    }
}

/// A mono WAV of 16-bit samples.
std::string monoWave(const std::vector<std::int16_t>& samples) {
    std::string file;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            file += static_cast<char>((value >> (8 * byte)) & 0xFF);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head make 36.
    put(36 + dataBytes, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(SoundData::SAMPLE_RATE, 4);
    put(SoundData::SAMPLE_RATE * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples)
        put(static_cast<std::uint16_t>(sample), 2);
    return file;
}

TEST(Sounds, InMonoSoundOnBothSidesAtTheirOwnLevel) {
    TestRuntime test;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice card;
    const auto decoded = SoundData::decode(monoWave(std::vector<std::int16_t>(4410, 10000)));
    ASSERT_TRUE(decoded);
    // Each mono sample is doubled for the two sides, with its level unchanged.
    ASSERT_EQ(decoded->samples.size(), 2 * 4410u);
    EXPECT_EQ(std::ranges::min(decoded->samples), 10000);
    EXPECT_EQ(std::ranges::max(decoded->samples), 10000);
}

TEST(Sounds, AreMixedLoopedAndLimited) {
    Mixer mixer;
    std::vector<float> output(6);
    mixer.start(dataOf(0, {8192, -8192}), 0, 2, 1);
    const int endless = mixer.start(dataOf(0, {8192, 0}), 0, 9999, 0.5);
    // The first voice gives 8192 / 32768 = 0.25 on the left for two frames, and the second adds
    // 0.25 * 0.5 = 0.125. The third frame has the second voice alone.
    mixer.mix(output);
    EXPECT_EQ(output, (std::vector<float>{0.375, -0.25, 0.375, -0.25, 0.125, 0}));

    mixer.stop(endless);
    mixer.mix(output);
    // A stopped voice fades out instead of breaking off.
    EXPECT_GT(output[0], output[4]);
    for (int voice = 0; voice < 4; ++voice)
        mixer.start(dataOf(0, {30000, 0}), 0, 1, 1);
    // Four voices of about 0.92 add up to 3.66, which the limiter holds near 1. They last one
    // frame, and by the next one the stopped voice has faded out too.
    mixer.mix(output);
    EXPECT_NEAR(output[0], 1, 0.01);
    EXPECT_EQ(output[2], 0);
}

} // namespace
} // namespace velkaro
