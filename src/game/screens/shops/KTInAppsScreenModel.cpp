/*
 * Starts the payment model, then asks it for the products' prices, and turns every outcome into an
 * event. The order matters: prices are asked for only once the payment model reports that it has
 * started.
 */
#include "game/screens/shops/KTInAppsScreenModel.h"

#include "framework/zngameengine/models/ZNGEPaymentModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"

namespace velkaro {

void KTInAppsScreenModel::initializeModel() {
    const auto askForPrices = [this] {
        paymentModel().setInAppsPrices(templatesModel().getInApps(), initializedWith(PRICES_UPDATED_EVENT),
                                       initializedWith(PRICES_UPDATE_ERROR_EVENT));
    };
    paymentModel().initialize(guard(askForPrices), initializedWith(MODEL_INITIALIZE_ERROR_EVENT));
}

void KTInAppsScreenModel::purchaseInApp(const Ref<ZNGEInAppTemplate>& inapp) {
    paymentModel().purchaseInApp(inapp, sending(PURCHASE_SUCCESS_EVENT), sending(PURCHASE_CANCEL_EVENT),
                                 sending(PURCHASE_ERROR_SERVICE_EVENT));
}

Callback<> KTInAppsScreenModel::initializedWith(const char* eventType) {
    return guard([this, eventType] {
        // The flag goes up before the event goes out, so a listener that asks `isInitialized` gets
        // true, after a failure as well.
        _isInitialized = true;
        dispatchEventWith(eventType);
    });
}

Callback<> KTInAppsScreenModel::sending(const char* eventType) {
    return guard([this, eventType] { dispatchEventWith(eventType); });
}

} // namespace velkaro
