/*
 * Takes a hero power from the player's or the rival's choice to its effects on the match. The
 * model applies the power and may ask back for target heroes or gems; once it reports the result,
 * the board is disabled, the animation plays and the effects reach first the cards and then the
 * gems through a chain of callbacks. The chain ends in goOnAfterPower, which either closes the
 * turn or leaves the side its move on the board. Taps on cards and gems are answered here too,
 * with the picker or a popup.
 */
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "framework/zngameengine/models/effect/ZNGEEffectModel.h"
#include "game/match/KTEngine.h"
#include "game/match/KTGameModel.h"
#include "game/match/KTGem.h"
#include "game/models/KTEffectModel.h"
#include "game/models/vo/KTGameVO.h"
#include "game/screens/match/KTGameController.h"
#include "game/screens/match/KTGameView.h"

namespace velkaro {

void KTGameController::onPowerTriggered(Event& event) {
    const auto choice = event.data().as<HeroPowerDAO>();
    model().applyPowerEffect(choice.heroId, choice.power, choice.isRival ? ZNPlayer::RIVAL : ZNPlayer::USER, &engine());
}

void KTGameController::onRequireParams(Event& event) {
    const auto request = event.data().as<Ref<ZNGEEffectRequiredParam>>();
    // For the rival the model both works out the targets and receives them, with no wait. Only the
    // user is sent to the view, and then the answer comes later, from the callback.
    if (turn() == ZNPlayer::RIVAL) {
        model().resolveInteractiveRequest(model().calculateRivalRequiredEffectParam(request));
    } else if (const auto heroes = request.as<ZNGEEffectRequiredHeroes>()) {
        view().selectHeroes(
            heroes->paramsEffectRequest, heroes->num, heroes->player,
            step([this](const HeroList& chosen) { model().resolveInteractiveRequest({.heroes = chosen}); }));
    } else if (const auto gems = request.as<ZNGEEffectRequiredGems>()) {
        view().selectGems(gems->paramsEffectRequest, gems->num, gems->targetType, step([this](const GemList& chosen) {
                              CellList cells;
                              // The view hands back gems but the model takes cells, so each gem is
                              // reduced to the position it has when the choice is made.
                              for (const Ref<ZNGem>& gem : chosen)
                                  cells.push_back(gem->pos());
                              model().resolveInteractiveRequest({.cells = cells});
                          }));
    }
}

void KTGameController::onPowerApplied(Event& event) {
    const auto response = event.data().as<Ref<KTPowerEffectResponse>>();
    // While the engine is disabled, onHeroSelected and the view's showPausePopup return at once,
    // so neither can open something over the animation.
    engine().setEnabled(false);
    view().showPowerAnimation(*response->power, step([this, response] { showPowerEffects(response); }));
}

void KTGameController::showPowerEffects(const Ref<KTPowerEffectResponse>& response) {
    refreshTeamEnergy();
    // The board effects wait in the callback until the cards have been updated. The stamina
    // refresh below stands outside it and runs as soon as this call returns.
    view().updateHeroesByEffects(response->heroesAffectedApplied(), step([this, response] {
                                     applyEffectsInZNEngine(response, [this, response] { goOnAfterPower(*response); });
                                 }));
    refreshTeamStamina();
}

void KTGameController::preApplyEffectInZNEngine(const ZNGEEffectResponse& effect, int /*playerType*/,
                                                Callback<> onComplete) {
    // Gem destruction is animated before the effect goes on. Both paths have to end in onComplete,
    // as the caller gets no other sign that it may continue.
    if (effect.effectKey == ZNGEEffectModel::EFFECT_GEMS_DESTRUCTION)
        dynamic_cast<KTEngine&>(engine()).destroyGemsAnimated(ZNGEEffectResponseFactory::destroyGems(effect),
                                                              onComplete);
    else
        onComplete();
}

// A soccer move is the side's move; after any other power the side still plays on the board.
void KTGameController::goOnAfterPower(const KTPowerEffectResponse& response) {
    if (response.resolveTurn) {
        model().resolvePowerTurn(response.selectedHeroId, response.resolveTurnGem, response.resolveTurnFactor);
        finishTurn();
    } else if (response.playerType == ZNPlayer::RIVAL) {
        // The AI keeps its earlier settings until it is adjusted, so this has to come before it
        // picks a move.
        model().adjustEngineAI();
        engine().pickAIMove();
    } else {
        engine().enableMove();
    }
}

void KTGameController::onHeroSelected(Event& event) {
    if (!engine().isEnabled())
        return;
    const auto hero = event.data().as<Ref<ZNGEHeroVO>>();
    // The picker opens only for a hero of the user's who has an available power, has HP left and
    // is not paralysed. A paralysed hero gets neither view, because showHeroInfo returns at once
    // for one.
    if (!record().isHeroRival(hero) && !model().getHeroAvailablePowersTemplatesId(*hero).empty() &&
        hero->currentHP() > 0 && !hero->isParalized())
        view().showPowersForHero(hero);
    else
        view().showHeroInfo(hero);
}

void KTGameController::onGemSelected(Event& event) {
    if (engine().fluxEnabled())
        showHeroForGem(event.data().as<Ref<KTGem>>());
}

void KTGameController::showHeroForGem(const Ref<KTGem>& gem) {
    // Both the hero and the factor are looked up for the user's side, whoever's turn it is.
    view().showHeroForGemTypePopup(gem, model().heroAttackingForGemTypeAndGroup(gem->type(), record().userHeroes),
                                   model().moveFactorForTypeAndTurn(gem->type(), ZNPlayer::USER));
}

} // namespace velkaro
