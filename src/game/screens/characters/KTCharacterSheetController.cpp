/*
 * Connects the hero sheet to the game: it opens the sheet for one hero, turns the view's events
 * into calls on the game manager and shows the outcome. Most actions follow one path, which locks
 * the screen, makes the call, then unlocks and redraws from the hero as the client data now has
 * it. Callbacks are split in two: what touches the view goes through guard, while reports and
 * achievements stay outside it and use ids and prices captured beforehand. When a call finds that
 * the hero was changed elsewhere, the sheet shows the newer hero or is left if the hero is gone.
 */
#include "game/screens/characters/KTCharacterSheetController.h"

#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "platform/core/Log.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

using View = KTCharacterSheetView;

constexpr double POWERS_PAGE_DELAY = 0.3;
/// The page that a sheet shown again was on, which it comes back to. Only the showing again carries it.
constexpr const char* SHOWN_PAGE_KEY = "sheetShownPage";

// Joins the action and the hero's template id with a colon, so that spending can be told apart by
// hero.
std::string reasonFor(const char* action, const ZNGEHeroVO& hero) {
    return std::string(action) + ":" + hero.templateID();
}

void reportLevelUp(const Ref<ZNGEHeroVO>& hero, int price) {
    statsManager().levelUpCharacter(hero->templateID(), hero->currentLevel());
    statsManager().useSoftCoin(price, reasonFor(ZNGEStatsManager::REASON_LEVELUP_HERO, *hero), "", hero);
}

// Expects the hero as evolved, but the price as it stood before. With an amount of 0 the evolution
// is reported without any spending.
void reportEvolution(const Ref<ZNGEHeroVO>& hero, const ZNGECoinValueVO& paid) {
    statsManager().upgradeCharacter(hero->templateID(), hero->maxLevel());
    if (paid.amount == 0)
        return;
    const std::string reason = reasonFor(ZNGEStatsManager::REASON_UPGRADE_HERO, *hero);
    if (paid.coinType == ZNGEGlobalData::PREMIUM_COIN_KEY)
        statsManager().useHardCoin(paid.amount, reason, "", hero);
    else
        statsManager().useSoftCoin(paid.amount, reason, "", hero);
}

void reportPowerUpgrade(const ZNGEHeroVO& hero, const ZNGEPowerVO& power) {
    statsManager().upgradePowerCharacter(hero.templateID(), power.templateID(), power.level());
    // Raising one power finishes both tutorials, since the player has now done what they lead to.
    for (const char* key : {LHTutorialKeys::UI_EVOLVE, LHTutorialKeys::UI_POWERS})
        lhTutorialManager().markTutorialAsFinished(key, {}, false);
}

} // namespace

KTCharacterSheetController::KTCharacterSheetController() {
    tag = KTScreenTags::CHARACTER_SHEET;
    hasFooter = false;
}

std::string KTCharacterSheetController::heroID() const {
    return valueAt(extraParams, KTExtraParamKey::SELECTED_HERO_ID_KEY).find<std::string>().value_or("");
}

Ref<ZNGEHeroVO> KTCharacterSheetController::hero() const {
    return currentClientData().getHero(heroID());
}

void KTCharacterSheetController::initializeViewEvents() {
    using Self = KTCharacterSheetController;
    view().addEventListener(View::RECOVER_HERO_HEALTH_EVENT, this, &Self::onRecoverHealth);
    view().addEventListener(View::LEVEL_UP_HERO_EVENT, this, &Self::onLevelUp);
    view().addEventListener(View::UPGRATE_HERO_EVENT, this, &Self::onEvolve);
    view().addEventListener(View::SELL_HERO_EVENT, this, &Self::onSell);
    view().addEventListener(View::UPGRATE_POWER_EVENT, this, &Self::onUpgradePower);
    KTScreenController::initializeViewEvents();
}

// The view looks its hero up by this id when it lists its assets and uses the result unchecked, so
// a missing hero has to stop the opening here.
void KTCharacterSheetController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    if (!hero()) {
        log::error("ERROR: KTCharacterSheetController.initializeModels(): Hero not found for ID: {}", heroID());
        return onError();
    }
    view().setHeroID(heroID());
    onSuccess();
}

// Health is brought up to date after the base class has prepared the screen and before the first
// drawing, so the sheet opens with current stamina. If either step fails, onError is called and
// nothing is drawn.
void KTCharacterSheetController::preinitialize(Callback<> onSuccess, Callback<> onError) {
    const Callback<> showHero = guard([this, onSuccess] {
        updateView();
        onSuccess();
    });
    KTScreenController::preinitialize([showHero, onError] { gameManager().updateAllHeroesHealth(showHero, onError); },
                                      onError);
}

void KTCharacterSheetController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const std::optional<int> shownPage = valueAt(extraParams, SHOWN_PAGE_KEY).find<int>();
    // Taken out as soon as it is read, so that the page serves a single showing.
    extraParams.erase(SHOWN_PAGE_KEY);
    // A player who comes to the sheet is led to the points that are there to spend; one who was already on it, and
    // sees it again after a call, stays on the page where they were.
    const auto onEntered = [this, onSuccess, shownPage] {
        onSuccess();
        // A tutorial comes before both page choices, because it turns the sheet to the page it
        // needs.
        if (lhTutorialManager().checkTutorial(view()))
            return;
        if (shownPage)
            view().scrollToPage(*shownPage);
        else if (hero()->availablePowerLevels() > 0)
            view().scrollToPage(View::POWERS_PAGE);
    };
    KTScreenController::initialize(container, onEntered, onError);
}

void KTCharacterSheetController::updateOnActivateCallback(Callback<> onSuccess, Callback<>) {
    // Refreshes the gauge and the drinks button; the name, pages and footers stay as they are.
    view().refreshStamina(hero());
    onSuccess();
}

void KTCharacterSheetController::onTutorialFinished(Event& event) {
    KTScreenController::onTutorialFinished(event);
    // The end of one tutorial may make another due on this same sheet.
    lhTutorialManager().checkTutorial(view());
}

// Shared by training and evolving, which both lock the screen before they call. Each way out
// therefore unlocks it: showNewerHero does so itself, the other path does it before the message
// appears.
void KTCharacterSheetController::onPurchaseFailed(const ErrorText& code, int failedCalls) {
    if (code == ZNGEGameManager::PLAYED_ELSEWHERE_ERROR)
        return showNewerHero();
    view().unlockScreenView();
    showPurchaseFailure(code, failedCalls);
}

void KTCharacterSheetController::showAgain() {
    if (!hero())
        return leave();
    // Stored just for the base call, during which initialize can read it, and removed again
    // afterwards.
    extraParams[SHOWN_PAGE_KEY] = view().shownPage();
    KTScreenController::showAgain();
    extraParams.erase(SHOWN_PAGE_KEY);
}

void KTCharacterSheetController::leave() {
    view().unlockScreenView();
    // A screen that is already on its way out has gone back once.
    if (screenManager().isNavigationEnabled())
        screenManager().back();
}

void KTCharacterSheetController::showNewerHero() {
    if (!hero())
        return leave();
    // Reached from failed calls that had locked the screen, and from the energy drink, which had
    // not.
    view().unlockScreenView();
    updateView();
}

void KTCharacterSheetController::onRecoverHealth() {
    view().initRecoverHealthAnimation();
    // The other error codes change nothing on the sheet here.
    const auto onRefused = [this](const ErrorText& code) {
        if (code == ZNGEGameManager::PLAYED_ELSEWHERE_ERROR)
            showNewerHero();
    };
    giveEnergyDrink(
        heroID(),
        [this] {
            view().playRecoverHealthSound();
            updateView();
        },
        guard(onRefused));
}

void KTCharacterSheetController::onLevelUp() {
    const Callback<> show = guard([this] {
        view().unlockScreenView();
        view().playLevelUpSound();
        updateView();
    });
    // The price is read before the call, because afterwards pxForNextLevel belongs to the
    // following level. The id is captured too, so the report can fetch the trained hero without
    // this controller.
    const auto onSuccess = [show, id = heroID(), price = hero()->pxForNextLevel()] {
        show();
        reportLevelUp(currentClientData().getHero(id), price);
    };
    // The mark is taken before the call, so that only failures counted after it are put down to
    // this purchase.
    const auto onFailed = [this, failedCalls = KTCallFailure::mark()](const ErrorText& code) {
        onPurchaseFailed(code, failedCalls);
    };
    view().lockScreenView();
    view().initLevelUpAnimation();
    gameManager().levelUpHero(heroID(), onSuccess, guard(onFailed));
}

void KTCharacterSheetController::onEvolve() {
    // The button can be tapped again while the evolution is still being shown, and it would then
    // act on an offer already taken.
    if (_isShowingEvolution)
        return;
    const bool hasDuplicate = currentClientData().isPendingHeroByTemplateID(hero()->templateID());
    // A pending hero of the same template takes the place of the payment, so an empty price is
    // reported. This is settled before the call, while the hero still has the cost of this
    // evolution.
    const ZNGECoinValueVO price =
        hasDuplicate ? ZNGECoinValueVO() : hero()->upgradingCost().value_or(ZNGECoinValueVO());
    const auto onSuccess = [show = Callback<>(guard(&KTCharacterSheetController::onEvolved)),
                            price](const Ref<ZNGEHeroVO>& evolved) {
        show();
        reportEvolution(evolved, price);
    };
    const auto onRefused = [this, failedCalls = KTCallFailure::mark()](const ErrorText& code) {
        view().dispatchEventWith(View::EVOLUTION_REFUSED_EVENT);
        onPurchaseFailed(code, failedCalls);
    };
    view().lockScreenView();
    gameManager().upgrateHero(heroID(), onSuccess, guard(onRefused));
    view().initUpgradeAnimation();
}

void KTCharacterSheetController::onEvolved() {
    // Set before the unlock, which makes the evolve button reachable again while it still shows
    // the old offer. onEvolutionShown clears it.
    _isShowingEvolution = true;
    view().dispatchEventWith(View::HERO_EVOLVED_EVENT);
    view().unlockScreenView();
    view().upgradeAnimation(guard(&KTCharacterSheetController::onEvolutionShown));
}

void KTCharacterSheetController::onEvolutionShown() {
    _isShowingEvolution = false;
    updateView();
    // The tutorial keeps the sheet on its own page, so the turn to the powers is left out.
    if (lhTutorialManager().tutorialInProgress(LHTutorialKeys::UI_EVOLVE))
        return;
    frameClock().delayCall(this, POWERS_PAGE_DELAY, [this] {
        // Asked again after the delay, since within those 0.3 seconds the hero may have gone or
        // the points may have been spent.
        if (!hero() || hero()->availablePowerLevels() <= 0)
            return;
        ZNGEPopupManager::disposeAll();
        view().scrollToPage(View::POWERS_PAGE);
    });
}

void KTCharacterSheetController::onSell() {
    // The achievement is unlocked even if the screen has gone; leaving goes through guard.
    const auto onSold = [leave = Callback<>(guard(&KTCharacterSheetController::leave))] {
        achievementsManager().unlockAchievement(ZNGEAchievementsManager::SELL_HERO_ID);
        leave();
    };
    // A hero that may not be sold is refused before any call; a call that failed says why where it can.
    const auto onFailed = [this, failedCalls = KTCallFailure::mark()](const ErrorText& code) {
        if (code == ZNGEGameManager::PLAYED_ELSEWHERE_ERROR)
            return showNewerHero();
        view().unlockScreenView();
        const bool isRefusedHere = code == ZNGEGameManager::NOT_POSSIBLE_OPERATION_ERROR;
        // A local refusal has no failed call behind it, so no call failure is passed on, just the
        // title and message about selling.
        showCallFailure(isRefusedHere ? std::nullopt : KTCallFailure::since(failedCalls),
                        textOf("cannot_sell_hero_title"), textOf("cannot_sell_hero_message"));
    };
    view().lockScreenView();
    gameManager().sellHero(heroID(), onSold, guard(onFailed));
}

void KTCharacterSheetController::onUpgradePower(Event& event) {
    // Keeps the id and not the power, because the save replaces the hero and the power has to be
    // looked up in the new one.
    const std::string powerId = event.data().as<Ref<ZNGEPowerVO>>()->templateID();
    const Callback<> show = guard([this, powerId] {
        // The unlock is handed over as the animation's callback, so the screen is not released
        // here.
        view().upgradePowerAnimation(hero(), *hero()->getPowerById(powerId), &View::unlockScreenView);
    });
    const auto onRaised = [show, powerId, id = heroID()] {
        show();
        const Ref<ZNGEHeroVO> taught = currentClientData().getHero(id);
        reportPowerUpgrade(*taught, *taught->getPowerById(powerId));
    };
    // A raise is a save: one whose synchronisation failed stands on this device and travels with the next one.
    const auto onFailed = [this, failedCalls = KTCallFailure::mark()] {
        view().unlockScreenView();
        // Redrawn although the call failed, since the raised level is already part of the hero on
        // this device.
        updateView();
        showCallFailure(KTCallFailure::since(failedCalls));
    };
    view().lockScreenView();
    gameManager().increasePowerLevel(heroID(), powerId, onRaised, guard(onFailed));
    view().initUpgradePowerAnimation();
}

} // namespace velkaro
