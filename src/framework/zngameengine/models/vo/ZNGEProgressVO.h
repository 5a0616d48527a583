#pragma once

#include "framework/zngameengine/models/templates/ZNGECampaignTemplate.h"
#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"
#include "framework/zngameengine/models/vo/ZNGERewardsVO.h"
#include "framework/zngameengine/models/vo/ZNGERivalPVPEventVO.h"

namespace velkaro {

/// A chapter has a record once it has been won.
class ZNGEChapterDataProgressVO : public Object {
public:
    Ref<ZNGEChapterTemplate> chapter;
    int numCompleted = 0;

    const std::string& id() const { return chapter->id; }
    /// How many of the chapter's reward steps have been reached.
    int getRewardsEarned() const;
};

class ZNGEActProgressVO : public Object {
public:
    Ref<ZNGEActTemplate> act;
    /// Sorted by the templates' order.
    std::vector<Ref<ZNGEChapterDataProgressVO>> chapters;

    const std::string& id() const { return act->id; }
    Ref<ZNGEChapterDataProgressVO> getChapterProgressByID(std::string_view chapterId) const;
    int getNumCompletedChapter(std::string_view chapterId) const;
    int getMissionAccomplished() const { return countOf(chapters); }
    int getRewardsEarned() const;
};

class ZNGECampaignDataProgressVO : public Object {
public:
    Ref<ZNGECampaignTemplate> campaign;
    /// Sorted by the templates' order.
    std::vector<Ref<ZNGEActProgressVO>> acts;

    const std::string& id() const { return campaign->id; }
    Ref<ZNGEActProgressVO> getActProgressByID(std::string_view actId) const;
    Ref<ZNGEActProgressVO> getLastActProgress() const { return acts.empty() ? nullptr : acts.back(); }
    /// Whether every chapter of the act has been won.
    bool getIsCompletedAct(std::string_view actID) const;
};

/// The player's part in one run of an event.
class ZNGEEventProgressVO : public Object {
public:
    /// None for a run that the configuration no longer lists.
    Ref<ZNGEEventTemplate> event;
    std::string rankingKey;
    std::optional<ZNGERivalPVPEventVO> rival;
    /// The rival refreshes used; unset when the backend gives no count.
    double refreshRival = NOT_A_NUMBER;
    /// True under the end points ("500") of each band whose reward has been granted.
    ByKey<JsonBox> rewards;
    int numRivals = 0;
    int rankingPoints = 0;
    /// Of a story event.
    std::vector<Ref<ZNGEChapterDataProgressVO>> chapters;

    std::string id() const { return event ? event->id : ""; }
};

class ZNGEDailyRewardProgressVO : public Object {
public:
    /// The day number of the last reward granted.
    int lastReward = 0;
    RewardList history;

    /// Milliseconds since 1970, kept to the whole second.
    double lastDate() const { return _lastDate; }
    void setLastDate(double moment);
    Ref<ZNGERewardsVO> getRewardByDay(int day) const;

private:
    double _lastDate = NOT_A_NUMBER;
};

} // namespace velkaro
