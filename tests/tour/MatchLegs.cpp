/*
 * Plays the campaign and the match in front of the camera. The legs drive the fixture's game by
 * taps and waits, and hand match play to MatchPlayer, whose record and view they also use directly
 * to force a score or open a popup. Chapter goes the player's whole way from the campaign to the
 * result, Acts looks at the campaign map from the third act back to the first, and Match starts on
 * the pitch and calls up its moments one by one.
 */
#include "framework/znengine/ZNGem.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/campaign/KTCampaignChapterItem.h"
#include "game/screens/campaign/KTChapterMenuComponent.h"
#include "game/screens/match/popups/KTPopupConcede.h"
#include "platform/ui/Button.h"
#include "support/MatchPlayer.h"
#include "tour/Tour.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// Goals given to one side before the match is played out, so that the result screen is the one the
// pass wants.
constexpr int CLEAR_LEAD = 9;

/// Taps through a story scene, if one is shown.
void skipScene(Journey& game) {
    // Between two screens the tag is empty, so the first real tag is awaited before the scene is
    // judged.
    game.waitFor("a screen", [&] { return !game.screen().empty(); });
    // An empty tag keeps the loop going too, as the scene may be giving way to the next screen.
    // With any other screen up, nothing is tapped.
    while (game.screen() == KTScreenTags::DIALOGUE || game.screen().empty()) {
        game.tap(Point{320, 500});
        game.advance(0.5);
    }
}

/// The strip's button toward the act before, which comes first in its row.
Ref<DisplayObject> previousActButton(Journey& game) {
    // Looks through all the ancestors, so a button counts however deep it sits in the strip.
    const auto inStrip = [](const DisplayObject& object) {
        for (const Sprite* parent = object.parent(); parent; parent = parent->parent())
            if (dynamic_cast<const KTChapterMenuComponent*>(parent))
                return true;
        return false;
    };
    std::vector<Ref<Button>> buttons;
    game.waitFor("the previous act's button", [&] {
        // Each try searches afresh, so the list holds the buttons of the last try and none from an
        // earlier layout.
        buttons = game.findAll<Button>([&](Button& button) { return inStrip(button); });
        return !buttons.empty();
    });
    // The leftmost button by its place on the stage. The wait above matters here: with an empty
    // list there would be no element to dereference.
    return *std::min_element(buttons.begin(), buttons.end(), [](const Ref<Button>& left, const Ref<Button>& right) {
        return left->localToGlobal().x < right->localToGlobal().x;
    });
}

// Two passes over the same chapter flow, first a win and then a defeat. Screens that look the same
// in both are pictured in the winning pass alone.
TEST_P(Tour, Chapter) {
    startAsVeteran();
    game.show(KTScreenTags::CAMPAIGN_MAIN);
    picture("chapter_panel", 2);
    game.tap(screenManager().backBtn().as<DisplayObject>());
    picture("map", 2);

    for (const bool wins : {true, false}) {
        game.enterMainMenu();
        game.show(KTScreenTags::CAMPAIGN_MAIN);
        // popupPicture puts each popup away, which is what ends this loop. Several popups in a row
        // share a name and differ by their number.
        for (game.advance(1.5); ZNGEPopupManager::currentPopup();)
            popupPicture("daily_reward");
        game.tapText("play_game");
        acceptWarning();
        game.waitForScreen(KTScreenTags::BATTLE_PREVIOUS);
        if (wins)
            picture("pre_match", 2);
        game.tapText("start");
        acceptWarning();
        game.waitFor("the scene or the match",
                     [&] { return game.screen() == KTScreenTags::DIALOGUE || game.screen() == KTScreenTags::GAME; });
        if (wins)
            picture("scene", 2);
        skipScene(game);

        // Made after the scene is skipped, since its record belongs to a match under way.
        MatchPlayer match{game};
        (wins ? match.record().userGoals : match.record().rivalGoals) = CLEAR_LEAD;
        match.playToEnd();
        picture("final_whistle", 1.6);
        game.waitForScreen(KTScreenTags::RESULT_MATCH);
        picture(wins ? "victory" : "defeat", 4);
        game.tapText("continue");
        for (game.advance(2); ZNGEPopupManager::currentPopup();)
            popupPicture("after_match");
    }
}

TEST_P(Tour, Acts) {
    // A player in the third act, on a chapter that bars two heroes.
    startAsVeteran([](TestPlayer& player) {
        // Comes on top of the chapters that startAsVeteran has already won, as this function runs
        // at the end of its preparation.
        player.winChapters(19);
        // The first chapters have given every reward, and show their check.
        const auto campaign = templatesModel().getCampaignById(KTConstants::MAIN_CAMPAIGN_ID);
        const auto& act = campaign->acts.front();
        // Marks chapters 0 to 3 of the first act as completed three times, straight in the saved
        // document.
        player.editSavegame([&](Json& document) {
            for (int chapter = 0; chapter < 4; ++chapter)
                document["campaign"][campaign->id][act->id][act->chapters[chapter]->id]["numCompleted"] = 3;
        });
    });
    game.show(KTScreenTags::CAMPAIGN_MAIN);
    picture("chapter_panel", 2);
    // The act's first chapter asks for a hero.
    game.find<KTChapterMenuComponent>()->scrollToChapterIndex(0);
    game.advance(0.5);
    game.tap(game.findAll<KTCampaignChapterItem>().front());
    picture("chapter_panel", 2);
    game.tap(screenManager().backBtn().as<DisplayObject>());
    picture("map", 2);
    // Two steps back, from the third act to the second and then to the first. The strip is
    // scrolled to its start each time, as the button comes first in the row.
    for (int act = 2; act > 0; --act) {
        game.find<KTChapterMenuComponent>()->scrollToChapterIndex(0);
        game.advance(0.5);
        game.tap(previousActButton(game));
        game.advance(0.5);
        game.waitForScreen(KTScreenTags::CAMPAIGN_MAIN);
        picture("map", 2);
    }
    game.find<KTChapterMenuComponent>()->scrollToChapterIndex(0, 0.5);
    picture("map", 2);
}

// Goes straight to the pitch, without the campaign or the pre-match screen, so the chapter has to
// be selected before the screen is shown.
TEST_P(Tour, Match) {
    startAsVeteran();
    MatchPlayer::selectChapter(8);
    game.show(KTScreenTags::GAME);
    MatchPlayer match{game};
    match.waitForTurn();
    picture("kick_off");
    match.playMove();
    picture("gems_matched", 0.4);
    picture("attack", 1.4);
    // The waits add up: the three pictures are taken 0.9, 1.8 and 2.7 seconds after the attack's.
    for (int moment = 0; moment < 3; ++moment)
        picture("duel", 0.9);
    for (int move = 0; move < 3; ++move)
        match.playMove();
    match.waitForTurn();
    picture("under_way", 2);

    KTGameView& view = match.view();
    game.tap(match.gemAt(3, 3)->localToGlobal());
    popupPicture("gem");
    // From here on the view is told to show its popups and animations, so the pictures do not
    // depend on how the match happens to go.
    view.showHeroInfo(match.record().rivalHeroes.front());
    popupPicture("rival");
    view.showPausePopup();
    popupPicture("pause");
    ZNGEPopupManager::addPopUp(make<KTPopupConcede>());
    popupPicture("concede");

    const Ref<ZNGEHeroVO> hero = match.record().userHeroes.back();
    view.showPowersForHero(hero);
    picture("powers");
    // Measured from the stage's height, as the screens differ in shape: a stage 960 high is tapped
    // at 940.
    game.tap(Point{320, game.stage().stageHeight() - 20});
    game.advance(1);
    view.showPowerAnimation(*hero->powers().front(), {});
    // Taken while the animation runs. The longer advance after it lets the animation end before
    // the next one starts.
    picture("power", 0.8);
    game.advance(3);
    view.showSaveAnimation();
    picture("save", 0.7);
    game.advance(3);
    view.onGoalScored(&match.record());
    picture("goal", 0.9);
    picture("supporters", 1.4);
    game.advance(4);

    view.selectHeroes({}, 1, 1, {});
    picture("choose_hero");
    game.tapText("cancel");
    game.advance(1);
    // The hero choice was cancelled and given a second to close, so that the two selections do not
    // overlap.
    view.selectGems({}, 3, std::nullopt, {});
    game.tap(match.gemAt(2, 2)->localToGlobal());
    picture("choose_gems");
}

} // namespace

} // namespace velkaro
