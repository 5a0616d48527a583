/*
 * Answers two questions about the ranking of one run of an event: the rows around the caller with
 * the rows to aim for, and a plain page of the table. Both choose a run, build a `RankingView` for
 * the caller and turn ranges of ranks into JSON rows. The view looks up the caller's own place
 * once, and its other answers are reckoned from that place.
 */
#include "backend/Ranking.h"
#include "backend/actions/Actions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro::backend::actions {

namespace {

// A count of 0 is allowed and gives an empty range, such as ranks 1 to 0.
constexpr Range ROW_COUNTS{0, 100};
constexpr Range PAGES{1, 1'000'000};

/// A run's ranking as the caller sees it.
class RankingView {
public:
    RankingView(Call& call, const Run& run)
        : _users(call.world.users), _ranking(call.world.scoreboard, call.catalog.settings, run, call.now),
          _own(_ranking.placeOf(call.user())), _ownName(_users.displayName(call.user())) {}

    Json ownRow() const { return row(_own); }

    Json rows(Range ranks) const {
        Json list = Json::array();
        for (const RankedPlayer& player : _ranking.playersAt(ranks))
            list.push_back(row(player));
        return list;
    }

    /// A player who has not played yet stands below the last.
    Json rowsAround(int count) const {
        const int numPlaces = std::max(_ranking.size(), place());
        // The window is centred on the caller and pushed back inside the table at either end.
        // Among 20 players, rank 19 with a count of 9 gives min(15, 12) = 12, so ranks 12 to 20. A
        // caller without a rank takes place 21, which moves the window to 13 to 21.
        const int first = std::max(1, std::min(place() - count / 2, numPlaces - count + 1));
        Json list = rows({first, first + count - 1});
        if (_own.rank == 0 && count > 0)
            list.push_back(ownRow());
        return list;
    }

    /// The last rows of the next better band; none in the best.
    Json targetRows(const std::vector<PositionBand>& bands, int count) const {
        // Of the bands that end above the caller's place, the one with the greatest end is
        // nearest. At place 60 with bands 1 to 10 and 11 to 50, a count of 3 gives ranks 48 to 50.
        Range target;
        for (const PositionBand& band : bands)
            if (band.ranks.max < place() && band.ranks.max > target.max)
                target = band.ranks;
        return rows({std::max(target.min, target.max - count + 1), target.max});
    }

private:
    int place() const { return _own.rank > 0 ? _own.rank : _ranking.size() + 1; }

    Json row(const RankedPlayer& player) const {
        const bool isCaller = player.user == _own.user;
        std::string name = player.user ? _users.displayName(*player.user) : player.inventedName;
        // The client recognises the player among the target rows by name.
        if (!isCaller && name == _ownName)
            name += " (2)";
        return {{"user", name}, {"points", player.points}, {"rank", player.rank}, {"isCurrentUser", isCaller}};
    }

    // The order of these members matters: `_own` is found through `_ranking`, and `_ownName`
    // through `_users`, so both sources must be initialised first.
    Users& _users;
    Ranking _ranking;
    RankedPlayer _own;
    std::string _ownName;
};

// The key names a run, not an event, so the events' schedules are asked in turn until one
// recognises it.
Run runParam(const Call& call) {
    const std::string rankingKey = call.params.text("rankingKey", code::NO_RANKING_KEY);
    for (const auto& [id, event] : call.catalog.events)
        if (const std::optional<Run> run = event.schedule.runOf(rankingKey))
            return *run;
    throw Refusal(code::NO_RANKING_KEY, "Unknown ranking");
}

} // namespace

Reply rankingWithTarget(Call& call) {
    call.savegame();
    const Event* event = lookUp(call.catalog.events, call.params.text("eventKey", code::NO_STAGE_KEY));
    if (!event)
        throw Refusal(code::NO_STAGE_KEY, "Unknown event");
    const auto countParam = [&](const char* key) { return call.params.integer(key, code::NO_PARAMS, ROW_COUNTS); };

    const RankingView view(call, event->schedule.latestRun(call.now));
    Json reply = {{"actualRanking",
                   {{"userRanking", view.ownRow()}, {"ranking", view.rowsAround(countParam("numElemsRanking"))}}},
                  {"rankingTarget", view.targetRows(event->positionBands, countParam("numElemsTarget"))}};
    if (call.params.has("numElemsTop"))
        reply["topRanking"] = view.rows({1, countParam("numElemsTop")});
    return reply;
}

Reply leaderboard(Call& call) {
    call.user();
    const int count = call.params.integer("numElems", code::NO_PARAMS, ROW_COUNTS);
    // Page 3 with 20 rows ends at rank 60 and starts at 41. The largest product, 100 times
    // 1,000,000, still fits an int.
    const int last = count * call.params.integer("page", code::NO_PARAMS, PAGES);
    const RankingView view(call, runParam(call));
    return Json{{"ranking", view.rows({last - count + 1, last})}, {"userRanking", view.ownRow()}};
}

} // namespace velkaro::backend::actions
