#pragma once

#include "framework/zngameengine/models/templates/TemplateCollections.h"
#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"

namespace velkaro {

/// One element of a reward.
struct ZNGERewardItemVO {
    static constexpr const char* TYPE_HEROES = "heroes";
    static constexpr const char* TYPE_PACKETS = "packets";
    static constexpr const char* TYPE_COINS = "coins";
    static constexpr const char* TYPE_ITEMS = "items";

    std::string id;
    std::string type;
    /// The id of a hero or item template, or the coin type.
    std::string key;
    int numElems = 0;
};

/// What a reward was given for.
struct ZNGERewardItemInfoVO {
    std::string actKey;
    std::string chapterKey;
    std::string desc;
    std::string stageKey;
    std::string rankingKey;
    int numCompleted = 0;
    int rewardDay = 0;
    double reward = NOT_A_NUMBER;
    /// Of an event that has ended: {language: {"name"}} and {"rank"}.
    JsonBox eventInfo;
    JsonBox eventRank;

    Fields fields();
    /// For the reasons of analytics reports: "stageKey;;main:actKey;;a1".
    std::string toString() const;
};

/// A reward that the backend holds until the player consumes it.
class ZNGERewardsVO : public Object {
public:
    using Items = std::vector<ZNGERewardItemVO>;

    static constexpr const char* DEFAULT_TYPE = "default";
    static constexpr const char* DAILY_TYPE = "dailyReward";
    static constexpr const char* CAMPAIGN_TYPE = "campaign";
    static constexpr const char* EVENT_TYPE = "event";
    static constexpr const char* EVENT_PVP_TYPE = "eventspvp";
    static constexpr const char* EVENT_FINISHED_TYPE = "eventended";

    static constexpr const char* HEROES = ZNGERewardItemVO::TYPE_HEROES;
    static constexpr const char* COINS = ZNGERewardItemVO::TYPE_COINS;
    static constexpr const char* PREMIUN_COINS = "premium";
    static constexpr const char* PACKETS = ZNGERewardItemVO::TYPE_PACKETS;
    static constexpr const char* ITEMS = ZNGERewardItemVO::TYPE_ITEMS;

    std::string id;
    std::string type;
    ZNGERewardItemInfoVO info;
    ByKey<Items> rewards{{COINS, {}}, {HEROES, {}}, {PREMIUN_COINS, {}}, {PACKETS, {}}, {ITEMS, {}}};

    /// Premium coins have a list of their own. An element of an unknown type is left out.
    void addReward(const ZNGERewardItemVO& reward);
    bool hasRewards() const { return !rewardItems().empty(); }
    Items rewardItems() const;

    const Items& heroes() const { return rewards.at(HEROES); }
    const Items& coins() const { return rewards.at(COINS); }
    const Items& premiunCoins() const { return rewards.at(PREMIUN_COINS); }
    const Items& packets() const { return rewards.at(PACKETS); }
    const Items& items() const { return rewards.at(ITEMS); }
};

using RewardList = std::vector<Ref<ZNGERewardsVO>>;

} // namespace velkaro
