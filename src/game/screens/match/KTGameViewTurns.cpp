/*
 * Shows the course of the match: gem matches, energy, attacks, changes of turn, moves on the pitch
 * and goals. Handlers start sounds and animations, and where the match has to wait they report the
 * end through a callback or an event. turn() picks the side whose cards and texts are used, while
 * _currentArea and _playerAttacking, kept by updateFieldState and resetField, pick the wording of
 * the splashes. A duel spans two turns: the user's attack opens its view and the rival's completes
 * it.
 */
#include "framework/animations/BasicAnimation.h"
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/animations/KTEndOfMatchAnimation.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTGameEvent.h"
#include "game/gui/Pieces.h"
#include "game/match/KTEngine.h"
#include "game/match/KTGameModel.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTGameVO.h"
#include "game/models/vo/KTMove.h"
#include "game/screens/match/BoardSplashes.h"
#include "game/screens/match/CardStrip.h"
#include "game/screens/match/KTGameView.h"
#include "game/screens/match/MoveClips.h"
#include "game/screens/match/cards/KTPlayerInterfaceView.h"
#include "game/screens/match/duel/KTAttackView.h"
#include "game/screens/match/pitch/KTFieldComponent.h"
#include "game/screens/match/pitch/KTGemsInfoPanel.h"
#include "game/screens/match/pitch/KTPosessionIndicator.h"
#include "game/screens/match/pitch/KTScoreBoard.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double MAX_SPLASH_DEGREES = 30;
constexpr double GRID_DIM_ALPHA = 0.5;
constexpr double GRID_DIM_SECONDS = 0.6;
constexpr double CHANCE_OF_VOICE = 0.6;

constexpr const char* GOAL_SOUND = "sound_goal";
constexpr const char* POINTS_BAR_SOUND = "sound_points_bar";
constexpr const char* CHANGE_TURN_SOUND = "sound_change_turn";
constexpr const char* GREAT_MOVE_SOUND = "sound_great_move";
constexpr std::array WAVE_SOUNDS{"sound_resolve_math_1", "sound_resolve_math_2", "sound_resolve_math_3",
                                 "sound_resolve_math_4", "sound_resolve_math_5"};
constexpr std::array FALLING_SOUNDS{"sound_gem_falling1", "sound_gem_falling2", "sound_gem_falling3"};
constexpr std::array WIN_POSSESSION_SOUNDS{"sound_win_posession1", "sound_win_posession2", "sound_win_posession3",
                                           "sound_win_posession4"};

void playOneOf(const auto& sounds) {
    // The draw is scaled to an index: 0.7 over three sounds gives 2.1, so the entry at index 2.
    soundManager().playSound(sounds[toInt(runtime().random() * countOf(sounds))]);
}

/// Null beyond the ends of the list.
const Json& entryOf(const Json& list, int index) {
    const auto entries = json::elements(list);
    return index >= 0 && index < countOf(entries) ? entries[index].get() : json::null();
}

// Looks only at powers with a level above 0. HP and paralysis play no part, so energy flies to a
// tired hero's card too.
bool isChargedBy(const ZNGEHeroVO& hero, const std::string& gemType) {
    return std::ranges::any_of(hero.powers(),
                               [&](const auto& power) { return power->level() > 0 && power->type() == gemType; });
}

} // namespace

void KTGameView::onGemsMatched(Event& event) {
    // Steps on before playing, so the sound changes with each wave of matches. From 0, where a
    // change of turn puts it, the waves play entries 1, 2, 3, 4 and then 0.
    _numSound = (_numSound + 1) % countOf(WAVE_SOUNDS);
    soundManager().playSound(WAVE_SOUNDS[_numSound]);
    // Held back by the time the gems take to regenerate, so that it goes with the falling gems and
    // not with the match.
    frameClock().delayCall(this, ZNGlobalModel::instance().gemsRegenerationTime, [] { playOneOf(FALLING_SOUNDS); });

    // One angle serves all splashes of a wave. A draw of 0 gives -30 degrees, 0.5 gives 0 and 0.75
    // gives 15.
    const double rotation = degreesToRadians((runtime().random() * 2 - 1) * MAX_SPLASH_DEGREES);
    const auto play = event.data().as<ZNPlay>();
    for (const ZNMatch& match : play.matches) {
        const Point centre = engine().getCoordinatesForMatch(match);
        for (const Ref<KTPlayerInterfaceView>& card : _playersInterfaces->cardsOf(turn()))
            if (isChargedBy(*card->hero(), match.type)) {
                soundManager().playSound(POINTS_BAR_SOUND);
                _splashes->flyEnergy(match.type, match.numGemsMatched(), centre, CardStrip::powerBarsOf(*card));
            }
        _gemsInfoPanel->showAnim(match.type);
        _splashes->splashMatch(match.type, match.numGemsMatched(), moveTextFor(match.type), centre, rotation);
    }
}

std::string KTGameView::moveTextFor(const std::string& gemType) const {
    const bool isUser = turn() == ZNPlayer::USER;
    // Areas are counted from the user's end, so the rival's are mirrored: with five areas, area 1
    // for the user is area 3 for the rival.
    const int area = isUser ? _currentArea : ktGlobalModel().numFieldAreas - _currentArea - 1;
    // The side to play is attacking when both flags agree: the user plays and attacks, or the
    // rival plays and the user does not attack. Otherwise the defending texts apply.
    const Json& areas =
        json::member(*ktGlobalModel().moveTextsTypes,
                     isUser == _playerAttacking ? KTGameModel::ATTACKING_LABEL : KTGameModel::DEFFENDING_LABEL);
    // Looks up the area first and the gem's number within it. An index beyond either list yields
    // null, and without a text key the splash gets an empty text.
    const std::optional<std::string> key =
        json::text(entryOf(entryOf(areas, area), KTConstants::getGemNumberForType(gemType)));
    return key ? textOf(*key) : "";
}

void KTGameView::updateTeamsEnergy(const EnergyTable& userEnergy, const EnergyTable& rivalEnergy) {
    // Kept for the picker, which gets this table when it opens.
    _userEnergy = userEnergy;
    for (const int side : {ZNPlayer::USER, ZNPlayer::RIVAL})
        for (const Ref<KTPlayerInterfaceView>& card : _playersInterfaces->cardsOf(side))
            card->updateEnergyValues(side == ZNPlayer::USER ? userEnergy : rivalEnergy);
    // The charge is read from the game model and not from these tables, so the model must hold the
    // new energy before this is called.
    holdPowerClips();
}

void KTGameView::showAttack(const ZNGEAttackVO& attack) {
    const std::string templateId = heroById(attack.attackingHeroId)->templateID();
    if (turn() == ZNPlayer::USER)
        openDuel(templateId, attack.damage);
    else if (_attackView)
        completeDuel(templateId, attack.damage);
    _splashes->splashMarkers(engine(), turn(), attack.type);
    if (runtime().random() < CHANCE_OF_VOICE)
        soundManager().playSound(
            ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_FX_PATH, templateId));
}

void KTGameView::openDuel(const std::string& templateId, int damage) {
    // A duel left over from before gives way, so there is one attack view at most.
    disposeAndClear(_attackView);
    _attackView = _attackContainer->add<KTAttackView>(assetManager(), _layout.fieldVisibleHeight,
                                                      toInt(soccerGame().bestValue()));
    _attackView->reset();
    _attackView->showUserAttack(templateId, damage);
}

void KTGameView::completeDuel(const std::string& templateId, int damage) {
    // Both listeners are in place before the rival's attack starts, so an event sent right at its
    // start is not missed.
    _attackView->addEventListener(KTAttackEventTypes::ATTACK_FINISHED, this, [this] { disposeAndClear(_attackView); });
    _attackView->addEventListener(KTAttackEventTypes::WAITING_RESOLUTION, this, [this] {
        // The receiver is handed the call that resolves the duel and decides when to make it.
        dispatchEventWith(WAITING_RESOLUTION, false, Callback<>(_attackView->guard(&KTAttackView::resolve)));
    });
    _attackView->showRivalAttack(templateId, damage);
}

void KTGameView::changeTurns(Callback<> onCompleteAnimation) {
    const Callback<> perform = guard([this, onCompleteAnimation] { performTurnChange(onCompleteAnimation); });
    // During this tutorial a listener is given the turn change to perform when it is ready.
    // Without the test for a listener, nobody would make the call and the turn would never pass.
    if (lhTutorialManager().tutorialInProgress(LHTutorialKeys::GAMEPLAY_FIRST_MOVE) &&
        hasEventListener(KTGameEvent::PRECHANGE_TURN))
        dispatchEventWith(KTGameEvent::PRECHANGE_TURN, false, perform);
    else
        perform();
}

void KTGameView::performTurnChange(Callback<> onComplete) {
    _numSound = 0;
    // turn() still names the side that is finishing here, so USER means the rival comes next.
    if (turn() == ZNPlayer::USER) {
        _playersInterfaces->turnTo(ZNPlayer::RIVAL);
        showGridDisabler();
    } else {
        _playersInterfaces->turnTo(ZNPlayer::USER);
        hideGridDisabler();
        initGemsInfo();
        // The duel ends with the rival's turn, even if its view has not reported ATTACK_FINISHED.
        disposeAndClear(_attackView);
        showConcedePopup();
    }
    soundManager().playSound(CHANGE_TURN_SOUND);
    frameClock().delayCall(this, CardStrip::TURN_SECONDS, onComplete);
}

void KTGameView::showGridDisabler() {
    // A dimmer that is already up stays as it is, without a second fade.
    if (_gridDisabler)
        return;
    const Rectangle area = _layout.belowCards();
    _gridDisabler = make<Quad>(area.width, area.height, Colors::BLACK);
    _gridDisabler->setY(area.y);
    _gridDisabler->setAlpha(0);
    // Takes the index of the splashes and pushes them up by one, so they stay bright above the
    // dimmed board.
    addChildAt(_gridDisabler, childIndex(_splashes));
    make<FadeAnimation>(_gridDisabler, GRID_DIM_SECONDS, GRID_DIM_ALPHA);
}

void KTGameView::hideGridDisabler() {
    disposeAndClear(_gridDisabler);
}

void KTGameView::updateFieldState(const Ref<KTMove>& move) {
    _currentArea = move->currentArea;
    // Comparing with != flips the attacker when the ball changes hands, a goal is scored or a save
    // is made. A user who attacks and scores gives true != true, so the rival attacks next; after
    // a plain pass, true != false leaves the user attacking.
    _playerAttacking = move->playerAttacking != (move->possessionChanged || move->goalScored || move->isSave());
    _field->update(move);
}

void KTGameView::updatePossession(bool userHasBall) {
    _possessionIndicator->updatePossession(userHasBall);
}

void KTGameView::resetField(const Ref<KTMove>& move) {
    _currentArea = KTGameModel::midfieldArea();
    // After the reset the side that did not attack in this move has the ball.
    _playerAttacking = !move->playerAttacking;
    _field->setCurrentMove(move);
    _field->resetField();
}

void KTGameView::updateTimer(int turn, bool randomizeSeconds) {
    _scoreBoard->updateTimer(turn, randomizeSeconds);
}

void KTGameView::updateScore(const KTGameVO& game) {
    _scoreBoard->updateScore(game.userGoals, game.rivalGoals);
}

void KTGameView::playMoveClip(const char* sequence, bool mirrored) {
    playOneOf(WIN_POSSESSION_SOUNDS);
    engine().setEnabled(false);
    // A missing clip makes playMove call back at once, so the event is sent in that case too,
    // before this method returns.
    _moveClips->playMove(sequence, mirrored, [this] { dispatchEventWith(KTGameEvent::VIEW_ANIM_FINISHED); });
}

void KTGameView::showSaveAnimation() {
    playOneOf(WIN_POSSESSION_SOUNDS);
    playMoveClip(MoveClips::SAVE);
}

void KTGameView::showGreatMoveAnimation() {
    soundManager().playSound(GREAT_MOVE_SOUND);
    playMoveClip(MoveClips::PASS);
}

void KTGameView::showPossessionAnimation(bool userHasBall) {
    // One clip serves both directions, mirrored when the ball goes to the user.
    playMoveClip(MoveClips::STEAL, userHasBall);
}

void KTGameView::onGoalScored(const Ref<KTGameVO>& game, bool userScored) {
    const char* sequence = userScored ? MoveClips::GOAL_USER : MoveClips::GOAL_RIVAL;
    // Asked beforehand because the two ways differ in when the score changes: with a clip it waits
    // for the supporters to finish, without one it changes at once.
    if (_moveClips->hasMove(sequence)) {
        playMoveClip(sequence);
        // Runs beside the move clip and apart from it: this end updates the score, while the
        // move's end sends VIEW_ANIM_FINISHED.
        _moveClips->playSupporters(sequence, [this, game] { updateScore(*game); });
    } else {
        log::warning("WARNING: Imposible reproducir la animación de gol");
        updateScore(*game);
        // Sent here because no clip will send it, and the match would otherwise wait for the
        // event.
        dispatchEventWith(KTGameEvent::VIEW_ANIM_FINISHED);
    }
    soundManager().playSound(GOAL_SOUND);
}

void KTGameView::onGameFinished() {
    closeOffers();
    engine().setEnabled(false);
    add<KTEndOfMatchAnimation>(assetManager(),
                               guard([this] { dispatchEventWith(KTGameEvent::END_GAME_ANIM_FINISHED); }));
}

} // namespace velkaro
