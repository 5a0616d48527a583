#pragma once

#include <string>

namespace velkaro {

/// One side's attack in one turn.
struct ZNGEAttackVO {
    std::string attackingHeroId;
    std::string deffendingHeroId;
    /// The gem type, size and size factor of the leading match.
    std::string type;
    int numGems = 0;
    int damageMultiplier = 0;
    int damage = 0;
    int attackingHeroNewHPs = 0;
    int deffendingHeroNewHPs = 0;
};

} // namespace velkaro
