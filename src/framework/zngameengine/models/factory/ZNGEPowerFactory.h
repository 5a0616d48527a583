#pragma once

#include "framework/zngameengine/models/vo/ZNGEPowerVO.h"

namespace velkaro {

class ZNGEPowerFactory : public Object {
public:
    /// Each member of `params` sets the power's property of that name.
    Ref<ZNGEPowerVO> createFromTemplate(Ref<ZNGEPowerTemplate> powerTemplate, const Json& params = json::null()) const;
    Ref<ZNGEPowerVO> createAtLevel(Ref<ZNGEPowerTemplate> powerTemplate, int level) const;
};

ZNGEPowerFactory& powerFactory();

} // namespace velkaro
