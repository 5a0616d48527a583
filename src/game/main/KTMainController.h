#pragma once

#include "framework/zngameengine/main/ZNGEMainController.h"
#include "game/models/vo/KTMatchResultVO.h"

namespace velkaro {

class KTPopUpPicture;
class KTPreloader;
class ZNGEPendingHeroVO;

/// Fills the start-up chain with this game's preloader, models and screens, and chooses the first screen.
class KTMainController : public ZNGEMainController {
public:
    /// Fetches the packs of the listed events, under a preloader that shows only if there is something to fetch.
    void loadEventAssets(Callback<> onSuccess, Callback<> onError);
    /// Logs in as a new guest. `onLoggedIn` runs before the savegame is taken up; a failure ends in the error box.
    void newAnonymousUser(Callback<> onLoggedIn = {});

protected:
    void construct() override;

    void onStepStarted(int step, std::string_view id) override;
    void onLoadError(const ErrorText& errorCode) override;
    void initLoadingScreen(Callback<> onSuccess, Callback<> onError) override;
    void initModels(Callback<> onSuccess, Callback<> onError) override;
    void initTextFormats(Callback<> onSuccess, Callback<> onError) override;
    void initCommonTexts(Callback<> onSuccess, Callback<> onError) override;
    void initScreenRegistrations(Callback<> onSuccess, Callback<> onError) override;
    void initFirstLaunchAssets(Callback<> onSuccess, Callback<> onError) override;
    void initAssets(Callback<> onSuccess, Callback<> onError) override;
    void initCommonAssets(Callback<> onSuccess, Callback<> onError) override;
    void onAssetsProgress(const LCLProgress& progress) override;
    void onCommonAssetsProgress(double share) override;

    void onLoadComplete() override;
    void onLoginComplete() override;
    void savegameRetrievedRoutine() override;
    void savegameRetrievedRoutineEnded() override;
    void showSplashScreen() override;
    void showMainScreen() override;
    void showRewardsScreen(const KTMatchResultVO& result);
    void disposeLoadingScreen() override;
    void showStartMessage(const ZNGEStartMessageInfo& info, Callback<> onDone) override;
    void showSavesRefused() override;
    void showPlayedElsewhere() override;
    void showUnconfirmedCalls() override;
    void activateApplicationRoutine(Callback<> onSuccess, Callback<> onError) override;

private:
    void showLoadingTip();
    /// A popup of information with these texts, which goes once read.
    void showInfo(const char* titleKey, const char* messageKey);
    /// Empties the progress line, then goes on.
    Callback<> afterProgress(Callback<> onSuccess);
    void onEventAssetsProgress(const LCLProgress& progress);
    ValueMap splashParams();
    void showFirstDialogue();
    void showStartPicture(const ZNGEStartMessageInfo& info, Callback<> onDone);
    void showStartText(const ZNGEStartMessageInfo& info, Callback<> onDone);
    void showExpiredHeroesPopup(const std::vector<Ref<ZNGEPendingHeroVO>>& heroes);

    Ref<KTPreloader> _preloader;
    /// What the packs being downloaded are called.
    std::string _loaderMessageSuffix;
    /// The result of a campaign match that the last run left unresolved, until the results screen has it.
    std::optional<KTMatchResultVO> _unresolvedMatchResult;
    bool _isCommonTextsInitialized = false;
    bool _showsEventProgress = false;
};

/// The root of the display list.
KTMainController& mainController();

} // namespace velkaro
