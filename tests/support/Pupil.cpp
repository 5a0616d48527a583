#include "support/Pupil.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/ZNGEBackBtn.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/KTTextBalloon.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/KTScreenManager.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/common/tutorial/KTNavigationTutorials.h"
#include "game/screens/common/views/KTHeroListItemAnonymous.h"
#include "game/screens/common/views/KTHeroListItemSmall.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "game/screens/match/tutorial/KTTutorialFirstMove.h"
#include "game/screens/team/KTTutorialTeamSlots.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

using Keys = LHTutorialKeys;

constexpr int MAX_ACTIONS = 6000;
constexpr int MAX_REPEATS = 30;
constexpr double GLANCE = 0.4;
constexpr double READING_TIME = 0.8;
constexpr double RESTING_TIME = 7200;

IdList pendingKeys() {
    IdList keys;
    for (const std::string key : Keys::ALL)
        if (key != Keys::UI_STEP && key != Keys::CHECK_OLD_TUTORIALS && lhTutorialManager().pendingTutorial(key))
            keys.push_back(key);
    return keys;
}

Ref<KTTutorial> shownTutorial() {
    const Ref<KTTutorial> tutorial = lhTutorialManager().actualTutorialView();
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
        _game.waitFor("input", [this] { return !_game.screen().empty() && _game.stage().root()->touchable(); });
        if (done())
            return;
        if (_onArrival && _game.screen() != _arrivedAt && !ZNGEPopupManager::currentPopup() &&
            !lhTutorialManager().actualTutorialView()) {
            _arrivedAt = _game.screen();
            _onArrival(_arrivedAt);
            continue;
        }
        act(onStep);
    }
    throw std::runtime_error("Stuck on " + _game.screen() + " after " + _lastStep + ", with " +
                             text::join(pendingKeys(), ", ") + " pending: " + text::join(_game.visibleTexts(), " | "));
}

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
    if (!shownTutorial())
        return lhTutorialManager().actualTutorialView() ? void() : playOn();

    _game.advance(READING_TIME);
    const std::string step = nameOfStep();
    if (step.empty())
        return;
    _repeats = std::exchange(_lastStep, step) == step ? _repeats + 1 : 0;
    checkPlacement(*shownTutorial());
    // The handler may end this run of the game.
    _match.reset();
    if (!onStep(step))
        follow(shownTutorial());
}

void Pupil::checkPlacement(KTTutorial& tutorial) {
    const auto isOnStage = [this](const Rectangle& area) {
        return area.x >= -5 && area.y >= 0 && area.right() <= _game.stage().stageWidth() + 25 &&
               area.bottom() <= _game.stage().stageHeight() + 5;
    };
    if (const auto& hole = tutorial.hole()) {
        EXPECT_TRUE(isOnStage(*hole)) << "the hole of " << _lastStep;
        const Ref<Texture> corner = uiAssetManager().getTexture("disabler_corner");
        if (hole->width > 2 * corner->width() && hole->height > 2 * corner->height()) {
            EXPECT_EQ(countOf(findAllIn<Image>(&tutorial, [&](Image& found) { return found.texture() == corner; })), 4)
                << "the corners of the hole of " << _lastStep;
        }
    }
    for (const auto& balloon : findAllIn<KTTextBalloon>(&tutorial))
        EXPECT_TRUE(isOnStage(balloon->stageBounds())) << "the balloon of " << _lastStep;
    // The steps toward another screen stand the coach under a balloon of their own.
    if (!dynamic_cast<KTNavigationTutorial*>(&tutorial))
        return;
    const Ref<Texture> coach = uiAssetManager().getTexture(KTTutorial::NARRATOR_TEXTURE);
    for (const auto& image : findAllIn<Image>(&tutorial, [&](Image& found) { return found.texture() == coach; })) {
        EXPECT_TRUE(isOnStage(image->stageBounds())) << "the coach of " << _lastStep;
    }
}

void Pupil::follow(const Ref<KTTutorial>& tutorial) {
    const int step = tutorial->currentStep();
    const std::optional<Rectangle> hole = tutorial->hole();
    if (tutorial.as<KTTutorialFirstMove>() && step == 1) {
        const double cell = std::min(hole->width, hole->height);
        _game.swipe(Point{hole->x + cell / 2, hole->y + cell / 2}, {hole->width - cell, hole->height - cell});
        return;
    }
    // The step that waits for the drag opens a band across the stage.
    if (tutorial.as<KTTutorialTeamSlots>() && hole && hole->width >= _game.stage().stageWidth())
        return _game.drag(_game.find<KTHeroListItemSmall>(), _game.find<KTHeroListItemAnonymous>());

    const auto hands = findAllIn<KTHandComponent>(tutorial, [](auto& hand) { return isShowing(&hand); });
    _game.tap(hole ? hole->center() : hands.empty() ? corner() : hands.back()->position() - Point{15, 0});
    // Some holes only show something, and the dark part goes on.
    if (hole && !tutorial->isDisposed() && tutorial->currentStep() == step && _game.stage().root()->touchable())
        _game.tap(hole->contains(corner()) ? Point{2, 2} : corner());
}

void Pupil::dismiss(const Ref<ZNGEPopupBase>& popup) {
    _game.advance(READING_TIME);
    if (ZNGEPopupManager::currentPopup() != popup)
        return;
    if (popup.as<KTPopupLogin>())
        _game.tapText("login_popup_anon_btn");
    else if (popup.as<KTPopupConfirmation>() && _game.screen() == KTScreenTags::BATTLE_PREVIOUS)
        _game.tapText("accept");
    else
        _game.tap(corner());
    _game.advance(READING_TIME);
    if (ZNGEPopupManager::currentPopup() == popup)
        if (const auto buttons = findAllIn<Button>(popup, [](Button& b) { return isShowing(&b); }); !buttons.empty())
            _game.tap(buttons.back());
}

void Pupil::playOn() {
    const std::string screen = _game.screen();
    if (screen == KTScreenTags::GAME)
        return playMatch();
    _match.reset();
    _game.advance(READING_TIME);
    if (_game.screen() != screen || lhTutorialManager().actualTutorialView() || ZNGEPopupManager::currentPopup())
        return;

    if (screen == KTScreenTags::CAMPAIGN_MAIN && currentSavegame().heroTired())
        return _game.stayAway(RESTING_TIME);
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
    if (_game.find<KTPowersView>([](KTPowersView& picker) { return isShowing(&picker); }))
        return _game.tap(corner());
    if (!_match)
        _match.emplace(_game);
    if (!_match->isOver() && !lhTutorialManager().actualTutorialView() && _match->view().znEngine()->isEnabled())
        _match->playMove();
}

} // namespace velkaro
