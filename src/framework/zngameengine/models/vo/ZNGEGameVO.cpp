/*
 * Keeps both sides of a match and serves either one, by a user flag or by searching the hero
 * lists. Changing a gem type's energy creates its entry at 0 if there is none, while reading
 * leaves the tables as they are. Team levels are computed on demand and then kept, so later
 * changes to levels or lineup do not show.
 */
#include "framework/zngameengine/models/vo/ZNGEGameVO.h"

#include <algorithm>

namespace velkaro {

namespace {

int teamLevel(const HeroList& heroes, int& cached) {
    // 0 means not computed yet: an empty side returns 0 without fixing it, and a later read can
    // still do so.
    if (cached == 0 && !heroes.empty()) {
        double sum = 0;
        for (const auto& hero : heroes)
            sum += hero->currentLevel();
        // Levels 3 and 4 have a mean of 3.5, which is kept as 4.
        cached = toInt(roundHalfUp(sum / countOf(heroes)));
    }
    return cached;
}

} // namespace

void ZNGEGameVO::reset() {
    for (const HeroList* side : {&userHeroes, &rivalHeroes})
        for (const auto& hero : *side)
            hero->resetHP();
}

int ZNGEGameVO::userTeamLevel() const {
    return teamLevel(userHeroes, _userTeamLevel);
}

int ZNGEGameVO::rivalTeamLevel() const {
    return teamLevel(rivalHeroes, _rivalTeamLevel);
}

int ZNGEGameVO::energy(bool user, std::string_view gemId) const {
    return valueOrDefault(user ? userEnergy : rivalEnergy, gemId);
}

void ZNGEGameVO::addEnergy(bool user, const std::string& gemId, int quantity) {
    int& held = (user ? userEnergy : rivalEnergy)[gemId];
    // The sum is formed as a double, where it cannot overflow an int, and then clamped: 5 held
    // with -8 added gives 0.
    held = toInt(std::clamp<double>(static_cast<double>(held) + quantity, 0, std::numeric_limits<int>::max()));
}

void ZNGEGameVO::resetEnergy(bool user, const std::string& gemId) {
    (user ? userEnergy : rivalEnergy)[gemId] = 0;
}

Ref<ZNGEHeroVO> ZNGEGameVO::getUserHeroById(std::string_view heroId) const {
    return firstWith(userHeroes, &ZNGEHeroVO::id, heroId);
}

Ref<ZNGEHeroVO> ZNGEGameVO::getRivalHeroById(std::string_view heroId) const {
    return firstWith(rivalHeroes, &ZNGEHeroVO::id, heroId);
}

Ref<ZNGEHeroVO> ZNGEGameVO::getHeroById(std::string_view heroId) const {
    const auto hero = getUserHeroById(heroId);
    return hero ? hero : getRivalHeroById(heroId);
}

bool ZNGEGameVO::isHeroRival(const Ref<ZNGEHeroVO>& hero) const {
    // Compares the objects and not their ids, so a user's hero with the same id as a rival's does
    // not match.
    return std::ranges::any_of(rivalHeroes, [&](const auto& rival) { return rival.get() == hero.get(); });
}

} // namespace velkaro
