/*
 * Selects a chapter's scenes by their result type, compared as exact text, and lists the plain
 * fields of a powered hero.
 */
#include "framework/zngameengine/models/templates/ZNGEChapterTemplate.h"

namespace velkaro {

Fields ZNGEPoweredHeroTemplate::fields() {
    return {{"hero", hero},
            {"defaultHero", defaultHero},
            {"powered", powered},
            {"defaultPX", defaultPX},
            {"eventPVPChapterPoweredHeroPTR", eventPVPChapterPoweredHeroPTR}};
}

bool ZNGEChapterTemplate::hasScenesByResult(std::string_view resultType) const {
    return static_cast<bool>(getFirstSceneByResult(resultType));
}

Ref<ZNGESceneTemplate> ZNGEChapterTemplate::getFirstSceneByResult(std::string_view resultType) const {
    return firstWith(scenes, &ZNGESceneTemplate::resultType, resultType);
}

TemplateList<ZNGESceneTemplate> ZNGEChapterTemplate::getScenesByResult(std::string_view resultType) const {
    // Filters a copy, so the chapter keeps all its scenes and the matches stay in their sorted
    // order; no match gives an empty list.
    TemplateList<ZNGESceneTemplate> found = scenes;
    std::erase_if(found, [&](const auto& scene) { return scene->resultType != resultType; });
    return found;
}

} // namespace velkaro
