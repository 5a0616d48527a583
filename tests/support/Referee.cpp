#include "support/Referee.h"

#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEEventType.h"
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "game/globals/KTEventTypes.h"
#include "game/match/KTEngine.h"
#include "game/models/KTEffectModel.h"
#include "support/TestStage.h"

namespace velkaro {

namespace {

constexpr double STEP = 0.5;

/// Leaves the art for the next match.
struct LentBoard : KTEngine {
    explicit LentBoard(Ref<CustomAssetManager> lent) : art(std::move(lent)) {}
    void onEnterStage() override { setAssetManager(art); }
    void onDispose() override {
        _assetManager = nullptr;
        KTEngine::onDispose();
    }
    Ref<CustomAssetManager> art;
};

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise);
}

/// A level of the AI, above the game's own, that always plays its best move.
int flawlessLevel() {
    const std::vector<double> always{1, 1, 1};
    DifficultyChances& chances = ZNGlobalModel::instance().difficultyChances;
    if (chances.back() != always)
        chances.push_back(always);
    return countOf(chances) - 1;
}

} // namespace

Referee::Referee(TestStage& test, const Ref<CustomAssetManager>& art, const Setup& setup)
    : _test(test), _rivalLevel(setup.rivalLevel) {
    game->userHeroes = setup.user;
    game->rivalHeroes = setup.rivals;
    game->setMaxTurns(setup.maxTurns);
    _model->initGame(game);
    KTEngine::applyBoardSettings({6, 300});
    _board = test.add<LentBoard>(art);
}

void Referee::play() {
    _board->addEventListener(ZNEventTypes::GEMS_MATCHED, this,
                             [this](Event& event) { _model->resolveMatches(event.data().as<ZNPlay>()); });
    _model->addEventListener(ZNGEEventType::MATCH_RESOLVED, this, [this] { _model->evaluateEndTurn(_board->gems()); });
    _model->addEventListener(ZNGEGameModelEvent::REQUIRE_EFFECT_PARAMS, this, [this](Event& event) {
        _model->resolveInteractiveRequest(
            _model->calculateRivalRequiredEffectParam(event.data().as<Ref<ZNGEEffectRequiredParam>>()));
    });
    while (!_board->isEnabled())
        _test.leap(STEP);

    while (!_model->gameFinished()) {
        takeTurn(ZNPlayer::USER);
        const auto move =
            await(*_model, KTEventTypes::MOVE_FINISHED, [this] { takeTurn(ZNPlayer::RIVAL); }).as<Ref<KTMove>>();
        if (move->isSave() || move->possessionChanged)
            _model->changePossession();
        else if (move->goalScored)
            _model->userIsAttacking() ? _model->onPlayerGoal() : _model->onRivalGoal();
        _model->onTurnFinished();
        story += std::to_string(move->currentPosition) + " ";
    }
    _board->dispose();
    _model->dispose();
}

Value Referee::await(EventDispatcher& sender, const char* type, const std::function<void()>& start) {
    const auto data = std::make_shared<std::optional<Value>>();
    const auto listener = make<EventDispatcher>();
    sender.addEventListener(type, listener, [data](Event& event) { *data = event.data(); });
    start();
    for (int step = 0; !*data; ++step) {
        if (step > 400)
            throw std::runtime_error(std::string("The match waits for ever for ") + type);
        _test.leap(STEP);
    }
    listener->dispose();
    return **data;
}

void Referee::takeTurn(int side) {
    _board->setTurn(side);
    _model->evaluateChangeTurn();
    require(_board->gems().size() == _board->grid().cells().size(), "The board is not full");
    require(!ZNMatchFinder().lookForMatchesInGrid(_board->grid()), "A match is left on the board");
    require(_model->fieldPosition() > 0 && _model->fieldPosition() < KTGameModel::fieldPoints(),
            "The ball is off the pitch");

    if (!_model->isAllHeroesOfTurnParalized()) {
        tuneAI(side);
        if (const auto choice = choosePower(side); choice && usePower(*choice, side))
            return;
        await(*_board, ZNEventTypes::TURN_FINISHED, [this] { _board->pickAIMove(); });
    }
    _model->resolveTurn(_board->gems());
}

void Referee::tuneAI(int side) {
    auto& ai = _model->engineAI();
    ai.difficultyLevel = side == ZNPlayer::RIVAL ? _rivalLevel : flawlessLevel();
    if (side == ZNPlayer::RIVAL)
        return _model->adjustEngineAI();
    const bool canShoot = _model->userIsAttacking() && _model->currentFieldArea() > KTGameModel::midfieldArea();
    ai.valueForType.clear();
    for (const std::string& label : ZNGlobalModel::instance().gemsLabels)
        ai.valueForType.push_back(game->userGemsDamage[label] * (label == "ball" && canShoot ? 1.5 : 1));
}

std::optional<HeroPowerDAO> Referee::choosePower(int side) {
    const auto swap = _board->getAIMove();
    const auto isWorthIt = [&](int value) { return value == 0 || (swap && swap->value < value); };
    if (side == ZNPlayer::RIVAL) {
        const auto choice = _model->evaluateRivalPowers();
        return choice && isWorthIt(choice->value) ? choice : std::nullopt;
    }
    for (const auto& hero : game->userHeroes)
        for (const auto& power : hero->activePowers()) {
            const auto move =
                KTSoccerMoveEffectHandler::moveOf(*valueOrDefault(power->effects()->effectsParams, "soccer-move"));
            const double value =
                hero->damageForType(power->type()) * move.resolveTurnFactor * _model->moveFactorForType(power->type());
            if (game->energy(true, power->type()) >= power->energyCost() && !hero->isParalized() &&
                hero->currentHP() > 0 && isWorthIt(toInt(value)))
                return HeroPowerDAO{hero->id(), power};
        }
    return std::nullopt;
}

bool Referee::usePower(const HeroPowerDAO& choice, int side) {
    powersUsed.emplace(side, choice.power->templateID());
    const auto results = await(*_model, ZNGEGameModelEvent::POWER_APPLIED, [&] {
                             _model->applyPowerEffect(choice.heroId, choice.power, side, _board);
                         }).as<Ref<KTPowerEffectResponse>>();

    using Read = ZNGEEffectResponseFactory;
    constexpr const char* SETTLED = ZNEventTypes::RECHECK_FOR_MATCHES_COMPLETE;
    for (const auto& result : results->listEffectResponse) {
        if (const auto cells = Read::destroyGems(*result); !cells.empty())
            await(*_board, SETTLED,
                  [&] { _board->destroyGemsAnimated(cells, [&] { _board->destroyGemsAtPositions(cells); }); });
        if (const auto changes = Read::changedGems(*result); !changes.empty())
            await(*_board, SETTLED, [&] { _board->changeGemsTypes(changes); });
        if (result->rearrange)
            await(*_board, Event::COMPLETE,
                  [&] { _board->regenerateGrid([this] { _board->dispatchEventWith(Event::COMPLETE); }); });
        for (const auto& token : Read::gemsWithModifiers(*result))
            _board->getGemAtPos(token.pos).as<ZNGEGem>()->setModifier(
                ZNGEBaseModifier::create(token.modifierType, side, token.modifierValue));
    }
    if (results->resolveTurn)
        _model->resolvePowerTurn(results->selectedHeroId, results->resolveTurnGem, results->resolveTurnFactor);
    return results->resolveTurn;
}

} // namespace velkaro
