/*
 * Loads, changes and stores a player's savegame as one JSON document, and keeps large ones parsed
 * in a cache. `load` fetches the row's text and asks the cache for a document with that same text,
 * or else parses it. Every change to the document goes through `edit`, which marks the savegame
 * changed and copies the document first if somebody else still holds it. `store` skips an
 * unchanged savegame, otherwise raises the revision, writes the row and brings the cache up to
 * date.
 */
#include "backend/Savegame.h"

#include "backend/Database.h"
#include "backend/Params.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

using json::member;

// The names of a reward's lists, in the order of Prize::Kind.
constexpr std::array ELEMENT_LISTS = {"coins", "heroes", "packets", "items"};

} // namespace

std::shared_ptr<const Json> SavegameCache::find(UserId owner, const std::string& text) {
    const auto found = _kept.find(owner);
    // An entry whose text differs is left in place; `load` then puts the newly parsed document
    // over it if that is worth keeping.
    if (found == _kept.end() || found->second.text != text)
        return nullptr;
    found->second.lastUse = ++_uses;
    return found->second.document;
}

bool SavegameCache::isWorthKeeping(const std::string& text) {
    return text.size() >= MIN_TEXT_BYTES && text.size() <= MAX_TEXT_BYTES;
}

void SavegameCache::forget(UserId owner) {
    if (const auto found = _kept.find(owner); found != _kept.end()) {
        _textBytes -= found->second.text.size();
        _kept.erase(found);
    }
}

// The cache may hold a newer document for this owner than the caller does, so the pointers are
// compared and only the very same document is dropped.
void SavegameCache::forget(UserId owner, const std::shared_ptr<const Json>& document) {
    if (const auto found = _kept.find(owner); found != _kept.end() && found->second.document == document)
        forget(owner);
}

void SavegameCache::keep(UserId owner, std::string text, std::shared_ptr<const Json> document) {
    // Takes the old entry's bytes off the total; merely overwriting it would leave both texts
    // counted.
    forget(owner);
    // The size is read before the move below empties the text.
    _textBytes += text.size();
    _kept[owner] = {std::move(text), std::move(document), ++_uses};
    // The new entry has the highest use number, so it would be the last to go. With texts of 5 and
    // 2 MiB kept, another of 3 MiB makes 10, over the limit of 8, and the one of the two used
    // longer ago leaves.
    while (_textBytes > MAX_TEXT_BYTES) {
        const auto oldest = std::ranges::min_element(
            _kept, [](const auto& one, const auto& other) { return one.second.lastUse < other.second.lastUse; });
        _textBytes -= oldest->second.text.size();
        _kept.erase(oldest);
    }
}

// The pointer is copied into `_document`, not moved, because `_ownDocument` is set after it and a
// moved-from pointer would give null.
Savegame::Savegame(UserId owner, std::shared_ptr<Json> document, SavegameCache* cache)
    : _owner(owner), _document(document), _ownDocument(document.get()), _cache(cache) {}

Savegame::Savegame(UserId owner, std::shared_ptr<const Json> shared, SavegameCache* cache)
    : _owner(owner), _document(std::move(shared)), _cache(cache) {}

// `addReward` marks the new savegame as changed, so the first `store` writes it, as revision 1.
// The starting hero waits as a pending reward that uses up the first two ids: "r1" for the reward,
// "e2" for its element.
Savegame Savegame::create(UserId owner, const Catalog& catalog) {
    const ServerSettings& settings = catalog.settings;
    Savegame savegame(owner,
                      std::make_shared<Json>(Json{
                          {"_id", idOf(owner)},
                          {"__v", 0},
                          {"version", 0},
                          {"lastId", 0},
                          {"coins", {{BASIC_COINS, settings.startingCoins}, {PREMIUM_COINS, settings.startingPremium}}},
                          {"items", catalog.initialItems},
                          {"packets", Json::array()},
                          {"campaign", Json::object()},
                          {"events", Json::object()},
                          {"rewards", Json::array()},
                          {"clientData", {{"version", 0}}}}),
                      nullptr);
    savegame.addReward("default", Json::object(), {{Prize::Kind::Hero, settings.startingHero, 1}});
    return savegame;
}

std::optional<Savegame> Savegame::load(Database& database, UserId owner, SavegameCache* cache) {
    Rows rows = database.query("SELECT document FROM savegames WHERE user_id = ?", owner);
    if (!rows.next())
        return std::nullopt;
    std::string text = rows.text(0);
    if (!cache)
        return Savegame(owner, std::make_shared<Json>(Json::parse(text)), nullptr);
    if (std::shared_ptr<const Json> kept = cache->find(owner, text))
        return Savegame(owner, std::move(kept), cache);
    Savegame savegame(owner, std::make_shared<Json>(Json::parse(text)), cache);
    // A document outside the size limits stays this savegame's own, and `edit` changes it in
    // place. For one that is kept, `snapshot` gives up that ownership.
    if (cache->isWorthKeeping(text))
        cache->keep(owner, std::move(text), savegame.snapshot());
    return savegame;
}

std::string Savegame::idOf(UserId owner) {
    return "s" + std::to_string(owner);
}

void Savegame::store(Database& database) {
    if (!_isChanged)
        return;
    // `edit` sets the changed flag, so the flag is cleared after this line; the other way round, a
    // second `store` would write again without a change.
    edit()["__v"] = revision() + 1;
    _isChanged = false;
    std::string text = json::write(*_document);
    database.execute("INSERT INTO savegames VALUES (?, ?) ON CONFLICT DO UPDATE SET document = excluded.document",
                     _owner, text);
    // Should the transaction be rolled back, the text kept differs from the stored one, and is not used.
    if (!_cache)
        return;
    // The text is now the row's, so the next `load` can find this document without parsing.
    if (_cache->isWorthKeeping(text))
        _cache->keep(_owner, std::move(text), snapshot());
    else
        _cache->forget(_owner);
}

std::shared_ptr<const Json> Savegame::snapshot() {
    // Sends the next `edit` through the check for other holders, so that the snapshot handed out
    // here stays as it is.
    _ownDocument = nullptr;
    return _document;
}

// Get the reference anew after `snapshot` or `store`: writing through an older one could change a
// document that others now share.
Json& Savegame::edit() {
    _isChanged = true;
    if (_ownDocument)
        return *_ownDocument;
    // A document that only the cache shares is taken from it rather than copied: nobody else can see it change, and
    // should the call be undone, it is read again.
    if (_cache)
        _cache->forget(_owner, _document);
    if (_document.use_count() == 1) {
        // What a thread that held it last did with it comes before what this one does now.
        std::atomic_thread_fence(std::memory_order_acquire);
        // Every document is made changeable and only shared as unchangeable.
        _ownDocument = const_cast<Json*>(_document.get()); // NOLINT(cppcoreguidelines-pro-type-const-cast)
        return *_ownDocument;
    }
    // Whoever else holds the document keeps it unchanged; this savegame goes on with the copy,
    // which later edits change in place.
    auto copy = std::make_shared<Json>(*_document);
    _ownDocument = copy.get();
    _document = std::move(copy);
    return *_ownDocument;
}

int Savegame::revision() const {
    return json::integer(document(), "__v").value_or(0);
}

// One counter serves all prefixes, so "p3" follows "e2". It is stored in the document, and
// removing an entry does not free its number.
std::string Savegame::nextId(const char* prefix) {
    const int number = json::integer(document(), "lastId").value_or(0) + 1;
    edit()["lastId"] = number;
    return prefix + std::to_string(number);
}

int Savegame::balance(const std::string& coin) const {
    return json::integer(member(document(), "coins"), coin).value_or(0);
}

// The balance is checked before anything changes: with 50 coins and a price of 80 the document
// stays untouched.
void Savegame::charge(const Price& price) {
    if (balance(price.coin) < price.amount)
        throw Refusal(code::NOT_COINS_ENOUGH, "Not enough coins");
    credit(price.coin, -price.amount);
}

// A negative amount takes coins away. The sum is made in 64 bits and then clamped, so 30 coins
// less 50 leave 0.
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
    // Comes before `nextId`, which already changes the document, so a refusal leaves it as it was.
    checkRoomForPackets(1);
    Json packet = {{"_id", nextId("p")}, {"key", item}, {"heroes", heroIds}, {"numElems", 1}};
    edit()["packets"].push_back(std::move(packet));
}

// With 98 packets held, 2 more fit and 3 are refused.
void Savegame::checkRoomForPackets(std::size_t count) const {
    if (member(document(), "packets").size() + count > MAX_UNOPENED_PACKETS)
        throw Refusal(code::NO_SAVEGAME, "Open some packets first");
}

bool Savegame::removePacket(const std::string& id) {
    return take("packets", id).has_value();
}

// A kind without prizes gets no list. The reference given back points into the list of rewards, so
// use it before the savegame changes again.
const Json& Savegame::addReward(const char* type, const Json& info, const Prizes& prizes) {
    Json reward = {{"_id", nextId("r")}, {"type", type}, {"info", info}, {"elems", Json::object()}};
    for (const Prize& prize : prizes)
        reward["elems"][ELEMENT_LISTS.at(static_cast<std::size_t>(prize.kind))].push_back(
            {{"_id", nextId("e")}, {"key", prize.key}, {"numElems", prize.amount}});
    return edit()["rewards"].emplace_back(std::move(reward));
}

// The reward leaves the document before its prizes are read, so it pays out once. They come back
// grouped by kind, not in the order in which they were added.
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

// Levels that are still missing on the way down are created by the assignment.
void Savegame::setTimesCompleted(const std::string& campaign, const Chapter& chapter, int times) {
    edit()["campaign"][campaign][chapter.actId][chapter.id]["numCompleted"] = times;
}

const Json& Savegame::eventEntry(const std::string& rankingKey) const {
    return member(member(document(), "events"), rankingKey);
}

Json& Savegame::editEventEntry(const std::string& rankingKey) {
    Json& entry = edit()["events"][rankingKey];
    // Indexing has just created a null entry if there was none; one that is already filled keeps
    // its values.
    if (entry.is_null())
        entry = {{"refreshRival", 0},
                 {"numRivals", 0},
                 {"rankingPoints", 0},
                 {"rewards", Json::object()},
                 {"rival", nullptr}};
    return entry;
}

std::optional<Json> Savegame::take(const char* list, const std::string& id) {
    // Changeable from the start, because `erase` needs iterators into the very document that is
    // changed, not into one that `edit` might replace by a copy.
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
