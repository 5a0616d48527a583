/*
 * Works out a hero's hit points, damage and selling price at a given level. Both damage methods
 * share one gem lookup and one formula, differing only in the starting value, while the price
 * comes from the tier.
 */
#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"

#include "platform/core/Log.h"

namespace velkaro {

namespace {

// Levels come from files and savegames, so each sum is taken as a double, where no level can overflow it.
int damageAtLevel(double initial, double perLevel, int level) {
    // Level 1 gives `initial` itself. With 10 at first and 2.5 per level, level 4 gives 17.5,
    // which rounds to 18.
    return toInt(roundHalfUp(initial + perLevel * (level - 1.0)));
}

} // namespace

int ZNGEHeroTemplate::maxHPForLevel(int level) const {
    // With no initial value and 20 per level, level 3 gives 20 + 2 * 20 = 60.
    const double first = hitPointsInit != 0 ? hitPointsInit : hitPointsPerLevel;
    return toInt(first + (level - 1.0) * hitPointsPerLevel);
}

int ZNGEHeroTemplate::damageForTypeAndLevel(std::string_view gemId, int level) const {
    const auto* entry = searchDamagePerGem(gemId);
    return entry ? damageAtLevel(entry->initDamage, entry->factorDamage, level) : 0;
}

int ZNGEHeroTemplate::damageInShipForTypeAndLevel(std::string_view gemId, int level) const {
    const auto* entry = searchDamagePerGem(gemId);
    return entry ? damageAtLevel(entry->damageInShip, entry->factorDamage, level) : 0;
}

ZNGECoinValueVO ZNGEHeroTemplate::getCoinValuePerlevel(int level) const {
    if (!tier || !tier->baseSellingValue) {
        log::error("ERROR: ZNGEHeroVO.sellingValue(): ERROR CALCULATING THE AMOUNT: {} has no base value", id);
        log::error("ERROR: ZNGEHeroVO.sellingValue(): ERROR CALCULATING THE COIN TYPE: {} has no base value", id);
        return {};
    }
    const ZNGECoinValueVO& base = *tier->baseSellingValue;
    // The price is one base amount at the tier's initial level and grows by one more per level:
    // base 100, initial level 3 and level 5 give 300.
    return {base.coinType, toInt(base.amount * (static_cast<double>(level) - tier->initialLevel + 1))};
}

const ZNGEDamagePerGemTemplate* ZNGEHeroTemplate::searchDamagePerGem(std::string_view gemId) const {
    // The pointer leads into the map itself, so it must not outlive the entry.
    const auto found = damagesPerGems.find(gemId);
    return found == damagesPerGems.end() ? nullptr : &found->second;
}

} // namespace velkaro
