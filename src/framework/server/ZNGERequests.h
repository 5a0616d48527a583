#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkaro {

// The backend knows a hero only by its template: every `heroId` here is a template id. A paid call for one hero also
// names it by its id in the client part (`savedHeroId`), so that the backend refuses it when another device has changed
// that hero since this device last saw it.

struct ZNGEConsumeItemRequest {
    std::string savegameId;
    std::string itemId;
    double amount = 0;
    /// Sent when set, so that the backend answers a repeat of the call without applying it again.
    std::string requestId = {};
    /// The hero that a drink restores.
    std::string savedHeroId = {};
};

struct ZNGEConsumePacketRequest {
    std::string packetId;
    std::string savegameId;
    /// Sent when set, so that the backend answers a repeat of the call without applying it again.
    std::string requestId = {};
};

struct ZNGELevelUpHeroRequest {
    std::string savegameId;
    std::string heroId;
    int heroNewLevel = 0;
    /// Sent when set, so that the backend answers a repeat of the call without applying it again.
    std::string requestId = {};
    std::string savedHeroId = {};
    /// The hero's experience, which may lie part of the way to the new level; the backend charges the rest.
    std::optional<int> heroXP = std::nullopt;
};

struct ZNGEPurchaseInAppRequest {
    std::string savegameId;
    std::string inAppItemID;
    std::string receipt;
    std::string platform;
};

struct ZNGEPurchasePacketRequest {
    std::string savegameId;
    /// The id of the pack.
    std::string itemId;
    /// Sent when set, so that the backend answers a repeat of the call without applying it again.
    std::string requestId = {};
};

struct ZNGERefillItemRequest {
    std::string savegameId;
    std::string itemId;
    double amount = 0;
};

struct ZNGEResolveGameCampaignRequest {
    std::string savegameId;
    std::string campaignId;
    std::string actId;
    std::string chapterId;
    bool isWinner = false;
    /// The wins before this match, by which the backend recognises a repeated request.
    int numCompleted = 0;
    std::optional<std::string> dailyRewardType = std::nullopt;
    bool noDailyReward = false;
    /// Sent when set, with the revision of the savegame at the kick-off, so that the backend resolves the match once.
    std::string requestId = {};
    std::optional<int> basedOn = std::nullopt;
};

struct ZNGEResolveGamePVPEventRequest {
    std::string savegameId;
    std::string eventId;
    bool isWinner = false;
    bool giveUp = false;
    int userRes = 0;
    int rivalRes = 0;
    std::optional<std::string> dailyRewardType = std::nullopt;
    bool noDailyReward = false;
    /// Sent when set, with the revision of the savegame at the kick-off, so that the backend resolves the match once.
    std::string requestId = {};
    std::optional<int> basedOn = std::nullopt;
    /// Sent when set: the rival that the match was played against.
    std::string rivalSavegameId = {};
};

struct ZNGESellHeroRequest {
    std::string savegameId;
    std::string heroId;
    int level = 0;
    /// Sent when set, so that the backend answers a repeat of the call without applying it again.
    std::string requestId = {};
    /// A squad hero's id, whose sale the backend then remembers.
    std::string savedHeroId = {};
    /// A reserve hero's id, which the copies won with it share.
    std::string pendingHeroId = {};
};

struct SellHeroInfo {
    std::string heroKey;
    int heroLevel = 0;
    std::string pendingHeroId = {};
};

struct ZNGESellHeroesRequest {
    std::string savegameId;
    std::vector<SellHeroInfo> heroesInfo = {};
    /// Sent when set, so that the backend answers a repeat of the call without applying it again.
    std::string requestId = {};

    void addHeroInfo(std::string heroId, int heroLevel, std::string pendingHeroId = {}) {
        heroesInfo.push_back({std::move(heroId), heroLevel, std::move(pendingHeroId)});
    }
};

struct ZNGEUpgradeHeroRequest {
    std::string savegameId;
    std::string heroId;
    /// The maximum level of the stretch that the hero evolves into.
    int heroNewMaxLevelStretch = 0;
    /// Sent when set, so that the backend answers a repeat of the call without applying it again.
    std::string requestId = {};
    std::string savedHeroId = {};
};

} // namespace velkaro
