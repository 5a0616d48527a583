#pragma once

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"
#include "platform/core/EventDispatcher.h"

namespace velkaro {

struct KTIAPSEvent {
    /// Its data is the `ZNGEInAppTemplate` to buy.
    static constexpr const char* PURCHASE = "KTIAPSEvent.PURCHASe";
};

/// The products of the coin shop. It turns the store's answers into events.
class KTInAppsScreenModel final : public EventDispatcher {
public:
    // The ends of `initializeModel`.
    static constexpr const char* PRICES_UPDATED_EVENT = "pricesUpdatedEvent";
    static constexpr const char* PRICES_UPDATE_ERROR_EVENT = "pricesUpdateErrorEvent";
    static constexpr const char* MODEL_INITIALIZE_ERROR_EVENT = "modelInitializeErrorEvent";
    // The ends of `purchaseInApp`.
    static constexpr const char* PURCHASE_SUCCESS_EVENT = "purchaseSuccessEvent";
    static constexpr const char* PURCHASE_ERROR_SERVICE_EVENT = "purchaseErrorServiceEvent";
    static constexpr const char* PURCHASE_CANCEL_EVENT = "purchaseCancelEvent";

    TemplateList<ZNGEInAppTemplate> normalCoins;
    TemplateList<ZNGEInAppTemplate> premiumCoins;

    /// Whether the store has answered about the prices, or has failed to.
    bool isInitialized() const { return _isInitialized; }
    void initializeModel();
    void purchaseInApp(const Ref<ZNGEInAppTemplate>& inapp);

private:
    Callback<> initializedWith(const char* eventType);
    Callback<> sending(const char* eventType);

    bool _isInitialized = false;
};

} // namespace velkaro
