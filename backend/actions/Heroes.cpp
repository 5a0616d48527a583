#include "backend/actions/Actions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

// Who owns which hero is known only to the client's part, which may be several saves old: these calls settle the coins.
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

void sell(const Catalog& catalog, Savegame& savegame, const Params& hero) {
    const Tier& tier = tierOfHero(catalog, hero);
    const int level = levelParam(hero, "heroLevel", code::NO_HERO_LEVEL, {tier.initialLevel, tier.levelLimit});
    savegame.credit(tier.salePrice.coin, std::int64_t{tier.salePrice.amount} * (level - tier.initialLevel + 1));
}

} // namespace

Reply levelUpHero(Call& call) {
    Savegame& savegame = call.savegame();
    const Tier& tier = tierOfHero(call.catalog, call.params);
    const int level =
        levelParam(call.params, "heroNewLevel", code::NO_HERO_NEW_LEVEL, {tier.initialLevel + 1, tier.levelLimit});
    savegame.charge({BASIC_COINS, tier.experienceAt(level) - tier.experienceAt(level - 1)});
    return call.document();
}

Reply upgradeHero(Call& call) {
    Savegame& savegame = call.savegame();
    const std::vector<Stretch>& stretches = tierOfHero(call.catalog, call.params).stretches;
    const int maxLevel = call.params.integer("maxLevelStretch", code::NO_MAX_LEVEL_STRETCH);
    const auto stretch = std::ranges::find(stretches.begin() + 1, stretches.end(), maxLevel, &Stretch::maxLevel);
    if (stretch == stretches.end())
        throw Refusal(code::INVALID_MAX_LEVEL_STRETCH, "No evolution leads to this level");
    savegame.charge(stretch->upgradeCost);
    return call.document();
}

Reply sellHero(Call& call) {
    sell(call.catalog, call.savegame(), call.params);
    return true;
}

Reply sellHeroes(Call& call) {
    Savegame& savegame = call.savegame();
    for (const Json& hero : call.params.list("heroesInfo", code::NO_HERO_KEY))
        sell(call.catalog, savegame, Params(hero));
    return true;
}

} // namespace velkaro::backend::actions
