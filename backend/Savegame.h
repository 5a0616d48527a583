#pragma once

#include "backend/Catalog.h"
#include "backend/Users.h"
#include "platform/core/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace velkaro::backend {

class Database;

/// The large documents of the savegames used last, parsed, so that a call on one neither parses it nor copies it while
/// the other calls wait. Each is kept with the text that it was parsed from or stored as, and serves only while the
/// database holds that very text. For the turn of calls alone.
class SavegameCache {
public:
    /// A smaller document parses in well under a millisecond, and one kept would be copied by every change.
    static constexpr std::size_t MIN_TEXT_BYTES = 64U << 10U;
    /// All the texts kept together; a parsed document takes up to seven times its text.
    static constexpr std::size_t MAX_TEXT_BYTES = 8U << 20U;

    [[nodiscard]] static bool isWorthKeeping(const std::string& text);
    /// Null unless the document kept for the owner was read from or stored as this text.
    [[nodiscard]] std::shared_ptr<const Json> find(UserId owner, const std::string& text);
    /// In place of what was kept for the owner; the document must never change from now on. The documents used
    /// longest ago make room.
    void keep(UserId owner, std::string text, std::shared_ptr<const Json> document);
    void forget(UserId owner);
    /// Only while that is the document kept for the owner.
    void forget(UserId owner, const std::shared_ptr<const Json>& document);

private:
    struct Kept {
        std::string text;
        std::shared_ptr<const Json> document;
        std::uint64_t lastUse = 0;
    };

    std::unordered_map<UserId, Kept> _kept;
    std::size_t _textBytes = 0;
    std::uint64_t _uses = 0;
};

/// One player's savegame document, with the operations that keep it well-formed: coins and counts within 0 and 32
/// bits, ids never used twice, a revision that rises with every stored change.
class Savegame {
public:
    static Savegame create(UserId owner, const Catalog& catalog);
    static std::optional<Savegame> load(Database& database, UserId owner, SavegameCache* cache = nullptr);
    /// A user has one savegame, so its id follows from the user's.
    static std::string idOf(UserId owner);

    Savegame(const Savegame&) = delete;
    Savegame& operator=(const Savegame&) = delete;
    Savegame(Savegame&&) = default;
    Savegame& operator=(Savegame&&) = default;
    ~Savegame() = default;

    /// Writes it under a new revision, if it was changed.
    void store(Database& database);

    const Json& document() const { return *_document; }
    /// The document as it is now, which nothing changes any more: what `edit` changes next is a copy, unless nothing
    /// else holds it by then.
    std::shared_ptr<const Json> snapshot();
    /// The document, for a change that no operation below makes.
    Json& edit();
    int revision() const;
    /// Unique within this savegame.
    std::string nextId(const char* prefix);

    /// Refuses the call when the player cannot pay.
    void charge(const Price& price);
    void credit(const std::string& coin, std::int64_t amount);

    int itemCount(const std::string& item) const;
    void addItems(const std::string& item, int amount);

    /// Every call reads and writes the whole document while the others wait, so a player who buys packets without
    /// opening them is stopped at this number.
    static constexpr std::size_t MAX_UNOPENED_PACKETS = 100;
    /// Refuses the call when the player holds the most unopened packets.
    void addPacket(const std::string& item, const std::vector<std::string>& heroIds);
    /// Refuses the call unless so many more packets can be added; cheaper than a change that is undone.
    void checkRoomForPackets(std::size_t count) const;
    [[nodiscard]] bool removePacket(const std::string& id);

    /// Gives the new pending reward.
    const Json& addReward(const char* type, const Json& info, const Prizes& prizes);
    /// Nothing when no such reward is pending.
    std::optional<Prizes> takeReward(const std::string& id);

    int timesCompleted(const std::string& campaign, const Chapter& chapter) const;
    void setTimesCompleted(const std::string& campaign, const Chapter& chapter, int times);

    /// Null before the player has entered this run.
    const Json& eventEntry(const std::string& rankingKey) const;
    /// Enters the run if need be.
    Json& editEventEntry(const std::string& rankingKey);

private:
    /// A document of its own, which `edit` changes in place.
    Savegame(UserId owner, std::shared_ptr<Json> document, SavegameCache* cache);
    /// A document shared with the cache, which `edit` copies first.
    Savegame(UserId owner, std::shared_ptr<const Json> shared, SavegameCache* cache);

    int balance(const std::string& coin) const;
    std::optional<Json> take(const char* list, const std::string& id);

    UserId _owner;
    std::shared_ptr<const Json> _document;
    /// The document when nothing else shares it.
    Json* _ownDocument = nullptr;
    SavegameCache* _cache;
    bool _isChanged = false;
};

/// Stops at 0 and at the largest count instead of wrapping.
int clampedCount(std::int64_t count);

} // namespace velkaro::backend
