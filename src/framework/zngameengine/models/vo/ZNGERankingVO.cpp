/*
 * Turns a backend reply into the player's own row and the three lists of rows around it. The own
 * row is required and takes the given display name, which `userIsInTarget` later looks for among
 * the target rows.
 */
#include "framework/zngameengine/models/vo/ZNGERankingVO.h"

#include "framework/zngameengine/models/adapters/FileValues.h"

#include <algorithm>

namespace velkaro {

namespace {

// Entries that are not objects are skipped, so the list may be shorter than the one in the reply.
std::vector<ZNGERankingScoreVO> readRows(const Json& holder, std::string_view key) {
    std::vector<ZNGERankingScoreVO> rows;
    for (const Json& row : json::elements(holder, key))
        if (json::isObject(row))
            rows.emplace_back(row);
    return rows;
}

} // namespace

ZNGERankingScoreVO::ZNGERankingScoreVO(const Json& row)
    : user(field::text(row, "user")), points(field::real(row, "points")), rank(field::real(row, "rank")),
      isCurrentUser(field::flag(row, "isCurrentUser")) {}

std::optional<ZNGERankingWithTargetVO> ZNGERankingWithTargetVO::fromReply(const Json& payload,
                                                                          std::string displayName) {
    const Json& actual = json::member(payload, "actualRanking");
    const Json& ownRow = json::member(actual, "userRanking");
    // Without an own row there is no ranking at all, even if the reply holds other lists.
    if (!json::isObject(ownRow))
        return std::nullopt;

    ZNGERankingWithTargetVO ranking{{ZNGERankingScoreVO(ownRow), readRows(actual, "ranking")},
                                    readRows(payload, "rankingTarget"),
                                    readRows(payload, "topRanking")};
    // Only the own row is renamed; the rows in the lists keep the names from the reply.
    ranking.actualRanking.userRanking.user = std::move(displayName);
    return ranking;
}

// Rows are matched by name alone, not by rank or `isCurrentUser`, so the result depends on the
// display name given to `fromReply`.
bool ZNGERankingWithTargetVO::userIsInTarget() const {
    return std::ranges::count(rankingTarget, actualRanking.userRanking.user, &ZNGERankingScoreVO::user) > 0;
}

} // namespace velkaro
