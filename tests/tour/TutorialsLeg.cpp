#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "support/Pupil.h"
#include "tour/Tour.h"

#include <set>

namespace velkaro {

namespace {

TEST_P(Tour, Tutorials) {
    std::set<std::string> seen;
    Pupil(game).learnEverything([&](const std::string& step) {
        if (seen.insert(step).second)
            picture(step, 0);
        return false;
    });

    // The menu leads toward the campaign only for a player who comes back before starting a second match. The pupil
    // may have learnt the last step in a match, which a new start would count as abandoned.
    currentClientData().unmarkTutorial(LHTutorialKeys::UI_PLAY_GAME);
    currentClientData().currentMatch = nullptr;
    gameManager().updateSavegame({}, {}, false);
    game.passSplash();
    game.waitFor("the menu's step", [] {
        const auto tutorial = lhTutorialManager().actualTutorialView();
        return tutorial && tutorial->currentStep() == 1;
    });
    picture("ui_play_game-main_menu-kttutorialgocampaign-1", 1);
}

} // namespace

} // namespace velkaro
