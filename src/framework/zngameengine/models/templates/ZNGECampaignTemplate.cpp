/*
 * Looks up acts and chapters by id, and finds the one before or after by its `order` and not by
 * its place in the list.
 */
#include "framework/zngameengine/models/templates/ZNGECampaignTemplate.h"

namespace velkaro {

namespace {

// Finds the entry with `id`, then the first whose order is exactly `step` away. With orders 1, 2
// and 4, the next after 2 would need order 3, so there is none. An unknown id also gives none.
template <class T> Ref<T> neighbour(const TemplateList<T>& list, std::string_view id, double step) {
    const Ref<T> start = firstWith(list, &T::id, id);
    return start ? firstWith(list, &T::order, start->order + step) : nullptr;
}

} // namespace

Fields ZNGEActTemplate::fields() {
    return {{"id", id}, {"name", name}, {"order", order}, {"description", description}, {"unlocked", unlocked}};
}

std::vector<std::string> ZNGEActTemplate::getChapterIds() const {
    std::vector<std::string> ids;
    for (const auto& chapter : chapters)
        ids.push_back(chapter->id);
    return ids;
}

Ref<ZNGEChapterTemplate> ZNGEActTemplate::getChapterById(std::string_view chapterId) const {
    return firstWith(chapters, &ZNGEChapterTemplate::id, chapterId);
}

Ref<ZNGEChapterTemplate> ZNGEActTemplate::getPreviousChapterByID(std::string_view chapterId) const {
    return neighbour(chapters, chapterId, -1);
}

Ref<ZNGEChapterTemplate> ZNGEActTemplate::getNextChapterByID(std::string_view chapterId) const {
    return neighbour(chapters, chapterId, 1);
}

// Counts reward entries, not their amounts: chapters with 2, 0 and 3 rewards give 5.
int ZNGEActTemplate::getTotalRewards() const {
    int total = 0;
    for (const auto& chapter : chapters)
        total += chapter->numRewards();
    return total;
}

Ref<ZNGEActTemplate> ZNGECampaignTemplate::getActById(std::string_view actId) const {
    return firstWith(acts, &ZNGEActTemplate::id, actId);
}

Ref<ZNGEActTemplate> ZNGECampaignTemplate::getPreviousActByID(std::string_view actId) const {
    return neighbour(acts, actId, -1);
}

Ref<ZNGEActTemplate> ZNGECampaignTemplate::getNextActByID(std::string_view actId) const {
    return neighbour(acts, actId, 1);
}

} // namespace velkaro
