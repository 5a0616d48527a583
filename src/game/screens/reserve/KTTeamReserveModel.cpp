/*
 * Derives the reserve from the savegame: each pending hero is paired with the squad's hero of the
 * same template, which decides what can be done, and gets a countdown in the timing service. Rows
 * find that countdown by its id.
 */
#include "game/screens/reserve/KTTeamReserveModel.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/globals/KTConstants.h"

#include <algorithm>

namespace velkaro {

// Depends on update() having set the squad's hero; without one the answer is ADD_TO_TEMPLATE.
KTReservePlayer::State KTReservePlayer::state() const {
    if (!hero)
        return State::ADD_TO_TEMPLATE;
    return hero->canEvolve() ? State::TRAIN_PLAYER : State::NOTHING;
}

double KTReservePlayer::expireTime() const {
    const bool waitsForEver = std::ranges::count(KTConstants::UNEXPIRED_HEROES, heroTemplate()->id) > 0;
    return waitsForEver ? NOT_A_NUMBER : _pendingHero->expireTime();
}

std::string KTReservePlayer::countdownId() const {
    return KTTeamReserveModel::RESERVE_PLAYER_COUNTDOWN_ID_PREFIX + pendingHeroId();
}

int KTReservePlayer::costValue() const {
    const ZNGECoinValueVO value = heroTemplate()->getCoinValuePerlevel(heroTemplate()->tier->initialLevel);
    return value.coinType == ZNGEGlobalData::BASIC_COIN_KEY ? value.amount : 0;
}

void KTTeamReserveModel::update() {
    // Must come before the list is emptied, since the ids of the countdowns to remove are read
    // from it.
    clear();
    _reservePlayers.clear();
    for (const auto& pendingHero : currentClientData().pendingHeroes) {
        const auto player = make<KTReservePlayer>(pendingHero);
        player->hero = currentClientData().getHeroByTemplateId(pendingHero->heroTemplateID());
        // Set even for a hero who waits for ever, because a row takes a missing countdown for an
        // expired hero.
        timingService().setCountdown(player->countdownId(), player->expireTime());
        _reservePlayers.push_back(player);
    }
}

void KTTeamReserveModel::clear() {
    for (const auto& player : _reservePlayers)
        timingService().removeCountdown(player->countdownId());
}

} // namespace velkaro
