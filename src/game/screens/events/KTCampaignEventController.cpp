#include "game/screens/events/KTCampaignEventController.h"

#include "game/gui/Pieces.h"
#include "game/screens/events/EventPieces.h"
#include "game/text/KTTextFormatConstants.h"

namespace velkaro {

void KTCampaignEventView::initializeUIComponents(Callback<> onComplete) {
    addText(*this, KTTextFormatConstants::FORMAT_ID_25_1,
            {0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())}, eventName);
    onComplete();
}

void KTCampaignEventController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    const auto event = eventIn<ZNGEEventCampaignTemplate>(extraParams);
    if (!event)
        return onError();
    viewAs<KTCampaignEventView>().eventName = event->name;
    onSuccess();
}

} // namespace velkaro
