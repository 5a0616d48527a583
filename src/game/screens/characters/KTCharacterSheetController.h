#pragma once

#include "game/screens/characters/KTCharacterSheetView.h"
#include "game/screens/common/KTScreenController.h"

namespace velkaro {

/// The sheet of the squad hero whose id is the extra parameter `SELECTED_HERO_ID_KEY`, who can be rested, trained,
/// evolved, sold and taught powers. What an action earns in reports and achievements does not depend on the screen
/// still being there.
class KTCharacterSheetController final : public KTScreenController {
public:
    KTCharacterSheetController();

    void preinitialize(Callback<> onSuccess, Callback<> onError) override;
    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;
    void updateOnActivateCallback(Callback<> onSuccess, Callback<> onError) override;

private:
    Ref<ZNGEScreenView> createView() override { return make<KTCharacterSheetView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
    void onTutorialFinished(Event& event) override;

    KTCharacterSheetView& view() const { return viewAs<KTCharacterSheetView>(); }
    std::string heroID() const;
    /// Every save replaces it, so it is never kept.
    Ref<ZNGEHeroVO> hero() const;
    void updateView() { view().setComponentsValues(hero()); }
    /// With the mark of the failed calls as the purchase began.
    void onPurchaseFailed(const ErrorText& code, int failedCalls);
    /// On the page that it was on. A hero whose sale has been settled has gone: the sheet is left as after the sale.
    void showAgain() override;
    /// After the backend refused a payment because another device had changed or sold the hero: the sheet shows the
    /// hero as it now is, or goes back when the hero is gone. The player is told by the game as a whole.
    void showNewerHero();
    void leave();

    void onRecoverHealth();
    void onLevelUp();
    void onEvolve();
    void onEvolved();
    void onEvolutionShown();
    void onSell();
    void onUpgradePower(Event& event);

    /// The evolve button still shows the old offer.
    bool _isShowingEvolution = false;
};

} // namespace velkaro
