#include "game/screens/events/KTRewardsEventController.h"

#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/events/EventPieces.h"

namespace velkaro {

KTRewardsEventController::KTRewardsEventController() {
    tag = KTScreenTags::EVENT_REWARDS;
}

void KTRewardsEventController::initializeViewEvents() {
    view().addEventListener(KTRewardsEventView::RANKING_EVENT, this,
                            [this] { showEventScreen(KTScreenTags::RANKING, eventIn(extraParams)); });
    KTScreenController::initializeViewEvents();
}

void KTRewardsEventController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    const auto event = eventIn(extraParams);
    if (!event)
        return onError();
    view().pointsBands = event->pointsRewards;
    if (const auto ranking = templatesModel().getRankingById(event->ranking))
        view().positionBands = ranking->rewards;
    onSuccess();
}

} // namespace velkaro
