#pragma once

#include "framework/server/ZNGEBaseService.h"
#include "framework/server/ZNGERequests.h"

namespace velkaro {

class ZNGEGameService : public ZNGEBaseService {
public:
    static constexpr const char* STAGE_CAMPAIGN = "campaign";
    static constexpr const char* STAGE_EVENT_PVP = "eventspvp";

    ZNGEGameService(Ref<ServiceRequest> serviceRequest, Weak<EventDispatcher> eventDispatcher);

    // The effect of these calls shows after the next synchronised save.
    void resolveGameCampaign(const ZNGEResolveGameCampaignRequest& request, Callback<> onSuccess,
                             ErrorCallback onError = {});
    void resolveEventPVP(const ZNGEResolveGamePVPEventRequest& request, Callback<> onSuccess,
                         ErrorCallback onError = {});
    void consumePacket(const ZNGEConsumePacketRequest& request, Callback<> onSuccess, ErrorCallback onError = {});
    void sellHero(const ZNGESellHeroRequest& request, Callback<> onSuccess, ErrorCallback onError = {});
    void sellHeroes(const ZNGESellHeroesRequest& request, Callback<> onSuccess, ErrorCallback onError = {});

    // These merge the reply's savegame before `onSuccess`, which drops the changes that have not been saved.
    void consumeItem(const ZNGEConsumeItemRequest& request, Callback<> onSuccess, ErrorCallback onError = {});
    void refillItem(const ZNGERefillItemRequest& request, Callback<> onSuccess, ErrorCallback onError = {});
    void levelUpHero(const ZNGELevelUpHeroRequest& request, Callback<> onSuccess, ErrorCallback onError = {});
    void upgradeHero(const ZNGEUpgradeHeroRequest& request, Callback<> onSuccess, ErrorCallback onError = {});
    /// With a `requestId`, the backend answers a repeat of the call as it answered the call, without applying it again.
    void getPVPEventRival(const std::string& savegameId, const std::string& eventKey, const std::string& rankingKey,
                          Callback<> onSuccess, ErrorCallback onError, const std::string& requestId = {});

    void getEventsInfo(const std::string& savegameId, const std::string& stageType, JsonCallback onSuccess,
                       ErrorCallback onError);
    void getEventInfo(const std::string& savegameId, const std::string& stageType, const std::string& eventKey,
                      JsonCallback onSuccess, ErrorCallback onError);

private:
    /// What makes a resolution count once: its request id, and the revision that its match began on.
    struct Once {
        const std::string& requestId;
        std::optional<int> basedOn;
    };

    static ResponseCallback mergeReply(Callback<> onSuccess, ErrorCallback onError);
    void resolveGame(Json params, const std::optional<std::string>& dailyRewardType, const Once& once,
                     Callback<> onSuccess, ErrorCallback onError);
};

} // namespace velkaro
