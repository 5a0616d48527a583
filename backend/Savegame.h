#pragma once

#include "backend/Catalog.h"
#include "backend/Users.h"
#include "platform/core/Json.h"

#include <optional>
#include <string>

namespace velkaro::backend {

class Database;

/// One player's savegame document, with the operations that keep it well-formed: coins and counts within 0 and 32
/// bits, ids never used twice, a revision that rises with every stored change.
class Savegame {
public:
    static Savegame create(UserId owner, const Catalog& catalog);
    static std::optional<Savegame> load(Database& database, UserId owner);
    /// A user has one savegame, so its id follows from the user's.
    static std::string idOf(UserId owner);

    /// Writes it under a new revision, if it was changed.
    void store(Database& database);

    const Json& document() const { return *_document; }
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

    void addPacket(const std::string& item, const std::vector<std::string>& heroIds);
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
    Savegame(UserId owner, Json document);

    int balance(const std::string& coin) const;
    std::optional<Json> take(const char* list, const std::string& id);

    UserId _owner;
    JsonBox _document;
    bool _isChanged = false;
};

/// Stops at 0 and at the largest count instead of wrapping.
int clampedCount(std::int64_t count);

} // namespace velkaro::backend
