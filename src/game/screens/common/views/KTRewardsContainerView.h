#pragma once

#include "platform/ui/ScrollContainer.h"

namespace velkaro {

class AssetManager;
class ZNGERewardsVO;

/// The scrolling list of what a match has won, with a row for each element of each reward.
class KTRewardsContainerView : public ScrollContainer {
public:
    explicit KTRewardsContainerView(double paddingTop = 25) : _paddingTop(paddingTop) {}

    std::vector<Ref<ZNGERewardsVO>> rewardsVo;
    /// Holds `requiredAssets`.
    Ref<AssetManager> assetManager;

    /// Paths relative to the asset roots.
    std::vector<std::string> requiredAssets() const;
    /// Adds the rows, once both fields are set.
    void init();

protected:
    void construct() override;

private:
    double _paddingTop;
};

} // namespace velkaro
