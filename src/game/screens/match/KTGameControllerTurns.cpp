/*
 * Leads the match from the user's turn through the rival's and back. When the user's turn ends,
 * the view turns the cards and the rival uses a power or plays on the board. The move that the
 * model works out is kept in _move while its outcome is shown, and onMoveCompleted then ends the
 * match or starts the user's next turn. The steps are joined by callbacks, timers and one-time
 * listeners, so a step that does not call on the next one stops the match.
 */
#include "game/globals/KTConstants.h"
#include "game/globals/KTGameEvent.h"
#include "game/match/KTEngine.h"
#include "game/match/KTGameModel.h"
#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTGameVO.h"
#include "game/models/vo/KTMove.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "game/screens/match/KTGameController.h"
#include "game/screens/match/KTGameView.h"
#include "platform/core/Log.h"

namespace velkaro {

void KTGameController::onTurnFinished() {
    model().resolveTurn(engine().gems());
    const Ref<KTMove> move = model().currentMove();
    // The shot tutorial is checked only after an attacking user move with the shooting gem. It
    // receives finishTurn as its callback, so the turn then ends when the tutorial manager calls
    // it. There may be no current move, hence the test before it is read.
    if (turn() == ZNPlayer::USER && move && move->playerAttacking && move->playerMove.type == KTConstants::SHOOT_GEM_ID)
        lhTutorialManager().checkShotTutorial(view(), step(&KTGameController::finishTurn));
    else
        finishTurn();
}

// After the rival's move it is the model that carries the turn on.
void KTGameController::finishTurn() {
    if (turn() == ZNPlayer::USER)
        view().changeTurns(step(&KTGameController::initializeIATurn));
}

void KTGameController::onMatchResolved(Event& event) {
    model().evaluateEndTurn(engine().gems());
    view().showAttack(event.data().as<ZNGEAttackVO>());
    refreshTeamStamina();
}

void KTGameController::initializeIATurn() {
    // Written on every rival turn, so the rival stops yielding by itself once the first-move
    // tutorial is over.
    model().setRivalYields(lhTutorialManager().tutorialInProgress(LHTutorialKeys::GAMEPLAY_FIRST_MOVE));
    // A power valued 0 is used without any comparison. Any other has to be worth strictly more
    // than the best swap: one worth 30 is used against a swap of 20, but against a swap of 30 the
    // rival plays on the board.
    if (const auto choice = model().evaluateRivalPowers(); choice && (choice->value == 0 || beatsTheBoard(*choice))) {
        engine().changeTurnToAI();
        model().applyPowerEffect(choice->heroId, choice->power, ZNPlayer::RIVAL, &engine());
    } else {
        model().adjustEngineAI();
        changeTurn();
    }
}

// An invalid grid or the lack of a swap also gives false, which sends the rival to the board
// branch instead of the power.
bool KTGameController::beatsTheBoard(const HeroPowerDAO& choice) const {
    if (!engine().gridIsValid())
        return false;
    // The swap is valued as the rival would value it now: the AI still holds what its last turn, or another match,
    // taught it.
    model().adjustEngineAI();
    const auto move = engine().getAIMove();
    return move && move->value < choice.value;
}

void KTGameController::refreshTeamEnergy() {
    view().updateTeamsEnergy(record().userEnergy, record().rivalEnergy);
}

void KTGameController::refreshTeamStamina() {
    for (const HeroList* team : {&record().rivalHeroes, &record().userHeroes})
        for (const Ref<ZNGEHeroVO>& hero : *team)
            view().updateHeroHPs(hero->id(), hero->currentHP());
}

void KTGameController::onModelMoveFinished(Event& event) {
    // Kept in a field because the delayed steps read the move long after this event has been
    // handled.
    _move = event.data().as<Ref<KTMove>>();
    const LHTutorialManager& tutorials = lhTutorialManager();
    // The outcome waits for the tutorial step only if a tutorial view is open. Without one nothing
    // would send the event, so the move is shown at once.
    if (tutorials.tutorialInProgress(LHTutorialKeys::GAMEPLAY_FIRST_MOVE) && tutorials.actualTutorialView())
        once(*tutorials.actualTutorialView(), LHTutorialManager::TUTORIAL_STEP_FINISHED_EVENT,
             [this] { updateViewWithMove(); });
    else
        updateViewWithMove();
}

void KTGameController::updateViewWithMove() {
    log::debug("Move {} against {}: displacement {}, save {}, possession changed {}, goal {}", _move->playerMoveValue(),
               _move->rivalMoveValue(), _move->displacement, _move->isSave(), _move->possessionChanged,
               _move->goalScored);
    after(TIME_BETWEEN_ANIMATIONS, [this] { showOutcome(); });
}

void KTGameController::showOutcome() {
    // The order of the tests matters when a move fits several cases. A save that also changes
    // possession is shown as a save alone, and the ball is still handed over exactly once, by
    // onSave.
    if (_move->isSave())
        onSave();
    else if (_move->possessionChanged)
        onPossessionChanged();
    else if (_move->goalScored)
        onGoalScored();
    else if (_move->isGreatMove())
        onGreatMove();
    else
        updateFieldStateAndWait();
}

void KTGameController::onSave() {
    handPossessionOver();
    view().showSaveAnimation();
}

void KTGameController::onPossessionChanged() {
    handPossessionOver();
    view().showPossessionAnimation(model().userIsAttacking());
}

void KTGameController::handPossessionOver() {
    // The model changes first, so that this method and onPossessionChanged both read the new owner
    // of the ball. The listener is set before the caller starts its animation, since the event may
    // come before that call returns.
    model().changePossession();
    once(view(), KTGameEvent::VIEW_ANIM_FINISHED, [this] { onViewAnimFinished(); });
    view().updatePossession(model().userIsAttacking());
}

void KTGameController::onGoalScored() {
    // The attacking side gets the goal. The flag is read again below and negated for the view,
    // which relies on the goal having passed the attack to the other side.
    model().userIsAttacking() ? model().onPlayerGoal() : model().onRivalGoal();
    once(view(), KTGameEvent::VIEW_ANIM_FINISHED, [this] { onGoalAnimFinished(); });
    view().onGoalScored(&record(), !model().userIsAttacking());
}

void KTGameController::onGreatMove() {
    once(view(), KTGameEvent::VIEW_ANIM_FINISHED, [this] { onViewAnimFinished(); });
    view().showGreatMoveAnimation();
}

void KTGameController::updateFieldStateAndWait() {
    // An ordinary move has no animation event to wait for, so a timer alone leads on to
    // onMoveCompleted.
    after(TIME_AFTER_ANIMATIONS, [this] { onMoveCompleted(); });
    view().updateFieldState(_move);
}

void KTGameController::onGoalAnimFinished() {
    // After a goal the indicator is updated once the animation is over, whereas handPossessionOver
    // does it before the animation starts.
    view().updatePossession(model().userIsAttacking());
    view().resetField(_move);
    after(TIME_AFTER_ANIMATIONS, [this] { onMoveCompleted(); });
}

void KTGameController::onMoveCompleted() {
    log::debug("Move completed: {}", _move->description);
    // The model closes the turn first; the turn number for the timer and the test for the end of
    // the match are read after that.
    model().onTurnFinished();
    view().updateTimer(record().currentTurn());
    if (model().gameFinished())
        onGameFinished();
    else
        view().changeTurns(step(&KTGameController::startUserTurn));
}

void KTGameController::startUserTurn() {
    engine().changeTurn();
    LHTutorialManager& tutorials = lhTutorialManager();
    // The general tutorials wait until the first-move one is over. The powers tutorial does not,
    // and is checked whenever the user has a power charged.
    if (!tutorials.tutorialInProgress(LHTutorialKeys::GAMEPLAY_FIRST_MOVE))
        tutorials.checkTutorial(view());
    if (model().isPlayerPowerCharged())
        tutorials.checkPowersTutorial(view());
}

} // namespace velkaro
