/*
 * Reads one chapter together with its rivals, scenes, dialogue lines, rewards and hero lists.
 * Small readers handle the nested entries, and `readBody` handles the descriptive part, which may
 * sit in an object of its own. Scene types must already be in the reference container when a
 * chapter is read, and the chapter is then added to that container itself.
 */
#include "framework/zngameengine/models/adapters/ZNGEChapterAdapter.h"

#include "framework/zngameengine/models/adapters/ZNGEAdapterUtil.h"
#include "framework/zngameengine/models/adapters/ZNGERewardAdapter.h"

namespace velkaro {

namespace {

class ZNGERivalAdapter : public IZNGEComponentAdapter<ZNGERivalTemplate> {
public:
    void initModel(ZNGERivalTemplate& rival, const Json& element, const std::string&) const override {
        rival.pxs = field::integer(element, "pxs");
        rival.heroTemplateId = field::text(element, "hero");
        rival.extraParams = json::member(element, "extra_parameters");
        // Powers may come as an object or a list, as the id is taken from "power" and not from the
        // entry's key. When a power is repeated, the later level stays.
        for (const auto& [key, power] : entriesOf(json::member(element, "powers")))
            rival.powersTemplatesIdAndLevel[field::text(power, "power")] = field::integer(power, "level");
    }
};

class ZNGEDialogueAdapter : public IZNGEComponentAdapter<ZNGEDialogTemplate> {
public:
    void initModel(ZNGEDialogTemplate& line, const Json& element, const std::string&) const override {
        line.actor = field::text(element, "actor");
        line.dialog = field::text(element, "text");
        // Read by way of its text, so "2nd" counts as 2. A line without a readable order gets 0
        // and sorts ahead of those numbered from 1.
        line.order = field::parsedInteger(element, "order");
        line.enterFrom = field::text(element, "enter_from");
        line.animationType = field::text(element, "animation");
        line.position = field::parsedInteger(element, "position");
    }
};

class ZNGESceneAdapter : public ZNGELinkingAdapter<ZNGESceneTemplate> {
public:
    using ZNGELinkingAdapter::ZNGELinkingAdapter;

    void initModel(ZNGESceneTemplate& scene, const Json& element, const std::string&) const override {
        scene.resultType = field::text(element, "result");
        // The link is resolved at once and not in a later pass, so the scene type must have been
        // registered under this prefix and id before.
        scene.sceneTypeTemplate = _references.getReference<ZNGESceneTypeTemplate>(ZNGEReferenceContainer::SCENE_TYPE +
                                                                                  field::text(element, "type"));
        scene.order = field::integer(element, "order");
        scene.dialogs =
            ZNGEAdapterUtil::orderedElementsWithAdapter(ZNGEDialogueAdapter(), json::member(element, "dialogs"));
        scene.loop = field::flag(element, "loop");
        scene.loopFrame = field::integer(element, "frame");
    }
};

void readBody(ZNGEChapterTemplate& chapter, const Json& body) {
    chapter.name = field::text(body, "name");
    chapter.description = field::text(body, "description");
    chapter.order = field::integer(body, "number");
    chapter.difficulty = field::integer(body, "difficulty");
    // A missing duration leaves the template's own default, where the integers around it would
    // become 0.
    if (field::isGiven(body, "duration"))
        chapter.duration = field::integer(body, "duration");
    chapter.unlocked = field::flag(body, "unlocked");
    // Keyed by the required chapter, so of two requisites for the same chapter the later count
    // stays.
    for (const Json& requisite : json::elements(json::member(body, "unlock_req"), "chapters"))
        chapter.unlockRequisites.chapters[field::text(requisite, "chapter_req")] =
            field::integer(requisite, "times_completed");
    chapter.rivals = ZNGEAdapterUtil::elementsWithAdapter(ZNGERivalAdapter(), json::member(body, "rivals"));
}

} // namespace

void ZNGEChapterAdapter::initModel(ZNGEChapterTemplate& chapter, const Json& element, const std::string& id) const {
    using Util = ZNGEAdapterUtil;
    chapter.id = id;
    // Two shapes are accepted: the body under "chapter", or the body's fields directly in the
    // entry. In both cases the rivals come from the body, while scenes, rewards and hero lists are
    // read from the outer entry.
    readBody(chapter, field::isGiven(element, "chapter") ? json::member(element, "chapter") : element);
    chapter.scenes = Util::orderedElementsWithAdapter(ZNGESceneAdapter(_references), json::member(element, "scenes"));
    chapter.rewards = Util::elementsWithAdapter(ZNGERewardAdapter(), json::member(element, "rewards"));
    chapter.requiredHeroesTemplateIDs = field::texts(element, "required_heroes");
    chapter.excludedHeroesTemplateIDs = field::texts(element, "excluded_heroes");
    chapter.poweredHeroes = Util::elementsWithAdapter(ZNGEReflectionAdapter<ZNGEPoweredHeroTemplate>(),
                                                      json::member(element, "powered_heroes"));
    // Done once the fields are filled, under the `CHAPTER` prefix and the id, so that later steps
    // can link to the chapter by its id alone.
    _references.addReference(ZNGEReferenceContainer::CHAPTER + id, &chapter);
}

} // namespace velkaro
