/*
 * Leads the player through four texts placed beside the reserve list. The first brings in a
 * narrator, and the last lays a fading-in copy of the hero's row over the list with a hand
 * pointing at it. Once that row has been created, a disabler mask with a hole at its button goes
 * up, and the row's own event moves the tutorial on.
 */
#include "game/screens/reserve/KTTutorialRecruit.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/reserve/KTHeroReserveItem.h"
#include "game/screens/reserve/KTHeroReserveItemRenderer.h"
#include "game/screens/reserve/KTTeamReserveEvent.h"
#include "game/screens/reserve/KTTeamReserveModel.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr const char* TUTORIAL_PREFIX = "art_recruit_";
constexpr int NUMS_TUTORIAL = 4;

constexpr double DIALOG_X = 20;
constexpr Size DIALOG_SIZE{600, 210};
constexpr double DIALOG_GAP = 10;
constexpr double NARRATOR_WIDTH = 225;
constexpr Point FINGER_IN_ROW{300, 60};
constexpr double HOLE_HEIGHT = 75;
constexpr double ROW_FADE_TIME = 0.5;

} // namespace

KTTutorialRecruit::KTTutorialRecruit(const Rectangle& reserveAreaBounds, Ref<KTReservePlayer> reservePlayer)
    : _reserveAreaBounds(reserveAreaBounds), _reservePlayer(std::move(reservePlayer)) {
    // The dialog goes below the list if it fits on the stage, and above it otherwise: a list that
    // ends at 700 needs a stage of at least 700 + 10 + 210 = 920.
    const double below = reserveAreaBounds.bottom() + DIALOG_GAP;
    const double above = reserveAreaBounds.y - DIALOG_GAP - DIALOG_SIZE.height;
    const double top = below + DIALOG_SIZE.height <= stageHeight() ? below : above;
    addTextsByPrefix(TUTORIAL_PREFIX, NUMS_TUTORIAL, {DIALOG_X, top, DIALOG_SIZE.width, DIALOG_SIZE.height});
    addAction(1, [this] { onStep1(); });
    addAction(4, [this] { onStep4(); });
}

void KTTutorialRecruit::onStep1() {
    showNarrator(NARRATOR_WIDTH, _currentTextContainer->bounds().bottom());
}

void KTTutorialRecruit::onStep4() {
    removeTapGesture();
    _row = add<KTHeroReserveItemRenderer>(_assetManager);
    _row->setData(_reservePlayer);
    _row->setY(_reserveAreaBounds.y);
    _row->setAlpha(0);
    showHand(KTHandComponent::DIRECTION_NE, FINGER_IN_ROW + Point{0, _reserveAreaBounds.y});
    onNext(_row, Control::CREATION_COMPLETE, [this] { onRowCreated(); });
    // The copy's event is stopped here and sent again from the view with the same data, so the
    // view's listeners receive it although the copy belongs to the tutorial.
    onNext(_row, KTTeamReserveEvent::ADD_TO_TEMPLATE, [this](Event& event) {
        event.stopPropagation();
        view()->dispatchEventWith(KTTeamReserveEvent::ADD_TO_TEMPLATE, true, event.data());
        nextAction();
    });
}

void KTTutorialRecruit::onRowCreated() {
    tween(this, _row, ROW_FADE_TIME).alpha(1).ease(easing::LINEAR);
    // The hole takes its place and width from the button, and only its height is fixed.
    Rectangle hole = _row->container()->button()->stageBounds();
    hole.height = HOLE_HEIGHT;
    createDisablerMask(hole, false, true, false);
    arrangeTalk();
    // A hero who has expired leaves no button to go on with.
    addTapGestureToDisabler([this] {
        // Asked at the time of the tap, so a hero who expires while this step is showing is
        // noticed too.
        if (!_row->container()->canAct())
            nextAction();
    });
}

} // namespace velkaro
