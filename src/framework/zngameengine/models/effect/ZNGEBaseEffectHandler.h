#pragma once

#include "framework/zngameengine/models/effect/ZNGEEffectRequest.h"
#include "framework/zngameengine/models/effect/ZNGEEffectResponse.h"

#include <array>

namespace velkaro {

/// Works out what one kind of effect does, and changes nothing itself. A positive action targets the acting side, a
/// negative one the other.
class ZNGEBaseEffectHandler {
public:
    using Request = ZNGEEffectRequest;
    using GemTypes = std::optional<std::string>;

    /// Each of these stands for any gem type.
    static constexpr std::array<std::string_view, 3> TYPE_ALL_GEMS{"any", "null", "all"};

    virtual ~ZNGEBaseEffectHandler() = default;

    /// The gem types that random picks pass over.
    static std::vector<std::string>& forbiddenGemsType();

    /// The choice that the effect needs first, if any.
    virtual Ref<ZNGEEffectRequiredParam> requiredParam(const Request&) const { return nullptr; }
    virtual void handler(const Request& effectRequest, ZNGEEffectResponse& effectResponse) const = 0;

    /// None when the pick is random, or the targeted side has too few heroes to choose from.
    static Ref<ZNGEEffectRequiredParam>
    calculateRequiredHeroesParam(const Request& request, std::string_view numTargetKey, bool positiveAction = false);
    /// Drops random entries until `count` are left, and keeps their order.
    template <class T> static std::vector<T> keepRandom(std::vector<T> entries, int count) {
        while (!entries.empty() && countOf(entries) > count)
            entries.erase(entries.begin() + randomIndex(countOf(entries)));
        return entries;
    }

protected:
    static int getTargetPlayer(int playerType, bool positiveAction);
    static const HeroList& heroesOf(const Request& request, int userType);
    /// The other side's heroes.
    static const HeroList& getTargetHeroes(const Request& request);
    /// The hero who acts or, on the other side, who defends; and that hero's partners.
    static Ref<ZNGEHeroVO> getSelectedHero(const Request& request, int userType);
    static HeroList getPartnersSelectedHero(const Request& request, int userType);
    /// Exhausted heroes can be picked too.
    static HeroList getRandomHeroesAffected(const Request& request, int userType, int numTarget);
    static HeroList getRandomHeroesAffectedSelectedFirst(const Request& request, int userType, int numTarget);
    static HeroList getRandomHeroesAffectedByAction(const Request& request, int numTarget, bool positiveAction);

    static bool isAnyGem(const GemTypes& types);
    /// Further types for random picks to pass over.
    virtual std::vector<std::string> getIgnoreGems() const { return {}; }
    /// Column by column. `modifierControl` passes over marked gems; `includeIgnored` passes over no type.
    CellList getRandomPosGems(const ZNEngine& engine, int num, const GemTypes& targetType = {},
                              bool modifierControl = false, bool includeIgnored = false) const;
    /// None when the pick is random.
    static Ref<ZNGEEffectRequiredParam> calculateRequiredGems(const Request& request, std::string_view randomTargetKey,
                                                              std::string_view targetTypeKey);
    /// The random cells, or the chosen ones.
    CellList calculateGemsPositions(const Request& request) const;

private:
    static int randomIndex(int count);
};

} // namespace velkaro
