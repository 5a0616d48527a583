#include "backend/Savegame.h"

#include "backend/Database.h"
#include "backend/Params.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

using json::member;

// The names of a reward's lists, in the order of Prize::Kind.
constexpr std::array ELEMENT_LISTS = {"coins", "heroes", "packets", "items"};

} // namespace

Savegame::Savegame(UserId owner, Json document) : _owner(owner) {
    *_document = std::move(document);
}

Savegame Savegame::create(UserId owner, const Catalog& catalog) {
    const ServerSettings& settings = catalog.settings;
    Savegame savegame(owner,
                      {{"_id", idOf(owner)},
                       {"__v", 0},
                       {"version", 0},
                       {"lastId", 0},
                       {"coins", {{BASIC_COINS, settings.startingCoins}, {PREMIUM_COINS, settings.startingPremium}}},
                       {"items", catalog.initialItems},
                       {"packets", Json::array()},
                       {"campaign", Json::object()},
                       {"events", Json::object()},
                       {"rewards", Json::array()},
                       {"clientData", {{"version", 0}}}});
    savegame.addReward("default", Json::object(), {{Prize::Kind::Hero, settings.startingHero, 1}});
    return savegame;
}

std::optional<Savegame> Savegame::load(Database& database, UserId owner) {
    Rows rows = database.query("SELECT document FROM savegames WHERE user_id = ?", owner);
    if (!rows.next())
        return std::nullopt;
    return Savegame(owner, Json::parse(rows.text(0)));
}

std::string Savegame::idOf(UserId owner) {
    return "s" + std::to_string(owner);
}

void Savegame::store(Database& database) {
    if (!std::exchange(_isChanged, false))
        return;
    (*_document)["__v"] = revision() + 1;
    database.execute("INSERT INTO savegames VALUES (?, ?) ON CONFLICT DO UPDATE SET document = excluded.document",
                     _owner, _document->dump());
}

Json& Savegame::edit() {
    _isChanged = true;
    return *_document;
}

int Savegame::revision() const {
    return json::integer(document(), "__v").value_or(0);
}

std::string Savegame::nextId(const char* prefix) {
    const int number = json::integer(document(), "lastId").value_or(0) + 1;
    edit()["lastId"] = number;
    return prefix + std::to_string(number);
}

int Savegame::balance(const std::string& coin) const {
    return json::integer(member(document(), "coins"), coin).value_or(0);
}

void Savegame::charge(const Price& price) {
    if (balance(price.coin) < price.amount)
        throw Refusal(code::NOT_COINS_ENOUGH, "Not enough coins");
    credit(price.coin, -price.amount);
}

void Savegame::credit(const std::string& coin, std::int64_t amount) {
    edit()["coins"][coin] = clampedCount(balance(coin) + amount);
}

int Savegame::itemCount(const std::string& item) const {
    return json::integer(member(document(), "items"), item).value_or(0);
}

void Savegame::addItems(const std::string& item, int amount) {
    edit()["items"][item] = clampedCount(std::int64_t{itemCount(item)} + amount);
}

void Savegame::addPacket(const std::string& item, const std::vector<std::string>& heroIds) {
    Json packet = {{"_id", nextId("p")}, {"key", item}, {"heroes", heroIds}, {"numElems", 1}};
    edit()["packets"].push_back(std::move(packet));
}

bool Savegame::removePacket(const std::string& id) {
    return take("packets", id).has_value();
}

const Json& Savegame::addReward(const char* type, const Json& info, const Prizes& prizes) {
    Json reward = {{"_id", nextId("r")}, {"type", type}, {"info", info}, {"elems", Json::object()}};
    for (const Prize& prize : prizes)
        reward["elems"][ELEMENT_LISTS.at(static_cast<std::size_t>(prize.kind))].push_back(
            {{"_id", nextId("e")}, {"key", prize.key}, {"numElems", prize.amount}});
    return edit()["rewards"].emplace_back(std::move(reward));
}

std::optional<Prizes> Savegame::takeReward(const std::string& id) {
    const std::optional<Json> reward = take("rewards", id);
    if (!reward)
        return std::nullopt;
    Prizes prizes;
    for (std::size_t kind = 0; kind < ELEMENT_LISTS.size(); ++kind)
        for (const Json& element : json::elements(member(*reward, "elems"), ELEMENT_LISTS[kind]))
            prizes.push_back({static_cast<Prize::Kind>(kind), element.at("key"), element.at("numElems")});
    return prizes;
}

int Savegame::timesCompleted(const std::string& campaign, const Chapter& chapter) const {
    const Json& act = member(member(member(document(), "campaign"), campaign), chapter.actId);
    return json::integer(member(act, chapter.id), "numCompleted").value_or(0);
}

void Savegame::setTimesCompleted(const std::string& campaign, const Chapter& chapter, int times) {
    edit()["campaign"][campaign][chapter.actId][chapter.id]["numCompleted"] = times;
}

const Json& Savegame::eventEntry(const std::string& rankingKey) const {
    return member(member(document(), "events"), rankingKey);
}

Json& Savegame::editEventEntry(const std::string& rankingKey) {
    Json& entry = edit()["events"][rankingKey];
    if (entry.is_null())
        entry = {{"refreshRival", 0},
                 {"numRivals", 0},
                 {"rankingPoints", 0},
                 {"rewards", Json::object()},
                 {"rival", nullptr}};
    return entry;
}

std::optional<Json> Savegame::take(const char* list, const std::string& id) {
    Json& entries = edit()[list];
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Json& entry) { return json::text(entry, "_id") == id; });
    if (found == entries.end())
        return std::nullopt;
    std::optional<Json> taken(std::in_place, std::move(*found));
    entries.erase(found);
    return taken;
}

int clampedCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, MAX_COUNT));
}

} // namespace velkaro::backend
