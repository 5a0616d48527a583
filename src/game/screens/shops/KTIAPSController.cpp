/*
 * Splits the coin products into the two lists of the model, then carries a purchase from the view
 * to the model and its outcome back to a popup. The loading popup goes up with the request, and
 * the listeners for the outcome last only until the first ending event.
 */
#include "game/screens/shops/KTIAPSController.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

using Model = KTInAppsScreenModel;

constexpr std::array PURCHASE_ENDS{Model::PURCHASE_SUCCESS_EVENT, Model::PURCHASE_ERROR_SERVICE_EVENT,
                                   Model::PURCHASE_CANCEL_EVENT};
constexpr double CANCEL_DELAY = 0.5;

} // namespace

KTIAPSController::KTIAPSController() {
    tag = ZNGEScreensTags::IAPS;
    hasFooter = false;
}

void KTIAPSController::initializeViewEvents() {
    view().addEventListener(KTIAPSEvent::PURCHASE, this, &KTIAPSController::onPurchase);
    KTScreenController::initializeViewEvents();
}

void KTIAPSController::initializeModels(Callback<> onSuccess, Callback<>) {
    // Sorting comes before the split, so that both lists keep the order by amount.
    templatesModel().sortInAppsByAmount();
    for (const Ref<ZNGEInAppTemplate>& product : templatesModel().getInApps()) {
        if (product->coinType == ZNGEGlobalData::BASIC_COIN_KEY)
            _model->normalCoins.push_back(product);
        else if (product->coinType == ZNGEGlobalData::PREMIUM_COIN_KEY)
            _model->premiumCoins.push_back(product);
    }
    view().model = _model;
    // The lists are filled before this call, and onSuccess() does not wait for the store's answer:
    // the view keeps its tiles locked until then.
    _model->initializeModel();
    onSuccess();
}

void KTIAPSController::onPurchase(Event& event) {
    view().showLoadingPopup();
    // Added before the request, so that even an immediate answer is heard.
    for (const char* end : PURCHASE_ENDS)
        _model->addEventListener(end, this, &KTIAPSController::onPurchaseEnded);
    _model->purchaseInApp(event.data().as<Ref<ZNGEInAppTemplate>>());
}

void KTIAPSController::onPurchaseEnded(Event& event) {
    // All three go, whichever came, or the next purchase would be answered more than once.
    for (const char* end : PURCHASE_ENDS)
        _model->removeEventListeners(end, this);
    if (event.type() == Model::PURCHASE_SUCCESS_EVENT)
        view().showSuccessPopup();
    else if (event.type() == Model::PURCHASE_ERROR_SERVICE_EVENT)
        view().showErrorPopupWithErrorCode(event.type());
    else
        frameClock().delayCall(this, CANCEL_DELAY, [this] { view().hideLoadingPopup(); });
}

} // namespace velkaro
