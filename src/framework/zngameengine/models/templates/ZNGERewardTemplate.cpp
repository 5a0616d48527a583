/*
 * Translates between reward types and collection names through one small table, read in either
 * direction, and lists the types of a reward's items.
 */
#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"

#include <algorithm>
#include <array>

namespace velkaro {

namespace {

struct Kind {
    std::string_view type;
    std::string_view collection;
};

// Coins must stay first, because a failed search falls back on the front entry.
constexpr std::array<Kind, 4> KINDS{{
    {ZNGERewardTypes::COIN_TYPE, "coins"},
    {ZNGERewardTypes::HERO_TYPE, "heroes"},
    {ZNGERewardTypes::ITEM_TYPE, "items"},
    {ZNGERewardTypes::PACKET_TYPE, "packets"},
}};

// The member pointer picks the column to search, so one function serves both directions. The
// reference stays valid, as the table is static.
const Kind& kindWith(std::string_view Kind::*name, std::string_view wanted) {
    const auto found = std::ranges::find(KINDS, wanted, name);
    return found == KINDS.end() ? KINDS.front() : *found;
}

} // namespace

std::string ZNGERewardTypes::typeOfCollection(std::string_view collection) {
    return std::string(kindWith(&Kind::collection, collection).type);
}

std::string ZNGERewardTypes::collectionOfType(std::string_view type) {
    return std::string(kindWith(&Kind::type, type).collection);
}

// Gives one type per item in item order, so two heroes and a coin give three entries.
std::vector<std::string> ZNGERewardTemplate::getTypes() const {
    std::vector<std::string> types;
    for (const ZNGERewardItemTemplate& item : items)
        types.push_back(item.itemType);
    return types;
}

} // namespace velkaro
