#pragma once

#include "framework/znengine/ZNGrid.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"

namespace velkaro {

/// What an effect does to one cell.
struct ZNGEGemEffectApplied {
    Cell pos = {};
    /// The gem to enable.
    std::string id = {};
    bool enable = false;
    bool destroy = false;
    /// The cell is the centre of a destroyed square with the radius `area`.
    bool isCenter = false;
    int area = 0;
    std::optional<std::string> newType = {};
    /// One of `ZNGEGemModifierType`, or empty.
    std::string modifierType = {};
    double modifierValue = NOT_A_NUMBER;
    int counterTurns = 0;

    void setModifier(std::string type, double value) {
        modifierType = std::move(type);
        modifierValue = value;
    }
    bool hasModifier() const { return !modifierType.empty(); }
};

/// What an effect does to one hero.
struct ZNEGHeroEffectApplied {
    Ref<ZNGEHeroVO> hero;
    int hpVariation = 0;
    /// For the hero's own store of energy.
    EnergyTable energyVariation = {};
    int turnsParalized = 0;
    /// No rule applies it.
    Ref<ZNGEHeroBehavior> behavior = {};

    const std::string& heroId() const { return hero->id(); }
    void addEnergyVariation(const std::string& gem, int energy) { energyVariation[gem] = energy; }
};

struct ZNGEEnergyVariationApplied {
    /// The side whose energy changes.
    int playerType = 0;
    std::string gemType;
    int num = 0;
};

/// The changes that one effect describes. The match model applies those of heroes and energy, the match screen those of
/// the board.
class ZNGEEffectResponse : public Object {
public:
    std::string effectKey;
    bool rearrange = false;
    std::vector<ZNGEEnergyVariationApplied> energyAffected;
    std::vector<ZNGEGemEffectApplied> gemsAffected;
    std::vector<ZNEGHeroEffectApplied> heroesAffected;

    void addHeroAffected(ZNEGHeroEffectApplied entry) { heroesAffected.push_back(std::move(entry)); }
    void addGemAffected(ZNGEGemEffectApplied entry) { gemsAffected.push_back(std::move(entry)); }
    std::vector<ZNGEGemEffectApplied> getCenterGemsEffectApplied() const;
};

/// The results of one power or counter, in the order in which they are to be applied.
class ZNGEEffectListResponse : public Object {
public:
    std::vector<Ref<ZNGEEffectResponse>> listEffectResponse;
    /// The acting side.
    int playerType = 0;

    virtual void addEffectResponse(const Ref<ZNGEEffectResponse>& response) { listEffectResponse.push_back(response); }
    /// A hero whom two effects touch has two entries.
    std::vector<ZNEGHeroEffectApplied> heroesAffectedApplied() const;
    Ref<ZNGEEffectResponse> getEffectResponseByEffect(std::string_view effectKey) const;
};

class ZNGEPowerEffectResponse : public ZNGEEffectListResponse {
public:
    Ref<ZNGEPowerVO> power;
    /// The hero who used it.
    std::string selectedHeroId;
};

} // namespace velkaro
