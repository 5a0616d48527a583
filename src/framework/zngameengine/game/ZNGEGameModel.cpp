/*
 * Keeps the rules of a battle between two sides of heroes and changes their HP, energy and
 * paralysis. The matches of a play become attacks at once: resolveMatches() has an attacker and a
 * defender picked for each and the damage applied. Powers and counters take another path: their
 * effects are queued, resolved one by one with a stop whenever a choice is needed, and written to
 * the heroes only when the queue is empty. Both paths announce their results through events.
 * initGame() has to come first, because `_game` holds the energy that both can change.
 */
#include "framework/zngameengine/game/ZNGEGameModel.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/globals/ZNGEEventType.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/effect/ZNGEEffectModel.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

bool isLiving(const Ref<ZNGEHeroVO>& hero) {
    return hero->currentHP() > 0;
}

bool isFit(const Ref<ZNGEHeroVO>& hero) {
    return isLiving(hero) && !hero->isParalized();
}

} // namespace

void ZNGEGameModel::construct() {
    EventDispatcher::construct();
    updateGemsConfiguration();
    initEngineAI();
}

void ZNGEGameModel::updateGemsConfiguration() {
    auto& settings = ZNGlobalModel::instance();
    settings.gemsLabels = templatesModel().getGemsId();
    settings.setGridNumGemTypes(countOf(settings.gemsLabels));
}

void ZNGEGameModel::initEngineAI() {
    engineAI().criticFactor = globalModel().damageFactors;
}

void ZNGEGameModel::initGame(Ref<ZNGEGameVO> game) {
    _game = std::move(game);
    updateGemsDamage();
}

int ZNGEGameModel::turn() {
    return ZNEngine::turn();
}

ZNEngineAI& ZNGEGameModel::engineAI() {
    return ZNEngine::engineAI();
}

// Heroes

Ref<ZNGEHeroVO> ZNGEGameModel::heroAttackingForGemTypeAndGroup(std::string_view gemType, const HeroList& heroes) {
    if (heroes.empty()) {
        log::warning("----->WARNING!!!!!---_> Intentando obtener el héroes que más daño hace para una gema, sin tener "
                     "ningún héroe en la lista");
        return nullptr;
    }
    // The first hero is the fallback: he is returned even when dead or paralysed if no fit hero
    // does positive damage, so a list with heroes always gives one. Ties go to the earlier hero:
    // with fit heroes at 10, 25 and 25, the second wins.
    Ref<ZNGEHeroVO> best = heroes.front();
    int bestDamage = 0;
    for (const auto& hero : heroes) {
        if (const int damage = toInt(hero->damageForType(gemType)); isFit(hero) && damage > bestDamage) {
            best = hero;
            bestDamage = damage;
        }
    }
    return best;
}

Ref<ZNGEHeroVO> ZNGEGameModel::heroAttackingForGemType(std::string_view gemType) const {
    const HeroList& heroes = getHeroesByTurn(turn());
    // Fit heroes with an active PROVOKE push the others out of the choice. With none, the whole
    // side is considered.
    HeroList provoked;
    std::ranges::copy_if(heroes, std::back_inserter(provoked), [](const Ref<ZNGEHeroVO>& hero) {
        return isFit(hero) && hero->behaviorsCollection().hasActiveBehavior(ZNGEHeroBehavior::PROVOKE);
    });
    return heroAttackingForGemTypeAndGroup(gemType, provoked.empty() ? heroes : provoked);
}

int ZNGEGameModel::getMaxDamageForType(std::string_view gemType, const HeroList& heroes) {
    // Unlike the choice of an attacker, this has no fallback: a side without a fit hero gives 0.
    int highest = 0;
    for (const auto& hero : heroes)
        if (isFit(hero))
            highest = std::max(highest, toInt(hero->damageForType(gemType)));
    return highest;
}

double ZNGEGameModel::damageForGemTypeAndGroup(std::string_view gemType, int side) const {
    const auto hero = heroAttackingForGemTypeAndGroup(gemType, getHeroesByTurn(side));
    return hero ? hero->damageForType(gemType) : 0;
}

void ZNGEGameModel::updateGemsDamage() {
    if (!_game)
        return log::warning("!WARNING--->Intentando actualizar el daño de las gemas soin tener un gameVO");
    // The tables hold the damage as of this call. They don't follow later changes to the heroes,
    // which need another call to show.
    for (const std::string& label : ZNGlobalModel::instance().gemsLabels) {
        _game->userGemsDamage[label] = damageForGemTypeAndGroup(label, ZNPlayer::USER);
        _game->rivalGemsDamage[label] = damageForGemTypeAndGroup(label, ZNPlayer::RIVAL);
    }
}

Ref<ZNGEHeroVO> ZNGEGameModel::defenderOf(int side) {
    // The reference writes through to the member, so a side keeps its defender until he dies and
    // then gets its first living hero. The result is null for a side without heroes, and the last
    // hero, though dead, when none is living.
    Ref<ZNGEHeroVO>& defender = side == ZNPlayer::USER ? _deffendingUserHero : _deffendingRivalhero;
    if (!defender || !isLiving(defender))
        defender = getNextDefendingHero(getHeroesByTurn(side));
    return defender;
}

Ref<ZNGEHeroVO> ZNGEGameModel::getNextDefendingHero(const HeroList& heroes) {
    if (const auto living = std::ranges::find_if(heroes, isLiving); living != heroes.end())
        return *living;
    return heroes.empty() ? nullptr : heroes.back();
}

bool ZNGEGameModel::isAllHeroesOfTurnParalized() const {
    // A side without heroes counts as paralysed, as `all_of` is true for no elements.
    return std::ranges::all_of(getHeroesByTurn(turn()), [](const auto& hero) { return hero->isParalized(); });
}

void ZNGEGameModel::changeStamina(ZNGEHeroVO& hero, double change) {
    // HP stay between 0 and the maximum: 30 HP with a change of -45 end at 0, and 90 with +20 end
    // at 100 if that is the maximum. The inner `max` keeps the upper bound from falling below the
    // lower one, which `std::clamp` doesn't allow.
    hero.setCurrentHP(toInt(std::clamp<double>(hero.currentHP() + change, 0, std::max(hero.maxHP(), 0))));
}

void ZNGEGameModel::checkForCasualties(const HeroList& heroes) {
    // No record is kept between calls, so a hero without HP is announced at each call, not just
    // when he falls.
    for (const auto& hero : heroes)
        if (!isLiving(hero))
            dispatchEventWith(ZNGEEventType::HERO_KILLED, false, hero);
    if (!heroes.empty() && std::ranges::none_of(heroes, isLiving))
        dispatchEventWith(ZNGEEventType::NO_ACTIVE_HEROES);
}

// A side's turn

double ZNGEGameModel::damageFactorForMatchInMatches(const ZNMatch& match) {
    const double factor = valueOrDefault(globalModel().damageFactors, match.numGemsMatched());
    // A factor of 0 or NaN becomes 1, so the match still does its plain damage.
    return factor == 0 || std::isnan(factor) ? 1 : factor;
}

void ZNGEGameModel::resolveMatches(const ZNPlay& play) {
    MatchList matches = play.matches;
    std::ranges::copy(play.getAdditionalMatches(), std::back_inserter(matches));
    _currentMatches.insert(_currentMatches.end(), matches.begin(), matches.end());
    for (const ZNMatch& match : matches)
        resolveAttack(match);
    checkForCasualties(getHeroesByTurn(turn()));
}

void ZNGEGameModel::resolveAttack(const ZNMatch& match) {
    // Each side needs at least one hero here. A dead or paralysed one will do, since both choices
    // fall back on such a hero.
    const auto attacker = heroAttackingForGemType(match.type);
    const auto defender = currentlyDeffendingHero();

    ZNGEAttackVO attack;
    attack.attackingHeroId = attacker->id();
    attack.deffendingHeroId = defender->id();
    attack.type = match.type;
    attack.numGems = match.numGemsMatched();
    attack.damageMultiplier = toInt(damageFactorForMatchInMatches(match));
    // With 12 damage for the type, 4 gems and a factor of 2, the attack does 96. The figure isn't
    // cut to the defender's HP: from 50 HP he ends at 0 while `damage` stays 96.
    attack.damage = toInt(attacker->damageForType(match.type) * attack.numGems * attack.damageMultiplier);
    changeStamina(*defender, -static_cast<double>(attack.damage));
    attack.attackingHeroNewHPs = attacker->currentHP();
    attack.deffendingHeroNewHPs = defender->currentHP();

    _game->addEnergy(turn() == ZNPlayer::USER, match.type, attack.numGems);
    dispatchEventWith(ZNGEEventType::MATCH_RESOLVED, false, attack);
}

void ZNGEGameModel::evaluateEndTurn(const GemList& gems) {
    for (const auto& hero : getHeroesByTurn(turn())) {
        if (!hero->isParalized())
            continue;
        // The count goes down before the event is picked, so a hero whose paralysis ends with this
        // turn is announced as free.
        hero->setTurnsParalized(hero->turnsParalized() - 1);
        dispatchEventWith(hero->isParalized() ? ZNGEGameModelEvent::HERO_PARALYZED
                                              : ZNGEGameModelEvent::HERO_UNPARALYZED,
                          false, hero);
    }
    for (const auto& hero : getHeroesByTurn(turn()))
        for (const auto& behavior : hero->behaviorsCollection().getActiveBehaviors())
            if (--behavior->turns == 0)
                dispatchEventWith(ZNGEGameModelEvent::HERO_BEHAVIOR_FINISHED, false,
                                  ZNGEHeroBehaviorNotice{hero, behavior});
    // The sign picks the side: a total of 5 heals the defender of the side in turn by 5, and -5
    // takes 5 HP from the opponent's defender.
    if (const double change = calculateTotalModifierByGems<ZNGELifeModifier>(turn(), gems); change != 0)
        applyLifeModifier(change > 0 ? turn() : ZNPlayer::opponentOf(turn()), change);
}

void ZNGEGameModel::applyLifeModifier(int side, double value) {
    changeStamina(*defenderOf(side), value);
}

// Powers

std::vector<std::string> ZNGEGameModel::getHeroAvailablePowersTemplatesId(const ZNGEHeroVO& hero) {
    std::vector<std::string> ids;
    for (const auto& power : hero.activePowers())
        ids.push_back(power->templateID());
    return ids;
}

void ZNGEGameModel::applyPowerEffect(const std::string& heroId, const Ref<ZNGEPowerVO>& power, int side,
                                     const Ref<ZNEngine>& engine) {
    // The class of this response marks a power: resolveEffectsComplete() tests for it to charge
    // the energy and to choose the event. It must be in place before the queue runs.
    const auto results = powerEffectResponseFactory();
    results->playerType = side;
    results->selectedHeroId = heroId;
    results->power = power;
    _currentEffectListResponse = results;

    const auto level = power->effects();
    // A power without effects still goes through with an empty queue, so its energy is charged and
    // POWER_APPLIED is sent.
    enqueueEffects(power, level ? level->effectsParams : EffectsParams(), engine, side, heroId);
    resolveEffectsInQueue();
}

void ZNGEGameModel::applyCounterModifier(const Ref<ZNGEPowerVO>& power, const EffectsParams& effects, int side,
                                         const Ref<ZNEngine>& engine, const std::string& heroId) {
    if (!getHeroById(heroId))
        return;
    _currentEffectListResponse = make<ZNGEEffectListResponse>();
    _currentEffectListResponse->playerType = side;
    enqueueEffects(power, effects, engine, side, heroId);
    resolveEffectsInQueue();
}

void ZNGEGameModel::enqueueEffects(const Ref<ZNGEPowerVO>& power, const EffectsParams& effects,
                                   const Ref<ZNEngine>& engine, int side, const std::string& heroId) {
    const auto defender = defenderOf(ZNPlayer::opponentOf(side));
    // What is left of an earlier batch is dropped, including a request that waits for a choice.
    _effectRequestsInQueue.clear();
    _currentEffectRequest.reset();
    // The queue is emptied from the back, so entries read as A, B, C are resolved as C, B, A.
    for (const auto& [key, params] : effects)
        _effectRequestsInQueue.push_back(
            {_game, power, heroId, defender ? defender->id() : "", key, params, side, engine});
}

void ZNGEGameModel::resolveEffectsInQueue() {
    while (!_effectRequestsInQueue.empty()) {
        _currentEffectRequest = std::move(_effectRequestsInQueue.back());
        _effectRequestsInQueue.pop_back();

        Ref<ZNGEEffectRequiredParam> choice;
        try {
            choice = effectModel().requiredParamsByEffect(*_currentEffectRequest);
        } catch (const ZNGEEffectModel::UnknownEffect& error) {
            log::error("{}", error.what());
            _currentEffectRequest.reset();
            continue;
        }
        if (choice) {
            choice->paramsEffectRequest = _currentEffectRequest->params;
            // The request stays in `_currentEffectRequest` until resolveInteractiveRequest()
            // brings the answer and resumes this loop. Nothing may follow the dispatch, since a
            // listener can answer at once and so run the rest of the queue inside it.
            return dispatchEventWith(ZNGEGameModelEvent::REQUIRE_EFFECT_PARAMS, false, choice);
        }
        applyCurrentEffect();
    }
    resolveEffectsComplete();
}

void ZNGEGameModel::resolveInteractiveRequest(ZNGEEffectChoice choice) {
    // An answer is ignored when no request waits for one, as after the last effect.
    if (!_currentEffectRequest)
        return;
    _currentEffectRequest->requiredParams = std::move(choice);
    applyCurrentEffect();
    resolveEffectsInQueue();
}

void ZNGEGameModel::applyCurrentEffect() {
    _currentEffectListResponse->addEffectResponse(effectModel().applyEffect(*_currentEffectRequest));
    _currentEffectRequest.reset();
}

void ZNGEGameModel::resolveEffectsComplete() {
    // The member is emptied before the events go out, so a listener can start another power
    // without its response being wiped here.
    const auto results = std::exchange(_currentEffectListResponse, nullptr);
    applyEffectsInModel(*results);
    checkForCasualties(getHeroesByTurn(turn()));

    if (const auto ofPower = results.as<ZNGEPowerEffectResponse>()) {
        _game->addEnergy(results->playerType == ZNPlayer::USER, ofPower->power->type(), -ofPower->power->energyCost());
        dispatchEventWith(ZNGEGameModelEvent::POWER_APPLIED, false, results);
    } else {
        dispatchEventWith(ZNGEGameModelEvent::COUNTER_APPLIED, false, results);
    }
}

void ZNGEGameModel::applyEffectsInModel(const ZNGEEffectListResponse& results) {
    for (const auto& result : results.listEffectResponse)
        for (const auto& [side, gemType, amount] : result->energyAffected)
            _game->addEnergy(side == ZNPlayer::USER, gemType, amount);

    for (const ZNEGHeroEffectApplied& entry : results.heroesAffectedApplied()) {
        ZNGEHeroVO& hero = *entry.hero;
        changeStamina(hero, entry.hpVariation);
        for (const auto& [gemType, amount] : entry.energyVariation)
            hero.currentEnergy()[gemType] += amount;
        // New turns add to those left, and a negative count is taken as 0: 1 left and 2 new make
        // 3, while -1 and 2 make 2.
        hero.setTurnsParalized(std::max(hero.turnsParalized(), 0) + entry.turnsParalized);
        dispatchEventWith(ZNGEGameModelEvent::HERO_PARALYZED, false, entry.hero);
        if (!entry.behavior)
            continue;
        hero.behaviorsCollection().addBehavior(entry.behavior);
        // The behavior is fetched again so that the notice carries the one the collection now
        // holds for this type, which need not be the object just added.
        if (const auto held = hero.behaviorsCollection().getBehaviorByType(entry.behavior->type); held->isActive())
            dispatchEventWith(ZNGEGameModelEvent::HERO_BEHAVIOR_STARTED, false,
                              ZNGEHeroBehaviorNotice{entry.hero, held});
    }
}

// The rival

ZNGEEffectChoice ZNGEGameModel::calculateRivalRequiredEffectParam(const Ref<ZNGEEffectRequiredParam>& request) const {
    ZNGEEffectChoice choice;
    if (const auto gems = request.as<ZNGEEffectRequiredGems>(); gems && _currentEffectRequest) {
        const ZNGrid& grid = _currentEffectRequest->engine->grid();
        for (const Cell cell : grid.cells())
            if (!grid.isEmpty(cell) && (!gems->targetType || text::contains(*gems->targetType, grid[cell])))
                choice.cells.push_back(cell);
        choice.cells = ZNGEBaseEffectHandler::keepRandom(std::move(choice.cells), gems->num);
    } else if (const auto heroes = request.as<ZNGEEffectRequiredHeroes>()) {
        // Living heroes are taken in list order: with three of them and a `num` of 2, the first
        // two are chosen.
        for (const auto& hero : getHeroesByTurn(heroes->player))
            if (isLiving(hero) && countOf(choice.heroes) < heroes->num)
                choice.heroes.push_back(hero);
    }
    return choice;
}

std::vector<HeroPowerDAO> ZNGEGameModel::chargedRivalPowers() const {
    std::vector<HeroPowerDAO> charged;
    for (const auto& hero : rivalHeroes())
        for (const auto& power : hero->activePowers())
            if (isFit(hero) && _game->energy(false, power->type()) >= power->energyCost())
                charged.push_back({hero->id(), power, true});
    return charged;
}

std::optional<HeroPowerDAO> ZNGEGameModel::evaluateRivalPowers() const {
    for (const HeroPowerDAO& candidate : chargedRivalPowers())
        if (candidate.power->powerTemplate()->powerType != ZNGEPowerTemplate::PASSIVE)
            return candidate;
    return std::nullopt;
}

void ZNGEGameModel::adjustEngineAI() const {
    auto& values = engineAI().valueForType;
    // Entry i belongs to label i, so the list is emptied and refilled in label order. Dead and
    // paralysed heroes add nothing to a value.
    values.clear();
    for (const std::string& label : ZNGlobalModel::instance().gemsLabels)
        values.push_back(getMaxDamageForType(label, rivalHeroes()));
}

} // namespace velkaro
