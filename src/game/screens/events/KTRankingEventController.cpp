#include "game/screens/events/KTRankingEventController.h"

#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/common/KTCallFailure.h"
#include "game/screens/events/EventPieces.h"
#include "library/nubrix/ErrorCode.h"

namespace velkaro {

KTRankingEventController::KTRankingEventController() {
    tag = KTScreenTags::RANKING;
}

namespace {

/// For every kind of event.
constexpr const char* STAGE_TYPE = "eventspvp";

} // namespace

void KTRankingEventController::initializeViewEvents() {
    view().addEventListener(KTRankingEventView::REWARDS_EVENT, this,
                            [this] { showEventScreen(KTScreenTags::EVENT_REWARDS, _event); });
    KTScreenController::initializeViewEvents();
}

void KTRankingEventController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    _event = eventIn(extraParams);
    _event ? requestRanking(onSuccess, onError) : onError();
}

void KTRankingEventController::requestRanking(Callback<> onSuccess, Callback<> onError) {
    const auto onRanking = [this, onSuccess](const ZNGERankingWithTargetVO& ranking) {
        view().ranking = ranking;
        onSuccess();
    };
    // Only a lost connection is worth another try: asking again after a refusal would hold the player here for ever.
    // A refusal fails the screen, whose change says so where the player was.
    const auto onFailed = [this, onSuccess, onError, failedCalls = KTCallFailure::mark()](const ErrorText& code) {
        if (code != ErrorCode::CONNECTION_ERROR && code != ErrorCode::SERVER_UNAVAILABLE)
            return onError();
        const auto texts = KTCallFailure::textsOf(KTCallFailure::since(failedCalls));
        view().showErrorPopup(texts.title, texts.message, guard([=, this] { requestRanking(onSuccess, onError); }));
    };
    gameManager().getRankingWithTarget(STAGE_TYPE, _event->id, NUM_ELEMS_RANKING, NUM_ELEMS_TARGET, guard(onRanking),
                                       guard(onFailed));
}

} // namespace velkaro
