/*
 * Walks through the game as a new player would and checks the layout of each tutorial step it
 * meets. playUntil is the loop: it lets time pass, waits for input, asks whether it is done, and
 * otherwise calls act for one decision. act gives popups priority over tutorials, and tutorials
 * over playOn, which moves between screens and hands the match to a MatchPlayer. Before a step is
 * followed it is named, counted for repeats and measured by checkPlacement. Layout faults are
 * reported as non-fatal test expectations, while getting stuck throws.
 */
#include "support/Pupil.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/ZNGEBackBtn.h"
#include "framework/zngameengine/gui/ZNGEHeader.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/KTTextBalloon.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/campaign/KTChapterInfoView.h"
#include "game/screens/campaign/KTChapterMenuComponent.h"
#include "game/screens/characters/KTCharacterSheetView.h"
#include "game/screens/characters/KTSheetPortrait.h"
#include "game/screens/characters/KTSheetPropertiesPage.h"
#include "game/screens/common/KTScreenManager.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/common/tutorial/KTNavigationTutorials.h"
#include "game/screens/common/views/KTHeroListItemAnonymous.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "game/screens/common/views/KTHeroListItemSmall.h"
#include "game/screens/match/pitch/KTScoreBoard.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "game/screens/match/tutorial/KTTutorialFirstMove.h"
#include "game/screens/team/KTTutorialTeamSlots.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace velkaro {

namespace {

using Keys = LHTutorialKeys;

// Two limits guard the loop: this one for the whole run, and MAX_REPEATS for meeting the same step
// over and over.
constexpr int MAX_ACTIONS = 6000;
constexpr int MAX_REPEATS = 30;
constexpr double GLANCE = 0.4;
constexpr double READING_TIME = 0.8;
constexpr double RESTING_TIME = 7200;
/// The hand pokes back and forth by this much.
constexpr double HAND_REACH = 30;
/// In square units: the corner of a pointer or of a hand.
constexpr double COVERED_AT_MOST = 400;

IdList pendingKeys() {
    IdList keys;
    // The two keys skipped here would otherwise keep the list from counting as empty, and
    // learnEverything ends when it is empty.
    for (const std::string key : Keys::ALL)
        if (key != Keys::UI_STEP && key != Keys::CHECK_OLD_TUTORIALS && lhTutorialManager().pendingTutorial(key))
            keys.push_back(key);
    return keys;
}

Ref<KTTutorial> shownTutorial() {
    const Ref<KTTutorial> tutorial = lhTutorialManager().actualTutorialView();
    // Step 0 counts as not shown, which is stricter than visibility alone. act relies on the
    // difference: a tutorial that exists but has not begun is waited for, not played past.
    return tutorial && tutorial->visible() && tutorial->currentStep() > 0 ? tutorial : nullptr;
}

} // namespace

void Pupil::learnEverything(const StepHandler& onStep) {
    _game.launch();
    // On the splash there may be no savegame yet.
    playUntil([this] { return _game.screen() != KTScreenTags::SPLASH && pendingKeys().empty(); }, onStep);
}

void Pupil::playUntil(const std::function<bool()>& done, const StepHandler& onStep) {
    for (int actions = 0; actions < MAX_ACTIONS && _repeats < MAX_REPEATS; ++actions) {
        _game.advance(GLANCE);
        // A screen without a name or an untouchable root means that the game is still changing,
        // and taps would be lost.
        _game.waitFor("input", [this] { return !_game.screen().empty() && _game.stage().root()->touchable(); });
        if (done())
            return;
        // The arrival is held back until no popup or tutorial is there, so the handler gets a
        // screen at rest. Remembering the screen keeps the call from repeating while the pupil
        // stays on it.
        if (_onArrival && _game.screen() != _arrivedAt && !ZNGEPopupManager::currentPopup() &&
            !lhTutorialManager().actualTutorialView()) {
            _arrivedAt = _game.screen();
            _onArrival(_arrivedAt);
            // The handler may have changed the game, so the round starts again and asks done
            // before acting.
            continue;
        }
        act(onStep);
    }
    // Reached through either limit; the message carries the last step and the tutorials still
    // pending.
    throw std::runtime_error("Stuck on " + _game.screen() + " after " + _lastStep + ", with " +
                             text::join(pendingKeys(), ", ") + " pending: " + text::join(_game.visibleTexts(), " | "));
}

// Builds key, screen, class and step number joined by dashes, such as a key followed by
// "-GAME-KTTutorialFirstMove-1". The topics in checkSubjectsInSight match the end of this name, so
// a change of format here would silently switch them off.
std::string Pupil::nameOfStep() const {
    const auto tutorial = shownTutorial();
    if (!tutorial)
        return "";
    const auto goal =
        std::ranges::find_if(Keys::ALL, [](auto key) { return lhTutorialManager().tutorialInProgress(key); });
    return text::join(IdList{goal == Keys::ALL.end() ? "NO_KEY" : *goal, _game.screen(), tutorial->className(),
                             toText(tutorial->currentStep())},
                      "-");
}

Point Pupil::corner() const {
    return {2, _game.stage().stageHeight() - 2};
}

void Pupil::act(const StepHandler& onStep) {
    const Ref<ZNGEPopupBase> popup = ZNGEPopupManager::currentPopup();
    if (popup)
        return dismiss(popup);
    // Returning without a tap gives a tutorial that is about to begin the next GLANCE to appear.
    if (!shownTutorial())
        return lhTutorialManager().actualTutorialView() ? void() : playOn();

    _game.advance(READING_TIME);
    // Read after the pause, as the tutorial may have moved on or closed in the meantime; an empty
    // name then ends this action.
    const std::string step = nameOfStep();
    if (step.empty())
        return;
    // The exchange stores the step and yields the former one. The first sighting counts 0, the
    // next in a row 1, and a different step starts again at 0. Actions without a tutorial leave
    // the count alone.
    _repeats = std::exchange(_lastStep, step) == step ? _repeats + 1 : 0;
    checkPlacement(*shownTutorial());
    // The handler may end this run of the game.
    _match.reset();
    // True from the handler means that it has dealt with the step itself. Otherwise the tutorial
    // is fetched again, since the handler may have changed it.
    if (!onStep(step))
        follow(shownTutorial());
}

void Pupil::checkPlacement(KTTutorial& tutorial) {
    const auto isOnStage = [this](const Rectangle& area) {
        // Allows an overhang of 5 on the left, 25 on the right and 5 at the bottom, but none at
        // the top. On a stage 1000 wide, a right edge at 1025 still passes.
        return area.x >= -5 && area.y >= 0 && area.right() <= _game.stage().stageWidth() + 25 &&
               area.bottom() <= _game.stage().stageHeight() + 5;
    };
    if (const auto& hole = tutorial.hole()) {
        EXPECT_TRUE(isOnStage(*hole)) << "the hole of " << _lastStep;
        const Ref<Texture> corner = uiAssetManager().getTexture("disabler_corner");
        // The four corner pictures are expected just where they fit side by side. With corners of
        // 20 by 20, a hole 40 wide is not counted, one 41 by 41 is.
        if (hole->width > 2 * corner->width() && hole->height > 2 * corner->height()) {
            EXPECT_EQ(countOf(findAllIn<Image>(&tutorial, [&](Image& found) { return found.texture() == corner; })), 4)
                << "the corners of the hole of " << _lastStep;
        }
    }
    const auto balloons = findAllIn<KTTextBalloon>(&tutorial, [](auto& found) { return isShowing(&found); });
    for (const auto& balloon : balloons)
        EXPECT_TRUE(isOnStage(balloon->stageBounds())) << "the balloon of " << _lastStep;
    const Ref<Texture> coachTexture = uiAssetManager().getTexture(KTTutorial::NARRATOR_TEXTURE);
    const auto coaches =
        findAllIn<Image>(&tutorial, [&](Image& found) { return found.texture() == coachTexture && isShowing(&found); });
    for (const auto& coach : coaches)
        EXPECT_TRUE(isOnStage(coach->stageBounds())) << "the coach of " << _lastStep;
    checkSubjectsInSight(tutorial, balloons, coaches);
}

// The selected chapter's ball, and the counts of the header.
std::vector<Rectangle> Pupil::wherePlayerStandsOnTheMap() {
    std::vector<Rectangle> shown = screenManager().header().as<ZNGEHeader>()->countersBounds();
    // No chapter may be selected, in which case the counters stand alone.
    if (const auto ball = _game.find<KTChapterMenuComponent>()->selectedBounds())
        shown.push_back(*ball);
    return shown;
}

// A step's hole and hand are on what it shows, and its balloon and coach leave that, the hand and whatever else its
// text asks the player to look at in sight.
void Pupil::checkSubjectsInSight(KTTutorial& tutorial, const std::vector<Ref<KTTextBalloon>>& balloons,
                                 const std::vector<Ref<Image>>& coaches) {
    const Size stage{_game.stage().stageWidth(), _game.stage().stageHeight()};
    std::vector<std::pair<std::string, Rectangle>> subjects;
    const std::optional<Rectangle> hole = tutorial.hole();
    // A band across most of the stage is where the player may act, not something shown.
    const bool holeShows = hole && hole->width * hole->height < 0.4 * stage.width * stage.height;
    if (holeShows)
        subjects.emplace_back("the hole", *hole);
    for (const auto& hand : findAllIn<KTHandComponent>(&tutorial, [](auto& found) { return isShowing(&found); })) {
        subjects.emplace_back("the hand", hand->stageBounds());
        // The first move's hand shows the swipe over the two gems.
        if (!holeShows || dynamic_cast<KTTutorialFirstMove*>(&tutorial))
            continue;
        // The hand's own position is where its finger points, given in its parent's coordinates.
        // The hole is widened by the poking distance, so a hand caught in mid-movement still
        // passes.
        const Point finger = hand->parent()->localToGlobal(hand->position());
        EXPECT_TRUE(hole->grownBy(HAND_REACH).contains(finger)) << "the hand beside the hole of " << _lastStep;
        // A hand that only points stays outside what it points at.
        const Ref<Texture> picture = uiAssetManager().getTexture(KTHandComponent::HAND_TEXTURE_NAME);
        // The middle of the picture stands for the palm, which may cover the hole when the hand
        // taps.
        const Point palm = hand->localToGlobal({picture->width() / 2, picture->height() / 2});
        if (!hand->taps()) {
            EXPECT_FALSE(hole->contains(palm)) << "the hand over what it points at in " << _lastStep;
        }
    }
    // What the texts speak of, besides the hole.
    const auto of = [](const auto& objects) {
        std::vector<Rectangle> areas;
        for (const auto& object : objects)
            areas.push_back(object->stageBounds());
        return areas;
    };
    // Pairs the end of a step's name with a function that gives the areas its text mentions. They
    // are functions because the views they look up belong to certain screens, so they must run for
    // the matching step alone. A renamed class or renumbered step needs its entry changed as well.
    const std::vector<std::pair<std::string_view, std::function<std::vector<Rectangle>()>>> topics{
        {"BATTLE_PREVIOUS-KTTutorialGoPreviousPlayGame-1",
         [&] { return of(_game.findAll<KTHeroListItemBig>([](auto& item) { return isShowing(&item); })); }},
        {"CAMPAIGN_MAIN-KTTutorialGoCampaignPlayGame-1",
         [&] {
             std::vector<Rectangle> shown = _game.find<KTChapterInfoView>()->rivals();
             std::ranges::copy(wherePlayerStandsOnTheMap(), std::back_inserter(shown));
             return shown;
         }},
        {"CAMPAIGN_MAIN-KTTutorialGoTeam-1", [&] { return wherePlayerStandsOnTheMap(); }},
        {"CAMPAIGN_MAIN-KTTutorialGoPacks-1", [&] { return wherePlayerStandsOnTheMap(); }},
        {"CHARACTER_SHEET-KTTutorialEvolve-5",
         [&] {
             // What changed: the portrait, and the stars beside the name.
             const auto sheet = _game.find<KTCharacterSheetView>();
             return std::vector{_game.find<KTSheetPortrait>()->stageBounds(),
                                _game.findText(sheet->shownHero()->name())->stageBounds()};
         }},
        {"GAME-KTTutorialFirstMove-1", [&] { return std::vector{_game.find<KTScoreBoard>()->stageBounds()}; }},
        {"CHARACTER_SHEET-KTTutorialLevelUp-1", [&] { return _game.find<KTSheetPropertiesPage>()->gemValues(); }},
        {"TEAM-KTTutorialTeamSlots-2",
         [&] {
             // Cards that belong to the tutorial itself are left out; those of the screen beneath
             // are what has to stay in sight.
             return of(_game.findAll<KTHeroListItemBig>(
                 [&](auto& item) { return isShowing(&item) && !tutorial.contains(&item); }));
         }},
        {"GAME-KTTutorialPowerCharged-2",
         [&] {
             const Ref<KTPowersView> picker = _game.find<KTPowersView>();
             std::vector<Rectangle> powers;
             for (int index = 0; index < picker->numPowers(); ++index)
                 powers.push_back(picker->powerArea(index));
             return powers;
         }},
    };
    for (const auto& [step, areas] : topics)
        if (_lastStep.ends_with(step))
            for (const Rectangle& area : areas())
                subjects.emplace_back("what the text speaks of", area);

    // Compares every subject with every balloon and coach. An overlap of 20 by 20 is 400 and
    // passes; 30 by 15 is 450 and fails.
    for (const auto& [what, area] : subjects) {
        for (const auto& balloon : balloons)
            EXPECT_LE(overlapArea(balloon->stageBounds(), area), COVERED_AT_MOST)
                << "the balloon over " << what << " in " << _lastStep;
        for (const auto& coach : coaches)
            EXPECT_LE(overlapArea(coach->stageBounds(), area), COVERED_AT_MOST)
                << "the coach over " << what << " in " << _lastStep;
    }
}

void Pupil::follow(const Ref<KTTutorial>& tutorial) {
    const int step = tutorial->currentStep();
    const std::optional<Rectangle> hole = tutorial->hole();
    if (tutorial.as<KTTutorialFirstMove>() && step == 1) {
        // The hole spans two gems, so its shorter side is one cell. A hole of 200 by 100 gives a
        // swipe from 50, 50 by 100, 0; one of 100 by 200 gives 0, 100. This step must have a hole.
        const double cell = std::min(hole->width, hole->height);
        _game.swipe(Point{hole->x + cell / 2, hole->y + cell / 2}, {hole->width - cell, hole->height - cell});
        return;
    }
    // The step that waits for the drag opens a band across the stage.
    if (tutorial.as<KTTutorialTeamSlots>() && hole && hole->width >= _game.stage().stageWidth())
        return _game.drag(_game.find<KTHeroListItemSmall>(), _game.find<KTHeroListItemAnonymous>());

    const auto hands = findAllIn<KTHandComponent>(tutorial, [](auto& hand) { return isShowing(&hand); });
    // Without a hole the last hand shows where to tap, a little to its left; without a hand
    // either, the corner serves.
    _game.tap(hole ? hole->center() : hands.empty() ? corner() : hands.back()->position() - Point{15, 0});
    // Some holes only show something, and the dark part goes on.
    if (hole && !tutorial->isDisposed() && tutorial->currentStep() == step && _game.stage().root()->touchable())
        _game.tap(hole->contains(corner()) ? Point{2, 2} : corner());
}

void Pupil::dismiss(const Ref<ZNGEPopupBase>& popup) {
    _game.advance(READING_TIME);
    // The popup may have closed or given way to another during the pause, and a tap would then hit
    // the wrong thing.
    if (ZNGEPopupManager::currentPopup() != popup)
        return;
    if (popup.as<KTPopupLogin>())
        _game.tapText("login_popup_anon_btn");
    else if (popup.as<KTPopupConfirmation>() && _game.screen() == KTScreenTags::BATTLE_PREVIOUS)
        _game.tapText("accept");
    else
        _game.tap(corner());
    _game.advance(READING_TIME);
    // If the tap has not closed it, the last button showing is pressed. Should that fail too, the
    // next round of playUntil comes back here.
    if (ZNGEPopupManager::currentPopup() == popup)
        if (const auto buttons = findAllIn<Button>(popup, [](Button& b) { return isShowing(&b); }); !buttons.empty())
            _game.tap(buttons.back());
}

void Pupil::playOn() {
    const std::string screen = _game.screen();
    if (screen == KTScreenTags::GAME)
        return playMatch();
    // Away from the match its player is of no more use; the next match gets a new one, with its
    // own view and record.
    _match.reset();
    _game.advance(READING_TIME);
    // Something may have appeared while reading, which act must handle first.
    if (_game.screen() != screen || lhTutorialManager().actualTutorialView() || ZNGEPopupManager::currentPopup())
        return;

    // A tired hero would hold up the campaign, so the pupil stays away for 7200 seconds and
    // decides again in the next round.
    if (screen == KTScreenTags::CAMPAIGN_MAIN && currentSavegame().heroTired())
        return _game.stayAway(RESTING_TIME);
    // The order is a preference: the first of these texts found on the screen is tapped.
    for (const char* onward : {"continue", "play_game", "next"})
        if (const auto button = _game.findText(onward))
            return _game.tap(button);
    if (screen == KTScreenTags::BATTLE_PREVIOUS)
        _game.tapText("start");
    else if (screen == ZNGEScreensTags::TEAM || screen == KTScreenTags::TEAM_RESERVE ||
             screen == KTScreenTags::CHARACTER_SHEET || screen == ZNGEScreensTags::PACKS)
        _game.tap(screenManager().backBtn().as<DisplayObject>());
    else
        _game.tap(Point{220, 0.15 * _game.stage().stageHeight() + 210});
}

void Pupil::playMatch() {
    // An open picker is closed by a tap outside, and the match goes on in a later round.
    if (_game.find<KTPowersView>([](KTPowersView& picker) { return isShowing(&picker); }))
        return _game.tap(corner());
    if (!_match)
        _match.emplace(_game);
    // Makes one move at most, and none while a tutorial exists. playMove would otherwise tap
    // through the tutorial itself, and its steps would miss the checks in act. When the board is
    // not ready, returning leaves the waiting to playUntil.
    if (!_match->isOver() && !lhTutorialManager().actualTutorialView() && _match->view().znEngine()->isEnabled())
        _match->playMove();
}

} // namespace velkaro
