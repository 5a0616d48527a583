/*
 * Takes the game from its first loading step to its first screen, and handles what happens when
 * the player comes back to it. The overrides of the init steps add the game's own work around the
 * base class's and pass control on through onSuccess or onError. The progress handlers share
 * _preloader, which is null once disposeLoadingScreen has run, so they check it first. After
 * loading, control goes through the login and the savegame to the splash screen or to the result
 * of a recovered match, and the splash screen leads on to showMainScreen. A failed load ends in
 * onLoadError, whose Retry button calls init again.
 */
#include "game/main/KTMainController.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/managers/ZNGENotificationManager.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelLoader.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/utils/NumberShorter.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/main/KTModelWiring.h"
#include "game/main/KTScreenRegistrations.h"
#include "game/managers/KTGameManager.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTCurrentMatch.h"
#include "game/screens/common/popup/KTPopUpPicture.h"
#include "game/screens/common/popup/KTPopupExpiredHeroes.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/screens/dialogue/KTDialogueController.h"
#include "game/screens/preloader/KTPreloader.h"
#include "game/screens/preloader/KTPreloaderPopupError.h"
#include "game/screens/splash/KTSplashController.h"
#include "game/text/KTTextFormatConstants.h"
#include "library/localization/Locale.h"
#include "library/nubrix/ErrorCode.h"
#include "library/nubrix/auth/AuthProviders.h"
#include "library/utils/Utils.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/PopupLayer.h"

#include <fmt/core.h>

namespace velkaro {

namespace {

// The result given to a match that is still on record when the main screen is due: a defeat by 0
// to 3.
constexpr KTMatchResultVO ABANDONED_RESULT{.clientGoals = 0, .rivalGoals = 3, .abandoned = true};

/// A text of the error box, which may be needed before any text file has been read.
struct ErrorBoxText {
    std::string key;
    const char* english;
    const char* spanish;

    // The built-in texts are stored under this second key, so they never take the place of a
    // loaded text under the plain one.
    std::string defaultKey() const { return key + "_default"; }

    // Prefers the loaded text, then the built-in one in the current language, and falls back on
    // the English literal when the locale has neither.
    std::string find() const {
        for (const std::string& candidate : {key, defaultKey()})
            if (Locale::getInstance().hasText(candidate))
                return Locale::getInstance().getText(candidate);
        return english;
    }
};

const ErrorBoxText ERROR_TITLE{"initialization_error_title", "Conexion problem", "Fallo en conexión"};
const ErrorBoxText ERROR_MESSAGE{
    "initialization_error_message",
    "You need internet conexion to play. Please check your internet connection and press Retry.",
    "Necesitas conexión a internet. Por favor comprueba tu conexión y pulsa en Reintentar."};
const ErrorBoxText ERROR_BUTTON{"retry", "Retry", "Reintentar"};
// Nothing but the player can make room, and the game can only start again once there is some.
const ErrorBoxText NO_ROOM_TITLE{"embedded_no_room_title", "Disk full", "Disco lleno"};
const ErrorBoxText NO_ROOM_MESSAGE{
    "embedded_no_room_message",
    "There is no room left on this device's disk for the game's records, so the game cannot start. Free some space "
    "and start the game again.",
    "No queda espacio en el disco de este dispositivo para los registros del juego, así que el juego no puede "
    "empezar. Libera espacio y vuelve a abrir el juego."};
const ErrorBoxText NO_ROOM_BUTTON{"close", "Close", "Cerrar"};
const ErrorBoxText BUSY_TITLE{"server_busy_title", "Server busy", "Servidor ocupado"};
const ErrorBoxText BUSY_MESSAGE{"server_busy_message",
                                "Too many players are starting at once. Wait a moment and press Retry.",
                                "Hay demasiados jugadores empezando a la vez. Espera un momento y pulsa Reintentar."};

/// Whether the server refused for load, which a moment's wait mends, and not for want of a connection.
bool isRefusedForLoad(const ErrorText& error) {
    // The code can come alone or, from newAnonymousUser, followed by a space and a message.
    // Including the space in the comparison keeps a longer code that merely begins with the same
    // letters from matching.
    return error == ErrorCode::TRY_LATER || error.starts_with(std::string(ErrorCode::TRY_LATER) + " ");
}

int toPercent(double share) {
    // Rounds to the nearest whole number and keeps to the ends: 0.456 gives 46, and 1.2 gives 100.
    return std::clamp(toInt(roundHalfUp(share * 100)), 0, 100);
}

// Makes the line under the progress bar. Reading shows the bare percentage, unpacking and writing
// share one text, and a step that is not handled here gives an empty line.
std::string describe(const LCLProgress& progress, const std::string& packs) {
    std::string percent = toText(toPercent(progress.progress)) + "%";
    if (progress.step == LCLProgress::READING_STEP)
        return percent;
    if (progress.step == LCLProgress::UNCOMPRESSING_STEP || progress.step == LCLProgress::WRITING_STEP)
        return Locale::getInstance().getText("progress_uncompressing_file") + "  " + percent;
    if (progress.step != LCLProgress::DOWNLOADING_STEP)
        return "";
    // The file counter appears only when packs has a name, as in "name (2/5) : 40%" after the
    // downloading text.
    const std::string label = packs.empty() ? ""
                                            : fmt::format("{} ({}/{}) : ", packs, modelLoader().numFilesDownloaded(),
                                                          modelLoader().numFilesDownloading());
    return Locale::getInstance().getText("progress_downloading_file") + "  " + label + percent;
}

// Puts the selections of an interrupted match back into the global model, so that the screens
// shown next refer to that match. Which ids are restored depends on the game mode, and any mode
// that is not an event counts as a campaign.
void restoreSelections(const ZNGECurrentMatch& match) {
    ZNGEGlobalModel& global = globalModel();
    global.gameMode = match.gameMode;
    if (match.gameMode == ZNGEGameMode::EVENT) {
        global.setSelectedCampaignEventId(match.eventId);
        global.setSelectedChapterID(match.chapterId);
    } else if (match.gameMode == ZNGEGameMode::EVENT_PVP) {
        global.setSelectedPVPEventId(match.eventId);
        const auto progress = currentSavegame().getEventProgressById(match.eventId);
        const bool hasRival = progress && progress->rival;
        // Without a rival both values are cleared, so that none from an earlier event stays
        // behind.
        global.setRivalEvent(hasRival ? std::optional(progress->rival->rivalUser) : std::nullopt);
        global.setPointsEvent(hasRival ? progress->rival->pointsToWin : 0);
    } else {
        global.setSelectedCampaignID(match.campaignId);
        global.setSelectedActID(match.actId);
        global.setSelectedChapterID(match.chapterId);
    }
}

/// False when the start message names no screen.
bool showSection(const std::string& tag) {
    const bool exists = screenManager().hasScreen(tag);
    if (exists)
        screenManager().showScreen(tag, false);
    return exists;
}

} // namespace

void KTMainController::construct() {
    ZNGEMainController::construct();
    setSkipEventsInitialLoad(true);
    Locale& locale = Locale::getInstance();
    locale.setApplicationSupportedLanguages({"en", "es"}, false, "en");
    for (const ErrorBoxText* entry : {&ERROR_TITLE, &ERROR_MESSAGE, &ERROR_BUTTON, &NO_ROOM_TITLE, &NO_ROOM_MESSAGE,
                                      &NO_ROOM_BUTTON, &BUSY_TITLE, &BUSY_MESSAGE}) {
        // Added before the chain starts, so that the error box has words in both languages even if
        // the first step fails.
        locale.addText("en", entry->defaultKey(), entry->english);
        locale.addText("es", entry->defaultKey(), entry->spanish);
    }
}

// The chain

void KTMainController::onStepStarted(int step, std::string_view id) {
    // Moves the bar as each step of the chain begins. The preloader does not exist before
    // initLoadingScreen has made it, so earlier steps leave no trace here.
    ZNGEMainController::onStepStarted(step, id);
    if (!_preloader)
        return;
    // Multiplying before the integer division matters: with 12 steps, step 3 gives 300 / 12 = 25,
    // while 3 / 12 would already be 0.
    _preloader->setProgress(100 * step / INITIALIZE_STEPS_NUMBER);
    if (_isCommonTextsInitialized)
        showLoadingTip();
}

// Picks a random tip from those that hold a real text; a tip may also be the word "null" in any
// case, which is dropped like an empty one. The caller must have checked _preloader.
void KTMainController::showLoadingTip() {
    std::vector<std::string> tips = loadingTips();
    std::erase_if(tips, [](const std::string& tip) { return tip.empty() || text::lowerCased(tip) == "null"; });
    // With no tips left the range would run from 0 to -1, so the message is then left as it is.
    if (!tips.empty())
        _preloader->setMessage(tips[Utils::randomizeInt(0, countOf(tips) - 1)]);
}

// Clears the preloader's bar and message, then shows one of two boxes. A full disk is looked at
// first, because trying again cannot help there and the button closes the game. Otherwise the
// button starts the chain again, with a text that depends on whether the server was busy.
void KTMainController::onLoadError(const ErrorText& errorCode) {
    ZNGEMainController::onLoadError(errorCode);
    if (_preloader) {
        _preloader->showProgressBar(false);
        _preloader->setMessage("");
    }
    if (KTConstants::embeddedBackendHasNoRoom()) {
        const auto box =
            make<KTPreloaderPopupError>(NO_ROOM_TITLE.find(), NO_ROOM_MESSAGE.find(), NO_ROOM_BUTTON.find());
        box->addEventListener(KTPreloaderPopupError::RETRY_EVENT, this, [] { runtime().exit(); });
        return PopupLayer::addAboveRoot(box);
    }
    const bool isBusy = isRefusedForLoad(errorCode);
    const auto box = make<KTPreloaderPopupError>((isBusy ? BUSY_TITLE : ERROR_TITLE).find(),
                                                 (isBusy ? BUSY_MESSAGE : ERROR_MESSAGE).find(), ERROR_BUTTON.find());
    // The box owns this listener, so it is captured as a plain pointer and not as a Ref. It is
    // disposed before init, which may bring up a new box.
    box->addEventListener(KTPreloaderPopupError::RETRY_EVENT, this, [this, box = box.get()] {
        box->dispose();
        init();
    });
    PopupLayer::addAboveRoot(box);
}

void KTMainController::initLoadingScreen(Callback<> onSuccess, Callback<> onError) {
    // After a Retry the preloader of the last attempt may still be there, and is used again
    // instead of adding a second one.
    if (!_preloader)
        _preloader = add<KTPreloader>();
    _preloader->showProgressBar(false);
    _preloader->setPosition(StageLayoutUtils::stageWidth() / 2, StageLayoutUtils::stageHeight() / 2);
    // The step ends only when the enter animation does, so the bar stays hidden and the following
    // steps wait until then.
    _preloader->showEnterAnimation(guard([this, onSuccess, onError] {
        // Without a backend there is nothing to load.
        if (KTConstants::embeddedBackendHasNoRoom())
            return onError();
        _preloader->showProgressBar(true);
        _preloader->setMessage(KTConstants::APPLICATION_NAME);
        onSuccess();
    }));
}

void KTMainController::disposeLoadingScreen() {
    // The field is cleared as well as the object disposed, which makes the null checks elsewhere
    // valid and lets initLoadingScreen build a new one.
    disposeAndClear(_preloader);
}

// A Retry runs this step again, so the models of the previous attempt are retired before new ones
// are registered. The popups and models are set up before the base class's part of the step
// begins.
void KTMainController::initModels(Callback<> onSuccess, Callback<> onError) {
    KTModelWiring::retireModels();
    setTouchable(true);
    KTModelWiring::initPopups(*this);
    KTModelWiring::registerModels();
    ZNGEMainController::initModels(onSuccess, onError);
    notificationManager().setSoundPlayedPath(KTConstants::NOTIFICATION_RECEIVED_SOUND);
}

void KTMainController::initTextFormats(Callback<> onSuccess, Callback<> onError) {
    // The game's formats are registered before the base class's step, whose callbacks may already
    // lead on to code that uses them.
    KTTextFormatConstants::registerFormats();
    ZNGEMainController::initTextFormats(onSuccess, onError);
}

void KTMainController::initCommonTexts(Callback<> onSuccess, Callback<> onError) {
    // Runs once the texts are there, since the abbreviation for a million is itself one of them.
    // The flag is set before onSuccess so that the next step to start can already show a tip.
    const auto onLoaded = [this, onSuccess] {
        NumberShorter::settings().millionSign = Locale::getInstance().getText("million_abbr");
        NumberShorter::settings().allowLessThanOneUnitAbbr = true;
        _isCommonTextsInitialized = true;
        onSuccess();
    };
    ZNGEMainController::initCommonTexts(guard(onLoaded), onError);
}

void KTMainController::initScreenRegistrations(Callback<> onSuccess, Callback<> onError) {
    ZNGEMainController::initScreenRegistrations(
        [onSuccess] {
            // The game's screens are registered after the base class has succeeded and before the
            // chain goes on.
            registerGameScreens(screenManager());
            onSuccess();
        },
        onError);
}

void KTMainController::initFirstLaunchAssets(Callback<> onSuccess, Callback<> onError) {
    ZNGEMainController::initFirstLaunchAssets(afterProgress(onSuccess), onError);
}

void KTMainController::initAssets(Callback<> onSuccess, Callback<> onError) {
    // Set before loading begins, because describe adds the file counter only when this name is not
    // empty. Both outcomes pass through afterProgress, so a failure does not leave the name behind
    // for a later download.
    _loaderMessageSuffix = Locale::getInstance().getText("assets");
    ZNGEMainController::initAssets(afterProgress(onSuccess), afterProgress(onError));
}

void KTMainController::initCommonAssets(Callback<> onSuccess, Callback<> onError) {
    ZNGEMainController::initCommonAssets(afterProgress(onSuccess), onError);
}

// Wraps a callback so that the progress text is gone before it runs. The name is cleared first
// too, so the callback is free to set a new one. It serves for errors as well as for success.
Callback<> KTMainController::afterProgress(Callback<> onSuccess) {
    return guard([this, onSuccess] {
        _loaderMessageSuffix.clear();
        if (_preloader)
            _preloader->setProgressMessage("");
        onSuccess();
    });
}

void KTMainController::onAssetsProgress(const LCLProgress& progress) {
    if (_preloader)
        _preloader->setProgressMessage(describe(progress, _loaderMessageSuffix));
}

void KTMainController::onCommonAssetsProgress(double share) {
    // Only a share is known here and no step or file, so the line is a bare percentage.
    if (_preloader)
        _preloader->setProgressMessage(toText(toPercent(share)) + "%");
}

// Event packs

void KTMainController::loadEventAssets(Callback<> onSuccess, Callback<> onError) {
    const auto finishWith = [this](Callback<> next) {
        return afterProgress([this, next] {
            disposeLoadingScreen();
            next();
        });
    };
    const auto download = [this, onFetched = finishWith(onSuccess), onFailed = finishWith(onError)] {
        _showsEventProgress = true;
        modelLoader().downloadEventAssetsIfNeeded(onFetched, onFailed, guard(&KTMainController::onEventAssetsProgress));
    };
    initLoadingScreen(download, {});
    // Hidden until progress is first reported, so that nothing is seen when there is nothing to
    // download. It has to follow initLoadingScreen, which creates the preloader.
    _preloader->setVisible(false);
    _loaderMessageSuffix = Locale::getInstance().getText("event_assets");
}

void KTMainController::onEventAssetsProgress(const LCLProgress& progress) {
    if (!_showsEventProgress || !_preloader)
        return;
    onAssetsProgress(progress);
    // The count of downloaded files includes the one in progress, hence the - 1. Halfway through
    // the third of four files this is (3 - 1 + 0.5) / 4, or 63 per cent after rounding.
    const int percent =
        toPercent((modelLoader().numFilesDownloaded() - 1 + progress.progress) / modelLoader().numFilesDownloading());
    // Once the total reaches 100, later reports are ignored until loadEventAssets starts another
    // download.
    _showsEventProgress = percent < 100;
    _preloader->setVisible(true);
    if (progress.progress > 0)
        _preloader->setProgress(percent);
}

// From the login to the first screen

void KTMainController::onLoadComplete() {
    awaitFirstScreen();
    // The three callbacks lead to the login routine, to the splash screen and to the error box.
    authModel().checkLogin(guard(&KTMainController::onLoginComplete), guard(&KTMainController::showSplashScreen),
                           guard(&KTMainController::onLoadError));
}

// Logs in a new anonymous player. The caller's callback runs before onLoginComplete, so it can
// tidy up its own screen before the savegame routine moves on.
void KTMainController::newAnonymousUser(Callback<> onLoggedIn) {
    const auto onSuccess = [this, onLoggedIn] {
        onLoggedIn();
        onLoginComplete();
    };
    const auto onError = [this](const ErrorText& code, const std::string& message) {
        // Open popups are removed first, so that the error box is not shown along with them. The
        // code goes in front of the message, which is the form isRefusedForLoad looks for.
        ZNGEPopupManager::disposeAll();
        onLoadError(code + " " + message);
    };
    authModel().login(make<AnonymousAuthProvider>(), guard(onSuccess), guard(onError));
}

void KTMainController::onLoginComplete() {
    // Without the client data neither the base routine nor the local notifications are started.
    if (!requireClientData())
        return;
    ZNGEMainController::onLoginComplete();
    gameManager().initializeLocalNotifications();
}

void KTMainController::savegameRetrievedRoutine() {
    // Cleared first, so that a result from an earlier login cannot be shown for this one. The
    // result of a recovered match is read before the base routine runs and is kept for
    // savegameRetrievedRoutineEnded.
    _unresolvedMatchResult.reset();
    if (ktGameManager().recoverMatch())
        _unresolvedMatchResult = ktGameManager().getUnresolvedMatch().as<KTCurrentMatch>()->matchResult;
    ZNGEMainController::savegameRetrievedRoutine();
}

void KTMainController::savegameRetrievedRoutineEnded() {
    // Taking the value empties the field, so a result is shown once.
    const auto result = std::exchange(_unresolvedMatchResult, std::nullopt);
    if (!result)
        return showSplashScreen();
    // The splash screen enters the history without being shown, so that it lies behind the result.
    // It gets the same parameters as when shown directly, and leaving it still leads to the main
    // screen.
    screenManager().addScreenToHistory(KTScreenTags::SPLASH, "", splashParams());
    showRewardsScreen(*result);
}

ValueMap KTMainController::splashParams() {
    // The splash screen does not know what follows it; this callback, passed as a parameter, is
    // what leads from it to showMainScreen.
    return {{KTSplashController::ON_EXIT_PARAM, Callback<>(guard(&KTMainController::showMainScreen))}};
}

void KTMainController::showSplashScreen() {
    screenManager().showScreen(KTScreenTags::SPLASH, true, splashParams(), false, false);
}

void KTMainController::showRewardsScreen(const KTMatchResultVO& result) {
    screenManager().showScreen(KTScreenTags::RESULT_MATCH, false, {{KTExtraParamKey::MATH_RESULT, result}});
}

// Decides what follows the splash screen, and the order matters. A player whose first game is
// pending goes to the opening dialogue, whatever match is on record. Next, a match left unfinished
// is shown as lost, and only when there is neither does the base class show its main screen.
void KTMainController::showMainScreen() {
    lhTutorialManager().init();
    if (lhTutorialManager().pendingFirstGame())
        return showFirstDialogue();
    if (const auto match = currentClientData().currentMatch) {
        // The selections are restored before the results screen opens, since it is given only the
        // score and the abandoned flag.
        restoreSelections(*match);
        return showRewardsScreen(ABANDONED_RESULT);
    }
    ZNGEMainController::showMainScreen();
}

void KTMainController::showFirstDialogue() {
    // The campaign, act and chapter of the first tutorial are selected before the dialogue opens,
    // as showOpening is told nothing about them.
    ZNGEGlobalModel& global = globalModel();
    global.gameMode = ZNGEGameMode::CAMPAIGN;
    global.setSelectedCampaignID(KTConstants::MAIN_CAMPAIGN_ID, true);
    global.setSelectedActID(KTConstants::TUTORIAL_ACT_ID, true);
    global.setSelectedChapterID(KTConstants::TUTORIAL_1_CHAPTER_ID, true);
    KTDialogueController::showOpening();
}

// Start messages

void KTMainController::showStartMessage(const ZNGEStartMessageInfo& info, Callback<> onDone) {
    // Without a savegame no message is shown, but onDone is still called so that the caller can go
    // on.
    if (!savegameModel().currentSaveGame)
        onDone();
    else if (info.picture.empty())
        showStartText(info, onDone);
    else
        showStartPicture(info, onDone);
}

void KTMainController::showStartPicture(const ZNGEStartMessageInfo& info, Callback<> onDone) {
    KTPopUpPicture* picture = add<KTPopUpPicture>(info.picture, info.section, info.url).get();
    picture->addEventListener(KTPopUpPicture::EVENT_CLOSE, this, [picture, onDone] {
        picture->dispose();
        onDone();
    });
    picture->addEventListener(KTPopUpPicture::EVENT_SELECTED, this, [picture, onDone] {
        picture->dispose();
        // When the picture's section has a screen, that screen takes over and onDone is not
        // called. An unknown section counts as a plain close.
        if (!showSection(picture->section()))
            onDone();
    });
}

void KTMainController::showStartText(const ZNGEStartMessageInfo& info, Callback<> onDone) {
    const auto popup = make<KTPopupInfo>();
    popup->setTitle(info.title);
    popup->setMessage(info.message);
    popup->url = info.url;
    popup->urlText = info.urlText;
    popup->section = info.section;
    // A message that is not removable can be closed neither by its button nor by a touch beside
    // it.
    popup->closeOnOverlayTouch = info.removable;
    popup->setCloseButtonEnabled(info.removable);
    // The section is copied, because info is only a reference and the player may choose long after
    // this method has returned.
    popup->addEventListener(KTPopupInfo::EVENT_SELECTED, this, [section = info.section] { showSection(section); });
    // onDone waits for the popup's removal, however that comes about, and the popup is disposed
    // before it runs.
    popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this, [popup = popup.get(), onDone] {
        popup->dispose();
        onDone();
    });
    ZNGEPopupManager::addPopUp(popup);
}

void KTMainController::showSavesRefused() {
    const auto popup = make<KTPopupInfo>();
    popup->setTitle(textOf("saves_refused_title"));
    // With the backend inside the game nothing is kept online, whatever the connection.
    popup->setMessage(
        textOf(KTConstants::hasEmbeddedBackend() ? "saves_refused_here_message" : "saves_refused_message"));
    popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this, [popup = popup.get()] { popup->dispose(); });
    ZNGEPopupManager::addPopUp(popup);
}

void KTMainController::showPlayedElsewhere() {
    showInfo("played_elsewhere_title", "played_elsewhere_message");
}

void KTMainController::showUnconfirmedCalls() {
    showInfo("unconfirmed_calls_title", "unconfirmed_calls_message");
}

// Takes keys and not texts, and shows them in a popup that disposes itself once removed.
void KTMainController::showInfo(const char* titleKey, const char* messageKey) {
    const auto popup = make<KTPopupInfo>();
    popup->setTitle(textOf(titleKey));
    popup->setMessage(textOf(messageKey));
    popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this, [popup = popup.get()] { popup->dispose(); });
    ZNGEPopupManager::addPopUp(popup);
}

// Coming back

void KTMainController::activateApplicationRoutine(Callback<> onSuccess, Callback<> onError) {
    const auto onExpired = [this, onSuccess, onError](const std::vector<Ref<ZNGEPendingHeroVO>>& heroes) {
        if (heroes.empty())
            return onSuccess();
        showExpiredHeroesPopup(heroes);
        // The popup does not hold this up: the current screen is updated at once, and its outcome
        // decides which of the caller's callbacks runs.
        updateCurrentScreen(onSuccess, onError);
    };
    const auto removeExpired = [onExpired = Callback<std::vector<Ref<ZNGEPendingHeroVO>>>(guard(onExpired)), onSuccess,
                                onError] {
        savegameModel().currentSaveGame ? gameManager().removeExpiredPendingHeroes(onExpired, onError) : onSuccess();
    };
    ZNGEMainController::activateApplicationRoutine(removeExpired, onError);
}

void KTMainController::showExpiredHeroesPopup(const std::vector<Ref<ZNGEPendingHeroVO>>& heroes) {
    KTPopupExpiredHeroes* popup = make<KTPopupExpiredHeroes>().get();
    popup->keepUntilDisposed();
    popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, popup, &Object::dispose);
    // The popup is added from the callback, so it appears when setExpiredHeroes reports back and
    // not before.
    popup->setExpiredHeroes(heroes, [popup] { ZNGEPopupManager::addPopUp(popup); });
}

KTMainController& mainController() {
    // Valid only while there is a current stage with this controller as its root, so it must not
    // be called before the stage is set up.
    return *Ref(Stage::current())->root().as<KTMainController>();
}

} // namespace velkaro
