#pragma once

#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"
#include "framework/zngameengine/models/vo/ZNGEHeroBehavior.h"
#include "framework/zngameengine/models/vo/ZNGEPowerVO.h"

#include <memory>

namespace velkaro {

class ZNGEHeroVO;

using HeroList = std::vector<Ref<ZNGEHeroVO>>;
using PowerList = std::vector<Ref<ZNGEPowerVO>>;
/// Energy by gem type.
using EnergyTable = ByKey<int>;

/// One row of a hero's damage table.
struct ZNGEGemDamageVO {
    /// The gem type.
    std::string id;
    double damage = 0;
    double damageInShip = 0;
};

/// A hero of the squad, of a match or of a rival. It holds only what changes, and derives the rest from its template at
/// every read. The setters cap their value, so restore evolutions first, then experience, then stamina.
///
/// A template may allow less than a savegame holds. What is shown and played is then capped, while the savegame keeps
/// the evolutions and experience that it gave: `restoreProgress` takes them, and the `stored` getters give them back.
class ZNGEHeroVO : public Object {
public:
    explicit ZNGEHeroVO(Ref<ZNGEHeroTemplate> heroTemplate);

    /// What the savegame stores by name, and the properties that can be set by name.
    Fields fields();

    /// The copy shares `powers` and `currentEnergy` with this hero, and has no behaviours.
    virtual Ref<ZNGEHeroVO> clone() const;

    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }

    const Ref<ZNGEHeroTemplate>& heroTemplate() const { return _template; }
    void setTemplate(Ref<ZNGEHeroTemplate> heroTemplate) { _template = std::move(heroTemplate); }
    const std::string& templateID() const { return _template->id; }
    const std::string& commonKey() const { return _template->commonKey; }
    const std::string& name() const { return _template->name; }
    const std::string& shortName() const { return _template->shortName; }
    const std::string& version() const { return _template->version; }
    const std::string& story1() const { return _template->story1; }
    const std::string& story2() const { return _template->story2; }
    const std::string& tierID() const { return tier().id; }
    int tierNum() const { return tier().tier; }
    int levelLimit() const { return tier().levelLimit; }

    /// At most the experience of `maxLevel`.
    int totalXP() const;
    /// Stores at most the experience of `maxLevel`.
    void setTotalXP(int totalXP);
    int currentLevel() const { return tier().levelForTotalXPAndEvolution(totalXP(), numEvolutions()); }
    /// Throws for a level above `maxLevel`.
    void setCurrentLevel(int level);
    int maxLevel() const { return currentEvolution().maxLevel; }
    bool canLevelUp() const { return currentLevel() < maxLevel(); }
    int pxForNextLevel() const { return tier().getAcumulatedCostPerLevel(currentLevel() + 1) - totalXP(); }
    int pxForMaxLevel() const { return tier().getAcumulatedCostPerLevel(maxLevel()) - totalXP(); }
    /// What screens sort heroes by.
    double getCompareValue() const { return totalXP(); }

    /// From 1 to `maxEvolutions`.
    int numEvolutions() const;
    /// Stores a count from 1 to `maxEvolutions`.
    void setNumEvolutions(int numEvolutions);
    int maxEvolutions() const { return countOf(tier().evolutions); }
    const ZNGETierEvolutionTemplate& currentEvolution() const { return tier().evolutions.at(numEvolutions() - 1); }
    bool canEvolve() const { return maxEvolutions() > numEvolutions(); }

    /// Takes a savegame's evolutions and experience as they are, at least 1 and 0, whatever the template allows.
    void restoreProgress(int numEvolutions, int totalXP);
    /// What the savegame keeps: never less than is shown.
    int storedNumEvolutions() const { return _numEvolutions; }
    int storedTotalXP() const { return _totalXP; }
    /// None at the last stretch.
    std::optional<ZNGECoinValueVO> upgradingCost() const;
    /// -1 when the tier has no such stretch.
    int getMaxLevelByEvolution(int numEvolution) const;
    ZNGECoinValueVO sellingValue() const { return _template->getCoinValuePerlevel(currentLevel()); }

    int maxHP() const { return _template->maxHPForLevel(currentLevel()); }
    int currentHP() const { return _currentHP; }
    /// Kept between 0 and `maxHP`.
    void setCurrentHP(int hitPoints);
    void resetHP() { setCurrentHP(maxHP()); }

    virtual double poweredFactor() const { return 1; }
    virtual double damageForType(std::string_view type) const;
    /// The highest damage first.
    std::vector<ZNGEGemDamageVO> damagePerGems() const;
    int maxDamage() const;

    PowerList& powers() { return *_powers; }
    const PowerList& powers() const { return *_powers; }
    Ref<ZNGEPowerVO> getPowerById(std::string_view templateId) const;
    int maxPowerLevels() const { return currentEvolution().maxPowerLevel; }
    /// The power levels that the player may still assign.
    int availablePowerLevels() const;
    /// Those that have been learnt, in their order.
    PowerList activePowers() const;
    bool hasActivePowers() const { return !activePowers().empty(); }
    /// Fixed at the first read.
    const std::vector<std::string>& powerIds() const;
    /// The savegame's entries for powers that the template does not list, say since a content update renamed one: kept
    /// as they are and saved again, so that their levels are not lost.
    const Json& unlistedPowers() const { return *_unlistedPowers; }
    void setUnlistedPowers(const Json& entries) { _unlistedPowers = entries; }

    int turnsParalized() const { return _turnsParalized; }
    void setTurnsParalized(int turns) { _turnsParalized = turns; }
    bool isParalized() const { return _turnsParalized > 0; }
    EnergyTable& currentEnergy() { return *_currentEnergy; }
    ZNGECollectionHeroBehavior& behaviorsCollection() { return _behaviorsCollection; }

protected:
    /// Gives `copy` this hero's state, and returns it.
    Ref<ZNGEHeroVO> copyInto(Ref<ZNGEHeroVO> copy) const;

private:
    const ZNGETierTemplate& tier() const { return *_template->tier; }

    Ref<ZNGEHeroTemplate> _template;
    std::string _id;
    /// As stored, which may lie beyond what the template allows.
    int _numEvolutions = 1;
    int _totalXP = 0;
    int _currentHP = 0;
    int _turnsParalized = 0;
    ZNGECollectionHeroBehavior _behaviorsCollection;
    std::shared_ptr<PowerList> _powers = std::make_shared<PowerList>();
    std::shared_ptr<EnergyTable> _currentEnergy = std::make_shared<EnergyTable>();
    JsonBox _unlistedPowers;
    mutable std::optional<std::vector<std::string>> _powerIds;
};

} // namespace velkaro
