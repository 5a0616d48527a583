#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"

namespace velkaro {

/// A footballer.
class KTHeroVO : public ZNGEHeroVO {
public:
    /// The id is the template's, followed by a random number.
    explicit KTHeroVO(Ref<ZNGEHeroTemplate> heroTemplate);

    /// The index of the first hero of the list who is the same character as `hero`, or -1. Empty entries are passed
    /// over.
    static int heroKeyIsInList(const HeroList& list, const ZNGEHeroVO& hero, int excludedIndex = -1);

    /// The boost of the selected event or chapter.
    double poweredFactor() const override;
    /// 1 while the hero is exhausted or paralysed.
    double damageForType(std::string_view type) const override;
    Ref<ZNGEHeroVO> clone() const override;

    /// The field position; empty when the hero has none.
    std::string lineup() const;
    /// 0 for a goalkeeper, up to 3 for an attacker.
    int lineupOrder() const;
};

/// Goalkeepers first, attackers last; the heroes of one position keep their order.
void sortByFieldPosition(HeroList& heroes);

} // namespace velkaro
