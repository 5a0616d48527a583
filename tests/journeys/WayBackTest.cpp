#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/ZNGEBackBtn.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "support/Pupil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace velkaro {
namespace {

using Tags = KTScreenTags;

// Back must lead from every screen to the main menu in a few presses, and from there out of the game: never in a
// circle, and never to the title while the player is playing.
constexpr int FEW_PRESSES = 6;
constexpr int OUT_OF_REACH = 30;
constexpr double SETTLING_TIME = 1;

/// The screens met on the way, or what went wrong on it.
std::string walkBackToTheMenu(Journey& game) {
    std::vector<std::string> path{game.screen()};
    for (int press = 0; press < FEW_PRESSES && path.back() != ZNGEScreensTags::MAIN_MENU; ++press) {
        // The arrow where the screen shows one, and the device's key elsewhere.
        if (screenManager().currentScreen()->hasBackBtn)
            game.tap(screenManager().backBtn().as<DisplayObject>());
        else
            game.pressBack();
        game.advance(SETTLING_TIME);
        game.waitFor("a screen to settle", [&] { return !game.screen().empty(); });
        game.advance(SETTLING_TIME);
        const std::string screen = game.screen();
        // A tutorial that has begun leads the player on.
        if (lhTutorialManager().actualTutorialView())
            return text::join(path, " > ") + " > " + screen + ", where a tutorial leads on";
        // The map closes its chapter's panel first.
        if (screen == path.back())
            continue;
        const bool isCircle = std::ranges::count(path, screen) > 0;
        path.push_back(screen);
        if (screen == Tags::SPLASH || isCircle)
            return "trapped: " + text::join(path, " > ");
    }
    const std::string walked = text::join(path, " > ");
    return path.back() == ZNGEScreensTags::MAIN_MENU ? walked : "too far: " + walked;
}

void expectTheWayBack(Journey& game, const std::string& how) {
    const std::string walked = walkBackToTheMenu(game);
    EXPECT_FALSE(walked.starts_with("trapped") || walked.starts_with("too far")) << how << ": " << walked;
}

class WayBack : public testing::Test {
protected:
    WayBack() {
        game.prepare([](TestPlayer& player) {
            player.winChapters(2);
            player.giveHero("kofi", 8);
            player.giveHero("yuki", 8);
        });
        game.enterMainMenu();
    }

    void enterMap() {
        game.tap(game.findNamed<DisplayObject>("campaignBtn"));
        game.waitForScreen(Tags::CAMPAIGN_MAIN);
    }

    void enterTeam() {
        game.tapTexture("foot_squad");
        game.waitForScreen(ZNGEScreensTags::TEAM);
    }

    void enterPreMatch() {
        game.tapText("play_game");
        game.waitForScreen(Tags::BATTLE_PREVIOUS);
    }

    /// From the start on the pre-match screen or on Team, to the map that the match leads back to.
    void startAndWin() {
        game.tapText("start");
        game.waitForScreen(Tags::DIALOGUE);
        game.tapTexture("dialogos_nextb1");
        MatchPlayer match(game);
        match.record().userGoals = OUT_OF_REACH;
        match.playToEnd();
        game.waitForScreen(Tags::RESULT_MATCH);
        game.advance(4);
        game.tapText("continue");
        game.waitForScreen(Tags::DIALOGUE);
        game.tapTexture("dialogos_nextb1");
        game.waitForScreen(Tags::CAMPAIGN_MAIN);
        // Such as the notice that the events have opened.
        for (game.advance(SETTLING_TIME); ZNGEPopupManager::currentPopup(); game.advance(SETTLING_TIME))
            ZNGEPopupManager::removeCurrentPopUp();
    }

    Journey game;
};

TEST_F(WayBack, LeadsFromEveryScreenOfTheMainRoadToTheMenuHoweverItWasReached) {
    const std::vector<std::pair<const char*, std::function<void()>>> roads{
        {"the map from the menu", [&] { enterMap(); }},
        {"the pre-match screen from the map", [&] { enterMap(), enterPreMatch(); }},
        {"Team from the map", [&] { enterMap(), enterTeam(); }},
        {"Team from the menu", [&] { enterTeam(); }},
        {"a hero's sheet from Team",
         [&] {
             enterTeam();
             game.tap(game.findAll<KTHeroListItemBig>().at(0).as<DisplayObject>());
             game.waitForScreen(Tags::CHARACTER_SHEET);
         }},
        {"the packs from the map",
         [&] {
             enterMap();
             game.tapTexture("foot_packs");
             game.waitForScreen(ZNGEScreensTags::PACKS);
         }},
        {"the map after a match started on the pre-match screen", [&] { enterMap(), enterPreMatch(), startAndWin(); }},
        {"Team after a match started on the pre-match screen",
         [&] { enterMap(), enterPreMatch(), startAndWin(), enterTeam(); }},
        // Each match left the screens before it in the history, which back then walked again and again.
        {"the map after three matches started on Team",
         [&] {
             enterMap();
             for (int match = 0; match < 3; ++match) {
                 enterTeam();
                 startAndWin();
             }
         }},
    };
    for (const auto& [how, road] : roads) {
        SCOPED_TRACE(how);
        road();
        expectTheWayBack(game, how);
    }
    game.pressBack();
    EXPECT_TRUE(runtime().isExiting()) << "back on the main menu leaves the game";
}

// A new player, who presses back on each screen that they meet after a new way of reaching it, then plays on from the
// main menu, through the tutorials' own moves.
TEST(WayBackOfANewPlayer, NeverCirclesNorReachesTheTitle) {
    for (const auto& [language, chapters] : {std::pair("en", 7), std::pair("es", 4)}) {
        Journey game({.language = language, .screenSize = {640, 960}});
        std::set<std::string> walked;
        std::string from;
        bool isPlaying = false;
        Pupil pupil(game, [&, language = language](const std::string& screen) {
            const bool canGoBack = screen == Tags::OPEN_PACK ||
                                   (screenManager().currentScreen() && screenManager().currentScreen()->hasBackBtn);
            const auto chapter = currentSavegame().getActualChapterByActId(KTConstants::TUTORIAL_ACT_ID);
            const std::string way = from + " > " + screen + " in chapter " + toText(chapter ? chapter->order : 0);
            isPlaying = isPlaying || screen == Tags::DIALOGUE || screen == ZNGEScreensTags::MAIN_MENU;
            EXPECT_FALSE(isPlaying && screen == Tags::SPLASH) << "the title came after " << from << " in " << language;
            from = screen;
            if (!walked.insert(way).second)
                return;
            if (canGoBack) {
                expectTheWayBack(game, way + " in " + language);
                from = game.screen();
            } else if (screen != Tags::SPLASH && screen != ZNGEScreensTags::MAIN_MENU) {
                // A match's road shows no way back, and the device's key leaves the player where they are.
                game.pressBack();
                game.advance(SETTLING_TIME);
                EXPECT_EQ(game.screen(), screen) << way << " in " << language;
            }
        });
        pupil.learnEverything();
        pupil.playUntil([chapters = chapters] {
            const auto chapter = currentSavegame().getActualChapterByActId(KTConstants::TUTORIAL_ACT_ID);
            return chapter && chapter->order > chapters;
        });
        EXPECT_GT(walked.size(), 10U) << language;
    }
}

} // namespace
} // namespace velkaro
