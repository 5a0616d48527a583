#pragma once

#include "backend/Dice.h"
#include "backend/Schedule.h"

#include <map>
#include <string>
#include <vector>

namespace velkaro::backend {

inline constexpr const char* BASIC_COINS = "coins";
inline constexpr const char* PREMIUM_COINS = "premium";

struct Price {
    std::string coin;
    int amount = 0;
};

/// One element of a reward or a pack. A packet's key is the id of its item.
struct Prize {
    enum class Kind { Coins, Hero, Packet, Item };

    Kind kind = Kind::Coins;
    std::string key;
    int amount = 0;
};
using Prizes = std::vector<Prize>;

struct Stretch {
    int maxLevel = 0;
    int maxPowerLevel = 0;
    Price upgradeCost;
};

struct Tier {
    int rank = 0;
    int initialLevel = 0;
    int levelLimit = 0;
    Price salePrice;
    /// The experience that a hero of each level has gathered, from the initial level to the limit.
    std::vector<int> experience;
    std::vector<Stretch> stretches;

    [[nodiscard]] int experienceAt(int level) const {
        return experience.at(static_cast<std::size_t>(level - initialLevel));
    }
};

struct Power {
    std::string id;
    int numLevels = 0;
};

struct Hero {
    std::string id;
    std::string tierId;
    Tier tier;
    int initialStamina = 0;
    int staminaPerLevel = 0;
    std::vector<Power> powers;
};

/// One source of a packet's heroes.
struct PacketLine {
    std::vector<std::string> heroIds;
    double weight = 0;
    /// So many of the packet's heroes are sure to come from this line.
    int min = 0;
    /// At most so many do; 0 sets no limit.
    int max = 0;
};

struct Packet {
    int numHeroes = 0;
    std::vector<PacketLine> lines;
};

struct Pack {
    Price price;
    Prizes contents;
};

struct Product {
    std::string sku;
    Price offer;
};

struct Chapter {
    std::string actId;
    std::string id;
    /// By the number of wins that earns them.
    std::map<int, Prizes> rewards;
};

struct PointsBand {
    int endPoints = 0;
    Prizes prizes;
};

struct PositionBand {
    Range ranks;
    Prizes prizes;
};

struct Event {
    std::string id;
    bool isPvp = false;
    /// By language.
    std::map<std::string, std::string> names;
    Schedule schedule;
    std::vector<PointsBand> pointsBands;
    std::vector<PositionBand> positionBands;
};

/// What no client file holds.
struct ServerSettings {
    int startingCoins = 0;
    int startingPremium = 0;
    std::string startingHero;
    Range surpriseCoins;
    Range pointsToWin;
    int numInventedPlayers = 0;
    int inventedTopPoints = 0;
    std::vector<std::string> unpackedHeroes;
};

/// Everything that the rules need of the configuration, with its references checked.
struct Catalog {
    ServerSettings settings;
    std::map<std::string, Hero> heroes;
    /// By the id of the packet's item.
    std::map<std::string, Packet> packets;
    std::map<std::string, Pack> packs;
    /// By platform, then by id.
    std::map<std::string, std::map<std::string, Product>> products;
    /// Every item that is counted rather than opened, with a new player's stock.
    std::map<std::string, int> initialItems;
    std::map<std::string, int> refillLimits;
    int freeRivalRefreshes = 0;
    int rivalRefreshCost = 0;
    /// Each campaign's chapters in the order of play, across its acts.
    std::map<std::string, std::vector<Chapter>> campaigns;
    std::map<int, Prizes> dailyRewards;
    std::map<std::string, Event> events;
};

/// The value under a key, or null.
template <typename Map>
[[nodiscard]] const typename Map::mapped_type* lookUp(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace velkaro::backend
