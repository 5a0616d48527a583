#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkaro {

class ZNGERewardsVO;
struct ZNGERewardItemTemplate;
struct ZNGERewardItemVO;

/// One thing to be won, as tiles and rows show it, whether it comes from a template or from the savegame.
struct Prize {
    enum class Kind { Unknown, Coins, Hero, Item, Packet, Random };

    /// Takes the singular of the templates and the plural of the savegame.
    static Kind kindOf(std::string_view type);
    static Prize of(const ZNGERewardItemTemplate& item);
    static Prize of(const ZNGERewardItemVO& item);
    static std::vector<Prize> allOf(const ZNGERewardsVO& reward);

    /// The pattern that `key` fills to give the picture's path. None for a kind without a picture of its own, and for a
    /// key that could lead out of its folder.
    std::optional<std::string> picturePattern() const;
    /// The picture's name in an asset manager; empty without a pattern.
    std::string pictureName() const;

    Kind kind = Kind::Unknown;
    /// The coin type, or the id of the hero template, item or packet.
    std::string key;
    int amount = 0;
};

} // namespace velkaro
