/*
 * Shows, keeps and takes down the popups that the game's views share, and starts the tutorial
 * steps that point at navigation controls. A show method puts a new popup into a map under its
 * kind, wires its events, and then hands it to ZNGEPopupManager for display. Popups leave in one
 * of two ways: hide keeps the map entry until the kind is shown again or the view is disposed,
 * while release drops the entry at once and disposes the popup after its removal. Answers come
 * back through callbacks, and guard ties many of these to the life of the view.
 */
#include "game/screens/common/KTScreenView.h"

#include "framework/zngameengine/gui/ZNGEBackBtn.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTFooter.h"
#include "game/gui/Pieces.h"
#include "game/main/KTMainController.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/KTScreenManager.h"
#include "game/screens/common/popup/KTPopupAddDrinks.h"
#include "game/screens/common/popup/KTPopupAddHeroSpace.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupDailyRewards.h"
#include "game/screens/common/popup/KTPopupEventEnded.h"
#include "game/screens/common/popup/KTPopupEventResults.h"
#include "game/screens/common/popup/KTPopupFacebook.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/common/popup/KTPopupNotEnoughCoins.h"
#include "game/screens/common/popup/KTPopupRetry.h"
#include "game/screens/common/popup/KTPopupSetName.h"
#include "game/screens/common/popup/KTPopupSettings.h"
#include "game/screens/common/tutorial/KTNavigationTutorials.h"
#include "library/nubrix/Response.h"

namespace velkaro {

namespace {

constexpr int SHORT_SCREEN_HEIGHT = 1050;
constexpr double LOGIN_POPUP_OFFSET = -180;
// Both the timer set in showSuccessPopup and its cancellation in onDispose go by this id, so they
// must keep using the same one.
constexpr const char* SUCCESS_CALLBACK_ID = "screenview_showsuccess_removeautomatically";

// The two texts are tested separately, so a caller may replace the message and keep the popup's
// own title.
void setTexts(KTPopupMessage& popup, const std::string& title, const std::string& message) {
    if (!title.empty())
        popup.setTitle(title);
    if (!message.empty())
        popup.setMessage(message);
}

} // namespace

void KTScreenView::initialize(Callback<> onSuccess, Callback<> onError) {
    // The daily rewards are requested before the event results, and the caller's onSuccess runs
    // after both. If the base fails to initialize, onError runs instead and neither popup is
    // opened.
    const auto openDuePopups = [this, onSuccess] {
        showDailyRewardsPopup();
        showEventFinishedPopup();
        onSuccess();
    };
    ZNGEScreenView::initialize(guard(openDuePopups), std::move(onError));
}

void KTScreenView::onDispose() {
    // A hidden success popup is still held, so this also runs when its timer has already fired or
    // was never set.
    if (held(Kind::Success))
        timingService().removeCallback(SUCCESS_CALLBACK_ID);
    // The map is emptied before the first popup is disposed, so whatever a disposal sets off finds
    // nothing held and cannot alter the collection being walked.
    for (const auto& [kind, popup] : std::exchange(_popups, {}))
        popup->dispose();
    ZNGEScreenView::onDispose();
}

Ref<Image> KTScreenView::addBackground(std::string_view textureName) {
    const auto background = makeImage(textureName);
    background->setSize(stageWidth(), stageHeight());
    addChild(background);
    return background;
}

bool KTScreenView::isI4() {
    // The limit is inclusive: a stage 1050 high counts as short.
    return stageHeight() <= SHORT_SCREEN_HEIGHT;
}

// What all popups share

template <class Popup> Ref<Popup> KTScreenView::replace(Kind kind) {
    // The first use of a kind inserts an empty reference here, so disposeAndClear may be given
    // nothing to dispose. The old popup goes before the new one is made. The map stores the base
    // type, so callers use the returned reference to reach the setters of the concrete popup.
    disposeAndClear(_popups[kind]);
    auto popup = make<Popup>();
    _popups[kind] = popup;
    return popup;
}

// Gives an empty reference for a kind that was never shown or has been released. A reference that
// is not empty does not prove that the popup is on screen, because hide leaves the entry in place.
Ref<ZNGEPopupBase> KTScreenView::held(Kind kind) const {
    return valueOrDefault(_popups, kind);
}

// The popup is not disposed here. It stays in the map until replace or onDispose takes it.
void KTScreenView::hide(Kind kind, Callback<> removedCallback) {
    ZNGEPopupManager::removePopUp(held(kind), guard(std::move(removedCallback)));
}

void KTScreenView::release(Kind kind, Callback<> removedCallback) {
    const Ref<ZNGEPopupBase> popup = held(kind);
    // The local reference keeps the popup alive once the entry is gone. Erasing first means that
    // showing the same kind again while this popup is still leaving creates a separate entry and
    // does not dispose the one on its way out.
    _popups.erase(kind);
    // The popup goes even when the view has gone meanwhile, since the view no longer holds it.
    ZNGEPopupManager::removePopUp(popup, [popup, removedCallback = Callback<>(guard(std::move(removedCallback)))] {
        // Nothing may have been held, as when hideLoadingPopup is called with no loading popup.
        if (popup) {
            popup->removeEventListeners();
            popup->dispose();
        }
        // The caller is told last, when the old popup has already been disposed.
        removedCallback();
    });
}

// The popup must already be held, so call replace first. The listener stores the eventType pointer
// and not a copy of its text, so pass a constant that outlives the popup.
void KTScreenView::hideOn(Kind kind, const char* eventType, Callback<> removedCallback) {
    held(kind)->addEventListener(eventType, this, [=, this] {
        // The listener is removed before hiding starts, so a second tap while the popup is leaving
        // cannot run the callback twice.
        held(kind)->removeEventListeners(eventType, this);
        hide(kind, removedCallback);
    });
}

// Unlike hideOn, this leaves both the popup and the listener in place: the callback runs for each
// such event, and closing the popup is up to the caller. The event's data must be a string.
void KTScreenView::forward(Kind kind, const char* eventType, TextCallback callback) {
    held(kind)->addEventListener(eventType, this,
                                 [callback](const Event& event) { callback(event.data().as<std::string>()); });
}

// Needs no view, so showLoginPopup can pass it on as a plain callback that does not depend on the
// view still being there.
void KTScreenView::hideAll() {
    ZNGEPopupManager::disposeAll();
}

// Questions and messages

void KTScreenView::showConfirmationPopup(Callback<bool> callback, const std::string& title, const std::string& message,
                                         const std::string& acceptButtonLabel, const std::string& cancelButtonLabel) {
    const auto popup = replace<KTPopupConfirmation>(Kind::Confirmation);
    setTexts(*popup, title, message);
    if (!acceptButtonLabel.empty())
        popup->setAcceptButtonLabel(acceptButtonLabel);
    if (!cancelButtonLabel.empty())
        popup->setCancelButtonLabel(cancelButtonLabel);

    static constexpr std::array ANSWERS{KTPopupConfirmation::ACCEPT_EVENT, KTPopupConfirmation::CANCEL_EVENT};
    for (const char* answer : ANSWERS)
        popup->addEventListener(answer, this, [this, callback](Event& event) {
            // Either answer removes the listeners for both, so the callback hears a single answer
            // even if both buttons are tapped in quick succession.
            for (const char* type : ANSWERS)
                event.currentTarget()->removeEventListeners(type, this);
            hideConfirmationPopup(callback);
        });
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::hideConfirmationPopup(Callback<bool> removedCallback) {
    const auto popup = held(Kind::Confirmation).as<KTPopupConfirmation>();
    // The answer is read now and carried by value, since the popup may have been replaced by the
    // time the removal is reported. With no popup held, the answer is false.
    hide(Kind::Confirmation,
         [removedCallback, accepted = popup && popup->isAcceptPressed()] { removedCallback(accepted); });
}

void KTScreenView::showLowHealthConfirmationPopup(Callback<bool> callback) {
    showConfirmationPopup(std::move(callback), textOf(LOW_HEALTH_TITLE_TEXT), textOf(LOW_HEALTH_MESSAGE_TEXT));
}

// The check comes before anything is replaced, so a refusal leaves an earlier confirmation popup
// alone and drops the callback without calling it.
bool KTScreenView::showEventsEnabledWarningPopup(Callback<bool> callback) {
    // A tutorial's step has the player's attention as much as a popup has.
    if (held(Kind::DailyRewards) || ZNGEPopupManager::currentPopup() || lhTutorialManager().actualTutorialView())
        return false;
    showConfirmationPopup(std::move(callback), textOf("enhorabuena"), textOf("events_unlocked"), textOf("goto_events"),
                          textOf("close"));
    return true;
}

void KTScreenView::showScreenErrorPopup() {
    const auto texts = ktScreenManager().screenFailureTexts();
    showErrorPopup(texts.title, texts.message);
}

void KTScreenView::showErrorPopup(const std::string& title, const std::string& message, Callback<> removedCallback) {
    soundManager().playSound(KTSound::BUTTON_CANCEL);
    const auto popup = replace<KTPopupError>(Kind::Error);
    setTexts(*popup, title, message);
    // Waits for the popup's removal and not for a particular button. The listener goes first, so
    // the callback runs once for this popup.
    popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this, [this, removedCallback](Event& event) {
        event.currentTarget()->removeEventListeners(event.type(), this);
        removedCallback();
    });
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::showRetryPopup(Callback<> callback, const std::string& title, const std::string& message) {
    const auto popup = replace<KTPopupRetry>(Kind::Retry);
    setTexts(*popup, title, message);
    popup->addEventListener(KTPopupRetry::RETRY_EVENT, this, [this, callback](Event& event) {
        // Removed first, so that a double tap asks for one retry. The callback then waits until
        // the popup has been released.
        event.currentTarget()->removeEventListeners(event.type(), this);
        hideRetryPopup(callback);
    });
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::hideRetryPopup(Callback<> removedCallback) {
    // With no retry popup held, removedCallback is not called, so do not rely on it to continue a
    // flow.
    if (held(Kind::Retry))
        release(Kind::Retry, std::move(removedCallback));
}

void KTScreenView::showLoadingPopup(Callback<> callback) {
    const auto popup = replace<KTPopupLoading>(Kind::Loading);
    // With no hide function set, there is no closing animation to play before hideLoadingPopup
    // calls back.
    popup->hideAnimationFunction = nullptr;
    ZNGEPopupManager::addPopUp(popup, true, guard(std::move(callback)));
}

void KTScreenView::showSuccessPopup(const std::string& title, const std::string& message, bool removeAutomatically,
                                    Callback<> removedCallback) {
    const auto popup = replace<KTPopupInfo>(Kind::Success);
    setTexts(*popup, title, message);
    // A popup that goes by itself ignores taps beside it, which leaves its end to the timer. In
    // the other case a tap closes it and removedCallback is not used.
    popup->closeOnOverlayTouch = !removeAutomatically;
    ZNGEPopupManager::addPopUp(popup);
    if (removeAutomatically)
        timingService().setCallback(SUCCESS_CALLBACK_ID,
                                    guard([this, removedCallback] { hideSuccessPopup(removedCallback); }), 0, 0);
}

void KTScreenView::showInfoPopup(const std::string& title, const std::string& message) {
    const auto popup = replace<KTPopupInfo>(Kind::Info);
    // Both texts are set even when empty, unlike in setTexts, so an empty argument does not keep
    // the popup's own text.
    popup->setTitle(title);
    popup->setMessage(message);
    ZNGEPopupManager::addPopUp(popup);
}

// Offers

void KTScreenView::showNotEnoughEnergyDrinksPopup(Callback<> buttonCallback) {
    const auto popup = replace<KTPopupAddDrinks>(Kind::AddDrinks);
    hideOn(Kind::AddDrinks, KTPopupAddDrinks::BUY_DRINKS_EVENT, std::move(buttonCallback));
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::showNotEnoughSpacesPopup(std::string_view typeCoin, int cost, Callback<> buttonCallback) {
    const auto popup = replace<KTPopupAddHeroSpace>(Kind::AddSpace);
    // The price is set before the popup is added, so that it appears with the right cost.
    popup->updateCost(typeCoin, cost);
    hideOn(Kind::AddSpace, KTPopupAddHeroSpace::BUY_SPACE_EVENT, std::move(buttonCallback));
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::showNotEnoughCoinsPopup(Callback<> buttonCallback) {
    soundManager().playSound(KTSound::BUTTON_CANCEL);
    const auto popup = replace<KTPopupNotEnoughCoins>(Kind::NotEnoughCoins);
    hideOn(Kind::NotEnoughCoins, KTPopupNotEnoughCoins::GO_TO_SHOP_EVENT, std::move(buttonCallback));
    ZNGEPopupManager::addPopUp(popup);
}

// The account

void KTScreenView::showLoginPopup(TextCallback callback) {
    const auto popup = replace<KTPopupLogin>(Kind::Login);
    popup->positionOffsetY = LOGIN_POPUP_OFFSET;
    forward(Kind::Login, KTPopupLogin::LOGIN_FACEBOOK_EVENT, std::move(callback));
    // The login popup is not hidden here. It stays up with the loading popup, and the hideAll
    // given to newAnonymousUser takes down both.
    popup->addEventListener(KTPopupLogin::LOGIN_ANONYMOUS_EVENT, this, [this] {
        showLoadingPopup();
        mainController().newAnonymousUser(hideAll);
    });
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::showSettingsPopup(TextCallback loginCallback, TextCallback logoutCallback) {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    const auto popup = replace<KTPopupSettings>(Kind::Settings);
    forward(Kind::Settings, KTPopupSettings::LOGIN_REQUEST_EVENT, std::move(loginCallback));
    forward(Kind::Settings, KTPopupSettings::LOGOUT_REQUEST_EVENT, std::move(logoutCallback));
    // The new name travels from the name popup's event through forward to changeName, which sends
    // it on and closes that popup on success. The settings popup is not closed on the way.
    popup->addEventListener(KTPopupSettings::CHANGE_NAME_EVENT, this,
                            [this] { showSetNamePopup(guard(&KTScreenView::changeName)); });
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::changeName(const std::string& name) {
    // The view is unlocked before the error appears, and the name popup is not hidden, so the
    // player can correct the name and try again.
    const auto onFailed = [this] {
        unlockScreenView();
        showErrorPopup();
    };
    // Locked before the request, so that even an immediate reply finds a lock to undo. Success
    // unlocks once the name popup has gone, failure at once; a new outcome added here must unlock
    // as well.
    lockScreenView();
    gameManager().setDisplayName(name, guard([this] { hideSetNamePopup(unlockScreenView); }), guard(onFailed));
}

void KTScreenView::showFacebookPopup(TextCallback fbCallback, TextCallback nameCallback) {
    const auto popup = replace<KTPopupFacebook>(Kind::Facebook);
    forward(Kind::Facebook, KTPopupFacebook::LOGIN_FACEBOOK_EVENT, std::move(fbCallback));
    popup->addEventListener(KTPopupFacebook::SET_NAME_POPUP_EVENT, this, [this, nameCallback] {
        // The name popup is requested right away, without waiting for a removal callback. The
        // Facebook popup keeps its map entry, so it is disposed when the kind is shown again or
        // with the view.
        ZNGEPopupManager::removePopUp(held(Kind::Facebook), {}, false);
        showSetNamePopup(nameCallback);
    });
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::showSetNamePopup(TextCallback callback) {
    const auto popup = replace<KTPopupSetName>(Kind::SetName);
    // The event does not close the popup, so the callback's owner has to call hideSetNamePopup, as
    // changeName does.
    forward(Kind::SetName, KTPopupSetName::SET_NAME_EVENT, std::move(callback));
    ZNGEPopupManager::addPopUp(popup);
}

// Rewards and events

void KTScreenView::showDailyRewardsPopup() {
    // The flag is off by default, so a view must opt in before initialize finishes.
    if (!showDailyRewards || currentSavegame().getRewardsByType(ZNGERewardsVO::DAILY_TYPE).empty())
        return;
    const auto popup = replace<KTPopupDailyRewards>(Kind::DailyRewards);
    // The rewards are consumed from the callback that runs once the popup has appeared, not when
    // the player closes it. The lambda captures nothing, so it does not depend on the view.
    ZNGEPopupManager::addPopUp(popup, true, [] {
        const auto& progress = currentSavegame().dailyRewardProgress;
        // The reason passed on ends in the number of the last reward: a lastReward of 3 adds ":3",
        // and missing progress adds ":0".
        gameManager().consumeCurrentRewardsByType(ZNGERewardsVO::DAILY_TYPE, {}, {},
                                                  ZNGEStatsManager::REASON_DAILY_REWARD +
                                                      (":" + toText(progress ? progress->lastReward : 0)));
    });
}

void KTScreenView::showEventFinishedPopup() {
    // With the flag off the model is not asked at all, and the null reward ends the method before
    // any popup is replaced.
    const auto reward = showEventFinished ? savegameModel().getEventFinishedRewards() : nullptr;
    if (!reward)
        return;
    const auto popup = replace<KTPopupEventResults>(Kind::EventResults);
    popup->setRewardEvent(reward);
    ZNGEPopupManager::addPopUp(popup);
}

void KTScreenView::showEventEndedPopup(const Ref<ZNGEEventTemplate>& event, Callback<> onRanking) {
    const auto popup = replace<KTPopupEventEnded>(Kind::EventEnded);
    popup->event = event;
    // Handed to the popup itself and not wired to an event here, so neither hiding the popup nor a
    // check that the view still exists is added around it.
    popup->onRanking = std::move(onRanking);
    ZNGEPopupManager::addPopUp(popup);
}

// Tutorials

void KTScreenView::tutorialGoTeam() {
    // The footer is used without a check, so it must exist and be a KTFooter when this is called.
    showNavigationStep(make<KTTutorialGoTeam>(screenManager().footer().as<KTFooter>()->squadBtn()));
}

void KTScreenView::tutorialGoPacks() {
    showNavigationStep(make<KTTutorialGoPacks>(screenManager().footer().as<KTFooter>()->packsBtn()));
}

void KTScreenView::tutorialGoBack() {
    showNavigationStep(make<KTTutorialGoBack>(screenManager().backBtn()));
}

void KTScreenView::showNavigationStep(const Ref<KTTutorial>& step) {
    // The step may outlive the view, so it holds only a weak reference and reports no areas once
    // the view has gone. The topic is asked for on each call, so a subclass's tutorialTopic can
    // follow its current layout.
    step->setTopic([view = Weak(this)](int) {
        const Ref<KTScreenView> shown = view.lock();
        return shown ? shown->tutorialTopic() : std::vector<Rectangle>{};
    });
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_STEP, step);
}

} // namespace velkaro
