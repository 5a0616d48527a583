/*
 * Keeps each player's score per ranking in the database, and a sorted copy of the rankings in use
 * in memory. `record` changes both together, and `sorted` fills the copy from the table at first
 * use. After a rollback the copies are dropped if scores were written, and read again when next
 * needed.
 */
#include "backend/Scoreboard.h"

#include "backend/Database.h"

#include <algorithm>
#include <utility>

namespace velkaro::backend {

namespace {

constexpr std::size_t MAX_RANKINGS_IN_MEMORY = 16;

} // namespace

void Scoreboard::record(const std::string& rankingKey, UserId user, int points, Time now) {
    const std::optional<Score> previous = find(rankingKey, user);
    // Equal points keep the earlier time, and with it the place among equals.
    if (previous && previous->points == points)
        return;

    // Must come before the insert: a ranking first read afterwards would already contain the new
    // score and get it twice.
    std::vector<Score>& scores = sorted(rankingKey);
    const Score score{points, now.time_since_epoch().count(), user};
    _hasUncommittedScores = true;
    _database.execute("INSERT OR REPLACE INTO scores VALUES (?, ?, ?, ?)", rankingKey, user, points, score.reachedAt);
    // The order compares points, time and user, so the search lands exactly on the old entry.
    if (previous)
        scores.erase(std::lower_bound(scores.begin(), scores.end(), *previous));
    scores.insert(std::lower_bound(scores.begin(), scores.end(), score), score);
}

std::optional<Score> Scoreboard::find(const std::string& rankingKey, UserId user) {
    Rows rows = _database.query("SELECT points, reached_at FROM scores WHERE ranking_key = ? AND user_id = ?",
                                rankingKey, user);
    if (!rows.next())
        return std::nullopt;
    return Score{rows.integer(0), rows.integer64(1), user};
}

void Scoreboard::rolledBack() {
    if (std::exchange(_hasUncommittedScores, false))
        _standings.clear();
}

std::vector<Score>& Scoreboard::sorted(const std::string& rankingKey) {
    if (const auto known = _standings.find(rankingKey); known != _standings.end())
        return known->second;

    std::vector<Score> scores;
    Rows rows = _database.query("SELECT points, reached_at, user_id FROM scores WHERE ranking_key = ?", rankingKey);
    while (rows.next())
        scores.push_back({rows.integer(0), rows.integer64(1), rows.integer64(2)});
    std::sort(scores.begin(), scores.end());

    // Drops all rankings at once, which also ends references handed out earlier.
    if (_standings.size() >= MAX_RANKINGS_IN_MEMORY)
        _standings.clear();
    return _standings[rankingKey] = std::move(scores);
}

} // namespace velkaro::backend
