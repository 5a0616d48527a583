/*
 * Looks after the heroes in reserve, which wait with an expiry time until they are recruited, sold
 * or dropped. Recruiting and dropping change the client data directly and then save. Sales open a
 * note and ask the backend first, and the heroes leave the reserve only in the success callback.
 * The clock of the timing service decides about expiry, which bars both recruiting and selling.
 */
#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

// An unknown id answers false, so this alone does not prove that the hero exists.
bool ZNGEGameManager::checkPendingHeroExpired(std::string_view pendingHeroId) const {
    const auto pendingHero = getPendingHero(pendingHeroId);
    return pendingHero && hasPendingHeroExpired(*pendingHero);
}

// The moment of expiry already counts as expired: with an expireTime of 1000, a hero is usable at
// 999 and not at 1000.
bool ZNGEGameManager::hasPendingHeroExpired(const ZNGEPendingHeroVO& pendingHero) const {
    return timingService().getTime() >= pendingHero.expireTime();
}

bool ZNGEGameManager::hasEvolveCardHero(std::string_view heroTemplateID) const {
    return currentClientData().isPendingHeroByTemplateID(heroTemplateID);
}

// Tests the expiry alone and ignores the template. An unknown id passes, which is why
// sellPendingHeroOrShip looks for the hero first.
bool ZNGEGameManager::isSoldPendingHeroAllowed(std::string_view pendingHeroID, std::string_view) const {
    return !checkPendingHeroExpired(pendingHeroID);
}

// Filters a copy, so the reserve in the client data keeps its expired heroes until
// removeExpiredPendingHeroes runs.
PendingHeroList ZNGEGameManager::getAllSoldPendingHeroesAllowed() const {
    PendingHeroList allowed = currentClientData().pendingHeroes;
    std::erase_if(allowed,
                  [this](const auto& hero) { return !isSoldPendingHeroAllowed(hero->id(), hero->heroTemplateID()); });
    return allowed;
}

void ZNGEGameManager::addHeroToTemplate(const std::string& pendingHeroId, HeroCallback onSuccess,
                                        ErrorCallback onError) {
    addHeroOrShipToTemplate(pendingHeroId, onSuccess, onError, getPendingHero, slotsHeroAvailable(),
                            &ZNGEGameManager::addHeroToTemplateInSavegame);
}

// The number of free slots is checked before the hero is recruited, because recruit already
// changes the client data.
void ZNGEGameManager::addHeroOrShipToTemplate(const std::string& pendingHeroId, HeroCallback onSuccess,
                                              ErrorCallback onError, GetPendingHero getPending, int slotsAvailable,
                                              AddHero addHeroInSavegame) {
    if (slotsAvailable <= 0)
        return onError(NOT_ENOUGH_RESOURCES_ERROR);
    const auto hero = recruit(getPending(pendingHeroId), addHeroInSavegame);
    if (!hero)
        return onError(NOT_POSSIBLE_OPERATION_ERROR);
    // The new hero is handed over only after the save has succeeded.
    save([hero, onSuccess] { onSuccess(hero); }, onError);
}

// Recruits several heroes with one save at the end. They are returned in the order of the given
// ids, and an empty list still saves.
void ZNGEGameManager::addHeroesToTemplate(const IdList& pendingHeroesIds, Callback<const HeroList&> onSuccess,
                                          ErrorCallback onError, bool remoteSync) {
    HeroList heroes;
    for (const std::string& id : pendingHeroesIds) {
        heroes.push_back(recruit(getPendingHero(id), &ZNGEGameManager::addHeroToTemplateInSavegame));
        if (!heroes.back())
            return onError(NOT_POSSIBLE_OPERATION_ERROR);
    }
    save([heroes, onSuccess] { onSuccess(heroes); }, onError, remoteSync);
}

// Turns a pending hero into an owned one. Null means that it was unknown or expired, and in that
// case nothing has been changed.
Ref<ZNGEHeroVO> ZNGEGameManager::recruit(const Ref<ZNGEPendingHeroVO>& pendingHero, AddHero addHeroInSavegame) {
    if (!pendingHero || hasPendingHeroExpired(*pendingHero))
        return nullptr;
    return (this->*addHeroInSavegame)(currentSavegame(), *pendingHero);
}

Ref<ZNGEHeroVO> ZNGEGameManager::addHeroToTemplateInSavegame(ZNGESaveGameVO& saveGame,
                                                             const ZNGEPendingHeroVO& pendingHero) {
    auto hero = heroFactory().createFromTemplateWithAllPowers(pendingHero.heroTemplate(), json::null(), 0);
    saveGame.clientData->heroes.push_back(hero);
    // Comes last, because the new hero is built from the pending one.
    saveGame.clientData->removePendingHeroByID(pendingHero.id());
    return hero;
}

void ZNGEGameManager::sellPendingHero(const std::string& pendingHeroId, Callback<> onSuccess, ErrorCallback onError) {
    sellPendingHeroOrShip(pendingHeroId, onSuccess, onError, getPendingHero, removePendingHero);
}

// The removal and the report wait for the backend, so a refused sale leaves the hero in reserve.
void ZNGEGameManager::sellPendingHeroOrShip(const std::string& pendingHeroId, Callback<> onSuccess,
                                            ErrorCallback onError, GetPendingHero getPending,
                                            RemovePendingHero removePending) {
    const auto pendingHero = getPending(pendingHeroId);
    if (!pendingHero || !isSoldPendingHeroAllowed(pendingHeroId, pendingHero->heroTemplateID()))
        return onError(NOT_POSSIBLE_OPERATION_ERROR);

    // The template is kept here because the report needs it after the pending hero has been
    // removed.
    const auto sold = pendingHero->heroTemplate();
    // A hero in reserve has no level of its own, so it is sold at the initial level of its tier.
    const int level = sold->tier->initialLevel;
    const std::string requestId = openCall("sellPendingHero " + pendingHeroId, UnfinishedCalls::GAME, "sellHero",
                                           {{"soldPendingHeroes", {pendingHeroId}}});
    const auto onSold = [=, self = Ref(this)] {
        // The hero may have left the reserve while the call was under way. Then there is nothing
        // to remove, and no sale is reported.
        if (!getPending(pendingHeroId))
            return onError(SERVICE_ERROR);
        removePending(pendingHeroId);
        reportSale(sold->id, sold->getCoinValuePerlevel(level).amount, sold);
        self->saveCompleted(requestId, onSuccess, onError);
    };
    // The place where sellHeroOrShip puts the id of an owned hero stays empty, and the pending id
    // follows it.
    nubrix().game().sellHero({currentSavegame().id, sold->id, level, requestId, {}, pendingHeroId}, onSold,
                             heroCallFailure(requestId, onError));
}

// Only informs the statistics: the coins are reported here, not credited. For a template t1 the
// reason text ends in ":t1".
void ZNGEGameManager::reportSale(const std::string& templateId, int coins, Ref<Object> sold) {
    statsManager().receiveSoftCoin(coins, ZNGEStatsManager::REASON_SELL_HERO + (":" + templateId), sold);
    statsManager().sellHero(templateId);
}

// Sells all unexpired heroes in reserve with one request and one note. With none to sell it
// succeeds without a call.
void ZNGEGameManager::sellAllPendingHeroesAllowed(Callback<> onSuccess, ErrorCallback onError) {
    const PendingHeroList sold = getAllSoldPendingHeroesAllowed();
    if (sold.empty())
        return onSuccess();

    ZNGESellHeroesRequest request{currentSavegame().id};
    IdList ids;
    for (const auto& hero : sold) {
        request.addHeroInfo(hero->heroTemplateID(), hero->heroTemplate()->tier->initialLevel, hero->id());
        ids.push_back(hero->id());
    }
    request.requestId = openCall("sellHeroes " + text::join(ids, " "), UnfinishedCalls::GAME, "sellHeroes",
                                 {{"soldPendingHeroes", ids}});
    const auto onSold = [=, self = Ref(this)] {
        // Removes the list made before the call, so a hero that joined the reserve in the meantime
        // stays.
        currentClientData().removePendingHeroes(sold);
        self->saveCompleted(request.requestId, onSuccess, onError);
    };
    nubrix().game().sellHeroes(request, onSold, heroCallFailure(request.requestId, onError));
}

// Drops the expired heroes from the reserve and gives them to the caller. Without a savegame the
// list stays empty and the method returns before savegame is used.
void ZNGEGameManager::removeExpiredPendingHeroes(Callback<const PendingHeroList&> onSuccess, ErrorCallback onError) {
    const auto savegame = savegameModel().currentSaveGame;
    PendingHeroList expired;
    if (savegame)
        expired = savegame->clientData->pendingHeroes;
    // The test is negated, so what remains is the expired heroes.
    std::erase_if(expired, [this](const auto& hero) { return !hasPendingHeroExpired(*hero); });
    if (expired.empty())
        return onSuccess(expired);

    // From here on the removal, the callback and the statistics see the heroes in the reverse of
    // their reserve order.
    std::ranges::reverse(expired);
    savegame->clientData->removePendingHeroes(expired);
    save([expired, onSuccess] { onSuccess(expired); }, onError);
    // Registered right after the save is started, without waiting for its outcome.
    statsManager().registerPendingHerosExpired(expired, savegame);
}

} // namespace velkaro
