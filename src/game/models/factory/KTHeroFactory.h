#pragma once

#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "game/models/vo/KTHeroVO.h"

namespace velkaro {

/// Every hero that it makes is a `KTHeroVO`.
class KTHeroFactory : public ZNGEHeroFactory {
public:
    Ref<ZNGEHeroVO> createFromTemplate(Ref<ZNGEHeroTemplate> heroTemplate,
                                       const Json& params = json::null()) const override {
        return initialized(make<KTHeroVO>(std::move(heroTemplate)), params);
    }
};

} // namespace velkaro
