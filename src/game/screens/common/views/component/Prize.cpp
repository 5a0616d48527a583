/*
 * Brings rewards from templates and from the savegame into one form, and derives the pattern and
 * name of their pictures. Both `of` overloads go through `kindOf`, so the two sets of type names
 * meet in one place. `pictureName` builds on `picturePattern`, so a prize without a pattern has an
 * empty name.
 */
#include "game/screens/common/views/component/Prize.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"
#include "framework/zngameengine/models/vo/ZNGERewardsVO.h"
#include "platform/core/Text.h"

namespace velkaro {

Prize::Kind Prize::kindOf(std::string_view type) {
    if (type == ZNGERewardTypes::COIN_TYPE || type == ZNGERewardItemVO::TYPE_COINS)
        return Kind::Coins;
    if (type == ZNGERewardTypes::HERO_TYPE || type == ZNGERewardItemVO::TYPE_HEROES)
        return Kind::Hero;
    if (type == ZNGERewardTypes::ITEM_TYPE || type == ZNGERewardItemVO::TYPE_ITEMS)
        return Kind::Item;
    if (type == ZNGERewardTypes::PACKET_TYPE || type == ZNGERewardItemVO::TYPE_PACKETS)
        return Kind::Packet;
    // A type that matches nothing becomes `Unknown` instead of an error.
    return type == ZNGERewardItemTemplate::RANDOM_TYPE ? Kind::Random : Kind::Unknown;
}

Prize Prize::of(const ZNGERewardItemTemplate& item) {
    return {kindOf(item.itemType), item.itemValue, item.amount};
}

Prize Prize::of(const ZNGERewardItemVO& item) {
    return {kindOf(item.type), item.key, item.numElems};
}

std::vector<Prize> Prize::allOf(const ZNGERewardsVO& reward) {
    std::vector<Prize> prizes;
    for (const ZNGERewardItemVO& item : reward.rewardItems())
        prizes.push_back(of(item));
    return prizes;
}

std::optional<std::string> Prize::picturePattern() const {
    // The key becomes part of a path, so this check comes before the kind is looked at: "a/b" and
    // "a..b" both get no pattern, even for a hero.
    if (key.find_first_of("/\\") != std::string::npos || text::contains(key, ".."))
        return std::nullopt;
    if (kind == Kind::Hero)
        return ZNGEAssetsData::ASSETS_HERO_COVER_PATH;
    if (kind == Kind::Item || kind == Kind::Packet)
        return ZNGEAssetsData::ITEM_PATH;
    return std::nullopt;
}

std::string Prize::pictureName() const {
    const auto pattern = picturePattern();
    return pattern ? ZNGEAssetsData::getAssetNameFromTemplate(*pattern, key) : "";
}

} // namespace velkaro
