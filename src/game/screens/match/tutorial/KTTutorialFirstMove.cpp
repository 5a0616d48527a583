/*
 * Leads the player through the first swap of a match, then holds the match three times to explain
 * what came of it. The constructor places the balloons and ties code to the odd steps. From there
 * control alternates: hideUntil() waits for an event of the match view and stores the continuation
 * it carries, a dialogue method calls explain() to bring up the next text, and the following odd
 * step calls releaseMatch() to let the match run on.
 */
#include "game/screens/match/tutorial/KTTutorialFirstMove.h"

#include "framework/znengine/ZNEngine.h"
#include "game/globals/KTGameEvent.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/match/KTGameView.h"

namespace velkaro {

namespace {

constexpr const char* TUTORIAL_PREFIX_MATCH = "art_gameplay_first_match_";
constexpr int STEPS = 7;
constexpr double BALLOON_TOP = 20;
constexpr double BALLOON_HEIGHT = 120;
constexpr double NARRATOR_TOP = 150;
constexpr double NARRATOR_GAP = 20;
constexpr double NARRATOR_FOOT_MARGIN = 30;
constexpr Size DAMAGE_BOUNDS{219, 107};
constexpr double MARGIN = 10;

} // namespace

KTTutorialFirstMove::KTTutorialFirstMove(double upperHeight, double fieldHeight, const Rectangle& matchBounds)
    : _upperHeight(upperHeight), _fieldHeight(fieldHeight), _matchBounds(matchBounds) {
    // Step 1 sits near the top of the stage and the others below the top of the board: with an
    // upperHeight of 200, the first balloon is at 20 and the rest at 220.
    for (int step = 1; step <= STEPS; ++step)
        addStepTextKey(TUTORIAL_PREFIX_MATCH + std::to_string(step),
                       balloonAt(BALLOON_TOP + (step == 1 ? 0 : upperHeight), BALLOON_HEIGHT));
    fitNarrator(NARRATOR_TOP, upperHeight);
    addAction(1, [this] { showMatch3Dialogue(); });
    addAction(3, [this] { onPlayerMoveDialogueFinished(); });
    addAction(5, [this] { onRivalMoveDialogueFinished(); });
    addAction(STEPS, [this] { onTutorialFinished(); });
}

void KTTutorialFirstMove::showMatch3Dialogue() {
    createDisablerMask(_matchBounds, false, true, false);
    const bool isHorizontal = _matchBounds.width >= _matchBounds.height;
    // The bounds span two cells, so the shorter side is one cell: for bounds 160 wide and 80 high
    // the hand goes from 40 to 120 across, at 40 down, measured from their corner.
    const double cell = std::min(_matchBounds.width, _matchBounds.height);
    const Point start{_matchBounds.x + cell / 2, _matchBounds.y + cell / 2};
    const Point end = start + (isHorizontal ? Point{cell, 0} : Point{0, cell});
    showSwipingHand(isHorizontal ? KTHandComponent::DIRECTION_N : KTHandComponent::DIRECTION_E, start, end);
    onNext(view(), ZNEventTypes::GEMS_MATCHED, [this] { onMatch3DialogueFinished(); });
}

void KTTutorialFirstMove::onMatch3DialogueFinished() {
    hideUntil(KTGameEvent::PRECHANGE_TURN, &KTTutorialFirstMove::showPlayerMoveDialogue);
}

void KTTutorialFirstMove::showPlayerMoveDialogue() {
    // The player's box starts at the middle of the stage and the rival's ends there, both resting
    // on the gem bar: on a stage 640 wide they cover 320 to 539 and 101 to 320.
    const Rectangle damage{stageWidth() / 2.0, _fieldHeight - DAMAGE_BOUNDS.height, DAMAGE_BOUNDS.width,
                           DAMAGE_BOUNDS.height};
    fitNarrator(_upperHeight + BALLOON_TOP + BALLOON_HEIGHT + NARRATOR_GAP, stageHeight() - NARRATOR_FOOT_MARGIN);
    showHand(KTHandComponent::DIRECTION_E, {damage.x - MARGIN, damage.center().y}, false);
    explain(damage);
}

void KTTutorialFirstMove::onPlayerMoveDialogueFinished() {
    // The wait begins before the match is released, so that an event sent at once by the
    // continuation is still caught. Its new continuation survives too, as releaseMatch() empties
    // _callback before calling the old one.
    hideUntil(KTGameView::WAITING_RESOLUTION, &KTTutorialFirstMove::showRivalMoveDialogue);
    releaseMatch();
}

void KTTutorialFirstMove::showRivalMoveDialogue() {
    const Rectangle damage{stageWidth() / 2.0 - DAMAGE_BOUNDS.width, _fieldHeight - DAMAGE_BOUNDS.height,
                           DAMAGE_BOUNDS.width, DAMAGE_BOUNDS.height};
    // From below: beside the box, the hand would lie over the player's number, which the text compares it with.
    showHand(KTHandComponent::DIRECTION_N, {damage.center().x, damage.bottom() + MARGIN}, false);
    explain(damage);
}

void KTTutorialFirstMove::onRivalMoveDialogueFinished() {
    hideUntil(KTGameEvent::PRECHANGE_TURN, &KTTutorialFirstMove::showResolutionDialogue);
    dispatchEventWith(LHTutorialManager::TUTORIAL_STEP_FINISHED_EVENT);
    releaseMatch();
}

void KTTutorialFirstMove::showResolutionDialogue() {
    explain({MARGIN, MARGIN, stageWidth() - 2 * MARGIN, _fieldHeight - 2 * MARGIN});
}

void KTTutorialFirstMove::onTutorialFinished() {
    releaseMatch();
    onTutorialComplete();
}

void KTTutorialFirstMove::hideUntil(const char* eventType, void (KTTutorialFirstMove::*next)()) {
    removeHand();
    setVisible(false);
    onNext(view(), eventType, [this, next](Event& event) {
        _callback = event.data().as<Callback<>>();
        setVisible(true);
        (this->*next)();
    });
}

void KTTutorialFirstMove::explain(const Rectangle& hole) {
    createDisablerMask(hole, true, true);
    nextAction();
}

} // namespace velkaro
