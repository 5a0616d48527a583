/*
 * Changes which heroes are selected and judges whether they fit the demands of a chapter or an
 * event. Changes go to the client data first and are saved only if it accepts them. The
 * restriction checks only read. They compare template ids, while the selection itself is kept as
 * ids of single heroes, so the two kinds of id must not be mixed.
 */
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"

#include <algorithm>

namespace velkaro {

namespace {

bool holds(const IdList& list, std::string_view id) {
    return std::ranges::count(list, id) > 0;
}

// One entry in others removes each equal entry of ids, and the rest keep their order: {a, b, b, c}
// without {b} is {a, c}. The list is taken by value, so the caller's own stays as it was.
IdList without(IdList ids, const IdList& others) {
    std::erase_if(ids, [&](const std::string& id) { return holds(others, id); });
    return ids;
}

// A given id wins over the selected chapter. The result is null when there is neither, and the
// callers then answer false.
Ref<ZNGEChapterTemplate> chapterOrSelected(const std::optional<std::string>& chapterId = std::nullopt) {
    const auto& id = chapterId ? chapterId : globalModel().selectedChapterID();
    return id ? templatesModel().getChapterById(*id) : nullptr;
}

// Asks first whether the required heroes are owned, and only then whether the line-up is right, so
// the player is sent to get a hero before being told to select it.
std::string checkRestrictions(const IdList& required, const IdList& excluded) {
    const ZNGEClientDataVO& client = currentClientData();
    if (const IdList missing = without(required, client.getAvailableHeroTemplateIDs()); !missing.empty()) {
        // The reserve must cover all that is missing. If a and b are missing and only a is in
        // reserve, the answer is NEEDS_BUY_RESOURCES.
        const bool allInReserve = without(missing, client.getPendingHeroTemplateIDs()).empty();
        return allInReserve ? ZNGEGameManager::NEEDS_RESERVE_RESOURCES : ZNGEGameManager::NEEDS_BUY_RESOURCES;
    }
    const IdList lineup = client.getSelectedHeroTemplateIDs();
    // Taking out the excluded heroes must leave the line-up unchanged: {a, b} without {b} is {a},
    // so it fails. An empty line-up fails even when nothing is required or excluded.
    const bool mayPlay = !lineup.empty() && without(required, lineup).empty() && without(lineup, excluded) == lineup;
    return mayPlay ? ZNGEGameManager::RESTRICTIONS_SATISFIED : ZNGEGameManager::NEEDS_CONFIGURE_RESOURCES;
}

} // namespace

IdList ZNGEGameManager::getSelectedHeroes() const {
    return currentClientData().selectedHeroesIds;
}

bool ZNGEGameManager::isSelectedHero(std::string_view heroID) const {
    return holds(currentClientData().selectedHeroesIds, heroID);
}

void ZNGEGameManager::setSelectedHeroes(const IdList& selectedIDs, Callback<> onSuccess, ErrorCallback onError,
                                        bool remoteSync) {
    if (!currentClientData().selectHeroes(selectedIDs))
        return onError(SERVICE_ERROR);
    save(onSuccess, onError, remoteSync);
}

void ZNGEGameManager::selectHero(const std::string& heroID, bool select, Callback<> onSuccess, ErrorCallback onError,
                                 bool remoteSync) {
    if (!currentClientData().setSelectedHero(heroID, select))
        return onError(SERVICE_ERROR);
    save(onSuccess, onError, remoteSync);
}

// The first id must be in the line-up and the second outside it, so passing the same id twice is
// refused.
void ZNGEGameManager::switchSelectedHero(const std::string& selectedHeroID, const std::string& unselectedHeroID,
                                         Callback<> onSuccess, ErrorCallback onError, bool remoteSync) {
    if (!isSelectedHero(selectedHeroID) || isSelectedHero(unselectedHeroID))
        return onError(NOT_POSSIBLE_OPERATION_ERROR);
    if (!currentClientData().switchSelectedHero(selectedHeroID, unselectedHeroID))
        return onError(SERVICE_ERROR);
    save(onSuccess, onError, remoteSync);
}

bool ZNGEGameManager::isRequiredHeroForSelectedChapter(std::string_view heroTemplateID) const {
    const auto chapter = chapterOrSelected();
    return chapter && holds(chapter->requiredHeroesTemplateIDs, heroTemplateID);
}

// Without a chapterID the selected chapter is used. With no chapter at all, no hero counts as
// excluded.
bool ZNGEGameManager::isExcludedHeroForSelectedChapter(std::string_view heroTemplateID,
                                                       const std::optional<std::string>& chapterID) const {
    const auto chapter = chapterOrSelected(chapterID);
    return chapter && holds(chapter->excludedHeroesTemplateIDs, heroTemplateID);
}

std::string ZNGEGameManager::checkChapterRestrictions(const ZNGEChapterTemplate& chapter) const {
    return checkRestrictions(chapter.requiredHeroesTemplateIDs, chapter.excludedHeroesTemplateIDs);
}

std::string ZNGEGameManager::checkEventRestrictions(const ZNGEEventPVPTemplate& event) const {
    return checkRestrictions(event.requiredHerores, event.excludedHerores);
}

IdList ZNGEGameManager::checkAvailableHerosForChapter(const ZNGEChapterTemplate& chapter) const {
    IdList available = currentClientData().getAvailableHeroTemplateIDs();
    for (const std::string& excluded : chapter.excludedHeroesTemplateIDs)
        if (const auto first = std::ranges::find(available, excluded); first != available.end())
            available.erase(first);
    return available;
}

} // namespace velkaro
