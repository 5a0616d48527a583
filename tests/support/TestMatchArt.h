#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "support/TestGui.h"

namespace velkaro {

/// Loads the match screen's own assets, with the pictures of these heroes and of their powers.
inline Ref<ZNGECustomAssetManager> loadMatchArt(TestRuntime& test, const HeroList& heroes) {
    const std::string root = "app:/assets/firstLaunch/";
    std::vector<std::string> urls{"app:/assets/game"};
    for (const Ref<ZNGEHeroVO>& hero : heroes) {
        urls.push_back(root + "heroes/hero_" + hero->templateID());
        for (const Ref<ZNGEPowerVO>& power : hero->powers())
            urls.push_back(root + "powers/power_" + power->templateID());
    }
    return loadAssets(test, urls);
}

} // namespace velkaro
