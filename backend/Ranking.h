#pragma once

#include "backend/InventedField.h"
#include "backend/Scoreboard.h"

#include <optional>
#include <string>
#include <vector>

namespace velkaro::backend {

struct RankedPlayer {
    /// From 1; 0 for a player who has not played.
    int rank = 0;
    int points = 0;
    /// A real player has a user, an invented one a name.
    std::optional<UserId> user;
    std::string inventedName;
};

/// A run's real and invented players in one order, a real player ahead of an invented one with the same points.
/// It borrows the scoreboard's standings, so it lives no longer than until the next score is recorded.
class Ranking {
public:
    Ranking(Scoreboard& scoreboard, const ServerSettings& settings, const Run& run, Time now);

    [[nodiscard]] int size() const { return static_cast<int>(_real.size()) + _invented.size(); }
    [[nodiscard]] RankedPlayer placeOf(UserId user) const;
    /// Ranks that do not exist are left out.
    [[nodiscard]] std::vector<RankedPlayer> playersAt(Range ranks) const;

private:
    [[nodiscard]] int rankOf(const Score& standing) const;
    [[nodiscard]] RankedPlayer playerAt(int rank) const;

    Scoreboard& _scoreboard;
    std::string _key;
    const std::vector<Score>& _real;
    InventedField _invented;
};

} // namespace velkaro::backend
