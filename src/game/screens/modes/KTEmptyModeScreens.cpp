#include "game/screens/modes/KTEmptyModeScreens.h"

#include "game/globals/KTScreenTags.h"
#include "game/screens/team/KTTeamView.h"
#include "platform/display/Image.h"

namespace velkaro {

void KTEmptyModeView::initializeUIComponents(Callback<> onComplete) {
    const auto background = makeImage("fondo_5");
    background->setSize(stageWidth(), stageHeight());
    addChild(background);
    onComplete();
}

KTDivisionsController::KTDivisionsController() {
    tag = KTScreenTags::DIVISIONS;
}

KTVersusController::KTVersusController() {
    tag = KTScreenTags::VERSUS;
}

KTFriendlyController::KTFriendlyController() {
    tag = KTScreenTags::VERSUS_FRIENDLY;
    hasFooter = false;
}

KTRivalController::KTRivalController() {
    tag = KTScreenTags::RIVAL;
    hasFooter = false;
}

Ref<ZNGEScreenView> KTRivalController::createView() {
    return make<KTTeamView>();
}

} // namespace velkaro
