/*
 * Merges a run's stored scores with its invented players without building the merged list: a real
 * player's rank is computed from the place in the standings, and a rank is turned back into a
 * player by a search over those ranks.
 */
#include "backend/Ranking.h"

#include <algorithm>

namespace velkaro::backend {

Ranking::Ranking(Scoreboard& scoreboard, const ServerSettings& settings, const Run& run, Time now)
    : _scoreboard(scoreboard), _key(run.rankingKey), _real(scoreboard.standings(_key)), _invented(settings, run, now) {}

RankedPlayer Ranking::placeOf(UserId user) const {
    const std::optional<Score> score = _scoreboard.find(_key, user);
    if (!score)
        return {0, 0, user, {}};
    return {rankOf(*std::lower_bound(_real.begin(), _real.end(), *score)), score->points, user, {}};
}

std::vector<RankedPlayer> Ranking::playersAt(Range ranks) const {
    std::vector<RankedPlayer> players;
    for (int rank = std::max(ranks.min, 1); rank <= std::min(ranks.max, size()); ++rank)
        players.push_back(playerAt(rank));
    return players;
}

// `standing` is an element of the standings: its address tells how many real players are ahead.
int Ranking::rankOf(const Score& standing) const {
    return static_cast<int>(&standing - _real.data()) + _invented.countAbove(standing.points) + 1;
}

RankedPlayer Ranking::playerAt(int rank) const {
    // Ranks rise along the standings, so the search can be binary.
    const auto real =
        std::ranges::partition_point(_real, [&](const Score& standing) { return rankOf(standing) < rank; });
    if (real != _real.end() && rankOf(*real) == rank)
        return {rank, real->points, real->user, {}};
    // Taking away the real players ahead leaves the place among the invented. With real points 90
    // and 50 and invented 70 and 60, rank 3 gives 3 - 1 - 1 = 1, the one with 60.
    const int index = rank - 1 - static_cast<int>(real - _real.begin());
    return {rank, _invented.points(index), std::nullopt, _invented.name(index)};
}

} // namespace velkaro::backend
