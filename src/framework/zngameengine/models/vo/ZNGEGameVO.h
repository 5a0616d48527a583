#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"

namespace velkaro {

/// Damage by gem type.
using GemsDamageTable = ByKey<double>;

/// The record of one match.
class ZNGEGameVO : public Object {
public:
    HeroList userHeroes;
    HeroList rivalHeroes;
    EnergyTable userEnergy;
    EnergyTable rivalEnergy;
    GemsDamageTable userGemsDamage;
    GemsDamageTable rivalGemsDamage;

    /// Gives every hero full stamina.
    virtual void reset();

    /// The mean level of a side, fixed at the first read that finds heroes.
    int userTeamLevel() const;
    int rivalTeamLevel() const;

    /// 0 for a gem type that the side has not collected.
    int energy(bool user, std::string_view gemId) const;
    /// The quantity may be negative; the energy never is.
    void addEnergy(bool user, const std::string& gemId, int quantity);
    void resetEnergy(bool user, const std::string& gemId);

    Ref<ZNGEHeroVO> getUserHeroById(std::string_view heroId) const;
    Ref<ZNGEHeroVO> getRivalHeroById(std::string_view heroId) const;
    /// The user's heroes are searched first.
    Ref<ZNGEHeroVO> getHeroById(std::string_view heroId) const;
    /// Whether this very object is one of the rival's heroes.
    bool isHeroRival(const Ref<ZNGEHeroVO>& hero) const;

private:
    mutable int _userTeamLevel = 0;
    mutable int _rivalTeamLevel = 0;
};

} // namespace velkaro
