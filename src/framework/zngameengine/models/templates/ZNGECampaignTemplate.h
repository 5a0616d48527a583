#pragma once

#include "framework/zngameengine/models/templates/ZNGEChapterTemplate.h"

namespace velkaro {

class ZNGEActTemplate : public Object {
public:
    std::string id;
    std::string name;
    int order = 0;
    std::string description;
    bool unlocked = false;
    /// Sorted by order.
    TemplateList<ZNGEChapterTemplate> chapters;

    Fields fields();

    std::vector<std::string> getChapterIds() const;
    Ref<ZNGEChapterTemplate> getChapterById(std::string_view chapterId) const;
    /// The chapter whose order is one less, or one more: none across a gap.
    Ref<ZNGEChapterTemplate> getPreviousChapterByID(std::string_view chapterId) const;
    Ref<ZNGEChapterTemplate> getNextChapterByID(std::string_view chapterId) const;
    int getTotalRewards() const;
};

class ZNGECampaignTemplate : public Object {
public:
    std::string id;
    std::string name;
    /// Sorted by order.
    TemplateList<ZNGEActTemplate> acts;

    Fields fields() { return {{"id", id}, {"name", name}}; }

    Ref<ZNGEActTemplate> getActById(std::string_view actId) const;
    /// The act whose order is one less, or one more: none across a gap.
    Ref<ZNGEActTemplate> getPreviousActByID(std::string_view actId) const;
    Ref<ZNGEActTemplate> getNextActByID(std::string_view actId) const;
    Ref<ZNGEActTemplate> firstAct() const { return acts.empty() ? nullptr : acts.front(); }
    Ref<ZNGEActTemplate> lastAct() const { return acts.empty() ? nullptr : acts.back(); }
};

} // namespace velkaro
