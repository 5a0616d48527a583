/*
 * Picks the tutorial step that is due and has the current screen show it. checkTutorial tries its
 * groups of rules in a fixed order; a rule usually records its key as in progress through leadsTo
 * and then probes the view for a fitting interface. The screen answers through showTutorial, which
 * holds the step in _actualTutorialView until it finishes or its screen is disposed. A finished
 * step is marked in the savegame only if its own key is the one in progress, so a step under
 * UI_STEP leaves the real goal due for the next check.
 */
#include "game/models/tutorial/LHTutorialManager.h"

#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTModelContainerKeys.h"
#include "game/models/KTSavegameModel.h"
#include "game/models/stats/KTStatsManager.h"
#include "game/screens/common/KTScreenView.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>

namespace velkaro {

namespace {

using Keys = LHTutorialKeys;

constexpr int CHECKPOINT_CHAPTER = 3;

/// Has the view do `operation`, if it is that kind of screen.
template <class Host> bool on(ZNGEScreenView& view, void (Host::*operation)()) {
    // The cast goes across from the view to an interface it may also implement. A null result
    // makes this return false, so a caller's chain of `||` moves on to the next kind of screen.
    auto* host = dynamic_cast<Host*>(&view);
    if (host)
        (host->*operation)();
    return host != nullptr;
}

template <class Host> bool is(const ZNGEScreenView& view) {
    return dynamic_cast<const Host*>(&view) != nullptr;
}

/// The main menu and the campaign map are where the footer leads on from.
bool onHub(ZNGEScreenView& view, void (KTScreenView::*operation)()) {
    // The interface test has to come first, because other screens, such as the team's, can be a
    // KTScreenView too and would otherwise be led on from here.
    return (is<IMainMenuTutorials>(view) || is<ICampaignTutorials>(view)) && on(view, operation);
}

bool towardTeam(ZNGEScreenView& view) {
    return onHub(view, &KTScreenView::tutorialGoTeam);
}

bool hasReachedCheckpointChapter() {
    const auto chapter = currentSavegame().getActualChapterByActId(KTConstants::TUTORIAL_ACT_ID);
    // An order of 2 gives false and 3 gives true; without a current chapter the answer is false.
    return chapter && chapter->order >= CHECKPOINT_CHAPTER;
}

/// A tutorial of the hero sheet is due only for a hero who can follow it: the one shown or, elsewhere, a candidate.
bool anyHero(const ZNGEScreenView& view, const HeroList& candidates, bool (*can)(const ZNGEHeroVO&)) {
    const auto* sheet = dynamic_cast<const IHeroSheetTutorials*>(&view);
    // On a hero sheet the candidates are ignored, so a sheet whose hero cannot follow gives false
    // even if another hero could. Empty entries count as no.
    return std::ranges::any_of(sheet ? HeroList{sheet->shownHero()} : candidates,
                               [can](const auto& hero) { return hero && can(*hero); });
}

bool canLevelUp(const ZNGEHeroVO& hero) {
    return hero.canLevelUp();
}

bool canEvolveWithCopy(const ZNGEHeroVO& hero) {
    return hero.canEvolve() && currentClientData().isPendingHeroByTemplateID(hero.templateID());
}

bool hasPowerPoints(const ZNGEHeroVO& hero) {
    return hero.availablePowerLevels() > 0;
}

} // namespace

void LHTutorialManager::init() {
    // While TUTORIAL_1 is pending there is nothing to convert, and once CHECK_OLD_TUTORIALS is
    // finished the work has been done. With tutorials disabled no key is pending, so this returns
    // too.
    if (pendingTutorial(KTTutorialKeys::TUTORIAL_1) || !pendingTutorial(Keys::CHECK_OLD_TUTORIALS))
        return;
    // ALL includes CHECK_OLD_TUTORIALS, which prevents a second conversion, and
    // TUTORIAL_CHECKPOINT, which keeps markTutorialCheckPoint from announcing a finished tutorial
    // for this player.
    for (const char* key : Keys::ALL)
        markTutorialAsFinished(key, {}, false);
}

bool LHTutorialManager::pendingFirstGame() const {
    return !KTConstants::tutorialsDisabled() &&
           currentSavegame().getNumCompletedChapter(KTConstants::MAIN_CAMPAIGN_ID, KTConstants::TUTORIAL_ACT_ID,
                                                    KTConstants::TUTORIAL_1_CHAPTER_ID) <= 0;
}

bool LHTutorialManager::pendingTutorial(std::string_view key) const {
    return !currentClientData().isTutorialFinished(key);
}

// The rules, in order

bool LHTutorialManager::checkTutorial(ZNGEScreenView& view) {
    // One that was finished in another way, or is no longer due, must not go on refusing the back key.
    if (!_actualTutorialView)
        _tutorialInProgress.reset();
    // A step on display is left alone: going on would let leadsTo replace the key that the step is
    // compared with when it ends.
    if (KTConstants::tutorialsDisabled() || _actualTutorialView)
        return false;
    // A popup has the player's attention, and a step over it or under it would leave them unsure which to answer.
    if (const Ref<ZNGEPopupBase> popup = ZNGEPopupManager::currentPopup()) {
        checkOnceGone(popup, view);
        return false;
    }
    // The order is the priority, and the first group to show a step ends the search. A group that
    // finds none of its interfaces in the view returns false and lets the next one try.
    return checkFirstSteps(view) || checkSquad(view) || checkPacks(view) || checkMatch(view);
}

void LHTutorialManager::checkOnceGone(const Ref<ZNGEPopupBase>& popup, ZNGEScreenView& view) {
    // The view is held weakly, so that waiting for the popup does not keep a closed screen alive.
    popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this, [this, shown = Weak(&view)](Event& event) {
        event.currentTarget()->removeEventListeners(event.type(), this);
        // The answer may lead to another screen, which asks for itself.
        frameClock().delayCall(this, 0, [this, shown] {
            const Ref<ZNGEScreenView> stillShown = shown.lock();
            const bool isLeaving = screenManager().newScreen() != screenManager().currentScreen();
            // If another popup has opened by now, checkTutorial waits for that one in the same
            // way.
            if (stillShown && !stillShown->isDisposed() && stillShown->stage() && !isLeaving)
                checkTutorial(*stillShown);
        });
    });
}

// The key is recorded before the screen is asked, because onTutorialFinished compares the ended
// step with it. When no screen operation follows, a later rule may replace it.
bool LHTutorialManager::leadsTo(const char* key, bool isDue) {
    if (!isDue || !pendingTutorial(key))
        return false;
    _tutorialInProgress = key;
    return true;
}

bool LHTutorialManager::checkFirstSteps(ZNGEScreenView& view) {
    // On a screen that is neither the team's nor a hub, a tired hero does not end the search, and
    // the rule for playing is tried next.
    if (leadsTo(Keys::UI_DRINKS, static_cast<bool>(currentSavegame().heroTired())) &&
        (on(view, &ITeamTutorials::tutorialDrink) || towardTeam(view)))
        return true;
    // This is due on every screen until its key is finished. The menu leads to the campaign, the
    // campaign leads on to the match and the team screen leads back; those steps run under
    // UI_STEP, so only the pre-match one completes the key.
    return leadsTo(Keys::UI_PLAY_GAME, true) &&
           (on(view, &IPreMatchTutorials::tutorialPlayGame) ||
            (is<ITeamTutorials>(view) && on(view, &KTScreenView::tutorialGoBack)) ||
            on(view, &ICampaignTutorials::tutorialPlayGame) || on(view, &IMainMenuTutorials::tutorialGoCampaign));
}

bool LHTutorialManager::checkSquad(ZNGEScreenView& view) {
    const HeroList squad = currentClientData().heroes;
    HeroList firstOfLineup = currentClientData().getSelectedHeroes();
    // Exactly one entry remains. For an empty lineup, resize adds an empty reference, which
    // anyHero passes over.
    firstOfLineup.resize(1);

    if (leadsTo(Keys::UI_LEVELUP, hasReachedCheckpointChapter() && anyHero(view, firstOfLineup, canLevelUp)) &&
        (on(view, &IHeroSheetTutorials::tutorialLevelUp) || on(view, &ITeamTutorials::tutorialGoCharacter) ||
         towardTeam(view)))
        return true;
    if (leadsTo(Keys::UI_ADD_CHARACTER, ktClientData().hasPendingHeroesToAdd()) &&
        (on(view, &IReserveTutorials::tutorialRecruit) || on(view, &ITeamTutorials::tutorialGoReserve) ||
         towardTeam(view)))
        return true;
    if (leadsTo(Keys::UI_TEAM_SLOTS, squad.size() > 1) &&
        (on(view, &ITeamTutorials::tutorialTeamSlots) || towardTeam(view)))
        return true;
    if (leadsTo(Keys::UI_EVOLVE, anyHero(view, squad, canEvolveWithCopy)) &&
        (on(view, &IHeroSheetTutorials::tutorialEvolve) || on(view, &ITeamTutorials::tutorialGoCharacterEvolve) ||
         towardTeam(view)))
        return true;
    // Powers wait until the evolve tutorial is finished, so a player for whom both are due meets
    // evolving first.
    return leadsTo(Keys::UI_POWERS, !pendingTutorial(Keys::UI_EVOLVE) && anyHero(view, squad, hasPowerPoints)) &&
           (on(view, &IHeroSheetTutorials::tutorialPowers) || on(view, &ITeamTutorials::tutorialGoCharacterPower) ||
            towardTeam(view));
}

bool LHTutorialManager::checkPacks(ZNGEScreenView& view) {
    const bool isShop = is<IPacksTutorials>(view);
    // While UI_PACKS is pending the shop returns here, so the first-pack tutorial waits for a
    // later check.
    if (leadsTo(Keys::UI_PACKS, isShop))
        return on(view, &IPacksTutorials::tutorialPacks);
    const bool hasPacket = !currentSavegame().packets.empty();
    if (leadsTo(Keys::UI_FIRST_PACK, hasPacket && isShop))
        return on(view, &IPacksTutorials::tutorialFirstPack);
    // The step toward the shop records no key, and does not count as shown.
    if (hasPacket && pendingTutorial(Keys::UI_FIRST_PACK))
        onHub(view, &KTScreenView::tutorialGoPacks);
    return false;
}

bool LHTutorialManager::checkMatch(ZNGEScreenView& view) {
    // In a match the gems are reached only once the first move is finished, since until then the
    // left side shows its step and returns true.
    return (leadsTo(Keys::GAMEPLAY_FIRST_MOVE, true) && on(view, &IMatchTutorials::showTutorialFirstMove)) ||
           (leadsTo(Keys::GAMEPLAY_GEMS, true) && on(view, &IMatchTutorials::showTutorialGems));
}

bool LHTutorialManager::knowsTheBoard() const {
    return !pendingTutorial(Keys::GAMEPLAY_FIRST_MOVE) && !pendingTutorial(Keys::GAMEPLAY_GEMS);
}

void LHTutorialManager::checkShotTutorial(IMatchTutorials& view, Callback<> callBack) {
    // A step already on display makes this not due, which keeps its key in progress and lets the
    // match continue through `callBack` at once.
    leadsTo(Keys::GAMEPLAY_FIRST_SHOT, knowsTheBoard() && !_actualTutorialView) ? view.showTutorialShot(callBack)
                                                                                : callBack();
}

void LHTutorialManager::checkPowersTutorial(IMatchTutorials& view) {
    if (leadsTo(Keys::GAMEPLAY_POWER_CHARGED, knowsTheBoard() && !_actualTutorialView))
        view.showTutorialPowerCharged();
}

// Showing and marking

void LHTutorialManager::showTutorial(ZNGEScreenView& view, const std::string& tutorialKey,
                                     const Ref<KTTutorial>& tutorialView, Callback<> onComplete) {
    view.lockScreenView();
    view.dispatchEventWith(ZNGEScreenView::TUTORIAL_STARTED, true);
    // An earlier step is disposed before its reference is overwritten, so at most one is held.
    disposeAndClear(_actualTutorialView);
    _actualTutorialView = tutorialView;
    tutorialView->setView(&view);
    tutorialView->addEventListener(KTTutorial::TUTORIAL_ACTIVE, this, ZNGEScreenView::unlockScreenView);
    tutorialView->addEventListener(KTTutorial::TUTORIAL_FINISHED, tutorialView,
                                   guard([this, &view, onComplete] { onTutorialFinished(view, onComplete); }));
    // It lies above the screens, and would block all input for ever if its screen were left in some other way. The
    // screen is often left from inside the very event that ends the step, before the step has heard it, so the step
    // waits for that event's other listeners, and still finishes and has its key marked.
    view.addEventListener(ZNGEScreenView::DISPOSING, tutorialView, guard([this, shown = Weak(tutorialView)] {
                              frameClock().delayCall(this, 0, [this, shown] {
                                  // A new step may have been shown during the delay, and it must
                                  // survive. The first test matters because two empty references
                                  // would compare equal.
                                  if (_actualTutorialView && _actualTutorialView == shown.lock())
                                      disposeAndClear(_actualTutorialView);
                              });
                          }));
    // The listeners are in place before the step is initialised and added, so an event it sends
    // during either is heard.
    tutorialView->init(view.assetManager());
    tutorialView->setTutorialKey(tutorialKey);
    view.getTutorialLayerByKey(tutorialKey)->addChild(tutorialView);
}

void LHTutorialManager::onTutorialFinished(ZNGEScreenView& view, Callback<> onComplete) {
    // Copied, because the step that owns the key is disposed before the key is used for the last
    // time.
    const std::string key = _actualTutorialView->tutorialKey();
    // For a step toward the drinks the step's key is UI_STEP while UI_DRINKS is in progress: they
    // differ, nothing is marked, and UI_DRINKS stays due.
    if (tutorialInProgress(key)) {
        markTutorialAsFinished(key);
        _tutorialInProgress.reset();
    }
    // Cleared before the event and `onComplete`, so that a checkTutorial made from either is not
    // turned away by the step that has just ended.
    disposeAndClear(_actualTutorialView);
    view.dispatchEventWith(ZNGEScreenView::TUTORIAL_CLOSED, true, key);
    onComplete();
}

void LHTutorialManager::markTutorialAsFinished(const std::string& key, Callback<> callback, bool remoteSync) {
    // The key is set in the client data first, so that the update that follows includes it.
    currentClientData().markTutorialAsFinished(key);
    savegameModel().updateSavegame(std::move(callback), {}, remoteSync);
}

void LHTutorialManager::markTutorialCheckPoint() {
    // Marking the key ends its pending state, so later calls do nothing. The statistics event is
    // handed to the save as its callback.
    if (pendingTutorial(Keys::TUTORIAL_CHECKPOINT) && hasReachedCheckpointChapter())
        markTutorialAsFinished(
            Keys::TUTORIAL_CHECKPOINT,
            [] { ktStatsManager().registerTutorialFinished(savegameModel().currentSaveGame); }, false);
}

LHTutorialManager& lhTutorialManager() {
    return registered<LHTutorialManager>(KTModelContainerKeys::LH_TUTORIAL_MANAGER);
}

} // namespace velkaro
