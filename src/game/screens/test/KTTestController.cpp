/*
 * Puts up a plain red screen without a footer that waits for a tap. The quad fills the stage, so a
 * tap anywhere makes the view send its event, and the controller answers by telling the screen
 * manager to show the real screen.
 */
#include "game/screens/test/KTTestController.h"

#include "game/globals/KTScreenTags.h"
#include "game/screens/common/KTScreenManager.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace velkaro {

namespace {

constexpr Color RED = 0xFF0000;

} // namespace

void KTTestView::construct() {
    KTScreenView::construct();
    add<Quad>(stageWidth(), stageHeight(), RED)->addEventListener(TouchEvent::TOUCH, this, [this](Event& event) {
        // Only the lifted finger counts, so one tap does not fire again for its start and moves.
        if (dynamic_cast<TouchEvent&>(event).phase() == TouchPhase::Ended)
            dispatchEventWith(EVENT_SELECT);
    });
}

KTTestController::KTTestController() {
    tag = KTScreenTags::TEST;
    hasFooter = false;
}

Ref<ZNGEScreenView> KTTestController::createView() {
    const auto view = make<KTTestView>();
    view->addEventListener(KTTestView::EVENT_SELECT, this, [] { ktScreenManager().showScreenForReal(); });
    return view;
}

} // namespace velkaro
