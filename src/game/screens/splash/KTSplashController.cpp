#include "game/screens/splash/KTSplashController.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"

namespace velkaro {

KTSplashController::KTSplashController() {
    tag = KTScreenTags::SPLASH;
    hasHeader = hasFooter = hasBackBtn = false;
}

void KTSplashController::initializeViewEvents() {
    view().addEventListener(KTSplashView::EXIT_EVENT, this, &KTSplashController::onExit);
    KTScreenController::initializeViewEvents();
}

void KTSplashController::initializeModels(Callback<> onSuccess, Callback<>) {
    _hasScreenError = hasScreenFailed();
    globalModel().removeExtraParam(ZNGEGlobalData::SHOW_SCREEN_SHOW_ERROR_KEY);
    deselectCampaignEventValues();
    onSuccess();
}

void KTSplashController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        if (_hasScreenError) {
            view().showScreenErrorPopup();
        } else {
            checkLogin();
            view().showEnterAnimation();
        }
        onSuccess();
    };
    KTScreenController::initialize(container, onEntered, onError);
}

void KTSplashController::checkLogin() {
    if (savegameModel().currentSaveGame)
        return view().hideLoginPopup();
    view().showLoginPopup(
        guard([this](const std::string& provider) { login(provider, {}, guard(&KTSplashController::checkLogin)); }));
}

void KTSplashController::onExit() {
    if (!savegameModel().currentSaveGame)
        return checkLogin();
    if (std::exchange(currentClientData().firstRun, false))
        savegameModel().updateSavegame({}, {}, false);
    if (const auto leadOn = valueAt(extraParams, ON_EXIT_PARAM).find<Callback<>>())
        (*leadOn)();
    else
        screenManager().showScreen(ZNGEScreensTags::MAIN_MENU);
}

} // namespace velkaro
