#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "game/globals/KTScreenTags.h"
#include "platform/runtime/Runtime.h"
#include "support/MatchPlayer.h"
#include "support/SoundRecording.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace velkaro {
namespace {

/// Where the mixer begins to bend the sum, so that the ear would hear it squeezed.
constexpr float KNEE = 0.8F;
/// 40 dB below full scale: a sound that does not reach it in its first moments is not heard.
constexpr float HEARD = 0.01F;
constexpr double MOMENT = 300;
constexpr double FADE_IN = 2500;

/// Whether the media libraries, which only a video or a sound of a foreign format needs, are open in this process.
bool mediaLibrariesOpen() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libavcodec.so") != std::string::npos)
            return true;
    return false;
}

void readScene(Journey& game) {
    game.waitForScreen(KTScreenTags::DIALOGUE);
    for (int taps = 0; taps < 100 && game.screen() == KTScreenTags::DIALOGUE; ++taps) {
        game.advance(1.5);
        game.tapTexture("dialogos_next1");
    }
}

/// The road of a new player, from the login through the first scene, match and results to the map, as the sound card
/// would get it, with the game minimised for a while during the match. VELKARO_SOUND_RECORDING=FILE keeps it for
/// listening.
class Soundtrack : public testing::Test {
protected:
    void playTheFirstMatch(bool withMusic) {
        game.launch();
        recording.listen();
        // The login applies the player's switches.
        if (!withMusic)
            ZNGELocalSettings::instance().setMusicEnabled(false);
        game.enterAsGuestToTheOpeningScene();
        readScene(game);
        {
            MatchPlayer match(game);
            match.playMove();
            minimisedFrom = recording.length();
            runtime().deactivate();
            game.leap(5);
            recording.catchUp();
            returnedAt = recording.length();
            runtime().activate();
            game.advance(1);
            match.playToEnd();
        }
        game.waitForScreen(KTScreenTags::RESULT_MATCH);
        game.advance(6);
        game.tapText("continue");
        readScene(game);
        game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
        game.advance(4);
        if (const char* file = std::getenv("VELKARO_SOUND_RECORDING"))
            recording.save(file);
    }

    Journey game;
    SoundRecording recording;
    double minimisedFrom = 0;
    double returnedAt = 0;
};

TEST_F(Soundtrack, IsNeverSqueezedAndFallsSilentWhileMinimised) {
    const bool mediaLibrariesWereOpen = mediaLibrariesOpen();
    playTheFirstMatch(true);
    if (!mediaLibrariesWereOpen) {
        EXPECT_FALSE(mediaLibrariesOpen()) << "the game's own sounds need no media library";
    }
    EXPECT_LT(recording.peak(0, recording.length()), KNEE);
    EXPECT_LT(recording.peak(minimisedFrom + MOMENT, returnedAt - MOMENT), HEARD / 100);
    EXPECT_GT(recording.peak(returnedAt, returnedAt + MOMENT), HEARD) << "no music on the return";
    for (const SoundRecording::Cue& cue : recording.cues())
        if (cue.fadesIn && cue.start + FADE_IN + MOMENT <= cue.end.value_or(recording.length())) {
            EXPECT_GT(recording.peak(cue.start + FADE_IN, cue.start + FADE_IN + MOMENT), HEARD) << cue.name;
        }
}

// Without the music under them, each effect must be heard by itself.
TEST_F(Soundtrack, SoundsEachEffect) {
    playTheFirstMatch(false);
    EXPECT_GT(recording.cues().size(), 60u);
    for (const SoundRecording::Cue& cue : recording.cues()) {
        EXPECT_FALSE(cue.fadesIn) << cue.name;
        if (cue.start + MOMENT <= cue.end.value_or(recording.length())) {
            EXPECT_GT(recording.peak(cue.start, cue.start + MOMENT), HEARD) << cue.name << " at " << cue.start << " ms";
        }
    }
}

} // namespace
} // namespace velkaro
