#pragma once

#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"
#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class AssetManager;
struct Prize;

/// One reward step of a chapter: its first item, and the victories that earn it. It is grey until it is earned.
class KTRewardItemComponent final : public LayoutGroup {
public:
    static constexpr double WIDTH = 180;

    /// `assetManager` holds the box and its badges, `pictures` the prize.
    KTRewardItemComponent(ZNGERewardTemplate reward, bool completed, Ref<AssetManager> assetManager,
                          Ref<AssetManager> pictures)
        : _reward(std::move(reward)), _completed(completed), _assetManager(std::move(assetManager)),
          _pictures(std::move(pictures)) {}

private:
    void construct() override;
    void addPrize(const Prize& prize);

    ZNGERewardTemplate _reward;
    bool _completed;
    Ref<AssetManager> _assetManager;
    Ref<AssetManager> _pictures;
};

} // namespace velkaro
