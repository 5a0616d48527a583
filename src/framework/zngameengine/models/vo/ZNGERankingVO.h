#pragma once

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace velkaro {

/// One row of a leaderboard.
struct ZNGERankingItemVO {
    unsigned position = 0;
    std::string name;
    double points = NOT_A_NUMBER;
};

/// One row of an event's ranking.
struct ZNGERankingScoreVO {
    ZNGERankingScoreVO() = default;
    explicit ZNGERankingScoreVO(const Json& row);

    std::string user;
    double points = NOT_A_NUMBER;
    /// 0 or less for a player who is not ranked.
    double rank = NOT_A_NUMBER;
    bool isCurrentUser = false;
};

/// The player's own row, and the rows around it.
struct ActualRanking {
    ZNGERankingScoreVO userRanking;
    std::vector<ZNGERankingScoreVO> ranking;
};

struct ZNGERankingWithTargetVO {
    /// Reads the backend's reply, and names the player's row `displayName`. Nothing when that row is missing.
    [[nodiscard]] static std::optional<ZNGERankingWithTargetVO> fromReply(const Json& payload, std::string displayName);

    ActualRanking actualRanking;
    /// The rows that the player has to pass.
    std::vector<ZNGERankingScoreVO> rankingTarget;
    std::vector<ZNGERankingScoreVO> topRanking;

    bool userIsInTarget() const;
};

} // namespace velkaro
