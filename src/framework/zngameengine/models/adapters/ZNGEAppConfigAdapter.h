#pragma once

#include "framework/zngameengine/models/adapters/IZNGEAdapter.h"
#include "framework/zngameengine/models/vo/ZNGEAppConfigVO.h"

namespace velkaro {

/// Reads the application configuration. Every member is optional; only one of the wrong shape rejects the file.
class ZNGEAppConfigAdapter : public IZNGEAdapter<ZNGEAppConfigVO> {
public:
    void initModel(ZNGEAppConfigVO& entity, const Json& data) const override;
};

} // namespace velkaro
