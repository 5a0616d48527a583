/*
 * Holds the league records kept in a savegame. Two structs of plain counters pair their members
 * with string keys through fields(), and the savegame class carries both beside the client data it
 * creates for itself.
 */
#pragma once

#include "framework/zngameengine/models/vo/ZNGESaveGameVO.h"
#include "game/models/vo/KTClientDataVO.h"

namespace velkaro {

/// The current season of the league.
struct KTDivisionVO {
    int draws = 0;
    int loses = 0;
    int matches = 0;
    int points = 0;
    int wins = 0;

    Fields fields() {
        return {{"draws", draws}, {"loses", loses}, {"matches", matches}, {"points", points}, {"wins", wins}};
    }
};

/// All seasons of the league.
struct KTDisivisionProgressVO {
    int champions = 0;
    int draws = 0;
    int loses = 0;
    int numSeasons = 0;
    int promoted = 0;
    int relegated = 0;
    int wins = 0;

    Fields fields() {
        return {{"champions", champions}, {"draws", draws},         {"loses", loses}, {"numSeasons", numSeasons},
                {"promoted", promoted},   {"relegated", relegated}, {"wins", wins}};
    }
};

class KTSavegameVO : public ZNGESaveGameVO {
public:
    // Fills the inherited clientData with this game's own type as soon as a savegame exists.
    KTSavegameVO() { clientData = make<KTClientDataVO>(); }

    // Empty means no record at all, which differs from a season whose counters are zero.
    std::optional<KTDivisionVO> actualDivision;
    std::optional<KTDisivisionProgressVO> divisionProgressVO;
};

} // namespace velkaro
