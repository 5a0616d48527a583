/*
 * Runs the flows that the game's screens share: fades, tutorials, drinks and hero places,
 * purchases, the account and the events warning. A flow blocks the view with a lock or a loading
 * popup, starts a manager's call, and goes on in the callbacks. Those that touch the view go
 * through guard, so that they do nothing once the screen has gone. Drinks form a loop, from drink
 * to offerDrinks to buyEnergyDrinks and back to drink. Where a failure is to be explained, a mark
 * of the failed calls is taken before the call starts.
 */
#include "game/screens/common/KTScreenController.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/server/UnfinishedCalls.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEFacebookManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/models/KTSavegameModel.h"
#include "game/screens/common/KTScreenManager.h"
#include "library/localization/Locale.h"
#include "library/nubrix/ErrorCode.h"
#include "library/nubrix/auth/AuthProviders.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

constexpr double ENTER_FADE_TIME = 0.5;
constexpr double EXIT_FADE_TIME = 0.3;

/// What is counted has happened, whether or not its screen is still there.
Callback<> countingThen(const char* achievementPrefix, Callback<> next) {
    return [achievementPrefix, next] {
        achievementsManager().increaseAchievementWithPrefix(achievementPrefix);
        next();
    };
}

} // namespace

void KTScreenController::construct() {
    ZNGEScreenController::construct();
    // The screen manager outlives its screens, so the previous listeners go first: the settings
    // button is then answered by the latest screen alone.
    screenManager().removeEventListeners(KTScreenManager::ON_SETTINGS);
    screenManager().addEventListener(KTScreenManager::ON_SETTINGS, this, &KTScreenController::onSettings);
}

void KTScreenController::initializeViewEvents() {
    screenView().addEventListener(ZNGEScreenView::TUTORIAL_STARTED, this, &KTScreenController::onTutorialStarted);
    screenView().addEventListener(ZNGEScreenView::TUTORIAL_CLOSED, this, &KTScreenController::onTutorialFinished);
    ZNGEScreenController::initializeViewEvents();
}

void KTScreenController::enterAnimation(Callback<> onComplete) {
    // Hidden before the animation is made, so the finished view does not flash up ahead of its
    // fade.
    screenView().setAlpha(0);
    make<FadeInAnimation>(&screenView(), ENTER_FADE_TIME, std::move(onComplete));
}

void KTScreenController::exitAnimation(Callback<> onComplete) {
    make<FadeOutAnimation>(leaving(), EXIT_FADE_TIME, std::move(onComplete));
}

void KTScreenController::onTutorialStarted() {
    // A tutorial that already lies in the manager's top layer needs no tutorial mode.
    if (screenView().getTutorialLayerByKey() != screenManager().topLayer())
        ktScreenManager().activateTutorialMode();
}

void KTScreenController::onTutorialFinished(Event&) {
    // This also runs for a tutorial that never turned the mode on, so turning it off must work
    // without a matching start.
    ktScreenManager().deactivateTutorialMode();
}

void KTScreenController::onSettings() {
    // The event comes from the manager, not from the view, so it can arrive while there is no view
    // to show the popup.
    if (hasView())
        screenView().showSettingsPopup(guard([this](const std::string& provider) { login(provider); }),
                                       guard(&KTScreenController::logout));
}

// Drinks and places

void KTScreenController::giveEnergyDrink(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError) {
    // Only the savegame's count is asked here. If the recovery itself then reports a shortage,
    // drink makes the same offer.
    if (currentSavegame().getItemAmount(ZNGEGlobalData::ENERGY_DRINK_KEY) > 0)
        drink(heroID, onSuccess, onError);
    else
        offerDrinks(heroID, onSuccess, onError);
}

// Ends in one of four ways: onSuccess, onError when another device has played, the offer of drinks
// on a shortage, or an error popup. In the last case neither callback is called.
void KTScreenController::drink(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError) {
    const auto onRecovered = [this, onSuccess] {
        screenView().unlockScreenView();
        onSuccess();
    };
    // The mark is taken as this lambda is made, before the call below, so a failure of that call
    // counts as later. The hero's ID is copied along, since the reference may not last until the
    // answer.
    const auto onFailed = [=, this, failedCalls = KTCallFailure::mark()](const ErrorText& code) {
        screenView().unlockScreenView();
        // The game tells the player that another device played; the screen shows the hero as it now is.
        if (code == ZNGEGameManager::PLAYED_ELSEWHERE_ERROR)
            return onError(code);
        if (code == ZNGEGameManager::NOT_ENOUGH_RESOURCES_ERROR)
            return offerDrinks(heroID, onSuccess, onError);
        showCallFailure(KTCallFailure::since(failedCalls));
    };
    screenView().lockScreenView();
    gameManager().recoverHeroHealth(
        heroID, countingThen(ZNGEAchievementsManager::DRINK_USED_PREFIX, guard(onRecovered)), guard(onFailed));
}

void KTScreenController::offerDrinks(const std::string& heroID, Callback<> onSuccess, ErrorCallback onError) {
    // Unlocks after a failed purchase only. After a successful one the flow goes on in drink,
    // whose own callbacks unlock the view.
    const auto onFailed = [this, onError](const ErrorText& code) {
        screenView().unlockScreenView();
        onError(code);
    };
    screenView().showNotEnoughEnergyDrinksPopup(guard([=, this] {
        screenView().lockScreenView();
        buyEnergyDrinks([=, this] { drink(heroID, onSuccess, onError); }, onFailed);
    }));
}

void KTScreenController::buyEnergyDrinks(Callback<> onSuccess, ErrorCallback onError) {
    const int failedCalls = KTCallFailure::mark();
    // The popup is already up when onError runs, so callers need not report the failure
    // themselves.
    const ErrorCallback onFailed = guard([this, onError, failedCalls](const ErrorText& code) {
        showPurchaseFailure(code, failedCalls);
        onError(code);
    });
    // onSuccess is handed to the popup's hiding rather than called here, so the next step follows
    // the popup's end.
    const Callback<> onBought = guard([this, onSuccess] { screenView().hideLoadingPopup(onSuccess); });
    if (const auto pack = templatesModel().getPackById(KTConstants::DRINK_5_PACK)) {
        screenView().showLoadingPopup();
        return gameManager().purchasePacket(pack, onBought, onFailed);
    }
    log::error("ERROR: KTScreenController.buyDrinksRequest() - Pack not found: {}", KTConstants::DRINK_5_PACK);
    // Takes the same way as a failed purchase. The empty code is no shortage of coins and no call
    // has been made here, so the error popup normally shows its default texts.
    onFailed("");
}

void KTScreenController::buySpace(Callback<> onSuccess, Callback<> onError) {
    const auto onBought = [this, onSuccess] {
        screenView().unlockScreenView();
        screenView().hideLoadingPopup(onSuccess);
    };
    // The caller's onError gets no code, because the popup has already told the player the reason.
    const auto onFailed = [this, onError, failedCalls = KTCallFailure::mark()](const ErrorText& code) {
        screenView().unlockScreenView();
        showPurchaseFailure(code, failedCalls);
        onError();
    };
    screenView().lockScreenView();
    screenView().showLoadingPopup();
    gameManager().addHeroSpace(countingThen(ZNGEAchievementsManager::BUY_SLOT_PREFIX, guard(onBought)),
                               guard(onFailed));
}

bool KTScreenController::showUnmetRestriction(std::string_view restrictionResult) {
    // The popup keeps the pointer to the tag, not a copy of its text, so pass only constants that
    // outlive it. The screen changes when the popup calls back, not at once.
    const auto leadTo = [this](const char* screen, const char* titleKey, const char* messageKey) {
        screenView().showErrorPopup(textOf(titleKey), textOf(messageKey),
                                    guard([screen] { screenManager().showScreen(screen); }));
        return true;
    };
    if (restrictionResult == ZNGEGameManager::NEEDS_BUY_RESOURCES)
        return leadTo(ZNGEScreensTags::PACKS, KTScreenView::NEEDS_BUY_RESOURCES_TITLE_TEXT,
                      KTScreenView::NEEDS_BUY_RESOURCES_MESSAGE_TEXT);
    if (restrictionResult == ZNGEGameManager::NEEDS_CONFIGURE_RESOURCES)
        return leadTo(ZNGEScreensTags::TEAM, KTScreenView::NEEDS_CONFIGURE_TEAM_TITLE_TEXT,
                      KTScreenView::NEEDS_CONFIGURE_TEAM_MESSAGE_TEXT);
    if (restrictionResult == ZNGEGameManager::NEEDS_RESERVE_RESOURCES)
        return leadTo(KTScreenTags::TEAM_RESERVE, KTScreenView::NEEDS_RESERVE_RESOURCES_TITLE_TEXT,
                      KTScreenView::NEEDS_RESERVE_RESOURCES_MESSAGE_TEXT);
    // Any other result, an empty one included, counts as nothing lacking, and no popup is shown.
    return false;
}

void KTScreenController::showPurchaseFailure(const ErrorText& code, std::optional<int> failedCalls) {
    screenView().hideLoadingPopup();
    if (code == ZNGEGameManager::NOT_ENOUGH_RESOURCES_ERROR) {
        screenView().showNotEnoughCoinsPopup([] { screenManager().showScreen(ZNGEScreensTags::IAPS, false); });
    } else {
        // A mark of 0 is valid and means that no call had failed before, so a missing mark needs
        // nullopt. Without one no reason is looked up, as an earlier failure could be blamed
        // wrongly.
        showCallFailure(failedCalls ? KTCallFailure::since(*failedCalls) : std::nullopt);
    }
}

void KTScreenController::showCallFailure(std::optional<CallFailure> failure, const std::string& title,
                                         const std::string& message) {
    KTCallFailure::Texts texts = KTCallFailure::textsOf(failure);
    // The title is empty when no failed call is known. The caller's texts then step in, and if
    // those are empty too, the popup uses its own.
    if (texts.title.empty())
        texts = {title, message};
    screenView().showErrorPopup(texts.title, texts.message, settlingOnClose(failure));
}

Callback<> KTScreenController::settlingOnClose(std::optional<CallFailure> failure) {
    // An absent failure also differs from NoAnswer, so it gets the empty callback as well.
    if (failure != CallFailure::NoAnswer)
        return {};
    return guard([this] {
        // Read when the popup closes, not when the call failed, as the savegame may have been
        // replaced in between.
        const auto savegame = savegameModel().currentSaveGame;
        if (!savegame)
            return;
        // Counted before settling, to be compared afterwards: going from 2 to 1 shows the screen
        // again, while staying at 2 leaves it as it is. The ID is kept so that both counts concern
        // the same savegame.
        const std::size_t unfinished = UnfinishedCalls::of(savegame->id).size();
        gameManager().settleUnfinishedCalls(guard([this, id = savegame->id, unfinished] {
            if (UnfinishedCalls::of(id).size() < unfinished)
                showAgain();
        }));
    });
}

void KTScreenController::showAgain() {
    // The answer can come late. Without these checks the player could be pulled back from another
    // screen or into a change of screens. The same extraParams reopen the screen on the same
    // subject.
    if (screenManager().isNavigationEnabled() && screenManager().currentScreen().get() == this)
        screenManager().showScreen(tag, true, extraParams, true);
}

// The account

void KTScreenController::login(const std::string& authProvider, Callback<> onSuccess, Callback<> onError) {
    // Checked before the loading popup appears, so an unknown provider throws and leaves nothing
    // on the view.
    if (authProvider != AuthProviders::FACEBOOK)
        throw std::invalid_argument("There is no login with " + authProvider);
    screenView().showLoadingPopup();
    // onError is not passed on: once there is a token, a refusal by the game's own backend is told
    // by loginWithToken and goes no further.
    const auto onToken = [this, onSuccess](const std::string& accessToken) {
        loginWithToken(accessToken, {}, onSuccess);
    };
    const auto onFailed = [this, onError] {
        // One step waits for the other: the loading popup is hidden, then the error popup shows,
        // and onError runs when that one closes.
        screenView().hideLoadingPopup(guard([this, onError] { screenView().showErrorPopup("", "", onError); }));
    };
    facebookManager().login(guard(onToken), guard(onFailed));
}

void KTScreenController::loginWithToken(const std::string& accessToken, std::optional<std::string> chosenAccount,
                                        Callback<> onSuccess) {
    const Callback<> closePopups = guard(KTScreenView::hideAll);
    // Guarded in parts, not as a whole: the login holds even if the screen has gone, so the
    // notifications are set up regardless, while the popups and onSuccess still depend on the
    // screen.
    const auto onLoggedIn = [closePopups, onSuccess = Callback<>(guard(onSuccess))] {
        closePopups();
        gameManager().initializeLocalNotifications();
        onSuccess();
    };
    const auto onRefused = guard([this, accessToken, onSuccess](const ErrorText& code) {
        // Either code means that the social account and this device's player both exist, so the
        // player has to choose. Other refusals only show the default error popup.
        if (code == ErrorCode::DUPLICATED_FACEBOOK_USER || code == ErrorCode::DUPLICATED_USER)
            askWhichAccount(accessToken, onSuccess);
        else
            screenView().showErrorPopup();
    });
    const auto provider = make<FacebookAuthProvider>(accessToken);
    // Empty on the first try; askWhichAccount calls again with the choice and the same token, so
    // the player need not log in to Facebook twice.
    if (chosenAccount)
        authModel().chooseAccountAndlogin(provider, *chosenAccount, onLoggedIn, onRefused);
    else
        authModel().login(provider, onLoggedIn, onRefused);
}

void KTScreenController::askWhichAccount(const std::string& accessToken, Callback<> onSuccess) {
    const auto text = [](const std::string& part) {
        return Locale::getInstance().getText("facebook_exists_account_confirmation_" + part);
    };
    // Both answers log in, one with the Facebook account and the other with the anonymous one, so
    // the popup's second button is a choice and not a way out.
    const auto onChosen = [this, accessToken, onSuccess](bool keepsSocialAccount) {
        loginWithToken(accessToken, keepsSocialAccount ? AuthProviders::FACEBOOK : AuthProviders::ANONYMOUS, onSuccess);
    };
    screenView().showConfirmationPopup(guard(onChosen), text("title"), text("message"), text("accept"), text("cancel"));
}

void KTScreenController::logout() {
    authModel().logout();
    // Must come before the login popup, which it would otherwise close too. The fresh savegame is
    // also in place by then, so the old player's progress is no longer the current one.
    screenView().hideAll();
    savegameModel().currentSaveGame = make<KTSavegameVO>();
    screenView().showLoginPopup(guard([this](const std::string& provider) { login(provider); }));
}

void KTScreenController::setDisplayName(const std::string& name, Callback<> onSuccess, Callback<> onError) {
    // A name that contains the anonymous provider's name is refused here, before the view is
    // locked or the backend asked.
    if (text::contains(name, AuthProviders::ANONYMOUS))
        return onError();
    const auto onNamed = [this, onSuccess] {
        screenView().unlockScreenView();
        screenView().hideAll();
        onSuccess();
    };
    // Shows no popup, unlike the purchases: telling the player about a refused name is left to
    // onError.
    const auto onFailed = [this, onError] {
        screenView().unlockScreenView();
        onError();
    };
    screenView().lockScreenView();
    gameManager().setDisplayName(name, guard(onNamed), guard(onFailed));
}

// Events

void KTScreenController::checkEventsEnabledWarning() {
    if (ktClientData().shouldShowEventsEnabledWarning())
        showEventsEnabledWarning();
}

void KTScreenController::showEventsEnabledWarning() {
    // Needs no guard, since it touches only the global model and the screen manager. The game mode
    // is set first, so that the events screen opens in it.
    const auto onAnswer = [](bool accepted) {
        if (!accepted)
            return;
        globalModel().gameMode = ZNGEGameMode::EVENT;
        screenManager().showScreen(KTScreenTags::EVENTS_MAIN);
    };
    // Noted as shown only if the popup reports that it appeared; otherwise the warning stays due
    // for a later check.
    if (screenView().showEventsEnabledWarningPopup(onAnswer))
        ktClientData().eventsEnabledWarningShowed();
}

bool KTScreenController::hasScreenFailed() {
    // A parameter that was never set counts as no failure.
    return globalModel().getExtraParam(ZNGEGlobalData::SHOW_SCREEN_SHOW_ERROR_KEY).find<bool>().value_or(false);
}

void KTScreenController::deselectCampaignEventValues() {
    globalModel().clearSelection();
}

} // namespace velkaro
