/*
 * Turns a list of rewards into the asset paths they need and into rows of a vertical list. Both
 * walk the prizes of each reward in the same order. The caller first asks for the paths, then sets
 * a manager that holds them, and then calls `init`.
 */
#include "game/screens/common/views/KTRewardsContainerView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/vo/ZNGERewardsVO.h"
#include "game/screens/common/views/KTRewardElementComponent.h"

#include <algorithm>

namespace velkaro {

void KTRewardsContainerView::construct() {
    ScrollContainer::construct();
    content().setVerticalLayout({.hAlign = HAlign::Center, .padding = {.top = _paddingTop}});
    setHorizontalScrollPolicy(ScrollPolicy::Off);
}

std::vector<std::string> KTRewardsContainerView::requiredAssets() const {
    // This folder is asked for even if no prize has a picture of its own.
    std::vector<std::string> paths{"rewards/"};
    for (const Ref<ZNGERewardsVO>& reward : rewardsVo)
        for (const Prize& prize : Prize::allOf(*reward))
            if (const auto pattern = prize.picturePattern()) {
                std::string path = ZNGEAssetsData::parsePathFromTemplate(*pattern, prize.key);
                // Two prizes with the same picture give the same path, which is listed once.
                if (std::ranges::find(paths, path) == paths.end())
                    paths.push_back(std::move(path));
            }
    return paths;
}

void KTRewardsContainerView::init() {
    for (const Ref<ZNGERewardsVO>& reward : rewardsVo)
        for (const Prize& prize : Prize::allOf(*reward)) {
            const auto row = make<KTRewardElementComponent>(prize);
            // The manager has to be in place before the row is added, because a row on the stage
            // builds itself at once and only once.
            row->assetManager = assetManager;
            content().addChild(row);
        }
}

} // namespace velkaro
