#include "game/globals/KTScreenTags.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "platform/runtime/Runtime.h"
#include "support/MatchPlayer.h"
#include "support/SoundRecording.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace velkaro {
namespace {

/// Where the mixer begins to bend the sum, so that the ear would hear it squeezed.
constexpr float KNEE = 0.8F;
/// 40 dB below full scale: a sound that does not reach it in its first moments is not heard over the rest.
constexpr float HEARD = 0.01F;
constexpr double MOMENT = 300;
constexpr double FADE_IN = 2500;

void readScene(Journey& game) {
    game.waitForScreen(KTScreenTags::DIALOGUE);
    for (int taps = 0; taps < 100 && game.screen() == KTScreenTags::DIALOGUE; ++taps) {
        game.advance(1.5);
        game.tapTexture("dialogos_next1");
    }
}

// The road of a new player, from the login through the first scene, match and results to the map, as the sound card
// would get it. VELKARO_SOUND_RECORDING=FILE keeps it for listening.
TEST(Soundtrack, OfTheFirstMatchIsHeardWholeAndUnsqueezed) {
    Journey game;
    SoundRecording recording;
    game.launch();
    recording.listen();
    game.waitForPopup<KTPopupLogin>();
    game.tapText("login_popup_anon_btn");
    game.waitFor("the opening scene", [&] {
        if (game.screen() == KTScreenTags::SPLASH)
            game.tap(Point{320, 900});
        return game.screen() == KTScreenTags::DIALOGUE;
    });
    readScene(game);
    {
        MatchPlayer match(game);
        match.playMove();
        const double left = recording.length();
        runtime().deactivate();
        game.leap(5);
        recording.catchUp();
        const double back = recording.length();
        runtime().activate();
        EXPECT_LT(recording.peak(left + MOMENT, back - MOMENT), HEARD / 100) << "sounds while minimised";
        game.advance(1);
        EXPECT_GT(recording.peak(back, back + MOMENT), HEARD) << "no music on the return";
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

    EXPECT_GT(recording.cues().size(), 60u);
    for (const SoundRecording::Cue& cue : recording.cues()) {
        const double start = cue.fadesIn ? cue.start + FADE_IN : cue.start;
        if (start + MOMENT <= cue.end.value_or(recording.length())) {
            EXPECT_GT(recording.peak(start, start + MOMENT), HEARD) << cue.name << " at " << cue.start << " ms";
        }
    }
    EXPECT_LT(recording.peak(0, recording.length()), KNEE);
}

} // namespace
} // namespace velkaro
