#pragma once

#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"
#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

class KTRewardsList;
class RewardPictures;

/// Shows eight days of the reward calendar around today. Consuming the reward is its opener's business.
class KTPopupDailyRewards : public KTPopupInfo {
public:
    /// From the day before the last one rewarded.
    std::vector<ZNGERewardTemplate> rewards() const;

protected:
    void construct() override;
    void initializeContent() override;
    void onDispose() override;

private:
    void addRewardsList();
    void showNextDay();

    Ref<KTRewardsList> _list;
    Ref<RewardPictures> _pictures;
};

} // namespace velkaro
