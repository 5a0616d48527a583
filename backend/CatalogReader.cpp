/*
 * Turns the loosely typed JSON configuration into one `Catalog`, and stops the start with a
 * `StartError` where a checked rule or reference fails. Small helpers read numbers, ids, ranges
 * and prices from an entry; `CatalogReader` builds the catalog's parts from them. Each step looks
 * things up in what earlier steps have put into `_catalog` and `_packetItems`, so the order in
 * `read` is part of the logic. Prizes come last in that chain, since they may name heroes, packets
 * and items.
 */
#include "backend/CatalogReader.h"

#include "backend/Content.h"
#include "platform/core/Settings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

using json::member;

// A packet line of this type names a single hero by its id; with any other type its key is that of
// a tier.
constexpr int HERO_LINE = 1;

void require(bool holds, const std::string& fault) {
    if (!holds)
        throw StartError("the configuration cannot be used: " + fault);
}

// In the files a number may be written as a text, and an id as a number.
double numberAt(const Json& entry, std::string_view key) {
    // The text is tried first, so "12" and 12 both give 12. A missing value gives 0, so a caller
    // for whom 0 is wrong has to check for it.
    if (const auto digits = json::text(entry, key))
        return parseLeadingNumber(*digits);
    return json::number(entry, key).value_or(0);
}

int intAt(const Json& entry, std::string_view key) {
    return toInt(numberAt(entry, key));
}

std::string idAt(const Json& entry, std::string_view key) {
    // Here the number is tried first and turned into text, so that an id compares equal however
    // the file writes it.
    if (const auto number = json::number(entry, key))
        return toText(*number);
    return json::text(entry, key).value_or("");
}

Range rangeAt(const Json& entry, std::string_view key) {
    const Range range{intAt(member(entry, key), "min"), intAt(member(entry, key), "max")};
    // A missing bound reads as 0, so a range that is absent or half written is refused here too.
    require(0 < range.min && range.min <= range.max, std::string(key) + " is no range of positive numbers");
    return range;
}

Price priceAt(const Json& entry, std::string_view coinKey, std::string_view amountKey) {
    // The client takes every coin that is not the basic one for premium.
    Price price{idAt(entry, coinKey) == BASIC_COINS ? BASIC_COINS : PREMIUM_COINS, intAt(entry, amountKey)};
    // Zero is allowed, and it is also what a missing amount gives.
    require(price.amount >= 0, "a negative " + std::string(amountKey));
    return price;
}

/// The entries of an object or a list, each with its name or position.
std::vector<std::pair<std::string, const Json&>> entriesOf(const Json& container) {
    // The pairs refer to the entries inside the container instead of copying them, so the
    // container must outlive the result.
    auto entries = json::members(container);
    // An element is named by the count of entries before it: a plain list of three gives "0", "1"
    // and "2".
    for (const Json& element : json::elements(container))
        entries.emplace_back(std::to_string(entries.size()), element);
    return entries;
}

std::vector<std::pair<std::string, const Json&>> entriesOf(const Json& entry, std::string_view key) {
    return entriesOf(member(entry, key));
}

ServerSettings readSettings(const Json& file) {
    return {.startingCoins = intAt(member(file, "startingCoins"), BASIC_COINS),
            .startingPremium = intAt(member(file, "startingCoins"), PREMIUM_COINS),
            .startingHero = idAt(file, "startingHero"),
            .surpriseCoins = rangeAt(file, "surpriseCoins"),
            .pointsToWin = rangeAt(file, "pointsToWin"),
            .numInventedPlayers = intAt(member(file, "inventedField"), "players"),
            .inventedTopPoints = intAt(member(file, "inventedField"), "topPoints"),
            .unpackedHeroes = json::texts(member(file, "unpackedHeroes"))};
}

Tier readTier(const std::string& id, const Json& entry) {
    Tier tier;
    tier.rank = intAt(entry, "tier");
    tier.initialLevel = intAt(entry, "init_level");
    tier.levelLimit = intAt(entry, "max_level");
    tier.salePrice = priceAt(entry, "sale_coin", "sale_price");

    // Costs are keyed by level first because the steps may come in any order and leave levels out;
    // a level without a step costs 0.
    std::map<int, int> costs;
    for (const auto& [position, step] : entriesOf(entry, "costperlevels"))
        costs[intAt(step, "level")] = intAt(step, "cost");
    int total = 0;
    for (int level = tier.initialLevel; level <= tier.levelLimit; ++level) {
        total += costs[level];
        // Index 0 belongs to the initial level, as `Tier::experienceAt` expects. With levels 1 to
        // 3 costing 10, 20 and 30, the list is 0, 30, 60: the first entry is fixed at 0, but its
        // cost counts from the next level on.
        tier.experience.push_back(level == tier.initialLevel ? 0 : total);
    }

    for (const auto& [position, stretch] : entriesOf(entry, "stretches"))
        tier.stretches.push_back(
            {intAt(stretch, "max_level"), intAt(stretch, "max_power_level"), priceAt(stretch, "coin", "upgrade_cost")});
    // A level limit below the initial level leaves the experience empty and ends here.
    require(!tier.experience.empty() && !tier.stretches.empty(), "tier " + id + " has no levels or no stretches");
    return tier;
}

// An event either repeats, with a first start, a duration and a period in hours, or runs once
// between two dates. Both forms end up as a start and a length in milliseconds.
Schedule readSchedule(const Json& entry) {
    const Json& repeating = member(entry, "schedule");
    const bool repeats = repeating.is_object();
    const double start = date::parseIso(repeats ? idAt(repeating, "first_start") : idAt(entry, "init_date"));
    const double duration =
        repeats ? numberAt(repeating, "duration_hours") * date::HOUR : date::parseIso(idAt(entry, "end_date")) - start;
    const double period = numberAt(repeating, "period_hours") * date::HOUR;
    // An end date that cannot be parsed makes the duration NaN, which fails `duration > 0`. For a
    // repeating event the period must cover the duration, so that runs do not overlap: 48 hours
    // every 168 pass, 48 every 24 do not.
    require(!std::isnan(start) && duration > 0 && (!repeats || period >= duration),
            "event " + idAt(entry, "key") + " has no usable dates");
    return {idAt(entry, "ranking"), toTime(start), std::chrono::milliseconds(toInt64(duration)),
            std::chrono::milliseconds(toInt64(period))};
}

/// Reads the files in the order in which they refer to each other.
class CatalogReader {
public:
    // Keeps only a reference, so the content must outlive the reader.
    explicit CatalogReader(const Content& content) : _content(content) {}

    // Callable only on an expiring reader, because it moves the catalog out and leaves nothing to
    // read twice. The settings come first: the heroes are checked against the starting hero, and
    // the packets leave out the unpacked ones.
    Catalog read() && {
        _catalog.settings = readSettings(_content.serverSettings());
        readHeroes(config("heroes"));
        const Json game = config("game");
        readItems(game);
        readShop(game);
        readCampaigns(config("campaign"));
        // The temporary file lives until the end of this statement, long enough for `readSteps` to
        // follow references into it.
        _catalog.dailyRewards = readSteps(member(config("dailyRewards"), "scheduled_rewards"));
        readEvents(config("rankings"));
        return std::move(_catalog);
    }

private:
    // Ids and numbers are the same in every language.
    Json config(const std::string& key) const { return _content.config(_content.languages().front(), key); }

    void readHeroes(const Json& file) {
        std::map<std::string, int> powerLevels;
        for (const auto& [name, power] : entriesOf(file, "powers"))
            powerLevels[idAt(power, "key")] = countOf(member(power, "levels"));
        std::map<std::string, Tier> tiers;
        for (const auto& [id, tier] : entriesOf(file, "tiers"))
            tiers[id] = readTier(id, tier);

        for (const auto& [name, entry] : entriesOf(file, "heroes")) {
            Hero& hero = _catalog.heroes[idAt(entry, "key")];
            hero.id = idAt(entry, "key");
            hero.tierId = idAt(entry, "tier");
            // This has to precede the lookup by `[]` below, which would quietly add an empty tier
            // for an unknown id.
            require(tiers.contains(hero.tierId), "hero " + hero.id + " has an unknown tier");
            // Each hero gets its own copy of the tier, as the map of tiers ends with this method.
            hero.tier = tiers[hero.tierId];
            hero.initialStamina = intAt(entry, "init_energy");
            hero.staminaPerLevel = intAt(entry, "level_energy");
            for (const std::string& power : json::texts(member(entry, "powers")))
                hero.powers.push_back({power, powerLevels[power]});
        }
        require(_catalog.heroes.contains(_catalog.settings.startingHero), "the starting hero is unknown");
    }

    void readItems(const Json& game) {
        for (const auto& [id, entry] : entriesOf(game, "packets")) {
            // Packets have an id of their own in the file, but the catalog keys them by their
            // item. This map leads from the one to the other when a prize names a packet.
            _packetItems[id] = idAt(entry, "item");
            _catalog.packets[idAt(entry, "item")] = readPacket(id, entry);
        }

        const Json& rules = member(game, "configuration");
        // Runs after the packets, since an item that stands for a packet is opened and not
        // counted. An item without a starting stock is still entered, with 0, so that `readPrize`
        // knows it.
        for (const auto& [id, item] : entriesOf(game, "items"))
            if (!_catalog.packets.contains(id))
                _catalog.initialItems[id] = intAt(member(member(rules, "savegame"), "items"), id);
        for (const auto& [name, refill] : entriesOf(rules, "refill_items"))
            _catalog.refillLimits[idAt(refill, "item")] = intAt(refill, "refill_amount");
        _catalog.freeRivalRefreshes = intAt(member(rules, "update_rival"), "free");
        _catalog.rivalRefreshCost = intAt(member(rules, "update_rival"), "cost");
    }

    Packet readPacket(const std::string& id, const Json& entry) const {
        Packet packet{intAt(entry, "num_heroes"), {}};
        for (const auto& [name, line] : entriesOf(entry, "probabilities")) {
            packet.lines.push_back(
                {heroesOfLine(line), numberAt(line, "probability"), intAt(line, "min"), intAt(line, "max")});
            require(!packet.lines.back().heroIds.empty() && packet.lines.back().weight >= 0,
                    "packet " + id + " has a line without heroes or without a probability");
        }
        int room = 0;
        // Adds up the most heroes that the lines can supply. A line of weight 0 gives only its
        // guaranteed minimum, a limited one its maximum, and an unlimited one could fill the whole
        // packet. For 5 heroes, a weightless line with a minimum of 1 and a weighted one with a
        // maximum of 2 make 3, which is refused; without that maximum they make 6, which passes.
        for (const PacketLine& line : packet.lines)
            room += line.weight == 0 ? line.min : line.max > 0 ? line.max : packet.numHeroes;
        require(packet.numHeroes > 0 && room >= packet.numHeroes, "packet " + id + " cannot be filled");
        return packet;
    }

    std::vector<std::string> heroesOfLine(const Json& line) const {
        const std::string key = idAt(line, "key");
        const bool namesHero = intAt(line, "type") == HERO_LINE;
        std::vector<std::string> ids;
        for (const auto& [id, hero] : _catalog.heroes) {
            // The unpacked heroes are left out only where a line names a tier; a line that names
            // such a hero directly still yields it.
            const bool isPacked = std::ranges::count(_catalog.settings.unpackedHeroes, id) == 0;
            if (namesHero ? id == key : hero.tierId == key && isPacked)
                ids.push_back(id);
        }
        return ids;
    }

    void readShop(const Json& game) {
        // The contents go through `readPrizes`, so a pack with an unknown item stops the start and
        // not a later purchase.
        for (const auto& [id, pack] : entriesOf(game, "packs"))
            _catalog.packs[id] = {priceAt(pack, "coin", "cost"), readPrizes(member(pack, "items"))};
        for (const auto& [platform, products] : entriesOf(game, "inapps"))
            for (const auto& [id, product] : entriesOf(products))
                _catalog.products[platform][id] = {idAt(product, "sku"), priceAt(product, "coin", "offer")};
    }

    void readCampaigns(const Json& file) {
        for (const auto& [name, campaign] : entriesOf(file)) {
            // Sorts by act number and then by chapter number, so act 1 chapter 10 comes before act
            // 2 chapter 1. Chapters with equal numbers keep the order in which they were read.
            std::multimap<std::pair<int, int>, Chapter> byOrder;
            for (const auto& [actId, act] : entriesOf(campaign, "acts"))
                for (const auto& [id, entry] : entriesOf(act, "chapters")) {
                    // The chapter's number may sit in a nested object or in the entry itself,
                    // while the rewards are read from the entry either way.
                    const Json& body = json::has(entry, "chapter") ? member(entry, "chapter") : entry;
                    byOrder.emplace(std::pair(intAt(act, "number"), intAt(body, "number")),
                                    Chapter{actId, id, readSteps(member(entry, "rewards"))});
                }
            std::vector<Chapter>& chapters =
                _catalog.campaigns[idAt(campaign, json::has(campaign, "key") ? "key" : "id")];
            for (auto& [order, chapter] : byOrder)
                chapters.push_back(std::move(chapter));
        }
    }

    void readEvents(const Json& rankings) {
        for (const std::string& language : _content.languages()) {
            const Json file = _content.config(language, "events");
            for (const auto& [section, entries] : json::members(file))
                for (const auto& [name, entry] : entriesOf(entries)) {
                    const std::string id = idAt(entry, "key");
                    // The first language that has an event supplies its dates and rewards; the
                    // later ones add only their name for it.
                    if (!_catalog.events.contains(id))
                        _catalog.events[id] = readEvent(entry, section == "eventspvp", rankings);
                    _catalog.events[id].names[language] = idAt(entry, "name");
                }
        }
    }

    Event readEvent(const Json& entry, bool isPvp, const Json& rankings) const {
        Event event{idAt(entry, "key"), isPvp, {}, readSchedule(entry), {}, {}};
        for (const auto& [name, band] : entriesOf(entry, "rewards"))
            event.pointsBands.push_back({intAt(band, "end_points"), readPrizes(member(band, "elems"))});
        // Points bands stand in the event itself, but position bands belong to a ranking in
        // another file, matched by its key. An event whose ranking is not found there simply has
        // none.
        for (const auto& [name, ranking] : entriesOf(rankings))
            if (idAt(ranking, "key") == event.schedule.ranking)
                for (const auto& [position, band] : entriesOf(ranking, "rewards"))
                    event.positionBands.push_back({{intAt(band, "init_position"), intAt(band, "end_position")},
                                                   readPrizes(member(band, "elems"))});
        return event;
    }

    std::map<int, Prizes> readSteps(const Json& steps) const {
        std::map<int, Prizes> prizes;
        // The keys are texts such as "2" and "10"; as numbers they sort by size, and 2 comes
        // first. Should two keys give the same number, the later entry replaces the earlier.
        for (const auto& [number, elements] : entriesOf(steps))
            prizes[toInt(parseLeadingNumber(number))] = readPrizes(elements);
        return prizes;
    }

    Prizes readPrizes(const Json& elements) const {
        Prizes prizes;
        for (const auto& [name, element] : entriesOf(elements))
            prizes.push_back(readPrize(element));
        return prizes;
    }

    Prize readPrize(const Json& element) const {
        // A prize without an amount counts once, unlike a price, where a missing amount is 0.
        const int amount = json::has(element, "amount") ? intAt(element, "amount") : 1;
        require(amount >= 0, "a negative amount in " + json::write(element));
        if (json::has(element, "coin"))
            return {Prize::Kind::Coins, priceAt(element, "coin", "amount").coin, amount};
        // An unknown hero is not refused at this point: the entry falls through to the packets and
        // items, and fails at the last check if it names none of those either.
        if (_catalog.heroes.contains(idAt(element, "hero")))
            return {Prize::Kind::Hero, idAt(element, "hero"), amount};

        // A packet may be given by its own id under "packet" or by its item under "item"; both end
        // as the item's id, under which the catalog keeps it.
        const std::string* packetItem = lookUp(_packetItems, idAt(element, "packet"));
        const std::string item = packetItem ? *packetItem : idAt(element, "item");
        if (_catalog.packets.contains(item))
            return {Prize::Kind::Packet, item, amount};
        require(_catalog.initialItems.contains(item), json::write(element) + " names nothing that exists");
        return {Prize::Kind::Item, item, amount};
    }

    const Content& _content;
    Catalog _catalog;
    // From a packet's id to its item's id. `readItems` fills it, so no prize may be read before
    // that.
    std::map<std::string, std::string> _packetItems;
};

} // namespace

Catalog readCatalog(const Content& content) {
    return CatalogReader(content).read();
}

} // namespace velkaro::backend
