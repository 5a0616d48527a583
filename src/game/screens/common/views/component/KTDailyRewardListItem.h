#pragma once

#include "game/screens/common/views/component/KTRewardListItem.h"

#include <memory>

namespace velkaro {

class ZNGEDailyRewardProgressVO;
struct ZNGERewardTemplate;

/// One day of the reward calendar. While today's reward is pending its tile pulses, reveals a surprise, and then sends
/// `KTRewardsList::REWARDS_EVENT`.
class KTDailyRewardListItem : public KTRewardListItem {
public:
    /// The tile's data. It is shared, so that a surprise stays revealed in whichever tile shows the day next.
    using Day = std::shared_ptr<ZNGERewardTemplate>;

    using KTRewardListItem::KTRewardListItem;

    /// 0 before the first reward.
    static int lastRewardedDay();

protected:
    void construct() override;
    void getValues() override;
    void applyStyles() override;
    void postLayout() override;

private:
    void pulse();
    void onCompleteAnimation();
    void revealSurprise();

    Day _day;
    // These are as they stood when the tile was made: the reward is consumed while the tile pulses.
    Ref<ZNGEDailyRewardProgressVO> _dailyRewardProgress;
    int _lastRewardDay = 0;
    std::vector<Ref<ZNGERewardsVO>> _dailyRewards;

    bool _animate = true;
    bool _isPulsing = false;
};

} // namespace velkaro
