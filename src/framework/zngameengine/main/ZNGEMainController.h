#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

struct LCLProgress;
struct ZNGEStartMessageInfo;
class ZNGETimingService;

/// The root of the display list. Once on the stage it runs the start-up chain, checks the login and shows the first
/// screen; from then on it answers for the application's leaving to the background and coming back.
///
/// Each step is a hook that ends by calling exactly one of its continuations, now or later.
class ZNGEMainController : public Sprite {
public:
    /// The milliseconds of absence beyond which the game is brought up to the present.
    static constexpr double ACTIVATE_APPLICATION_MIN_DELAY = 10000;
    static constexpr int INITIALIZE_STEPS_NUMBER = 17;

    static constexpr const char* INIT_STEP_START = "start";
    static constexpr const char* INIT_STEP_MODELS = "models";
    static constexpr const char* INIT_STEP_APPCONFIG = "appconfig";
    static constexpr const char* INIT_STEP_TEXT_FORMATS = "text_formats";
    static constexpr const char* INIT_STEP_COMMON_TEXTS = "common_texts";
    static constexpr const char* INIT_STEP_SCREEN_MANAGER = "screen_manager";
    static constexpr const char* INIT_STEP_SCREEN_REGISTRATIONS = "screen_registrations";
    static constexpr const char* INIT_STEP_FIRST_LAUNCH_ASSETS = "first_launch_assets";
    static constexpr const char* INIT_STEP_DOWNLOAD_ASSETS = "download_assets";
    static constexpr const char* INIT_STEP_LOAD_COMMON_ASSETS = "load_common_assets";
    static constexpr const char* INIT_STEP_TEMPLATES = "templates";
    static constexpr const char* INIT_STEP_EVENT_ASSETS = "event_assets";
    static constexpr const char* INIT_STEP_GLOBAL_MODEL = "global_model";
    static constexpr const char* INIT_STEP_INITIALIZE_PURCHASE_FACADE = "initialize_purchase_facade";
    static constexpr const char* INIT_STEP_INITIALIZE_NEWS = "initialize_news";
    static constexpr const char* INIT_STEP_DEACTIVATE_ROUTINE = "deactivate_routine";
    static constexpr const char* INIT_STEP_COMPLETE = "complete";

    static constexpr const char* INIT_ERROR_CONNECTION_CODE = "connection";
    static constexpr const char* INIT_ERROR_ASSETS_CODE = "assets";
    static constexpr const char* INIT_ERROR_SERVER_CODE = "server";

protected:
    using ProgressHandler = Callback<const LCLProgress&>;

    static constexpr const char* DRINKS_REFILL_CALLBACK_ID = "drinksRefillCallback";

    void onEnterStage() override;

    /// Runs the chain from its first step.
    void init();
    void setSkipEventsInitialLoad(bool skip) { _skipEventsInitialLoad = skip; }
    /// `step` counts from 1.
    virtual void onStepStarted(int step, std::string_view id);
    virtual void onLoadError(const ErrorText& errorCode);

    // The steps, in order.
    virtual void initLoadingScreen(Callback<> onSuccess, Callback<> onError);
    virtual void initModels(Callback<> onSuccess, Callback<> onError);
    virtual void initAppConfig(Callback<> onSuccess, Callback<> onError);
    virtual void initTextFormats(Callback<> onSuccess, Callback<> onError);
    virtual void initCommonTexts(Callback<> onSuccess, Callback<> onError);
    virtual void initScreenManager(Callback<> onSuccess, Callback<> onError);
    virtual void initScreenRegistrations(Callback<> onSuccess, Callback<> onError);
    virtual void initFirstLaunchAssets(Callback<> onSuccess, Callback<> onError);
    virtual void initAssets(Callback<> onSuccess, Callback<> onError);
    virtual void initCommonAssets(Callback<> onSuccess, Callback<> onError);
    virtual void initTemplates(Callback<> onSuccess, Callback<> onError);
    virtual void initEventAssets(Callback<> onSuccess, Callback<> onError);
    virtual void initGlobalModel(Callback<> onSuccess, Callback<> onError);
    virtual void initNews(Callback<> onFinish);
    virtual void initDeactivateApplicationRoutine(Callback<> onSuccess, Callback<> onError);
    virtual void registerStartApp();
    virtual void onLoadComplete();

    /// How far the steps that fetch packs have come, and the share of the common assets that is loaded.
    virtual void onAssetsProgress(const LCLProgress&) {}
    virtual void onCommonAssetsProgress(double) {}

    // From the login to the first screen.
    virtual void onLoginComplete();
    virtual void savegameRetrievedRoutine();
    virtual void savegameRetrievedRoutineEnded();
    virtual void savegameRetrievedRoutineError();
    virtual void showLoginScreen();
    virtual void showSplashScreen();
    virtual void showMainScreen();
    virtual void disposeLoadingScreen() {}
    /// Calls `onDone` when the next message may follow.
    virtual void showStartMessage(const ZNGEStartMessageInfo& info, Callback<> onDone);
    /// Tells the player, once in a run, that the device keeps refusing to store the savegame.
    virtual void showSavesRefused() {}
    /// Tells the player that another device had played on while this one showed an older savegame.
    virtual void showPlayedElsewhere() {}
    /// Tells the player that the backend could not say whether it applied a call whose reply this device lost.
    virtual void showUnconfirmedCalls() {}
    void awaitFirstScreen();
    /// False, with the error box up, when the savegame has no client part to play with.
    bool requireClientData();

    // Leaving and coming back.
    virtual void deactivateApplicationCallback();
    virtual void activateApplicationCallback();
    virtual bool needsActivateApplicationRoutine() const;
    /// Brings clock, stamina, drinks and the screen up to the present.
    virtual void activateApplicationRoutine(Callback<> onSuccess, Callback<> onError);
    virtual void activateApplicationRoutineEnded() {}
    virtual void activateApplicationRoutineError() {}
    static void updateCurrentScreen(Callback<> onSuccess, Callback<> onError);

private:
    struct Step;

    void runStep(int number);
    void failChain(const std::string& errorCode);
    void initPurchaseFacade(Callback<> onSuccess, Callback<> onError);
    void initNewsStep(Callback<> onSuccess, Callback<> onError);
    void complete(Callback<> onSuccess, Callback<> onError);

    void onCheckDrinksRefill();
    void onFirstScreenShown();
    void showStartMessages(std::size_t first);
    void onSavesRefused();
    void onPlayedElsewhere();

    void onActivate();
    void removeActivationListeners();
    void updateSavegame(Callback<> onSuccess, Callback<> onError);

    /// Outlives the retries, unlike every other model.
    Ref<ZNGETimingService> _timingService;
    double _deactivationTime = -1;
    bool _hasStarted = false;
    bool _skipEventsInitialLoad = false;
    bool _hasToldSavesRefused = false;
};

} // namespace velkaro
