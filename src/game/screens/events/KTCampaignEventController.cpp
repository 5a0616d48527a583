/*
 * Shows the name of a campaign event in a band across the middle of the stage. The controller
 * takes the event from the extra parameters and gives its name to the view before it reports
 * success, since the view reads the name while it builds its parts.
 */
#include "game/screens/events/KTCampaignEventController.h"

#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/screens/events/EventPieces.h"
#include "game/text/KTTextFormatConstants.h"

#include <cmath>

namespace velkaro {

KTCampaignEventController::KTCampaignEventController() {
    tag = KTScreenTags::CAMPAIGN_EVENT;
}

namespace {

constexpr double NAME_BAND_HEIGHT = 110;

} // namespace

ZNGEScreenView::Paths KTCampaignEventView::getGeneralAssetsPaths() const {
    return {"events", "common/fondo_1.jpg"};
}

void KTCampaignEventView::initializeUIComponents(Callback<> onComplete) {
    addBackground("fondo_1");
    addBackground("fondoeventos");
    // Rounded down to keep the band on a whole coordinate: a stage height of 961 gives 425, not
    // 425.5.
    const double top = std::floor((stageHeight() - NAME_BAND_HEIGHT) / 2);
    const auto band = addBand(*this, top, NAME_BAND_HEIGHT, true);
    addText(*band, KTTextFormatConstants::FORMAT_ID_25_1, {0, 0, static_cast<double>(stageWidth()), NAME_BAND_HEIGHT},
            eventName);
    onComplete();
}

void KTCampaignEventController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    const auto event = eventIn<ZNGEEventCampaignTemplate>(extraParams);
    // An event of another kind also comes back empty and ends in onError.
    if (!event)
        return onError();
    viewAs<KTCampaignEventView>().eventName = event->name;
    onSuccess();
}

} // namespace velkaro
