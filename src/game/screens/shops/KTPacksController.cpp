/*
 * Runs the packs shop: it fills the view's model, listens for the events of the pack buttons, and
 * opens a pack that is owned or buys one and then opens it. A purchase locks the view and shows a
 * loading popup, and both of its outcomes have to undo the two. Success hides the popup, asks for
 * the opening screen and unlocks; failure unlocks, hides the popup and explains itself in another.
 */
#include "game/screens/shops/KTPacksController.h"

#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/KTCallFailure.h"
#include "game/screens/common/popup/KTPopupNotEnoughCoins.h"

namespace velkaro {

namespace {

Ref<ZNGEPackTemplate> packOf(const Event& event) {
    return event.data().as<Ref<ZNGEPackTemplate>>();
}

void openPack(const ZNGEPackTemplate& pack) {
    screenManager().showScreen(KTScreenTags::OPEN_PACK, true, {{KTExtraParamKey::PACK_ID, pack.id}});
}

} // namespace

KTPacksController::KTPacksController() {
    tag = ZNGEScreensTags::PACKS;
    hasFooter = false;
}

void KTPacksController::initializeViewEvents() {
    view().addEventListener(KTPacksEvent::BUY_PACK, this, &KTPacksController::onBuy);
    view().addEventListener(KTPacksEvent::OPEN_PACK, this, [](Event& event) { openPack(*packOf(event)); });
    KTScreenController::initializeViewEvents();
}

void KTPacksController::initializeModels(Callback<> onSuccess, Callback<>) {
    KTPacksModel& model = view().model;
    // Each saved packet adds one to the count of its template, so two of the same template give 2.
    // The view builds its pages from these counts and sections, so both must be in place before
    // success is reported.
    for (const Ref<ZNGEPacketVO>& packet : currentSavegame().packets)
        model.addItemPack(packet->itemTemplateId);
    model.sectionsPack = templatesModel().getSectionPacksByType(ZNGEGlobalData::SECTION_PACK_CARD_SKEY);
    onSuccess();
}

void KTPacksController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        onSuccess();
        lhTutorialManager().checkTutorial(view());
    };
    KTScreenController::initialize(container, onEntered, onError);
}

void KTPacksController::onTutorialFinished(Event& event) {
    KTScreenController::onTutorialFinished(event);
    // Asks again, so that a tutorial whose turn comes after this one can start while the screen
    // stays open.
    lhTutorialManager().checkTutorial(view());
}

void KTPacksController::onDispose() {
    // The popup was handed to the popup manager and not added to the view, so it is taken down
    // here.
    disposeAndClear(_popup);
    KTScreenController::onDispose();
}

void KTPacksController::onBuy(Event& event) {
    const Ref<ZNGEPackTemplate> pack = packOf(event);
    const Callback<> reveal = guard([this, pack] {
        // The inner callback holds the pack and not the controller, and the unlocking is static,
        // so neither needs this screen once the next one has been asked for.
        view().hideLoadingPopup([pack] {
            openPack(*pack);
            KTPacksView::unlockScreenView();
        });
    });
    // Only `reveal` is wrapped in `guard`. The achievement is counted first and outside it, so it
    // does not depend on whether the reveal still runs.
    const auto onBought = [reveal] {
        achievementsManager().increaseAchievementWithPrefix(ZNGEAchievementsManager::BUY_PACKET_PREFIX);
        reveal();
    };
    // The mark must be taken before the purchase starts, because the failure handler uses it to
    // find the call that failed since then.
    const int failedCalls = KTCallFailure::mark();
    view().lockScreenView();
    // However long the backend takes, the player sees that the purchase is under way.
    view().showLoadingPopup();
    gameManager().purchasePacket(pack, onBought, guard([this, failedCalls](const ErrorText& code) {
                                     onPurchaseFailed(code, KTCallFailure::since(failedCalls));
                                 }));
}

// The view's shared popups are not used: these two are silent.
void KTPacksController::onPurchaseFailed(const ErrorText& code, std::optional<CallFailure> failure) {
    view().unlockScreenView();
    view().hideLoadingPopup();
    // A popup left from an earlier failure goes before `_popup` is given the new one.
    disposeAndClear(_popup);
    if (code == ZNGEGameManager::NOT_ENOUGH_RESOURCES_ERROR) {
        _popup = make<KTPopupNotEnoughCoins>();
        _popup->addEventListener(KTPopupNotEnoughCoins::GO_TO_SHOP_EVENT, this, &KTPacksController::goToCoinShop);
    } else {
        const auto texts = KTCallFailure::textsOf(failure);
        const auto popup = make<KTPopupError>();
        popup->setTitle(texts.title);
        popup->setMessage(texts.message);
        popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this,
                                [this, settle = settlingOnClose(failure)](Event& event) {
                                    // The listener comes off before settling, so one popup settles
                                    // its failure once.
                                    event.currentTarget()->removeEventListeners(event.type(), this);
                                    settle();
                                });
        _popup = popup;
    }
    ZNGEPopupManager::addPopUp(_popup);
}

void KTPacksController::goToCoinShop() {
    // With the listener gone, a second tap while the popup closes asks for nothing more. The coin
    // shop is shown from the callback of the removal.
    _popup->removeEventListeners(KTPopupNotEnoughCoins::GO_TO_SHOP_EVENT, this);
    ZNGEPopupManager::removePopUp(_popup, guard([] { screenManager().showScreen(ZNGEScreensTags::IAPS); }));
}

} // namespace velkaro
