/*
 * Describes one story match as data: its rivals, scenes, rewards, hero restrictions and what
 * unlocks it. The chapter owns these parts, and its few methods only count rewards or select
 * scenes by result.
 */
#pragma once

#include "framework/zngameengine/models/templates/TemplateCollections.h"
#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"
#include "framework/zngameengine/models/templates/ZNGESceneTemplate.h"
#include "platform/core/Fields.h"
#include "platform/core/Numbers.h"

namespace velkaro {

struct ZNGERivalTemplate {
    std::string heroTemplateId;
    JsonBox extraParams;
    /// The rival's total experience.
    int pxs = 0;
    ByKey<int> powersTemplatesIdAndLevel;
};

/// A hero whose damage is boosted in one chapter or event.
struct ZNGEPoweredHeroTemplate {
    std::string hero;
    bool defaultHero = false;
    // Starts as `NOT_A_NUMBER` and not 0, so a boost that was never set can be told from a real 0.
    double powered = NOT_A_NUMBER;
    double defaultPX = NOT_A_NUMBER;
    double eventPVPChapterPoweredHeroPTR = NOT_A_NUMBER;
    // The three boxes below are not listed by `fields()`, so whoever fills this struct must set
    // them separately.
    JsonBox heroes;
    JsonBox items;
    JsonBox powers;

    Fields fields();
};

struct ZNGEUnlockRequisitesTemplate {
    std::vector<std::string> items;
    std::vector<std::string> heroes;
    /// The wins needed, by chapter id.
    ByKey<int> chapters;
};

/// One match of the story.
class ZNGEChapterTemplate : public Object {
public:
    std::string id;
    std::string name;
    std::string description;
    int order = 0;
    int difficulty = 0;
    /// The match's `maxTurns`.
    int duration = DEFAULT_DURATION;
    bool unlocked = false;
    std::vector<ZNGERivalTemplate> rivals;
    /// Sorted by order.
    TemplateList<ZNGESceneTemplate> scenes;
    std::vector<ZNGERewardTemplate> rewards;
    std::vector<std::string> requiredHeroesTemplateIDs;
    std::vector<std::string> excludedHeroesTemplateIDs;
    std::vector<ZNGEPoweredHeroTemplate> poweredHeroes;
    ZNGEUnlockRequisitesTemplate unlockRequisites;

    // `getTotalRewards` of the act adds these up.
    int numRewards() const { return countOf(rewards); }
    bool hasScenesByResult(std::string_view resultType) const;
    Ref<ZNGESceneTemplate> getFirstSceneByResult(std::string_view resultType) const;
    TemplateList<ZNGESceneTemplate> getScenesByResult(std::string_view resultType) const;

private:
    // `duration` can use this constant before its declaration because default member initialisers
    // see the whole class.
    static constexpr int DEFAULT_DURATION = 20;
};

} // namespace velkaro
