#include "backend/actions/Actions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

// Who owns which hero is known only to the client's part, which may be several saves old: these calls settle the coins,
// and refuse to when the device that makes them names a hero that has changed elsewhere since it saw it
// (HeroWrites.cpp).
namespace velkaro::backend::actions {

namespace {

const Tier& tierOfHero(const Catalog& catalog, const Params& params) {
    const Hero* hero = lookUp(catalog.heroes, params.text("heroKey", code::NO_HERO_KEY));
    if (!hero)
        throw Refusal(code::NO_HERO_KEY, "Unknown hero");
    return hero->tier;
}

int levelParam(const Params& params, std::string_view key, std::string_view missingCode, Range allowed) {
    return params.integer(key, params.has(key) ? code::INVALID_LEVEL : missingCode, allowed);
}

/// A reserve hero shares its id with the copies won with it, so its sale is a change of the reserve and a copy fewer,
/// and no mark that the id is gone.
std::optional<std::string> soldReserveHeroOf(const Params& hero) {
    if (!hero.has("pendingHeroId"))
        return std::nullopt;
    return hero.text("pendingHeroId", code::NO_PARAMS);
}

void sell(Call& call, const Params& hero, ReserveCount& reserve) {
    const Tier& tier = tierOfHero(call.catalog, hero);
    const int level = levelParam(hero, "heroLevel", code::NO_HERO_LEVEL, {tier.initialLevel, tier.levelLimit});
    const auto squadHero = paidHeroOf(hero);
    const auto reserveHero = soldReserveHeroOf(hero);
    if (squadHero)
        checkHeroUnchanged(call, *squadHero, HeroChange::Sold);
    if (reserveHero) {
        checkHeroUnchanged(call, *reserveHero, HeroChange::Grown);
        checkCopyLeft(call, *reserveHero, reserve);
    }
    call.savegame().credit(tier.salePrice.coin, std::int64_t{tier.salePrice.amount} * (level - tier.initialLevel + 1));
    if (squadHero)
        noteHeroWrite(call, *squadHero, HeroChange::Sold);
    if (reserveHero)
        noteReserveSale(call, *reserveHero, reserve);
}

/// Charges for a change of the hero that the call names, once it is known to be the one that its device saw.
void chargeFor(Call& call, const Price& price, HeroChange change = HeroChange::Grown) {
    const auto hero = paidHeroOf(call.params);
    if (hero)
        checkHeroUnchanged(call, *hero, change);
    call.savegame().charge(price);
    if (hero)
        noteHeroWrite(call, *hero, change);
}

} // namespace

Reply levelUpHero(Call& call) {
    const Tier& tier = tierOfHero(call.catalog, call.params);
    const int level =
        levelParam(call.params, "heroNewLevel", code::NO_HERO_NEW_LEVEL, {tier.initialLevel + 1, tier.levelLimit});
    // Experience gained on two devices adds up, so a hero may stand part of the way to its next level: a device that
    // says how far charges what it showed, at most the whole level.
    const int from = tier.experienceAt(level - 1);
    const int held = call.params.has("heroXP") ? std::clamp(call.params.integer("heroXP", code::INVALID_LEVEL), from,
                                                            tier.experienceAt(level))
                                               : from;
    chargeFor(call, {BASIC_COINS, tier.experienceAt(level) - held});
    return call.document();
}

Reply upgradeHero(Call& call) {
    const std::vector<Stretch>& stretches = tierOfHero(call.catalog, call.params).stretches;
    const int maxLevel = call.params.integer("maxLevelStretch", code::NO_MAX_LEVEL_STRETCH);
    const auto stretch = std::ranges::find(stretches.begin() + 1, stretches.end(), maxLevel, &Stretch::maxLevel);
    if (stretch == stretches.end())
        throw Refusal(code::INVALID_MAX_LEVEL_STRETCH, "No evolution leads to this level");
    chargeFor(call, stretch->upgradeCost, HeroChange::Evolved);
    return call.document();
}

Reply sellHero(Call& call) {
    ReserveCount reserve;
    sell(call, call.params, reserve);
    return true;
}

Reply sellHeroes(Call& call) {
    ReserveCount reserve;
    for (const Json& hero : call.params.list("heroesInfo", code::NO_HERO_KEY))
        sell(call, Params(hero), reserve);
    return true;
}

} // namespace velkaro::backend::actions
