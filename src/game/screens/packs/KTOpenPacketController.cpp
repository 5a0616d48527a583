/*
 * Turns the pack id in extraParams into a packet to open and hands its heroes to the view.
 * initializeModels() fills the view's model and then consumes the packet, initialize() starts the
 * reveal once the screen has been set up, and the view's END event leads back to the previous
 * screen.
 */
#include "game/screens/packs/KTOpenPacketController.h"

#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"

namespace velkaro {

namespace {

// A pack stands for its first item, by whose id the packet is sought; the result is null for an
// unknown or empty pack.
Ref<ZNGEPacketVO> ownedPacketOf(const std::string& packId) {
    const auto pack = templatesModel().getPackById(packId);
    return pack && !pack->items.empty() ? currentSavegame().getPacketByTemplateId(pack->items.front().item->id)
                                        : nullptr;
}

} // namespace

KTOpenPacketController::KTOpenPacketController() {
    tag = KTScreenTags::OPEN_PACK;
    hasHeader = false;
    hasFooter = false;
    hasBackBtn = false;
}

void KTOpenPacketController::initializeViewEvents() {
    view().addEventListener(KTOpenPacketEvent::END, this, [] { screenManager().back(); });
    ZNGEScreenController::initializeViewEvents();
}

void KTOpenPacketController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    const std::string packId = valueAt(extraParams, KTExtraParamKey::PACK_ID).find<std::string>().value_or("");
    const auto packet = ownedPacketOf(packId);
    if (!packet)
        return onError();
    if (const auto section = templatesModel().getSectionPackByPackTemplateId(packId))
        view().model.sectionId = section->id;
    auto& heroes = view().model.heroes;
    // Ids without a template are skipped. If no hero is left, the error comes before the packet is
    // consumed, so it isn't spent.
    for (const std::string& id : packet->heroesTemplateId)
        if (const auto hero = templatesModel().getHeroTemplateByID(id))
            heroes.push_back(hero);
    if (heroes.empty())
        return onError();
    gameManager().consumeHeroPacket(packet, onSuccess, onError);
}

void KTOpenPacketController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        onSuccess();
        view().startAnimations();
    };
    ZNGEScreenController::initialize(container, onEntered, onError);
}

} // namespace velkaro
