#pragma once

#include "backend/Users.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace velkaro::backend {

struct Score {
    int points = 0;
    std::int64_t reachedAt = 0;
    UserId user = 0;

    /// More points come first; among equals, whoever got there first.
    [[nodiscard]] friend bool operator<(const Score& a, const Score& b) {
        return std::tie(b.points, a.reachedAt, a.user) < std::tie(a.points, b.reachedAt, b.user);
    }
};

/// The real players' points in each ranking. The database cannot count the rows above one without visiting them, so
/// the rankings in use are also kept sorted in memory, where a rank is a binary search.
class Scoreboard {
public:
    explicit Scoreboard(Database& database) : _database(database) {}

    void record(const std::string& rankingKey, UserId user, int points, Time now);
    [[nodiscard]] std::optional<Score> find(const std::string& rankingKey, UserId user);
    /// Best first; valid until the next use of the scoreboard.
    [[nodiscard]] const std::vector<Score>& standings(const std::string& rankingKey) { return sorted(rankingKey); }

    /// One of the two follows every transaction, to keep the memory true to the database.
    void committed() { _hasUncommittedScores = false; }
    void rolledBack();

private:
    std::vector<Score>& sorted(const std::string& rankingKey);

    Database& _database;
    std::map<std::string, std::vector<Score>> _standings;
    bool _hasUncommittedScores = false;
};

} // namespace velkaro::backend
