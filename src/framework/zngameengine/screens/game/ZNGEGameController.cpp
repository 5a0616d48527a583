/*
 * Drives a match by passing board events to the model and model events to the view. A finished
 * turn is evaluated, then handed over after a short delay or, after the user's turn, possibly
 * spent on a rival's power. Effects of a power are applied to the board one by one, each starting
 * when the one before reports completion. Delays, waits and listeners are tied to `_play`, so
 * disposing it stops the flow at once, whether the match has ended or the screen is closing.
 */
#include "framework/zngameengine/screens/game/ZNGEGameController.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/zngameengine/game/ZNGEGameModel.h"
#include "framework/zngameengine/game/ZNGEGem.h"
#include "framework/zngameengine/globals/ZNGEEventType.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "framework/zngameengine/models/effect/ZNGEEffectModel.h"
#include "framework/zngameengine/screens/game/ZNGEGameView.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

constexpr double TURN_DELAY = 0.5;

} // namespace

int ZNGEGameController::turn() const {
    return ZNEngine::turn();
}

IZNGEGameView& ZNGEGameController::gameView() const {
    return viewAs<IZNGEGameView>();
}

// The view's engine is empty until its board is built, so this must not be called before then.
ZNEngine& ZNGEGameController::engine() const {
    return *gameView().znEngine();
}

void ZNGEGameController::after(double seconds, Callback<> next) {
    frameClock().delayCall(_play.get(), seconds, step(next));
}

// Calls `next` at the first event of this type only. A fresh object owns the listener, so removing
// it leaves other listeners of the same type alone. `sender` is captured by reference and must
// outlive the wait.
void ZNGEGameController::once(EventDispatcher& sender, const char* type, Callback<> next) {
    const Ref<Object> wait = make<Object>();
    sender.addEventListener(type, wait, [&sender, type, wait, next = Callback<>(step(next))] {
        // Removed before `next()` runs, so `next` can wait for the same type again without this
        // listener answering a second time.
        sender.removeEventListeners(type, wait.get());
        next();
    });
}

void ZNGEGameController::listen(EventDispatcher& sender, const char* type, Callback<Event&> handler) {
    // The listener is registered under the controller but guarded by `_play`: after the match has
    // ended, events still arrive and are ignored.
    sender.addEventListener(type, this, _play->guard(handler));
}

void ZNGEGameController::onDispose() {
    // First, so that no pending step can run against a model that is being disposed.
    _play->dispose();
    disposeAndClear(_model);
    ZNGEScreenController::onDispose();
}

void ZNGEGameController::initializeViewEvents() {
    auto& view = viewAs<ZNGEScreenView>();
    listen(view, ZNEventTypes::GEMS_MATCHED, guard(&ZNGEGameController::onGemsMatched));
    listen(view, ZNEventTypes::TURN_FINISHED, guard(&ZNGEGameController::onTurnFinished));
    listen(view, ZNEventTypes::TURN_CHANGED, guard(&ZNGEGameController::onTurnChanged));
    listen(view, ZNEventTypes::COUNTER_FINISHED, guard(&ZNGEGameController::onCounterFinished));
}

void ZNGEGameController::initializeModels(Callback<> onSuccess, Callback<> /*onError*/) {
    _model = make<ZNGEGameModel>();
    initializeModelEvents();
    onSuccess();
}

void ZNGEGameController::initializeModelEvents() {
    // Allows a subclass to call this when it has made no model; nothing is listened to then.
    if (!_model)
        return;
    listen(*_model, ZNGEEventType::MATCH_RESOLVED, guard(&ZNGEGameController::onMatchResolved));
    listen(*_model, ZNGEEventType::NO_ACTIVE_HEROES, guard(&ZNGEGameController::onNoActiveHeros));
}

void ZNGEGameController::onGemsMatched(Event& event) {
    _model->resolveMatches(event.data().as<ZNPlay>());
    // Read after the model has resolved the play, so that the view gets the energies that result
    // from it.
    gameView().updateTeamsEnergy(_model->game()->userEnergy, _model->game()->rivalEnergy);
}

void ZNGEGameController::onTurnChanged() {
    // A side whose heroes are all paralysed never gets its move enabled: its turn is ended after
    // half a second, which leads on to the other side. The match is updated in either case.
    if (_model->isAllHeroesOfTurnParalized()) {
        after(TURN_DELAY, [this] { engine().endOfTurn(); });
    } else {
        engine().enableMove();
        _model->evaluateChangeTurn();
    }
    gameManager().updateMatch(*_model->game());
}

void ZNGEGameController::onTurnFinished() {
    // Checked before anything else, so a finished match is neither evaluated further nor handed to
    // the other side.
    if (engine().isFinished())
        return onGameFinished();
    _model->evaluateEndTurn(engine().gems());
    // After the user's turn (0) the rival may first use a power; after the rival's (1) the turn
    // simply changes.
    turn() == ZNPlayer::USER ? initializeIATurn() : changeTurn();
}

void ZNGEGameController::onCounterFinished(Event& event) {
    // An event without a gem list counts as an empty one, and gems whose modifier is not a counter
    // are passed over.
    for (const Ref<ZNGem>& gem : event.data().find<GemList>().value_or(GemList()))
        if (const auto counter = gem.as<ZNGEGem>()->modifier().as<ZNGECounterModifier>())
            _model->applyCounterModifier(counter->powerVO, counter->effectsParams, counter->playerType, &engine(),
                                         counter->heroId);
}

void ZNGEGameController::onGameFinished() {
    // Disposed before the match is reported, so `hasEnded()` is already true and delayed steps are
    // dropped while `finishMatch()` runs.
    _play->dispose();
    gameManager().finishMatch(*_model->game());
}

// With a power to use, the engine is switched to the rival at once and the power applied, with no
// `changeTurn()` from here. Otherwise the engine's AI is adjusted and the turn changes after the
// usual delay.
void ZNGEGameController::initializeIATurn() {
    if (const auto choice = _model->evaluateRivalPowers()) {
        engine().changeTurnToAI();
        _model->applyPowerEffect(choice->heroId, choice->power, ZNPlayer::RIVAL, &engine());
    } else {
        _model->adjustEngineAI();
        changeTurn();
    }
}

void ZNGEGameController::changeTurn() {
    after(TURN_DELAY, [this] { engine().changeTurn(); });
}

Ref<ZNGEBaseModifier> ZNGEGameController::createModifier(int playerType, std::string_view modifierType,
                                                         double modifierValue) {
    return ZNGEBaseModifier::create(modifierType, playerType, modifierValue);
}

void ZNGEGameController::applyEffectsInZNEngine(const Ref<ZNGEEffectListResponse>& response, Callback<> onComplete) {
    applyEffectsFrom(0, response, std::move(onComplete));
}

// Walks the list by calling itself with the next index. For two effects it runs 0, then 1, and at
// index 2, the size, calls `onComplete`; an empty list completes at once. If the match ends midway
// the next step is dropped, and `onComplete` is not called.
void ZNGEGameController::applyEffectsFrom(std::size_t index, const Ref<ZNGEEffectListResponse>& response,
                                          Callback<> onComplete) {
    if (index == response->listEffectResponse.size())
        return onComplete();
    // Captures by value, so the response stays alive while the board settles between effects.
    const Callback<> next = step([=, this] { applyEffectsFrom(index + 1, response, onComplete); });
    preApplyEffectInZNEngine(*response->listEffectResponse[index], response->playerType, step([=, this] {
        applyEffectInZNEngine(*response->listEffectResponse[index], response->playerType, next);
    }));
}

void ZNGEGameController::waitForRecheckForMatches(Callback<> onComplete) {
    once(engine(), ZNEventTypes::RECHECK_FOR_MATCHES_COMPLETE, std::move(onComplete));
}

void ZNGEGameController::preApplyEffectInZNEngine(const ZNGEEffectResponse& /*effect*/, int /*playerType*/,
                                                  Callback<> onComplete) {
    onComplete();
}

// Every path must lead to `onComplete` exactly once, or the chain of effects stalls or runs twice.
// Branches that wait for the board hand it on and return; the rest fall through to the call at the
// end, as do keys not handled here.
void ZNGEGameController::applyEffectInZNEngine(const ZNGEEffectResponse& effect, int playerType,
                                               Callback<> onComplete) {
    using Results = ZNGEEffectResponseFactory;
    if (effect.effectKey == ZNGEEffectModel::EFFECT_GEMS_CHANGE_TYPE) {
        // With no gems to change the engine is not called, so there is no recheck to wait for and
        // the effect completes straight away.
        if (const auto changes = Results::changedGems(effect); !changes.empty()) {
            engine().changeGemsTypes(changes);
            return waitForRecheckForMatches(onComplete);
        }
    } else if (effect.effectKey == ZNGEEffectModel::EFFECT_GEMS_DESTRUCTION) {
        if (const auto cells = Results::destroyGems(effect); !cells.empty()) {
            engine().destroyGemsAtPositions(cells);
            return waitForRecheckForMatches(onComplete);
        }
    } else if (effect.effectKey == ZNGEEffectModel::EFFECT_CREATE_GEMS) {
        for (const ZNGEGemEffectApplied& token : Results::gemsWithModifiers(effect))
            if (const Ref<ZNGEGem> gem = engine().getGemAtPos(token.pos).as<ZNGEGem>())
                gem->setModifier(createModifier(playerType, token.modifierType, token.modifierValue));
    } else if (effect.effectKey == ZNGEEffectModel::EFFECT_REARRANGE) {
        return engine().regenerateGrid(onComplete);
    }
    onComplete();
}

void ZNGEGameController::onMatchResolved(Event& event) {
    gameView().resolveAttack(event.data().as<ZNGEAttackVO>());
}

void ZNGEGameController::onNoActiveHeros() {
    // Only marks the engine as finished; the match itself is closed when the next finished turn
    // finds the mark.
    engine().setFinished(true);
}

} // namespace velkaro
