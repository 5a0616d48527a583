/*
 * Runs the home screen of a PVP event, from finding a rival to setting up the match. The savegame
 * is the source of the rival: a fetch reports only success or failure, and adoptRival then copies
 * the result from the savegame to the view. Refreshing uses the same path under a locked view, and
 * playing puts the rival and the rules of the match into the global model before the next screen
 * is shown.
 */
#include "game/screens/events/KTPVPEventController.h"

#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/events/EventPieces.h"
#include "library/nubrix/ErrorCode.h"

namespace velkaro {

KTPVPEventController::KTPVPEventController() {
    tag = KTScreenTags::PVP_EVENT;
}

void KTPVPEventController::initializeViewEvents() {
    view().addEventListener(KTPVPEventView::REFRESH_EVENT, this, &KTPVPEventController::onRefresh);
    view().addEventListener(KTPVPEventView::PLAY_GAME_EVENT, this, &KTPVPEventController::onPlay);
    view().addEventListener(KTPVPEventView::RANKING_EVENT, this,
                            [this] { showEventScreen(KTScreenTags::RANKING, _event); });
    view().addEventListener(KTPVPEventView::REWARDS_EVENT, this,
                            [this] { showEventScreen(KTScreenTags::EVENT_REWARDS, _event); });
    KTScreenController::initializeViewEvents();
}

void KTPVPEventController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    // Controller and view share the event; the view needs it for its asset paths, texts and
    // refresh price.
    view().event = _event = eventIn<ZNGEEventPVPTemplate>(extraParams);
    if (!_event)
        return onError();
    globalModel().setSelectedPVPEventId(_event->id, true);
    // A rival already in the savegame is kept, so opening the screen again does not ask for
    // another.
    adoptRival() ? onSuccess() : fetchRival(onSuccess, onError);
}

bool KTPVPEventController::adoptRival() {
    const auto progress = currentSavegame().getEventProgressByRankingId(_event->ranking);
    // A rival without heroes counts as none, which leads to a fetch on opening.
    if (!progress || !progress->rival || progress->rival->rivals.empty())
        return false;
    view().rival = *progress->rival;
    return true;
}

void KTPVPEventController::fetchRival(Callback<> onSuccess, ErrorCallback onError) {
    const auto onFetched = [this, onSuccess, onError] {
        // A fetch can succeed and still leave no usable rival in the savegame; that is reported as
        // a service error.
        adoptRival() ? onSuccess() : onError(ZNGEGameManager::SERVICE_ERROR);
    };
    gameManager().getPVPEventRival(_event->id, _event->ranking, guard(onFetched), guard(onError));
}

void KTPVPEventController::onRefresh() {
    // fetchRival has already given the view its new rival when this runs, so the view only has to
    // redraw. The button is rebuilt too, since the refresh may have changed its price.
    const auto onRefreshed = [this] {
        view().refreshRivals();
        view().refreshButton();
        view().unlockScreenView();
    };
    const auto onFailed = [this](const ErrorText& code) {
        view().unlockScreenView();
        showPurchaseFailure(code == ErrorCode::NOT_COINS_ENOUGH ? ZNGEGameManager::NOT_ENOUGH_RESOURCES_ERROR : code);
    };
    // Locked before the price check, because onFailed unlocks the view on every failure, including
    // that one.
    view().lockScreenView();
    // A free refresh has no price and counts as 0. At a price of 100, a player with 100 coins goes
    // on, and one with 99 fails here without a request.
    if (refreshPrice(*_event).value_or(0) > currentSavegame().basicCoins)
        return onFailed(ErrorCode::NOT_COINS_ENOUGH);
    fetchRival(onRefreshed, onFailed);
}

void KTPVPEventController::onPlay() {
    const ZNGERivalPVPEventVO& rival = view().rival;
    ZNGEGlobalModel& global = globalModel();
    global.setSelectedPVPEventId(_event->id, true);
    global.setRivalEvent(rival.rivalUser);
    global.setPointsEvent(rival.pointsToWin);
    global.setExtraParam(KTExtraParamKey::DEFAULT_MAX_TURNS, NUM_MAX_TURNS);
    global.setExtraParam(KTExtraParamKey::RIVALS, rival.rivals);
    global.setExtraParam(KTExtraParamKey::GAME_DIFFICULTY, DEFAULT_DIFFICULT);

    // After a restriction has been shown the player stays on this screen, so the view is not
    // locked until this check is passed.
    if (showUnmetRestriction(gameManager().checkEventRestrictions(*_event)))
        return;
    view().lockScreenView();
    screenManager().showScreen(KTScreenTags::BATTLE_PREVIOUS, false);
}

} // namespace velkaro
