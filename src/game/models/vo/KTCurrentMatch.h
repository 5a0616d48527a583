#pragma once

#include "framework/zngameengine/models/vo/ZNGECurrentMatch.h"
#include "game/models/vo/KTMatchResultVO.h"

namespace velkaro {

class KTCurrentMatch : public ZNGECurrentMatch {
public:
    /// Lost 0 : 3 and abandoned, until the match is finished.
    KTMatchResultVO matchResult;

    Fields fields() override { return ZNGECurrentMatch::fields() + Fields{{"matchResult", matchResult}}; }

    void init() override;
    /// `game` is a `KTGameVO`. A draw is recorded as lost.
    void finish(const ZNGEGameVO& game) override;
    Score score() const override { return {matchResult.clientGoals, matchResult.rivalGoals, matchResult.abandoned}; }
};

} // namespace velkaro
