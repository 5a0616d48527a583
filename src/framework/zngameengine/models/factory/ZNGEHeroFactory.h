#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"

namespace velkaro {

struct ZNGERivalTemplate;

/// Makes heroes at full stamina. Each member of `params` sets the hero's property of that name, if it has one.
class ZNGEHeroFactory : public Object {
public:
    /// The hero has no powers.
    virtual Ref<ZNGEHeroVO> createFromTemplate(Ref<ZNGEHeroTemplate> heroTemplate,
                                               const Json& params = json::null()) const;
    Ref<ZNGEHeroVO> createFromTemplateWithAllPowers(Ref<ZNGEHeroTemplate> heroTemplate,
                                                    const Json& params = json::null(), int level = 1) const;

    /// A fully evolved hero; none when its template is unknown. Unknown powers are left out.
    [[nodiscard]] Ref<ZNGEHeroVO> createFromRivalTemplate(const ZNGERivalTemplate& rivalTemplate) const;
    /// Those of a chapter's rivals that can be made, which may be none.
    HeroList createFromRivalTemplates(const std::vector<ZNGERivalTemplate>& rivalTemplates) const;

protected:
    static Ref<ZNGEHeroVO> initialized(Ref<ZNGEHeroVO> hero, const Json& params);
};

ZNGEHeroFactory& heroFactory();

} // namespace velkaro
