#pragma once

#include "game/screens/common/views/component/KTRewardListItem.h"

#include <map>
#include <memory>

namespace velkaro {

class TweenTimeline;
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
    void stopPulse();
    void onCompleteAnimation();

    Day _day;
    /// These three are as they stood when the tile was made: the reward is consumed while the tile pulses.
    int _lastRewardDay = 0;
    bool _hasPendingRewards = false;
    std::map<int, Prize> _grantedByDay;
    std::optional<Prize> _pendingToday;
    bool _animate = true;
    Ref<TweenTimeline> _pulse;
};

} // namespace velkaro
