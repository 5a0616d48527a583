#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

/// The kinds of reward. The configuration files name them in the singular, the savegame's collections in the plural.
struct ZNGERewardTypes {
    static constexpr const char* COIN_TYPE = "coin";
    static constexpr const char* HERO_TYPE = "hero";
    static constexpr const char* ITEM_TYPE = "item";
    static constexpr const char* PACKET_TYPE = "packet";

    /// Whatever is unknown counts as coins, both ways.
    static std::string typeOfCollection(std::string_view collection);
    static std::string collectionOfType(std::string_view type);
};

struct ZNGERewardItemTemplate : ZNGERewardTypes {
    /// Stands in for the reward of a day that has none scheduled.
    static constexpr const char* RANDOM_TYPE = "random";

    int amount = 0;
    std::string itemType;
    /// The coin type, or the id of the hero template, item or packet.
    std::string itemValue;

    const std::string& getType() const { return itemType; }
    void setItemTypeFromVOType(std::string_view type) { itemType = typeOfCollection(type); }
};

/// One step of a chapter's rewards, or one day of the daily rewards.
struct ZNGERewardTemplate {
    /// The wins that earn it, or the day.
    int times = 0;
    std::vector<ZNGERewardItemTemplate> items;

    std::vector<std::string> getTypes() const;
};

} // namespace velkaro
