/*
 * Starts the game through a numbered chain of steps, then leads from the login to the first screen
 * and handles leaving and coming back. Each step gets a success callback that starts the next one
 * and an error callback that ends the chain with the step's error code. The last step hands over
 * to the login check. Once a savegame is there, unfinished calls and matches are settled, and
 * time, savegame and screen are brought up to date before the main menu appears. The same catch-up
 * runs again when the application returns after a long enough absence.
 */
#include "framework/zngameengine/main/ZNGEMainController.h"

#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/managers/ZNGENotificationManager.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGEModelLoader.h"
#include "framework/zngameengine/models/ZNGEPaymentModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEClientDataStats.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/screens/ZNGEScreenController.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/screens/account/ZNGELoginController.h"
#include "framework/zngameengine/screens/account/ZNGERegisterController.h"
#include "framework/zngameengine/screens/tutorial/ZNGETutorialManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/utils/ShareObjectStorage.h"
#include "platform/core/Date.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* RUN_TIMES_RECORD = "runTimes";

bool hasClientData() {
    const auto savegame = savegameModel().currentSaveGame;
    return savegame && savegame->clientData;
}

// An empty frequency means once, so the message drops out as soon as its id is recorded as
// displayed. A frequency other than once or none leaves only the version range to decide.
bool isDue(const ZNGEStartMessageInfo& message) {
    const std::string& frequency = message.showFrecuency;
    const bool isOnce = frequency.empty() || frequency == ZNGEStartMessageInfo::SHOW_FRECUENCY_ONCE;
    if (frequency == ZNGEStartMessageInfo::SHOW_FRECUENCY_NONE ||
        (isOnce && globalModel().hasDisplayedMessage(message.id)))
        return false;
    // An empty side is an open bound: with only minVersion set there is no upper limit.
    const auto isAscending = [](const std::string& low, const std::string& high) {
        return low.empty() || high.empty() || ZNGEPlatformUtils::compareNumericVersions(low, high) >= 0;
    };
    const std::string version = ZNGEPlatformUtils::appVersion();
    return isAscending(message.minVersion, version) && isAscending(version, message.maxVersion);
}

} // namespace

// The chain

struct ZNGEMainController::Step {
    std::string_view id;
    // A step has to call one of its two callbacks, at once or later; one that calls neither ends
    // the chain, as complete() does.
    void (ZNGEMainController::*run)(Callback<>, Callback<>);
    const char* errorCode = "";
};

void ZNGEMainController::onEnterStage() {
    Sprite::onEnterStage();
    if (!std::exchange(_hasStarted, true))
        init();
}

void ZNGEMainController::init() {
    runStep(1);
}

// Step numbers count from 1 and the table from 0, so step 12, the event assets, is STEPS[11]. The
// success callback calls runStep() with the next number, so a step that succeeds at once nests the
// next call inside its own.
void ZNGEMainController::runStep(int number) {
    using Main = ZNGEMainController;
    // The order carries dependencies: the API address is set before the steps that fail with the
    // server code, the screens are registered after the screen manager's reset, and the activation
    // listeners wait until the services they use exist.
    static constexpr std::array<Step, INITIALIZE_STEPS_NUMBER> STEPS{{
        {INIT_STEP_START, &Main::initLoadingScreen, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_MODELS, &Main::initModels, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_APPCONFIG, &Main::initAppConfig, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_TEXT_FORMATS, &Main::initTextFormats, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_COMMON_TEXTS, &Main::initCommonTexts, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_SCREEN_MANAGER, &Main::initScreenManager, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_SCREEN_REGISTRATIONS, &Main::initScreenRegistrations, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_FIRST_LAUNCH_ASSETS, &Main::initFirstLaunchAssets, INIT_ERROR_ASSETS_CODE},
        {INIT_STEP_DOWNLOAD_ASSETS, &Main::initAssets, INIT_ERROR_ASSETS_CODE},
        {INIT_STEP_LOAD_COMMON_ASSETS, &Main::initCommonAssets, INIT_ERROR_ASSETS_CODE},
        {INIT_STEP_TEMPLATES, &Main::initTemplates, INIT_ERROR_SERVER_CODE},
        {INIT_STEP_EVENT_ASSETS, &Main::initEventAssets, INIT_ERROR_SERVER_CODE},
        {INIT_STEP_GLOBAL_MODEL, &Main::initGlobalModel, INIT_ERROR_SERVER_CODE},
        {INIT_STEP_INITIALIZE_PURCHASE_FACADE, &Main::initPurchaseFacade},
        {INIT_STEP_INITIALIZE_NEWS, &Main::initNewsStep},
        {INIT_STEP_DEACTIVATE_ROUTINE, &Main::initDeactivateApplicationRoutine, INIT_ERROR_CONNECTION_CODE},
        {INIT_STEP_COMPLETE, &Main::complete},
    }};

    const Step& step = STEPS.at(number - 1);
    // With the flag set, step 12 goes straight to 13 without a call of onStepStarted().
    if (step.id == INIT_STEP_EVENT_ASSETS && _skipEventsInitialLoad)
        return runStep(number + 1);
    onStepStarted(number, step.id);
    (this->*step.run)(guard([this, number] { runStep(number + 1); }),
                      guard([this, code = step.errorCode] { failChain(code); }));
}

void ZNGEMainController::onStepStarted(int step, std::string_view id) {
    log::debug("Start-up step {} at {} ms: {}", step, runtime().uptime(), id);
}

void ZNGEMainController::failChain(const std::string& errorCode) {
    const char* reason = errorCode == INIT_ERROR_ASSETS_CODE   ? "Assets error"
                         : errorCode == INIT_ERROR_SERVER_CODE ? "Server connection error"
                                                               : "Client's internet connection error";
    log::debug("ZNGEMainController.init().onConnectionError(): {}", reason);
    removeActivationListeners();
    // After an assets error the stored files are disposed of, so that a later attempt does not
    // start from the same ones.
    if (errorCode == INIT_ERROR_ASSETS_CODE)
        modelLoader().disposeStorageFiles();
    onLoadError(errorCode);
}

void ZNGEMainController::onLoadError(const ErrorText& errorCode) {
    log::warning("ZNGEMainController.onLoadError(): {}", errorCode);
}

void ZNGEMainController::initLoadingScreen(Callback<> onSuccess, Callback<>) {
    onSuccess();
}

void ZNGEMainController::initModels(Callback<> onSuccess, Callback<> onError) {
    // An existing timing service is kept, so a repeated run can skip its initialization below,
    // while the sound and tutorial managers are made anew.
    if (!_timingService)
        _timingService = make<ZNGETimingService>();
    ZNGEModelContainer& models = ZNGEModelContainer::instance();
    models.setModel(ZNGEModelContainerKeys::SOUND_MANAGER, make<ZNGESoundManager>());
    models.setModel(ZNGEModelContainerKeys::TIMING_SERVICE, _timingService);
    models.setModel(ZNGEModelContainerKeys::TUTORIAL_MANAGER, make<ZNGETutorialManager>());
    make<ZNGEClientDataStats>();

    if (_timingService->isInitialized())
        return onSuccess();
    _timingService->initialize(onSuccess, [onError] {
        log::error("ERROR - ZNGEMainController.init().onTimingServiceInitializeError()!!");
        onError();
    });
}

void ZNGEMainController::initAppConfig(Callback<> onSuccess, Callback<> onError) {
    // A config without an address leaves the service request's present one in place. The address
    // is set before onSuccess(), so that it holds by the time the next step begins.
    const auto adoptServer = [onSuccess] {
        if (const std::string& address = modelLoader().appConfigVO().serverURL; !address.empty())
            nubrix().serviceRequest().setApiURL(address);
        onSuccess();
    };
    modelLoader().loadAppConfig(adoptServer, onError);
}

void ZNGEMainController::initTextFormats(Callback<> onSuccess, Callback<>) {
    onSuccess();
}

void ZNGEMainController::initCommonTexts(Callback<> onSuccess, Callback<>) {
    modelLoader().loadCommonTexts(onSuccess);
}

void ZNGEMainController::initScreenManager(Callback<> onSuccess, Callback<>) {
    screenManager().reset();
    screenManager().init(this);
    onSuccess();
}

void ZNGEMainController::initScreenRegistrations(Callback<> onSuccess, Callback<>) {
    screenManager().addScreen<ZNGELoginController>(ZNGEScreensTags::LOGIN);
    screenManager().addScreen<ZNGERegisterController>(ZNGEScreensTags::REGISTER);
    onSuccess();
}

void ZNGEMainController::initFirstLaunchAssets(Callback<> onSuccess, Callback<> onError) {
    modelLoader().copyFirstLaunchAssets(onSuccess, onError, guard(&ZNGEMainController::onAssetsProgress));
}

void ZNGEMainController::initAssets(Callback<> onSuccess, Callback<> onError) {
    modelLoader().downloadAssetsIfNeeded(onSuccess, onError, guard(&ZNGEMainController::onAssetsProgress));
}

void ZNGEMainController::initCommonAssets(Callback<> onSuccess, Callback<>) {
    modelLoader().loadCommonAssets(onSuccess, guard(&ZNGEMainController::onCommonAssetsProgress));
}

void ZNGEMainController::initTemplates(Callback<> onSuccess, Callback<> onError) {
    modelLoader().loadTemplates(onSuccess, onError);
}

void ZNGEMainController::initEventAssets(Callback<> onSuccess, Callback<> onError) {
    modelLoader().downloadEventAssetsIfNeeded(onSuccess, onError, guard(&ZNGEMainController::onAssetsProgress));
}

void ZNGEMainController::initGlobalModel(Callback<> onSuccess, Callback<> onError) {
    // Version and language are set on the backend object after the model has loaded and before the
    // next step begins, so later steps find both in place.
    const auto describeContent = [onSuccess] {
        nubrix().setAppVersion(modelLoader().getApplicationVersion());
        nubrix().setLang(modelLoader().getBestLanguageForConfig());
        onSuccess();
    };
    modelLoader().loadGlobalModel(describeContent, onError);
}

// The game can be played without a store.
void ZNGEMainController::initPurchaseFacade(Callback<> onSuccess, Callback<>) {
    paymentModel().initialize(onSuccess, onSuccess);
}

// Adapts initNews(), which has a single callback, to the shape of a step; news therefore cannot
// fail the chain.
void ZNGEMainController::initNewsStep(Callback<> onSuccess, Callback<>) {
    initNews(onSuccess);
}

void ZNGEMainController::initNews(Callback<> onFinish) {
    onFinish();
}

void ZNGEMainController::initDeactivateApplicationRoutine(Callback<> onSuccess, Callback<>) {
    // Until this step has run, leaving the application triggers neither callback. Both use the
    // timing service and the sound manager, which initModels() makes.
    runtime().application().addEventListener(ApplicationEvent::ACTIVATE, this, &ZNGEMainController::onActivate);
    runtime().application().addEventListener(ApplicationEvent::DEACTIVATE, this,
                                             &ZNGEMainController::deactivateApplicationCallback);
    onSuccess();
}

// Calls neither callback: the chain ends here and the login takes over.
void ZNGEMainController::complete(Callback<>, Callback<>) {
    registerStartApp();
    onLoadComplete();
}

void ZNGEMainController::registerStartApp() {
    ShareObjectStorage runTimes(RUN_TIMES_RECORD);
    // A start without a stored number counts as 1; a stored 4 becomes 5. The new count is written
    // back before it is reported.
    const int count = json::integer(runTimes.getObject()).value_or(0) + 1;
    runTimes.updateObject(count);
    statsManager().startApp(count);
}

// From the login to the first screen

void ZNGEMainController::onLoadComplete() {
    // Listens before the login check, which may lead to a screen at once; that screen would
    // otherwise be missed.
    awaitFirstScreen();
    authModel().checkLogin(guard(&ZNGEMainController::onLoginComplete), guard(&ZNGEMainController::showLoginScreen),
                           guard([this] { onLoadError(INIT_ERROR_SERVER_CODE); }));
}

void ZNGEMainController::onLoginComplete() {
    savegameRetrievedRoutine();
}

// Reports the error itself, so a caller only has to stop on false.
bool ZNGEMainController::requireClientData() {
    if (!hasClientData())
        onLoadError(INIT_ERROR_SERVER_CODE);
    return hasClientData();
}

void ZNGEMainController::savegameRetrievedRoutine() {
    if (!requireClientData())
        return;
    const ZNGELocalSettings& settings = ZNGELocalSettings::instance();
    soundManager().setSoundEnabled(settings.soundEnabled());
    soundManager().setMusicEnabled(settings.musicEnabled());
    notificationManager().setEnabled(settings.notificationsEnabled());

    const Callback<> onError = guard(&ZNGEMainController::savegameRetrievedRoutineError);
    // The callbacks run in the reverse of their writing: unfinished calls are settled first, then
    // an unfinished match, and only then are time, savegame and screen updated and the main screen
    // shown. The update thus works on a savegame in which the match is already resolved.
    const auto catchUp = [this, onError] {
        activateApplicationRoutine(guard(&ZNGEMainController::savegameRetrievedRoutineEnded), onError);
    };
    const auto resolveMatch = [this, catchUp, onError] { gameManager().resolveMatchNotEnded(guard(catchUp), onError); };
    gameManager().settleUnfinishedCalls(guard(resolveMatch));

    // A delay of zero or less sets no timer. The timer and the purchases below are started without
    // waiting for the callbacks above to finish.
    if (const double refillDelay = gameManager().getDrinksIncreaseTime() / date::SECOND; refillDelay > 0)
        _timingService->setCallback(DRINKS_REFILL_CALLBACK_ID, guard(&ZNGEMainController::onCheckDrinksRefill),
                                    refillDelay);
    paymentModel().resolveNotEndedPurchases();
}

void ZNGEMainController::onCheckDrinksRefill() {
    gameManager().updateDrinksAmount(
        [] { log::debug("ZNGEMainController.onCheckDrinksRefill(): Drinks refilled successfully."); },
        [] { log::warning("ERROR - ZNGEMainController.onCheckDrinksRefill(): Error while refilling drinks."); });
}

void ZNGEMainController::savegameRetrievedRoutineEnded() {
    showSplashScreen();
}

void ZNGEMainController::savegameRetrievedRoutineError() {
    onLoadError(INIT_ERROR_SERVER_CODE);
}

void ZNGEMainController::showLoginScreen() {
    screenManager().showScreen(ZNGEScreensTags::LOGIN);
}

void ZNGEMainController::showSplashScreen() {
    showMainScreen();
}

void ZNGEMainController::showMainScreen() {
    screenManager().showScreen(ZNGEScreensTags::MAIN_MENU);
}

void ZNGEMainController::awaitFirstScreen() {
    screenManager().addEventListener(ZNGEScreenManager::SCREEN_SHOWN_EVENT, this,
                                     &ZNGEMainController::onFirstScreenShown);
}

void ZNGEMainController::onFirstScreenShown() {
    // Removed first, so that later screens do not repeat this. The login screen counts as a first
    // screen too, so what follows may run before the player has logged in.
    screenManager().removeEventListener(ZNGEScreenManager::SCREEN_SHOWN_EVENT, this,
                                        &ZNGEMainController::onFirstScreenShown);
    disposeLoadingScreen();
    showStartMessages(0);
    savegameModel().addEventListener(ZNGESavegameEvent::SAVEGAME_NOT_STORED, this, &ZNGEMainController::onSavesRefused);
    // A refusal from before the listener was added would go unheard, so the state is asked as
    // well; onPlayedElsewhere() is called directly below for the same reason.
    if (savegameModel().isStoringRefused())
        onSavesRefused();
    savegameModel().addEventListener(ZNGESavegameEvent::SAVEGAME_PLAYED_ELSEWHERE, this,
                                     &ZNGEMainController::onPlayedElsewhere);
    onPlayedElsewhere();
    if (gameManager().takeUnconfirmedCalls())
        showUnconfirmedCalls();
}

void ZNGEMainController::onSavesRefused() {
    if (!std::exchange(_hasToldSavesRefused, true))
        showSavesRefused();
}

void ZNGEMainController::onPlayedElsewhere() {
    if (savegameModel().takePlayedElsewhere())
        showPlayedElsewhere();
}

void ZNGEMainController::showStartMessages(std::size_t first) {
    // A copy, since the list is read again after showStartMessage() returns, and by then a
    // callback may have changed the model's own.
    const std::vector<ZNGEStartMessageInfo> messages = globalModel().startMessages;
    for (std::size_t index = first; index < messages.size(); ++index) {
        if (isDue(messages[index])) {
            // One message at a time: if messages 0 and 2 are due, 0 is shown, its onDone resumes
            // at 1, passes over it and shows 2. A message is recorded as displayed once
            // showStartMessage() returns, without waiting for it to be closed.
            showStartMessage(messages[index], guard([this, index] { showStartMessages(index + 1); }));
            return globalModel().setDisplayedMessage(messages[index].id);
        }
    }
}

// Has to call onDone, at once or later, or the messages after it never come.
void ZNGEMainController::showStartMessage(const ZNGEStartMessageInfo&, Callback<> onDone) {
    onDone();
}

// Leaving and coming back

void ZNGEMainController::removeActivationListeners() {
    runtime().application().removeEventListeners(ApplicationEvent::ACTIVATE, this);
    runtime().application().removeEventListeners(ApplicationEvent::DEACTIVATE, this);
}

void ZNGEMainController::deactivateApplicationCallback() {
    _deactivationTime = runtime().uptime();
    gameManager().setLocalNotifications();
    _timingService->mute(true);
    soundManager().pauseSounds();
    statsManager().sendToBackground(screenManager().currentScreenId());
}

// Resuming always happens; the catch-up with time, savegame and screen runs only after a long
// enough absence, so a short switch away causes none of its calls.
void ZNGEMainController::onActivate() {
    activateApplicationCallback();
    if (needsActivateApplicationRoutine())
        activateApplicationRoutine(guard(&ZNGEMainController::activateApplicationRoutineEnded),
                                   guard(&ZNGEMainController::activateApplicationRoutineError));
}

void ZNGEMainController::activateApplicationCallback() {
    gameManager().unsetLoadNotifications();
    _timingService->mute(false);
    soundManager().resumeSounds();
}

bool ZNGEMainController::needsActivateApplicationRoutine() const {
    // The comparison is strict: with a minimum of 5000, an absence of 5000 is not enough and 5001
    // is.
    return runtime().uptime() - _deactivationTime > ACTIVATE_APPLICATION_MIN_DELAY;
}

void ZNGEMainController::activateApplicationRoutine(Callback<> onSuccess, Callback<> onError) {
    // The time is refreshed before the savegame, and the screen comes last, so that it is updated
    // against the new values; a failure at one stage skips the rest.
    const auto onTimeUpdated = [this, onSuccess, onError] {
        log::debug("-------- TIME AFTER UPDATE: {}", ZNGETimingService::timeToString(_timingService->getTime()));
        updateSavegame([onSuccess, onError] { updateCurrentScreen(onSuccess, onError); }, onError);
    };
    _timingService->update(guard(onTimeUpdated), onError);
}

void ZNGEMainController::updateSavegame(Callback<> onSuccess, Callback<> onError) {
    // On the login screen there may be no savegame yet; that is no error, and the screen still
    // gets its update.
    if (!hasClientData())
        return onSuccess();
    auto& clientData = currentClientData();
    clientData.appVersion = ZNGEPlatformUtils::appVersion();
    clientData.resourceVersion = modelLoader().getApplicationVersion();
    // Drinks are updated only after the update of the heroes' health has succeeded, and onSuccess
    // is passed to the second call, so it waits for both.
    gameManager().updateAllHeroesHealth([onSuccess, onError] { gameManager().updateDrinksAmount(onSuccess, onError); },
                                        onError);
}

void ZNGEMainController::updateCurrentScreen(Callback<> onSuccess, Callback<> onError) {
    // Having no screen, or one with navigation disabled, must still count as success: at start-up
    // the main menu is shown only after onSuccess() has been called.
    if (const auto screen = screenManager().currentScreen(); screen && screenManager().isNavigationEnabled())
        screen->updateOnActivateCallback(onSuccess, onError);
    else
        onSuccess();
}

} // namespace velkaro
