#pragma once

#include "framework/zngameengine/models/adapters/ZNGEGlobalModelAdapter.h"

namespace velkaro {

/// Also reads the soccer rules, so its entity must be a `KTGlobalModel`.
class KTGlobalModelAdapter : public ZNGEGlobalModelAdapter {
public:
    void initModel(ZNGEGlobalModel& entity, const Json& data) const override;
};

} // namespace velkaro
