#pragma once

#include "framework/zngameengine/models/vo/ZNGECurrentMatch.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "framework/zngameengine/models/vo/ZNGEPendingHeroVO.h"

#include <limits>

namespace velkaro {

using IdList = std::vector<std::string>;
using PendingHeroList = std::vector<Ref<ZNGEPendingHeroVO>>;

/// The counters of the incremental achievements.
struct ZNGEAchievementsVO {
    ByKey<int> data;

    int getValuForKey(std::string_view key) const { return valueOrDefault(data, key); }
    void setValueForKey(const std::string& key, int value) { data[key] = value; }
};

/// The part of the savegame that the device owns. A lookup or removal by id takes the first match.
class ZNGEClientDataVO : public Object {
public:
    /// A timestamp from which no time ever passes.
    static constexpr double NEVER = std::numeric_limits<double>::max();

    /// The mean level of the lineup, as of the last save.
    int level = 0;
    /// Rises at every save.
    int version = 0;
    std::optional<std::string> appVersion;
    std::optional<std::string> resourceVersion;
    /// The lineup.
    IdList selectedHeroesIds;
    /// The squad.
    HeroList heroes;
    /// The savegame's records of squad heroes whose template the content does not hold, kept as they are and saved
    /// again after `heroes`.
    JsonBox unlistedHeroes;
    /// The reserve.
    PendingHeroList pendingHeroes;
    /// Milliseconds of the timing service's clock.
    double lastHealthUpdateTimestamp = NEVER;
    double lastDrinksUpdateTimestamp = 0;
    bool musicEnabled = true;
    bool soundEnabled = true;
    bool notificationsEnabled = true;
    /// 1 for a finished tutorial, 0 for an unmarked one.
    ByKey<int> finishedTutorials;
    Ref<ZNGECurrentMatch> currentMatch;
    /// Until the splash screen has been left once.
    bool firstRun = true;
    bool alertsInitialized = false;
    ZNGEAchievementsVO achievements;
    double totalSpentHardCoin = 0;
    double totalSpentSoftCoin = 0;

    // These four are not stored: they start again at every save.
    int secondsPlayed = 0;
    ByKey<int> itemsConsumed;
    double totalEarnedHardCoin = 0;
    double totalEarnedSoftCoin = 0;

    Ref<ZNGEHeroVO> getHero(std::string_view heroID) const;
    bool isHero(std::string_view heroID) const { return static_cast<bool>(getHero(heroID)); }
    Ref<ZNGEHeroVO> getHeroByTemplateId(std::string_view templateId) const;
    IdList heroesId() const;
    IdList getAvailableHeroTemplateIDs() const;
    /// Each member of `params` sets the hero's property of that name. False when there is no such hero.
    bool setHero(std::string_view heroID, const Json& params);
    /// Leaves the lineup as it is.
    bool removeHero(std::string_view heroID);

    bool isSelectedHero(std::string_view heroID) const;
    /// The squad heroes with these ids, in their order.
    HeroList getHeroes(const IdList& heroIDs) const;
    HeroList getSelectedHeroes() const { return getHeroes(selectedHeroesIds); }
    HeroList getUnselectedHeroes() const;
    IdList getSelectedHeroTemplateIDs() const;
    /// These three change nothing, and give false, for an id outside the squad. None limits the lineup's length.
    bool switchSelectedHero(const std::string& selectedHeroID, const std::string& unselectedHeroID);
    bool setSelectedHero(std::string heroID, bool select);
    bool selectHeroes(const IdList& heroIDs);
    void unselectAllHeroes() { selectedHeroesIds.clear(); }

    bool hasPendingHeroes() const { return !pendingHeroes.empty(); }
    Ref<ZNGEPendingHeroVO> getPendingHero(std::string_view pendingHeroId) const;
    bool isPendingHeroByTemplateID(std::string_view heroTemplateID) const;
    IdList pendingHeroesId() const;
    IdList getPendingHeroTemplateIDs() const;
    void removePendingHeroByID(std::string_view pendingHeroId);
    void removePendingHeroes(PendingHeroList removed);
    /// Removes the oldest copy.
    void removePendingHeroByTemplateID(std::string_view heroTemplateID);

    /// The moments after `now` (the stamina's and the drinks' last updates, the reserve heroes' creation), which a
    /// clock that was ahead has left, become `now`: setting the clock right then neither gives nor withholds anything.
    /// True when any moved.
    bool bringMomentsBackTo(double now);

    virtual bool isTutorialFinished(std::string_view tutoriaKey) const;
    void markTutorialAsFinished(const std::string& tutoriaKey) { finishedTutorials[tutoriaKey] = 1; }
    void unmarkTutorial(const std::string& tutorialKey) { finishedTutorials[tutorialKey] = 0; }
};

} // namespace velkaro
