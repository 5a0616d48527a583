#include "game/screens/team/KTTutorialTeamSlots.h"

#include "game/gui/KTTextBalloon.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/team/KTTeamView.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* TUTORIAL_PREFIX = "art_team_slots_";
constexpr int NUMS_TUTORIAL = 6;

constexpr Rectangle DIALOG_BOUNDS{250, 100, 370, 200};
constexpr double NARRATOR_X = 320;
constexpr double NARRATOR_WIDTH = 350;
constexpr double ITEM_MARGIN = 30;
/// Keeps the bars and the buttons out of reach during the drag.
constexpr double BAND_MARGIN = 100;
constexpr Rectangle NO_HOLE{1, 1, 1, 1};
constexpr double BALLOON_GAP = 20;
constexpr double DRAG_BALLOON_HEIGHT = 150;

} // namespace

KTTutorialTeamSlots::KTTutorialTeamSlots(const Ref<DisplayObject>& reserveItem, Ref<DisplayObject> titularItem,
                                         Ref<DisplayObject> emptyPlace)
    : _titularItem(std::move(titularItem)), _emptyPlace(std::move(emptyPlace)) {
    if (!reserveItem)
        return;
    const Rectangle item = reserveItem->stageBounds();
    _reserveItemBounds = {item.x - ITEM_MARGIN, item.y - ITEM_MARGIN, item.width + 2 * ITEM_MARGIN,
                          item.height + 2 * ITEM_MARGIN};
    _slotsItemBounds = _reserveItemBounds;
    _slotsItemBounds.y -= _reserveItemBounds.height;

    addTextsByPrefix(TUTORIAL_PREFIX, NUMS_TUTORIAL, DIALOG_BOUNDS);
    addAction(1, [this] { step1(); });
    addAction(2, [this] { step2(); });
    addAction(3, [this] { step3(); });
    addAction(4, [this] { step4(); });
    addAction(5, [this] { step5(); });
}

void KTTutorialTeamSlots::step1() {
    _coach = showNarrator(NARRATOR_WIDTH, DIALOG_BOUNDS.bottom(), NARRATOR_X);
    showHand(KTHandComponent::DIRECTION_SW, {_reserveItemBounds.center().x, _reserveItemBounds.y}, false);
    createDisablerMask(_reserveItemBounds, true, true);
}

void KTTutorialTeamSlots::step2() {
    const Rectangle place = _titularItem->stageBounds();
    showHand(KTHandComponent::DIRECTION_NW, {place.center().x, place.bottom()}, false);
    createDisablerMask(place, true, true);
}

void KTTutorialTeamSlots::step3() {
    removeHand();
    if (!_emptyPlace) {
        _coach->setY(DIALOG_BOUNDS.bottom());
        // A hole of one pixel has no corners to round.
        return createDisablerMask(NO_HOLE, true);
    }
    // The text asks for the drag, so the drag works from now on and the step stays until it is done. A hand shows it,
    // and the balloon stands on its own below the hand's way and right of the bench, where it covers neither end.
    removeNarrator();
    const Point from = _reserveItemBounds.center();
    const Point to = _emptyPlace->stageBounds().center();
    showSwipingHand(KTHandComponent::DIRECTION_N, from, to);
    const double left = _reserveItemBounds.right();
    const double belowTheWay = to.x > left ? from.y + (left - from.x) * (to.y - from.y) / (to.x - from.x) : 0;
    const Rectangle band{0, BAND_MARGIN, static_cast<double>(stageWidth()), stageHeight() - 2 * BAND_MARGIN};
    const double top = std::min(std::max(belowTheWay, _titularItem->stageBounds().bottom()) + BALLOON_GAP,
                                band.bottom() - DRAG_BALLOON_HEIGHT);
    const auto balloon = _currentTextContainer.as<KTTextBalloon>();
    balloon->setPointPos(KTTextBalloon::POINT_POSITION_NONE);
    balloon->setPosition(left, top);
    balloon->setSize(stageWidth() - BALLOON_GAP - left, DRAG_BALLOON_HEIGHT);
    createDisablerMask(band, false, true, false);
    keepClear(_reserveItemBounds);
    keepClear(_emptyPlace->stageBounds());
    advanceOn(view(), KTTeamView::DROP_EVENT);
}

// The drag has been done, or cannot be.
void KTTutorialTeamSlots::step4() {
    disposeAndClear(_currentTextContainer);
    removeNarrator();
    removeHand();
    nextAction();
}

void KTTutorialTeamSlots::step5() {
    const auto narrator = showNarrator(NARRATOR_WIDTH, DIALOG_BOUNDS.bottom(), NARRATOR_X);
    stopTweens(narrator);
    narrator->setAlpha(1);
    showHand(KTHandComponent::DIRECTION_W, {_slotsItemBounds.right(), _slotsItemBounds.center().y}, false);
    createDisablerMask(_slotsItemBounds, true, true);
}

} // namespace velkaro
