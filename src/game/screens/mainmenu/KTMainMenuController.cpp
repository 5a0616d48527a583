#include "game/screens/mainmenu/KTMainMenuController.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"

namespace velkaro {

namespace {

struct Route {
    const char* event;
    const char* gameMode;
    const char* screen;
};

constexpr std::array<Route, 4> ROUTES{{
    {KTMainMenuEventTypes::GO_TO_CAMPAIGN, ZNGEGameMode::CAMPAIGN, KTScreenTags::CAMPAIGN_MAIN},
    {KTMainMenuEventTypes::GO_TO_EVENTS, ZNGEGameMode::EVENT, KTScreenTags::EVENTS_MAIN},
    {KTMainMenuEventTypes::GO_TO_VERSUS, ZNGEGameMode::VERSUS, KTScreenTags::VERSUS},
    {KTMainMenuEventTypes::GO_TO_DIVISIONS, ZNGEGameMode::DIVISIONS, KTScreenTags::DIVISIONS},
}};

} // namespace

KTMainMenuController::KTMainMenuController() {
    tag = ZNGEScreensTags::MAIN_MENU;
    hasBackBtn = false;
    hasSettingsBtn = true;
}

Ref<ZNGEScreenView> KTMainMenuController::createView() {
    const auto menu = make<KTMainMenuView>();
    menu->showEventFinished = true;
    return menu;
}

void KTMainMenuController::initializeViewEvents() {
    for (const Route& route : ROUTES)
        view().addEventListener(route.event, this, [route] {
            globalModel().gameMode = route.gameMode;
            screenManager().showScreen(route.screen);
        });
    KTScreenController::initializeViewEvents();
}

void KTMainMenuController::initializeModels(Callback<> onSuccess, Callback<>) {
    deselectCampaignEventValues();
    onSuccess();
}

void KTMainMenuController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        if (hasScreenFailed())
            view().showScreenErrorPopup();
        onSuccess();
        // The warning comes once, and the tutorial waits for it to be answered.
        checkEventsEnabledWarning();
        lhTutorialManager().checkTutorial(view());
    };
    KTScreenController::initialize(container, onEntered, onError);
}

} // namespace velkaro
