#pragma once

#include "framework/zngameengine/models/templates/ZNGEEventRewardsTemplates.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class KTRewardsEventView final : public KTScreenView {
public:
    static constexpr const char* RANKING_EVENT = "ranking_event";

    std::vector<ZNGEEventPositionsRewardsTemplate> positionBands;
    std::vector<ZNGEEventPointsRewardsTemplate> pointsBands;

private:
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addSection(int place, const char* titleKey, std::vector<Value> bands);
};

} // namespace velkaro
