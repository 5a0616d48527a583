/*
 * Looks up and edits the squad, the lineup and the reserve of a savegame by searching their lists.
 * The lineup holds only ids, which are resolved against the squad at each read. An id whose hero
 * has left the squad therefore stays in the list, yet the lineup's readers pass over it. Edits to
 * the lineup check the squad first.
 */
#include "framework/zngameengine/models/vo/ZNGEClientDataVO.h"

#include "framework/zngameengine/utils/ReflectionUtil.h"

#include <algorithm>
#include <unordered_map>

namespace velkaro {

namespace {

// `getId` may be a pointer to a member function, which std::invoke can call. Each entry is
// dereferenced, so the list must hold no empty reference.
template <class T, class Getter> IdList collect(const std::vector<Ref<T>>& list, Getter getId) {
    IdList ids;
    for (const Ref<T>& entry : list)
        ids.push_back(std::invoke(getId, *entry));
    return ids;
}

// Compares objects, not ids, so of several entries with one id only the object found goes. An
// empty `entry`, as from a failed lookup, removes nothing from a list without empty references,
// and the result is then false.
template <class T> bool remove(std::vector<Ref<T>>& list, const Ref<T>& entry) {
    return std::erase_if(list, [&](const Ref<T>& held) { return held.get() == entry.get(); }) > 0;
}

} // namespace

Ref<ZNGEHeroVO> ZNGEClientDataVO::getHero(std::string_view heroID) const {
    return firstWith(heroes, &ZNGEHeroVO::id, heroID);
}

Ref<ZNGEHeroVO> ZNGEClientDataVO::getHeroByTemplateId(std::string_view templateId) const {
    return firstWith(heroes, &ZNGEHeroVO::templateID, templateId);
}

IdList ZNGEClientDataVO::heroesId() const {
    return collect(heroes, &ZNGEHeroVO::id);
}

IdList ZNGEClientDataVO::getAvailableHeroTemplateIDs() const {
    return collect(heroes, &ZNGEHeroVO::templateID);
}

bool ZNGEClientDataVO::setHero(std::string_view heroID, const Json& params) {
    const auto hero = getHero(heroID);
    ReflectionUtil().initEntityByReflection(hero, params);
    return static_cast<bool>(hero);
}

bool ZNGEClientDataVO::removeHero(std::string_view heroID) {
    return remove(heroes, getHero(heroID));
}

bool ZNGEClientDataVO::isSelectedHero(std::string_view heroID) const {
    // The squad is asked too, because removing a hero leaves its id in the lineup.
    return isHero(heroID) && std::ranges::count(selectedHeroesIds, heroID) > 0;
}

HeroList ZNGEClientDataVO::getHeroes(const IdList& heroIDs) const {
    HeroList found;
    // Unknown ids are skipped, so the result can be shorter than the input; `selectHeroes` relies
    // on this.
    for (const std::string& id : heroIDs)
        if (auto hero = getHero(id))
            found.push_back(std::move(hero));
    return found;
}

HeroList ZNGEClientDataVO::getUnselectedHeroes() const {
    // Works on a copy of the list, so the squad keeps all its heroes.
    HeroList bench = heroes;
    std::erase_if(bench, [this](const auto& hero) { return isSelectedHero(hero->id()); });
    return bench;
}

IdList ZNGEClientDataVO::getSelectedHeroTemplateIDs() const {
    return collect(getSelectedHeroes(), &ZNGEHeroVO::templateID);
}

bool ZNGEClientDataVO::switchSelectedHero(const std::string& selectedHeroID, const std::string& unselectedHeroID) {
    // The newcomer must not be in the lineup already, or it would stand there twice. The first
    // test also guarantees that the search below finds an id to overwrite, and overwriting keeps
    // the position in the lineup.
    if (!isSelectedHero(selectedHeroID) || !isHero(unselectedHeroID) || isSelectedHero(unselectedHeroID))
        return false;
    *std::ranges::find(selectedHeroesIds, selectedHeroID) = unselectedHeroID;
    return true;
}

bool ZNGEClientDataVO::setSelectedHero(std::string heroID, bool select) {
    if (!isHero(heroID))
        return false;
    if (!select)
        std::erase(selectedHeroesIds, heroID);
    else if (!isSelectedHero(heroID))
        selectedHeroesIds.push_back(std::move(heroID));
    // True says that the hero is in the squad, not that the lineup changed: selecting a selected
    // hero or dropping an unselected one gives true too.
    return true;
}

bool ZNGEClientDataVO::selectHeroes(const IdList& heroIDs) {
    // The sizes differ as soon as one id is unknown, and the old lineup then stays whole.
    if (getHeroes(heroIDs).size() != heroIDs.size())
        return false;
    selectedHeroesIds = heroIDs;
    return true;
}

Ref<ZNGEPendingHeroVO> ZNGEClientDataVO::getPendingHero(std::string_view pendingHeroId) const {
    return firstWith(pendingHeroes, &ZNGEPendingHeroVO::id, pendingHeroId);
}

bool ZNGEClientDataVO::isPendingHeroByTemplateID(std::string_view heroTemplateID) const {
    return static_cast<bool>(firstWith(pendingHeroes, &ZNGEPendingHeroVO::heroTemplateID, heroTemplateID));
}

IdList ZNGEClientDataVO::pendingHeroesId() const {
    return collect(pendingHeroes, &ZNGEPendingHeroVO::id);
}

IdList ZNGEClientDataVO::getPendingHeroTemplateIDs() const {
    return collect(pendingHeroes, &ZNGEPendingHeroVO::heroTemplateID);
}

void ZNGEClientDataVO::removePendingHeroByID(std::string_view pendingHeroId) {
    remove(pendingHeroes, getPendingHero(pendingHeroId));
}

void ZNGEClientDataVO::removePendingHeroes(PendingHeroList removed) {
    // As many of each id as the list names, the first ones first, in one pass over a reserve that may be long.
    std::unordered_map<std::string, int> counts;
    for (const auto& pendingHero : removed)
        ++counts[pendingHero->id()];
    // The counts are captured by reference, so each removal uses one up. With an id named twice
    // and held three times, the count goes 2, 1, 0: the first two go and the third stays.
    std::erase_if(pendingHeroes, [&](const auto& pendingHero) {
        const auto count = counts.find(pendingHero->id());
        return count != counts.end() && count->second-- > 0;
    });
}

bool ZNGEClientDataVO::bringMomentsBackTo(double now) {
    bool moved = false;
    // `NEVER` is the greatest double and would pass as a later moment. It is spared, since
    // replacing it with `now` would let time start to pass.
    for (double* moment : {&lastHealthUpdateTimestamp, &lastDrinksUpdateTimestamp})
        if (*moment > now && *moment != NEVER) {
            *moment = now;
            moved = true;
        }
    // A reserve hero is known by the moment of its creation, so one created later than now is made again.
    for (Ref<ZNGEPendingHeroVO>& pendingHero : pendingHeroes)
        if (pendingHero->creationTime() > now) {
            // The new object takes the old one's place in the list, so the order holds, but
            // references kept elsewhere still lead to the old object.
            pendingHero = make<ZNGEPendingHeroVO>(pendingHero->heroTemplate(), now);
            moved = true;
        }
    return moved;
}

// The comparison is strict, so among equally old copies the first in the list goes: with creation
// times 300, 100 and 100, the second is removed. Without a copy of that template, `oldest` stays
// empty and the reserve is unchanged.
void ZNGEClientDataVO::removePendingHeroByTemplateID(std::string_view heroTemplateID) {
    Ref<ZNGEPendingHeroVO> oldest;
    for (const auto& copy : pendingHeroes)
        if (copy->heroTemplateID() == heroTemplateID && (!oldest || copy->creationTime() < oldest->creationTime()))
            oldest = copy;
    remove(pendingHeroes, oldest);
}

bool ZNGEClientDataVO::isTutorialFinished(std::string_view tutoriaKey) const {
    // Only the value 1 counts as finished, so a tutorial set back to 0 is open again although its
    // key remains.
    return valueOrDefault(finishedTutorials, tutoriaKey) == 1;
}

} // namespace velkaro
