#pragma once

#include "framework/zngameengine/models/ZNGEGameData.h"
#include "framework/zngameengine/models/adapters/IZNGEAdapter.h"
#include "framework/zngameengine/models/adapters/ZNGEReferenceContainer.h"

#include <memory>

namespace velkaro {

class ZNGEPostAdapter;

/// The index of every template of the configuration files. A lookup that finds nothing gives an empty `Ref` or list.
class ZNGETemplatesModel : public Object {
public:
    using FileAdapter = IZNGEAdapter<ZNGEGameData>;

    /// Reads an object of parsed files by file key, afresh or on top of what is loaded. Throws for a file that cannot
    /// be used, and keeps what was read before it.
    void initialize(const Json& gameData, bool initGameData = true);
    /// A key that has a reader keeps its place in the reading order; a new one comes last.
    void setAdapter(const std::string& key, std::unique_ptr<FileAdapter> adapter);

    Ref<ZNGETierTemplate> getTierTemplateByID(std::string_view id) const;
    Ref<ZNGEHeroTemplate> getHeroTemplateByID(std::string_view id) const;
    TemplateList<ZNGEHeroTemplate> getHeroTemplatesByTierNum(int tierNum) const;
    std::vector<std::string> getHeroesTemplatesIds() const;
    Ref<ZNGEPowerTemplate> getPowerTeamplateByID(std::string_view id) const;
    /// All powers, or those listed.
    TemplateList<ZNGEPowerTemplate>
    getPowerTemplates(const std::optional<std::vector<std::string>>& powersIds = std::nullopt) const;

    Ref<ZNGEGemTemplate> getGemTemplateById(std::string_view id) const;
    const TemplateMap<ZNGEGemTemplate>& getGemsTemplate() const { return _gameData.gems; }
    std::vector<std::string> getGemsId() const;

    /// By id, descending.
    TemplateList<ZNGECampaignTemplate> getCampaigns() const;
    Ref<ZNGECampaignTemplate> getCampaignById(std::string_view id) const;
    Ref<ZNGEActTemplate> getActById(std::string_view campaignId, std::string_view id) const;
    Ref<ZNGEChapterTemplate> getCampaignChapterById(std::string_view campaignId, std::string_view actId,
                                                    std::string_view id) const;
    /// Throws when `eventId` names no story event.
    Ref<ZNGEChapterTemplate> getEventChapterByid(std::string_view eventId, std::string_view id) const;
    Ref<ZNGEChapterTemplate> getChapterById(std::string_view chapterId) const;
    std::vector<std::string> getChaptersIds() const;
    const TemplateMap<ZNGESceneTypeTemplate>& getScenesType() const { return _gameData.sceneTypes; }

    /// Events of both kinds: those that have not ended first, each group by start date and then end date.
    TemplateList<ZNGEEventTemplate> getEvents() const;
    TemplateList<ZNGEEventPVPTemplate> getEventsPVP() const;
    Ref<ZNGEEventPVPTemplate> getEventPVPTemplateById(std::string_view id) const;
    Ref<ZNGEEventPVPTemplate> getEventPVPTemplateByRankingId(std::string_view id) const;
    Ref<ZNGEEventCampaignTemplate> getEventCampaignTemplateById(std::string_view id) const;
    Ref<ZNGEEventCampaignTemplate> getEventCampaignTemplateByRankingId(std::string_view id) const;
    /// These two find story events only.
    Ref<ZNGEEventTemplate> getEventTemplateById(std::string_view id) const { return getEventCampaignTemplateById(id); }
    Ref<ZNGEEventTemplate> getEventTemplateByRankingId(std::string_view id) const {
        return getEventCampaignTemplateByRankingId(id);
    }
    TemplateList<ZNGERankingTemplate> getRankings() const;
    Ref<ZNGERankingTemplate> getRankingById(std::string_view id) const;

    const TemplateList<ZNGEInAppTemplate>& getInApps() const { return _gameData.inapps; }
    /// Ascending, and for good.
    void sortInAppsByAmount();
    Ref<ZNGEInAppTemplate> getInappBySku(std::string_view sku) const;
    Ref<ZNGEInAppTemplate> getInAppTemplateBySky(std::string_view sku) const { return getInappBySku(sku); }
    Ref<ZNGEItemTemplate> getItemById(std::string_view id) const;
    Ref<ZNGEPacketTemplate> getPacketById(std::string_view id) const;
    Ref<ZNGEPackTemplate> getPackById(std::string_view id) const;
    /// A pack that holds the item with this id.
    Ref<ZNGEPackTemplate> getPackByItemPack(std::string_view id) const;
    /// Ascending by order.
    const TemplateList<ZNGESectionPackTemplate>& getSectionPacks() const { return _gameData.sectionPacks; }
    TemplateList<ZNGESectionPackTemplate> getSectionPacksByType(std::string_view type) const;
    Ref<ZNGESectionPackTemplate> getSectionPackByPackTemplateId(std::string_view packTemplateId) const;
    Ref<ZNGEConfigurationTemplate> getConfigurationTemplate() const { return _gameData.configuration; }

    /// The steps of these days, both included, by day. A day without one gets a "random" step.
    std::vector<ZNGERewardTemplate> getDailyRewards(int initPosition, int endPosition) const;

protected:
    void construct() override;
    virtual void initializeAdapters();
    virtual std::unique_ptr<ZNGEPostAdapter> postAdapterFactory();

    ZNGEGameData _gameData;
    /// Never emptied, so that a later file can link to the templates of an earlier one.
    ZNGEReferenceContainer _referenceContainer;

private:
    std::vector<std::pair<std::string, std::unique_ptr<FileAdapter>>> _adapterContainer;
};

ZNGETemplatesModel& templatesModel();

} // namespace velkaro
