#pragma once

#include "framework/zngameengine/models/templates/ZNGECampaignTemplate.h"
#include "framework/zngameengine/models/templates/ZNGEConfigurationTemplate.h"
#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"
#include "framework/zngameengine/models/templates/ZNGEGemTemplate.h"
#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"
#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"

namespace velkaro {

/// Every template that has been read. Reading a file replaces that file's collections whole.
struct ZNGEGameData {
    TemplateMap<ZNGECoinTemplate> coins;
    TemplateMap<ZNGEGemTemplate> gems;
    TemplateMap<ZNGEPacketTemplate> packets;
    TemplateMap<ZNGEItemTemplate> items;
    TemplateMap<ZNGEPackTemplate> packs;
    TemplateList<ZNGESectionPackTemplate> sectionPacks;
    TemplateList<ZNGEInAppTemplate> inapps;
    TemplateMap<ZNGESceneTypeTemplate> sceneTypes;
    Ref<ZNGEConfigurationTemplate> configuration;

    TemplateMap<ZNGECampaignTemplate> campaignTemplates;
    TemplateMap<ZNGEEventCampaignTemplate> eventsTemplates;
    TemplateMap<ZNGEEventPVPTemplate> eventspvpTemplates;
    TemplateMap<ZNGERankingTemplate> rankingsTemplates;
    std::vector<ZNGERewardTemplate> dailyRewardsTemplates;

    TemplateMap<ZNGEPowerTemplate> powerTemplates;
    TemplateMap<ZNGETierTemplate> heroTiers;
    TemplateMap<ZNGEHeroTemplate> heroTemplates;

    /// Of all campaigns and of every story event read so far.
    TemplateMap<ZNGEChapterTemplate> chaptersTemplates;

    /// The collections that only a game layer knows, by name.
    ByKey<TemplateMap<Object>> gameCollections;
};

} // namespace velkaro
