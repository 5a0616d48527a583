/*
 * Joins the shop's view to its store model, which the two share: the controller fills it and
 * starts purchases on it, and the view reads products and state from it.
 */
#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/shops/KTIAPSView.h"

namespace velkaro {

/// Sells coins and premium coins through the device's store.
class KTIAPSController final : public KTScreenController {
public:
    KTIAPSController();

private:
    KTIAPSView& view() const { return viewAs<KTIAPSView>(); }

    Ref<ZNGEScreenView> createView() override { return make<KTIAPSView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    void onPurchase(Event& event);
    void onPurchaseEnded(Event& event);

    // Made with the controller, so it exists before the view is given it.
    Ref<KTInAppsScreenModel> _model = make<KTInAppsScreenModel>();
};

} // namespace velkaro
