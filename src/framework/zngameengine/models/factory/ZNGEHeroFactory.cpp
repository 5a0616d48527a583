/*
 * Builds heroes from templates and gives them their starting state. Each path runs through
 * initialized(), which sets the properties from the params and then resets the HP. The rival path
 * goes on to set evolutions, XP and powers, and resets the HP once more.
 */
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"
#include "platform/core/Log.h"

namespace velkaro {

Ref<ZNGEHeroVO> ZNGEHeroFactory::createFromTemplate(Ref<ZNGEHeroTemplate> heroTemplate, const Json& params) const {
    return initialized(make<ZNGEHeroVO>(std::move(heroTemplate)), params);
}

Ref<ZNGEHeroVO> ZNGEHeroFactory::createFromTemplateWithAllPowers(Ref<ZNGEHeroTemplate> heroTemplate, const Json& params,
                                                                 int level) const {
    // The template is copied here and not moved, because the loop below still reads its powers.
    auto hero = createFromTemplate(heroTemplate, params);
    for (const auto& powerTemplate : heroTemplate->powerTemplates)
        hero->powers().push_back(powerFactory().createAtLevel(powerTemplate, level));
    return hero;
}

Ref<ZNGEHeroVO> ZNGEHeroFactory::createFromRivalTemplate(const ZNGERivalTemplate& rivalTemplate) const {
    const auto heroTemplate = templatesModel().getHeroTemplateByID(rivalTemplate.heroTemplateId);
    // The null returned here is dropped by createFromRivalTemplates(), so one unknown rival does
    // not cost the chapter the others.
    if (!heroTemplate) {
        log::warning("The rival \"{}\" is no known hero", rivalTemplate.heroTemplateId);
        return nullptr;
    }

    auto hero = createFromTemplate(heroTemplate);
    hero->setNumEvolutions(hero->maxEvolutions());
    hero->setTotalXP(rivalTemplate.pxs);
    for (const auto& [powerId, level] : rivalTemplate.powersTemplatesIdAndLevel) {
        if (const auto powerTemplate = templatesModel().getPowerTeamplateByID(powerId))
            hero->powers().push_back(powerFactory().createAtLevel(powerTemplate, level));
        else
            log::warning("The rival \"{}\" names the unknown power \"{}\"", heroTemplate->id, powerId);
    }
    // createFromTemplate() reset the HP before the evolutions, XP and powers were set; this second
    // call lets it follow the finished hero.
    hero->resetHP();
    return hero;
}

HeroList ZNGEHeroFactory::createFromRivalTemplates(const std::vector<ZNGERivalTemplate>& rivalTemplates) const {
    HeroList rivals;
    for (const ZNGERivalTemplate& rivalTemplate : rivalTemplates)
        if (auto rival = createFromRivalTemplate(rivalTemplate))
            rivals.push_back(std::move(rival));
    return rivals;
}

Ref<ZNGEHeroVO> ZNGEHeroFactory::initialized(Ref<ZNGEHeroVO> hero, const Json& params) {
    ReflectionUtil().initEntityByReflection(hero, params);
    // Comes after the params, so that the hero is full by the properties they set. Stamina given
    // in the params does not outlast this call.
    hero->resetHP();
    return hero;
}

ZNGEHeroFactory& heroFactory() {
    return registered<ZNGEHeroFactory>(ZNGEModelContainerKeys::HERO_FACTORY);
}

} // namespace velkaro
