/*
 * Derives a hero's level, stamina limit, damage and power budget from its template and the few
 * numbers it stores. Evolutions set the highest level, which caps experience; experience gives the
 * level, and the level caps stamina. Reads cap the stored progress again, so a template that
 * allows less changes what is shown but not what is stored.
 */
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

// The id is read from the member, which is declared and so initialised first; the parameter has
// been moved from by then.
ZNGEHeroVO::ZNGEHeroVO(Ref<ZNGEHeroTemplate> heroTemplate) : _template(std::move(heroTemplate)), _id(_template->id) {}

Fields ZNGEHeroVO::fields() {
    return {
        {"id", _id},
        // Listed twice, so that it is written through its limits and read as it is.
        {"numEvolutions", this, &ZNGEHeroVO::setNumEvolutions},
        {"numEvolutions", _numEvolutions},
        {"turnsParalized", _turnsParalized},
        {"behaviorsCollection", _behaviorsCollection},
        Field::opaque("currentEnergy"),
        {"totalXP", this, &ZNGEHeroVO::setTotalXP},
        {"currentLevel", this, &ZNGEHeroVO::setCurrentLevel},
        {"currentHP", this, &ZNGEHeroVO::setCurrentHP},
    };
}

Ref<ZNGEHeroVO> ZNGEHeroVO::clone() const {
    return copyInto(make<ZNGEHeroVO>(_template));
}

// Progress is copied raw, past the setters, so that values beyond the template's limits survive.
// Stamina comes last because its cap depends on that progress. The cached power ids are not
// copied, and the copy builds its own.
Ref<ZNGEHeroVO> ZNGEHeroVO::copyInto(Ref<ZNGEHeroVO> copy) const {
    copy->_id = _id;
    copy->_powers = _powers;
    copy->_currentEnergy = _currentEnergy;
    copy->_unlistedPowers = _unlistedPowers;
    copy->_turnsParalized = _turnsParalized;
    copy->_numEvolutions = _numEvolutions;
    copy->_totalXP = _totalXP;
    copy->setCurrentHP(_currentHP);
    return copy;
}

int ZNGEHeroVO::totalXP() const {
    return std::min(_totalXP, tier().getAcumulatedCostPerLevel(maxLevel()));
}

// Unlike the getter, this drops the excess for good, so `restoreProgress` is the way to keep it.
void ZNGEHeroVO::setTotalXP(int totalXP) {
    _totalXP = std::min(totalXP, tier().getAcumulatedCostPerLevel(maxLevel()));
}

void ZNGEHeroVO::setCurrentLevel(int level) {
    if (level > maxLevel())
        throw std::invalid_argument("Bad value for currentLevel. Cannot be greater than maxLevel");
    // Experience becomes exactly what the level costs, so any progress towards the next level is
    // lost.
    setTotalXP(tier().getAcumulatedCostPerLevel(level));
}

int ZNGEHeroVO::numEvolutions() const {
    // The lower bound is applied last, so the result is 1 even for a tier without evolutions.
    return std::max(1, std::min(_numEvolutions, maxEvolutions()));
}

void ZNGEHeroVO::setNumEvolutions(int numEvolutions) {
    _numEvolutions = std::max(1, std::min(numEvolutions, maxEvolutions()));
}

// With 4 evolutions stored and 3 in the tier, `numEvolutions` gives 3 while `storedNumEvolutions`
// still gives 4.
void ZNGEHeroVO::restoreProgress(int numEvolutions, int totalXP) {
    _numEvolutions = std::max(1, numEvolutions);
    _totalXP = std::max(0, totalXP);
}

std::optional<ZNGECoinValueVO> ZNGEHeroVO::upgradingCost() const {
    if (!canEvolve())
        return std::nullopt;
    // The count starts at 1 and the index at 0, so the count itself points to the next stretch: a
    // hero at 1 reads entry 1, the second. `canEvolve` keeps that index in range.
    return tier().evolutions[numEvolutions()].upgradeCost;
}

int ZNGEHeroVO::getMaxLevelByEvolution(int numEvolution) const {
    return numEvolution >= 1 && numEvolution <= maxEvolutions() ? tier().evolutions[numEvolution - 1].maxLevel : -1;
}

void ZNGEHeroVO::setCurrentHP(int hitPoints) {
    _currentHP = std::max(0, std::min(hitPoints, maxHP()));
}

double ZNGEHeroVO::damageForType(std::string_view type) const {
    return _template->damageForTypeAndLevel(type, currentLevel()) * poweredFactor();
}

std::vector<ZNGEGemDamageVO> ZNGEHeroVO::damagePerGems() const {
    std::vector<ZNGEGemDamageVO> rows;
    // Each damage goes through the virtual `damageForType`, so an override there also changes the
    // table, its order and `maxDamage`.
    for (const auto& [gemId, entry] : _template->damagesPerGems)
        rows.push_back({gemId, damageForType(gemId),
                        _template->damageInShipForTypeAndLevel(gemId, currentLevel()) * poweredFactor()});
    // Gem types with equal damage keep the template's order.
    std::ranges::stable_sort(rows, std::greater(), &ZNGEGemDamageVO::damage);
    return rows;
}

int ZNGEHeroVO::maxDamage() const {
    const auto rows = damagePerGems();
    return rows.empty() ? 0 : toInt(rows.front().damage);
}

Ref<ZNGEPowerVO> ZNGEHeroVO::getPowerById(std::string_view templateId) const {
    return firstWith(powers(), &ZNGEPowerVO::templateID, templateId);
}

int ZNGEHeroVO::availablePowerLevels() const {
    double available = maxPowerLevels();
    // With 10 levels allowed and powers at 3 and 4, 3 remain.
    for (const auto& power : powers())
        available -= power->level();
    return toInt(available);
}

PowerList ZNGEHeroVO::activePowers() const {
    // Works on a copy of the list, since the hero's own must keep the unlearnt powers.
    PowerList active = powers();
    std::erase_if(active, [](const auto& power) { return power->level() <= 0; });
    return active;
}

const std::vector<std::string>& ZNGEHeroVO::powerIds() const {
    // An empty list is cached too, so the powers must be filled in before the first call.
    if (!_powerIds) {
        _powerIds.emplace();
        for (const auto& power : powers())
            _powerIds->push_back(power->templateID());
    }
    return *_powerIds;
}

} // namespace velkaro
