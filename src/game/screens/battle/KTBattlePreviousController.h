/*
 * Declares the controller of the pre-match screen, which links its view's events to the global
 * model, the savegame and the game manager. The framework drives it through the overridden steps,
 * while the private handlers answer the view.
 */
#pragma once

#include "game/screens/battle/KTBattlePreviousView.h"
#include "game/screens/common/KTScreenController.h"

namespace velkaro {

/// The last stop before a match, where tired heroes can be given a drink.
class KTBattlePreviousController final : public KTScreenController {
public:
    KTBattlePreviousController();

    void preinitialize(Callback<> onSuccess, Callback<> onError) override;
    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;
    void updateOnActivateCallback(Callback<> onSuccess, Callback<> onError) override;

private:
    KTBattlePreviousView& view() const { return viewAs<KTBattlePreviousView>(); }
    // Must create the type that view() asks for, since the handlers reach the screen through that
    // accessor.
    Ref<ZNGEScreenView> createView() override { return make<KTBattlePreviousView>(); }
    void initializeViewEvents() override;
    /// Fails without rivals.
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    // Copies the current selection into the view's model and redraws it.
    void updateModel();
    void onStart();
    void onConfirmStart(bool accepted);
    void onConsumeEnergyDrink(const Event& event);
};

} // namespace velkaro
