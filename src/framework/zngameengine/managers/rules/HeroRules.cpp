/*
 * Levels up, evolves and sells heroes, and raises their powers. The entry points pass functions
 * for finding, changing and removing a hero to shared variants that also serve ships. Where coins
 * or a sale are involved, the rule checks the local savegame, opens a note with openCall, asks the
 * backend, and changes the hero only in the success callback before saving. Evolving with a card
 * and raising a power skip the backend call and go straight from the checks to the change and the
 * save. Refused calls come back through heroCallFailure.
 */
#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "library/nubrix/ErrorCode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// A missing cost counts as not payable, not as free, and so does a coin type for which the
// savegame has no balance. An exact balance is enough: 50 coins pay a cost of 50.
bool canPay(const std::optional<ZNGECoinValueVO>& cost) {
    const auto coins = cost ? currentSavegame().getCoins(cost->coinType) : std::nullopt;
    return coins && *coins >= cost->amount;
}

} // namespace

// Builds the failure callback shared by the hero calls here and in the reserve rules. The caller
// gets an error on each path, even when catchUp goes well, because the operation itself was not
// done and has to be asked for again on the newer savegame.
ErrorCallback ZNGEGameManager::heroCallFailure(const std::string& requestId, ErrorCallback onError) {
    return [requestId, onError](const ErrorText& code) {
        if (code != ErrorCode::SAVEGAME_OUT_OF_DATE)
            return onError(SERVICE_ERROR);
        // Closed before catchUp starts, so the refused call is no longer listed as unfinished
        // while the savegame changes. With other codes the note is left open here.
        UnfinishedCalls::close(requestId);
        savegameModel().catchUp([onError] { onError(PLAYED_ELSEWHERE_ERROR); }, [onError] { onError(SERVICE_ERROR); });
    };
}

void ZNGEGameManager::levelUpHero(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError,
                                  bool nextLevel) {
    levelUpHeroOrShip(heroID, onSuccess, onError, getHeroById, setHeroWithParams, nextLevel);
}

// Raises the hero by one level, or straight to its maximum when nextLevel is false. Nothing in the
// savegame changes until the backend has accepted, so the early returns leave no trace.
void ZNGEGameManager::levelUpHeroOrShip(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError,
                                        GetHero getHero, SetHero setHero, bool nextLevel) {
    const auto hero = getHero(heroID);
    if (!hero || !hero->canLevelUp())
        return onError(NOT_POSSIBLE_OPERATION_ERROR);
    // The one number serves as the price checked against basicCoins and as the gainedXP of the
    // note. With a cost of 120, a balance of 119 is refused and 120 passes.
    const int cost = nextLevel ? hero->pxForNextLevel() : hero->pxForMaxLevel();
    if (currentSavegame().basicCoins < cost)
        return onError(NOT_ENOUGH_RESOURCES_ERROR);

    // Level, missing stamina and experience are all read before the call, because the callback
    // needs the values from before the change.
    const int level = nextLevel ? hero->currentLevel() + 1 : hero->maxLevel();
    // Damage survives the level-up: a hero at 70 of 100 misses 30, and if the new level allows 130
    // it ends at 100, neither healed nor hurt further.
    const int missingStamina = hero->maxHP() - hero->currentHP();
    const int experience = hero->totalXP();
    // The note holds what was paid for, not the level reached: another device may level the hero meanwhile.
    const std::string requestId =
        openCall(fmt::format("levelUpHero {} {}", heroID, level), UnfinishedCalls::GAME, "levelUpHero",
                 {{"hero", heroID}, {"gainedXP", cost}, {"missingStamina", missingStamina}});
    // Runs when the reply arrives, so it copies what it needs and holds a Ref to the manager until
    // then.
    const auto onPaid = [=, self = Ref(this)] {
        if (!setHero(heroID, {{"currentLevel", level}}))
            return onError(SERVICE_ERROR);
        // Must follow the level change, since maxHP has to be looked up for the new level. Writing
        // both values in one step would use the old maximum.
        setHero(heroID, {{"currentHP", getHero(heroID)->maxHP() - missingStamina}});
        self->saveCompleted(requestId, onSuccess, onError);
    };
    nubrix().game().levelUpHero({currentSavegame().id, hero->templateID(), level, requestId, heroID, experience},
                                onPaid, heroCallFailure(requestId, onError));
}

void ZNGEGameManager::upgrateHero(const std::string& heroID, HeroCallback onSuccess, ErrorCallback onError) {
    upgrateHeroOrShip(heroID, onSuccess, onError, getHeroById, &ZNGEGameManager::hasEvolveCardHero, setHeroWithParams,
                      removePendingHeroByTemplateId);
}

// Adds one evolution, paid for by an evolve card if there is one for the hero's template,
// otherwise by coins through the backend.
void ZNGEGameManager::upgrateHeroOrShip(const std::string& heroID, HeroCallback onSuccess, ErrorCallback onError,
                                        GetHero getHero, Test hasCard, SetHero setHero, RemovePendingHero removeCard) {
    const auto hero = getHero(heroID);
    if (!hero || !hero->canEvolve())
        return onError(NOT_POSSIBLE_OPERATION_ERROR);
    // A card takes precedence over coins: when one is held, the price is not even checked.
    const bool withCard = (this->*hasCard)(hero->templateID());
    if (!withCard && !canPay(hero->upgradingCost()))
        return onError(NOT_ENOUGH_RESOURCES_ERROR);

    // The target is fixed here and written as an absolute value: a hero with 2 evolutions is set
    // to 3, whenever the reply comes.
    const int numEvolutions = hero->numEvolutions() + 1;
    // Only the coin path opens a note, because the card path makes no backend call that could be
    // left unfinished.
    const std::string requestId =
        withCard ? std::string()
                 : openCall(fmt::format("upgradeHero {} {}", heroID, numEvolutions), UnfinishedCalls::GAME,
                            "upgradeHero", {{"hero", heroID}, {"addedEvolutions", 1}});
    // Shared by both ways of paying: run at once for a card, and as the success callback of the
    // backend call for coins.
    const auto evolve = [=, self = Ref(this)] {
        if (!setHero(heroID, {{"numEvolutions", numEvolutions}}))
            return onError(SERVICE_ERROR);
        if (withCard)
            removeCard(hero->templateID());
        // Looks the hero up again so that the statistics receive it with the new evolution count.
        statsManager().registerEvolveHero(getHero(heroID), withCard);
        self->saveEvolution(heroID, getHero, onSuccess, onError);
        UnfinishedCalls::close(requestId);
    };
    if (withCard)
        return evolve();
    // Sends the level cap that belongs to the new evolution count, not the hero's present level.
    const ZNGEUpgradeHeroRequest request{currentSavegame().id, hero->templateID(),
                                         hero->getMaxLevelByEvolution(numEvolutions), requestId, heroID};
    nubrix().game().upgradeHero(request, evolve, heroCallFailure(requestId, onError));
}

void ZNGEGameManager::upgradeHeroFromEvolveCard(const std::string& pendingHeroId, HeroCallback onSuccess,
                                                ErrorCallback onError) {
    upgradeHeroOrShipFromEvolveCard(pendingHeroId, onSuccess, onError, getPendingHero,
                                    &ZNGEGameManager::checkPendingHeroExpired, getHeroByTemplateId, setHeroWithParams,
                                    removePendingHero, getHeroById);
}

// Starts from a chosen card instead of a hero. The hero to evolve is the owned one with the card's
// template, and the card is the whole price, so neither coins nor the backend are asked.
void ZNGEGameManager::upgradeHeroOrShipFromEvolveCard(const std::string& pendingHeroId, HeroCallback onSuccess,
                                                      ErrorCallback onError, GetPendingHero getCard, Test isExpired,
                                                      GetHero getByTemplate, SetHero setHero,
                                                      RemovePendingHero removeCard, GetHero getHero) {
    const auto card = getCard(pendingHeroId);
    if (!card || (this->*isExpired)(pendingHeroId))
        return onError(NOT_POSSIBLE_OPERATION_ERROR);
    // Having a card is not enough: the player must already own a hero of that template, and it
    // must have an evolution left. Both are checked before the card is touched.
    const auto hero = getByTemplate(card->heroTemplateID());
    if (!hero || !hero->canEvolve())
        return onError(NOT_POSSIBLE_OPERATION_ERROR);

    setHero(hero->id(), {{"numEvolutions", hero->numEvolutions() + 1}});
    // Removes exactly the card that was chosen, by its own id, whereas upgrateHeroOrShip removes
    // one by template.
    removeCard(pendingHeroId);
    saveEvolution(hero->id(), getHero, onSuccess, onError);
}

// Saves, then looks the hero up once more, so that the caller receives its state after the save.
// If the hero is gone by then, the caller gets SERVICE_ERROR although the save went through.
void ZNGEGameManager::saveEvolution(const std::string& heroID, GetHero getHero, HeroCallback onSuccess,
                                    ErrorCallback onError) {
    const auto onSaved = [=] {
        if (const auto evolved = getHero(heroID))
            onSuccess(evolved);
        else
            onError(SERVICE_ERROR);
    };
    save(onSaved, onError);
}

void ZNGEGameManager::increasePowerLevel(const std::string& heroID, const std::string& templatePowerID,
                                         Callback<> onSuccess, ErrorCallback onError) {
    increasePowerLevelHeroOrShip(heroID, templatePowerID, onSuccess, onError, getHeroById);
}

// Spends one of the hero's available power levels. No coins and no note are involved, only the
// local change and a save.
void ZNGEGameManager::increasePowerLevelHeroOrShip(const std::string& heroID, const std::string& templatePowerID,
                                                   Callback<> onSuccess, ErrorCallback onError, GetHero getHero) {
    const auto hero = getHero(heroID);
    const auto powerTemplate = templatesModel().getPowerTeamplateByID(templatePowerID);
    if (!hero || !powerTemplate)
        return onError(NOT_POSSIBLE_OPERATION_ERROR);

    // A power the hero does not have yet joins its list at level 0, so the raise below brings it
    // to 1.
    auto power = hero->getPowerById(templatePowerID);
    if (!power)
        power = hero->powers().emplace_back(powerFactory().createAtLevel(powerTemplate, 0));
    // The number of effect entries is the highest level: with 5 entries, level 4 may still rise to
    // 5, and level 5 is refused.
    if (power->level() >= countOf(powerTemplate->powerEffectsByLevel))
        return onError(NOT_POSSIBLE_OPERATION_ERROR);
    if (hero->availablePowerLevels() <= 0)
        return onError(NOT_ENOUGH_RESOURCES_ERROR);

    power->setLevel(power->level() + 1);
    save(onSuccess, onError);
}

void ZNGEGameManager::sellHero(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError) {
    sellHeroOrShip(heroID, onSuccess, onError, getHeroById, removeHero);
}

// The hero stays in the savegame until the backend has accepted the sale, so a refused sale needs
// no undoing.
void ZNGEGameManager::sellHeroOrShip(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError,
                                     GetHero getHero, RemoveHero remove) {
    const auto hero = getHero(heroID);
    if (!hero || !isSoldHeroAllowed(hero->templateID()))
        return onError(NOT_POSSIBLE_OPERATION_ERROR);

    const std::string requestId =
        openCall("sellHero " + heroID, UnfinishedCalls::GAME, "sellHero", {{"soldHero", heroID}});
    const auto onSold = [=, self = Ref(this)] {
        if (!remove(heroID))
            return onError(SERVICE_ERROR);
        // The callback's own reference to the hero is what makes its template and value readable
        // here, after it has left the savegame.
        reportSale(hero->templateID(), hero->sellingValue().amount, hero);
        self->saveCompleted(requestId, onSuccess, onError);
    };
    nubrix().game().sellHero({currentSavegame().id, hero->templateID(), hero->currentLevel(), requestId, heroID},
                             onSold, heroCallFailure(requestId, onError));
}

} // namespace velkaro
