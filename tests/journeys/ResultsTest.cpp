/*
 * Shows the results screen directly with a 10 to 0 win, without playing a match, and measures
 * where the score, the winner and the rewards lie on the stage.
 */
#include "framework/zngameengine/text/ZNGETextField.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/vo/KTMatchResultVO.h"
#include "game/screens/common/views/KTRewardsContainerView.h"
#include "support/Journey.h"
#include "support/MatchPlayer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

/// Where the letters of a label lie on the stage.
Rectangle inkOf(const Ref<ZNGETextField>& label) {
    // The text bounds are relative to the label's box, so a box at x 100 with ink at 8 gives 108.
    const Rectangle box = label->stageBounds();
    const Rectangle ink = label->textBounds();
    return {box.x + ink.x, box.y + ink.y, ink.width, ink.height};
}

TEST(Results, AWinSpacesItsScoreEvenlyAndPutsTheWinnerBetweenTheRewardsAndTheBar) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    MatchPlayer::selectChapter(2);
    game.show(KTScreenTags::RESULT_MATCH, {{KTExtraParamKey::MATH_RESULT, KTMatchResultVO{10, 0, false}}});
    game.waitForScreen(KTScreenTags::RESULT_MATCH);
    game.advance(4);

    // Matches the whole text, so the dash needs its spaces. Those widen its box, which is why ink
    // is compared.
    const auto label = [&](const std::string& text) {
        const auto found = game.find<ZNGETextField>([&](ZNGETextField& field) { return field.text() == text; });
        EXPECT_TRUE(found) << text;
        return inkOf(found);
    };
    const Rectangle user = label("10"), dash = label(" - "), rival = label("0");
    EXPECT_NEAR(dash.x - user.right(), rival.x - dash.right(), 1);
    // The score is centred as a whole: "10" is wider than "0", so the dash itself sits right of
    // the middle.
    EXPECT_NEAR((user.x + rival.right()) / 2, game.stage().stageWidth() / 2.0, 1);

    // The winner stands clear of every row of the list, with his feet on the Continue bar.
    const auto winner = game.findTexture("player_win");
    // Stops the test here, since the lines below dereference the winner.
    ASSERT_TRUE(winner);
    const Rectangle figure = winner->stageBounds();
    for (const auto& row : game.find<KTRewardsContainerView>()->content().children())
        EXPECT_GE(figure.y, row->stageBounds().bottom());
    // Rules out a figure squeezed to nothing, which could pass the other two checks.
    EXPECT_GT(figure.height, 0);
    EXPECT_LT(figure.bottom(), game.findText("continue")->stageBounds().bottom());
}

} // namespace
} // namespace velkaro
