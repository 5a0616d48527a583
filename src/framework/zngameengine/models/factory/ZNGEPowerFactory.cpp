/*
 * Builds a power from its template, sets its properties from the params and, in createAtLevel(),
 * gives it a level.
 */
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"

namespace velkaro {

Ref<ZNGEPowerVO> ZNGEPowerFactory::createFromTemplate(Ref<ZNGEPowerTemplate> powerTemplate, const Json& params) const {
    auto power = make<ZNGEPowerVO>(std::move(powerTemplate));
    ReflectionUtil().initEntityByReflection(power, params);
    return power;
}

Ref<ZNGEPowerVO> ZNGEPowerFactory::createAtLevel(Ref<ZNGEPowerTemplate> powerTemplate, int level) const {
    auto power = createFromTemplate(std::move(powerTemplate));
    // The last step, so the level passed in replaces whatever level the power had from its
    // creation.
    power->setLevel(level);
    return power;
}

ZNGEPowerFactory& powerFactory() {
    return registered<ZNGEPowerFactory>(ZNGEModelContainerKeys::POWER_FACTORY);
}

} // namespace velkaro
