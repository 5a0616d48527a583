/*
 * Prepares a match by setting the player's selected heroes against the rivals found in the global
 * model's extra parameters. Entering brings the heroes' health up to date and refreshes the
 * lineup, and the tutorial is checked once entry has succeeded. The view reports presses as
 * events; a start may first pass through a low-health question, and a drink goes to the game
 * manager before the tiles are refreshed.
 */
#include "game/screens/battle/KTBattlePreviousController.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/dialogue/KTDialogueController.h"

#include <algorithm>

namespace velkaro {

namespace {

// A hero at full health is not low, even under the limit: with a limit of 30, a hero at 20 of 20
// passes, while one at 19 of 20 is low.
bool isLowOnStamina(const Ref<ZNGEHeroVO>& hero) {
    return hero->currentHP() < hero->maxHP() && hero->currentHP() < globalModel().healthLowLimitWarning;
}

} // namespace

KTBattlePreviousController::KTBattlePreviousController() {
    tag = KTScreenTags::BATTLE_PREVIOUS;
    hasFooter = false;
}

void KTBattlePreviousController::initializeViewEvents() {
    view().addEventListener(KTBattlePreviousEvent::START, this, &KTBattlePreviousController::onStart);
    view().addEventListener(KTBattlePreviousEvent::CONSUME_ENERGY_DRINK, this,
                            &KTBattlePreviousController::onConsumeEnergyDrink);
    KTScreenController::initializeViewEvents();
}

void KTBattlePreviousController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    const HeroList rivals = globalModel().getExtraParam(KTExtraParamKey::RIVALS).find<HeroList>().value_or(HeroList());
    if (rivals.empty())
        return onError();
    // The match takes these very objects, so its rivals start rested.
    for (const auto& rival : rivals)
        rival->resetHP();
    // The order follows the struct's members, the player's heroes first and the rivals second.
    view().model = {currentClientData().getSelectedHeroes(), rivals};
    onSuccess();
}

void KTBattlePreviousController::preinitialize(Callback<> onSuccess, Callback<> onError) {
    // The lineup is read again only after the health update, so the tiles show its result.
    // updateUI() reads the row of tiles, so the view must have built its components by then.
    const Callback<> onRested = guard([this, onSuccess] {
        updateModel();
        onSuccess();
    });
    KTScreenController::preinitialize([onRested, onError] { gameManager().updateAllHeroesHealth(onRested, onError); },
                                      onError);
}

void KTBattlePreviousController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        // Entry is reported before the tutorial is checked, so a tutorial starts on a screen that
        // has been entered.
        onSuccess();
        lhTutorialManager().checkTutorial(view());
    };
    KTScreenController::initialize(container, onEntered, onError);
}

// On a return to the screen the selection may have changed, so it is read anew.
void KTBattlePreviousController::updateOnActivateCallback(Callback<> onSuccess, Callback<>) {
    updateModel();
    onSuccess();
}

void KTBattlePreviousController::updateModel() {
    view().model.userHeroes = currentClientData().getSelectedHeroes();
    view().updateUI();
}

void KTBattlePreviousController::onStart() {
    // One tired hero is enough to ask. Without any, the start counts as accepted and takes the
    // same path as a yes.
    if (std::ranges::any_of(currentClientData().getSelectedHeroes(), isLowOnStamina))
        view().showLowHealthConfirmationPopup(guard(&KTBattlePreviousController::onConfirmStart));
    else
        onConfirmStart(true);
}

// A refusal leaves the player on this screen. The campaign goes through its opening dialogue, a
// PVP event goes straight to the game, and in other modes nothing happens here.
void KTBattlePreviousController::onConfirmStart(bool accepted) {
    if (accepted && globalModel().gameMode == ZNGEGameMode::CAMPAIGN)
        KTDialogueController::showOpening();
    else if (accepted && globalModel().gameMode == ZNGEGameMode::EVENT_PVP)
        screenManager().showScreen(KTScreenTags::GAME, false);
}

void KTBattlePreviousController::onConsumeEnergyDrink(const Event& event) {
    const std::string heroId = event.data().as<Ref<ZNGEHeroVO>>()->id();
    // The button animates at once, before the outcome of the drink is known.
    view().animationEnergy(heroId);
    // A drink refused for what another device did shows the heroes as they now are.
    const Callback<> show = guard(&KTBattlePreviousController::updateModel);
    giveEnergyDrink(heroId, show, [show](const ErrorText& code) {
        if (code == ZNGEGameManager::PLAYED_ELSEWHERE_ERROR)
            show();
    });
}

} // namespace velkaro
