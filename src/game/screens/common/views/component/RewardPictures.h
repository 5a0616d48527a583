#pragma once

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/screens/common/views/component/Prize.h"

#include <set>

namespace velkaro {

/// The asset manager of a popup that loads the pictures of its own prizes.
class RewardPictures : public ZNGECustomAssetManager {
public:
    /// Loads the pictures that it has not been asked for before. `onLoaded` never runs inside the call.
    void load(const std::vector<Prize>& prizes, Callback<> onLoaded);

private:
    std::set<std::string> _requested;
};

} // namespace velkaro
