/*
 * Adapts the framework's hero to a footballer: it gives each new one an id, weakens those unfit to
 * play and orders them by the field position that their template holds.
 */
#include "game/models/vo/KTHeroVO.h"

#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "game/globals/KTConstants.h"
#include "game/models/templates/KTHeroTemplate.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace velkaro {

KTHeroVO::KTHeroVO(Ref<ZNGEHeroTemplate> heroTemplate) : ZNGEHeroVO(std::move(heroTemplate)) {
    // The random part tells apart heroes made from the same template.
    setId(templateID() + std::to_string(toInt(runtime().random() * std::numeric_limits<int>::max())));
}

int KTHeroVO::heroKeyIsInList(const HeroList& list, const ZNGEHeroVO& hero, int excludedIndex) {
    // The default `excludedIndex` of -1 matches no index, so nothing is left out; a caller can
    // pass a slot to skip it.
    for (int index = 0; index < countOf(list); ++index)
        if (index != excludedIndex && list[index] && list[index]->commonKey() == hero.commonKey())
            return index;
    return -1;
}

double KTHeroVO::poweredFactor() const {
    return globalModel().poweredFactorByHeroKey(templateID());
}

double KTHeroVO::damageForType(std::string_view type) const {
    // The attack type makes no difference here, and the result is 1, not 0.
    return currentHP() == 0 || isParalized() ? 1 : ZNGEHeroVO::damageForType(type);
}

Ref<ZNGEHeroVO> KTHeroVO::clone() const {
    // Built as a KTHeroVO, so that the copy keeps these overrides.
    return copyInto(make<KTHeroVO>(heroTemplate()));
}

std::string KTHeroVO::lineup() const {
    const auto footballer = heroTemplate().as<KTHeroTemplate>();
    // A template of another kind gives an empty position.
    return footballer ? footballer->lineup : "";
}

int KTHeroVO::lineupOrder() const {
    return KTConstants::demarcationTypeOrder(lineup());
}

void sortByFieldPosition(HeroList& heroes) {
    std::ranges::stable_sort(heroes, [](const Ref<ZNGEHeroVO>& a, const Ref<ZNGEHeroVO>& b) {
        return KTConstants::demarcationOrderFunction(a.as<KTHeroVO>(), b.as<KTHeroVO>()) < 0;
    });
}

} // namespace velkaro
