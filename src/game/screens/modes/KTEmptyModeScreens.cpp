#include "game/screens/modes/KTEmptyModeScreens.h"

#include "game/globals/KTScreenTags.h"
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

} // namespace velkaro
