#pragma once

#include "framework/zngameengine/models/templates/TemplateCollections.h"
#include "platform/core/Numbers.h"

#include <optional>

namespace velkaro {

/// How an item comes back by itself over time.
struct ZNGERefillItemInfo {
    static constexpr double DEFAULT_REFILL_VALUE = 1;

    std::string itemID;
    /// Refills stop at this count.
    unsigned maxRefillAmount = 0;
    /// Milliseconds for one refill.
    double refillTime = NOT_A_NUMBER;
    double refillValue = DEFAULT_REFILL_VALUE;
};

/// The rules of the economy.
class ZNGEConfigurationTemplate : public Object {
public:
    /// What another rival costs in a player-versus-player event.
    struct RefreshRival {
        int cost = 0;
        /// The refreshes of each event that cost nothing.
        int free = 0;
        std::string coin;
    };

    ByKey<int> initialNumItems;
    ByKey<ZNGERefillItemInfo> refillItems;
    RefreshRival refreshRival;

    int getInitialNumItem(std::string_view itemKey) const { return valueOrDefault(initialNumItems, itemKey); }

    std::optional<ZNGERefillItemInfo> getRefillItemInfo(std::string_view itemKey) const {
        const auto found = refillItems.find(itemKey);
        return found == refillItems.end() ? std::nullopt : std::optional(found->second);
    }
};

} // namespace velkaro
