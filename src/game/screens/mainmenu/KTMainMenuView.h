#pragma once

#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/common/KTScreenView.h"
#include "game/screens/mainmenu/KTMainMenuGAF.h"

namespace velkaro {

/// Passes the menu's choice on as one of `KTMainMenuEventTypes`, once a star has wiped the screen black.
class KTMainMenuView final : public KTScreenView, public IMainMenuTutorials {
public:
    /// Fails without a usable menu.
    void initialize(Callback<> onSuccess, Callback<> onError) override;
    void tutorialGoCampaign() override;

private:
    Paths getGeneralAssetsPaths() const override { return {"common", "mainmenu/main_menu.zip"}; }
    std::vector<GAFDao> getGafsAssetsKey() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void wipeAndSend(const Event& choice);

    Ref<KTMainMenuGAF> _clip;
};

} // namespace velkaro
