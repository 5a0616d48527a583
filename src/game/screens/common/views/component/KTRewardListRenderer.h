#pragma once

#include "game/screens/common/views/component/KTRewardListItem.h"

namespace velkaro {

/// The tile of an event's reward. Its data is a `ZNGEEventPointsRewardsTemplate`, a
/// `ZNGEEventPositionsRewardsTemplate`, or a plain `Prize`.
class KTRewardListRenderer : public KTRewardListItem {
public:
    using KTRewardListItem::KTRewardListItem;

protected:
    void getValues() override;
    void applyStyles() override;
};

} // namespace velkaro
