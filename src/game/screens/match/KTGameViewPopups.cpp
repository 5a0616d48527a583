/*
 * Opens, reuses and disposes of the match's popups, each held in a field of its own and shown
 * through ZNGEPopupManager. The hero info popup is built anew for each opening, while the gem,
 * pause, loading and retry popups are built when their field is empty and filled or shown again
 * after that. Pause and concede can both end the match, and do so through leaveMatch, which stops
 * all input before it announces the end. disposePopups clears every field when the view is
 * disposed of.
 */
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTGameEvent.h"
#include "game/globals/KTSound.h"
#include "game/match/KTEngine.h"
#include "game/match/KTGem.h"
#include "game/models/vo/KTGameVO.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/screens/common/popup/KTPopupRetry.h"
#include "game/screens/match/KTGameView.h"
#include "game/screens/match/popups/KTPopupCharacter.h"
#include "game/screens/match/popups/KTPopupConcede.h"
#include "game/screens/match/popups/KTPopupGem.h"
#include "game/screens/match/popups/KTPopupPause.h"

namespace velkaro {

namespace {

constexpr int CONCEDE_MIN_TURNS_LEFT = 3;
constexpr int CONCEDE_MIN_TEAM_LEVEL = 8;
constexpr int CONCEDE_MIN_LEAD = 3;

// An empty field skips the removal, so callers need not know whether the popup was ever opened.
template <class Popup> void discard(Ref<Popup>& popup) {
    if (popup)
        ZNGEPopupManager::removePopUp(popup, {}, false);
    disposeAndClear(popup);
}

} // namespace

void KTGameView::showHeroInfo(const Ref<ZNGEHeroVO>& hero) {
    if (hero->isParalized())
        return;
    soundManager().playSound(SELECT_HERO_SOUND);
    // The listener below clears the field whichever popup it holds, so the old popup has to be
    // gone before the new one is stored.
    discard(_heroInfoPopup);
    _heroInfoPopup = make<KTPopupCharacter>();
    _heroInfoPopup->setAssetManager(assetManager());
    _heroInfoPopup->setData(hero);
    _heroInfoPopup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this, [this] { disposeAndClear(_heroInfoPopup); });
    ZNGEPopupManager::addPopUp(_heroInfoPopup);
}

void KTGameView::showHeroForGemTypePopup(const Ref<KTGem>& gem, const Ref<ZNGEHeroVO>& hero, double factor) {
    if (!_heroForGemTypePopup) {
        _heroForGemTypePopup = make<KTPopupGem>();
        // Added together with the popup, so reopening does not stack up listeners. Closing the
        // popup also drops the selection of the gem that was tapped.
        _heroForGemTypePopup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this,
                                               [this] { engine().deselectFirstGem(); });
    }
    // The popup is reused, so its gem, hero and factor are set on every opening.
    _heroForGemTypePopup->setGem(gem);
    _heroForGemTypePopup->setHero(hero);
    _heroForGemTypePopup->setFactor(factor);
    _heroForGemTypePopup->setAssetManager(assetManager());
    ZNGEPopupManager::addPopUp(_heroForGemTypePopup);
    // The next touch, wherever it lands, goes to the overlay and closes the popup.
    _heroForGemTypePopup->setTouchable(false);
}

void KTGameView::showPausePopup() {
    if (!engine().isEnabled() || !engine().fluxEnabled())
        return;
    soundManager().playSound(KTSound::BUTTON_SOUND);
    if (!_pausePopup) {
        _pausePopup = make<KTPopupPause>();
        _pausePopup->addEventListener(KTGameEvent::FINISH_GAME, this,
                                      [this] { leaveMatch(_pausePopup, KTGameEvent::FINISH_GAME); });
    }
    ZNGEPopupManager::addPopUp(_pausePopup);
}

bool KTGameView::canConcede() const {
    const KTGameVO& match = soccerGame();
    // All limits are inclusive, and the lead less half the turns left must also exceed 1. With 6
    // turns left a lead of 5 qualifies, since 5 - 3 = 2, but a lead of 4 leaves 1 and does not.
    return !_concedeShown && match.turnsLeft() >= CONCEDE_MIN_TURNS_LEFT &&
           match.userTeamLevel() >= CONCEDE_MIN_TEAM_LEVEL && match.result() >= CONCEDE_MIN_LEAD &&
           match.result() - match.turnsLeft() / 2 > 1;
}

void KTGameView::showConcedePopup() {
    if (!canConcede())
        return;
    // Set before the popup opens, so the offer is used up whatever the player answers.
    _concedeShown = true;
    _concedePopup = make<KTPopupConcede>();
    _concedePopup->addEventListener(KTGameEvent::CONCEDE_GAME, this,
                                    [this] { leaveMatch(_concedePopup, KTGameEvent::CONCEDE_GAME); });
    ZNGEPopupManager::addPopUp(_concedePopup);
}

void KTGameView::leaveMatch(const Ref<ZNGEPopupBase>& popup, const char* eventType) {
    // The listener goes first so that a second tap cannot end the match twice. The board and the
    // whole screen then stop taking input, and the event is sent last, after the popup's removal
    // has been requested.
    popup->removeEventListeners(eventType, this);
    engine().setEnabled(false);
    setTouchable(false);
    ZNGEPopupManager::removePopUp(popup);
    dispatchEventWith(eventType, true);
}

void KTGameView::closeOffers() {
    if (_pausePopup)
        ZNGEPopupManager::removePopUp(_pausePopup);
    if (_concedePopup)
        ZNGEPopupManager::removePopUp(_concedePopup);
}

void KTGameView::showLoadingPopup() {
    // A repeated call takes the popup off before adding it again, so the manager is not given one
    // that it already shows.
    if (_loadingPopup)
        ZNGEPopupManager::removePopUp(_loadingPopup, {}, false);
    else
        _loadingPopup = make<KTPopupLoading>();
    ZNGEPopupManager::addPopUp(_loadingPopup);
}

void KTGameView::showRetryPopup(Callback<> onRetry) {
    if (!_retryPopup)
        _retryPopup = make<KTPopupRetry>();
    _retryPopup->addEventListener(KTPopupRetry::RETRY_EVENT, this, [this, onRetry] {
        // Removed as soon as it fires, or the next retry would run this onRetry again. The
        // callback goes to the manager along with the removal and is not called here.
        _retryPopup->removeEventListeners(KTPopupRetry::RETRY_EVENT, this);
        ZNGEPopupManager::removePopUp(_retryPopup, onRetry);
    });
    // Has to come before the retry popup is added, or that one would be swept away with the rest.
    ZNGEPopupManager::disposeAll();
    ZNGEPopupManager::addPopUp(_retryPopup);
}

void KTGameView::disposePopups() {
    discard(_heroForGemTypePopup);
    discard(_pausePopup);
    discard(_concedePopup);
    discard(_heroInfoPopup);
    discard(_loadingPopup);
    discard(_retryPopup);
}

} // namespace velkaro
