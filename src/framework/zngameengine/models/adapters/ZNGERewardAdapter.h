#pragma once

#include "framework/zngameengine/models/adapters/IZNGEAdapter.h"
#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"

namespace velkaro {

/// Reads a reward step of a chapter or of the daily calendar. The entry's key is its number.
class ZNGERewardAdapter : public IZNGEComponentAdapter<ZNGERewardTemplate> {
public:
    void initModel(ZNGERewardTemplate& step, const Json& element, const std::string& id) const override;
};

} // namespace velkaro
