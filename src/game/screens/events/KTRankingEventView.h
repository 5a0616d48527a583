#pragma once

#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

/// The rows around the player and, above them, those to pass for the next reward.
class KTRankingEventView final : public KTScreenView {
public:
    static constexpr const char* REWARDS_EVENT = "event_rewards";

    ZNGERankingWithTargetVO ranking;

private:
    Paths getGeneralAssetsPaths() const override { return {"common/fondo_5.jpg", "ranking", "events"}; }
    void initializeUIComponents(Callback<> onComplete) override;
    std::vector<Value> entries() const;
    double endRoom(const std::vector<Value>& rows) const;
};

} // namespace velkaro
