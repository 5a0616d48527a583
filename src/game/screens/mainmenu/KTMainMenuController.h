#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/mainmenu/KTMainMenuView.h"

namespace velkaro {

/// The hub, which leads to the campaign and to the events.
class KTMainMenuController final : public KTScreenController {
public:
    KTMainMenuController();

    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;

private:
    KTMainMenuView& view() const { return viewAs<KTMainMenuView>(); }
    Ref<ZNGEScreenView> createView() override;
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
};

} // namespace velkaro
