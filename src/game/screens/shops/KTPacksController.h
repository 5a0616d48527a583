/*
 * Declares the controller that ties the packs view to the savegame, to purchases and to the
 * tutorials. `view` casts to `KTPacksView`, which holds because `createView` makes exactly that.
 */
#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/shops/KTPacksView.h"
#include "library/nubrix/Response.h"

namespace velkaro {

/// Sells packs of heroes, and opens those that the player owns.
class KTPacksController final : public KTScreenController {
public:
    KTPacksController();

    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;

private:
    KTPacksView& view() const { return viewAs<KTPacksView>(); }

    Ref<ZNGEScreenView> createView() override { return make<KTPacksView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
    void onTutorialFinished(Event& event) override;
    void onDispose() override;

    void onBuy(Event& event);
    void onPurchaseFailed(const ErrorText& code, std::optional<CallFailure> failure);
    void goToCoinShop();

    // The popup of the latest failed purchase, kept so that the next failure or the end of the
    // screen can dispose of it.
    Ref<ZNGEPopupBase> _popup;
};

} // namespace velkaro
