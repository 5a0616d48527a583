#pragma once

#include "framework/zngameengine/models/templates/ZNGEChapterTemplate.h"
#include "framework/zngameengine/models/templates/ZNGEEventRewardsTemplates.h"

namespace velkaro {

class ZNGEEventTemplate : public Object {
public:
    static constexpr const char* STATE_NOT_STARTED = "notStartedState";
    static constexpr const char* STATE_STARTED = "startedState";
    static constexpr const char* STATE_ENDED = "endedState";

    std::string id;
    std::string name;
    /// The id of the event's ranking.
    std::string ranking;
    /// Milliseconds since 1970; not-a-number for a date that could not be read.
    double initDate = NOT_A_NUMBER;
    double endDate = NOT_A_NUMBER;
    std::string description;
    std::string assetsVersion;
    /// Empty for a story event.
    std::vector<ZNGEEventPointsRewardsTemplate> pointsRewards;

    /// By the device's clock. An event with an unreadable date has ended.
    std::string state() const;
};

/// A story event.
class ZNGEEventCampaignTemplate : public ZNGEEventTemplate {
public:
    /// Sorted by order.
    TemplateList<ZNGEChapterTemplate> chapters;

    Ref<ZNGEChapterTemplate> getChapterById(std::string_view chapterId) const;
};

/// A player-versus-player event.
class ZNGEEventPVPTemplate : public ZNGEEventTemplate {
public:
    std::vector<std::string> requiredHerores;
    std::vector<std::string> excludedHerores;
    std::vector<ZNGEPoweredHeroTemplate> poweredHeroes;

    bool hasPoweredOrRequiedHeroes() const { return !requiredHerores.empty() || !poweredHeroes.empty(); }
    std::optional<ZNGEPoweredHeroTemplate> getPoweredTemplateByHeroTemplateId(std::string_view heroTemplateId) const;
};

class ZNGERankingTemplate : public Object {
public:
    std::string id;
    double sort = NOT_A_NUMBER;
    std::vector<ZNGEEventPositionsRewardsTemplate> rewards;
    double type = NOT_A_NUMBER;
};

} // namespace velkaro
