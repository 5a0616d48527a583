#pragma once

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"
#include "framework/zngameengine/models/vo/ZNGEClientDataVO.h"
#include "framework/zngameengine/models/vo/ZNGECoinValueVO.h"
#include "framework/zngameengine/models/vo/ZNGEProgressVO.h"

namespace velkaro {

struct ZNGEItemVO {
    Ref<ZNGEItemTemplate> itemTemplate;
    int numElems = 0;

    const std::string& templateID() const { return itemTemplate->id; }
};

/// An unopened packet. The backend has already drawn its heroes.
class ZNGEPacketVO : public Object {
public:
    std::string id;
    std::string itemTemplateId;
    IdList heroesTemplateId;
    int numElems = 0;
};

/// The player's saved state. All but `clientData` is the backend's to change.
///
/// Every save and every merged reply replaces the whole tree: look it up again afterwards, and save a change at once.
class ZNGESaveGameVO : public Object {
public:
    int version = 0;
    /// The backend's revision of the document, which rises with each of its changes.
    int revision = 0;
    std::string id;
    int basicCoins = 0;
    int premiumCoins = 0;
    /// The places in the squad.
    int slots = 0;
    ByKey<ZNGEItemVO> items;
    std::vector<Ref<ZNGEPacketVO>> packets;
    std::vector<Ref<ZNGECampaignDataProgressVO>> campaigns;
    std::vector<Ref<ZNGEEventProgressVO>> events;
    Ref<ZNGEClientDataVO> clientData = make<ZNGEClientDataVO>();
    RewardList rewards;
    /// None before the first daily reward.
    Ref<ZNGEDailyRewardProgressVO> dailyRewardProgress;

    IdList rewardsId() const { return getRewardsIdByType(""); }
    /// Types are compared without regard to case, and the empty one stands for all.
    IdList getRewardsIdByType(std::string_view type) const;
    RewardList getRewardsByType(std::string_view type) const;
    RewardList getRewardsByTypeAndStageKey(std::string_view type, std::string_view stageKey) const;
    const Ref<ZNGEDailyRewardProgressVO>& getDailyRewardProgress() const { return dailyRewardProgress; }

    /// Of the event's current run.
    Ref<ZNGEEventProgressVO> getEventProgressById(const std::optional<std::string>& eventId) const;
    Ref<ZNGEEventProgressVO> getEventProgressByRankingId(std::string_view rankingId) const;
    /// The events in which a match has been played.
    int getEventsProgression() const;

    Ref<ZNGECampaignDataProgressVO> getCampaignProgressById(std::string_view campaignId) const;
    Ref<ZNGEActProgressVO> getActProgressbyId(std::string_view campaignId, std::string_view actId) const;
    Ref<ZNGEChapterDataProgressVO> getChapterProgressById(std::string_view campaignId, std::string_view actId,
                                                          std::string_view chapterId) const;
    int getNumCompletedChapter(std::string_view campaignId, std::string_view actId, std::string_view chapterId) const;
    /// The act and the chapter that the player is on: none without a record, and the last once all are won.
    Ref<ZNGEActTemplate> getActualActByCampaignId(std::string_view campaignId) const;
    Ref<ZNGEChapterTemplate> getActualChapterByActId(std::string_view actId) const;
    /// The chapters that have been won.
    int getCampaignProgression() const;

    /// None for an unknown coin type.
    std::optional<int> getCoins(std::string_view coinType) const;
    /// -1 for an item that the savegame does not list.
    int getItemAmount(std::string_view itemID) const;
    Ref<ZNGEPacketVO> getPacketByTemplateId(std::string_view templateId) const;
    int getAvailableSlots() const;

    void updateLevel();
    /// The first hero of the lineup who lacks stamina.
    Ref<ZNGEHeroVO> heroTired() const;
};

} // namespace velkaro
