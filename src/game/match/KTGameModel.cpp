/*
 * Turns each side's matches or power into one attack value and lets the two values push the ball.
 * The user's attack opens a KTMove and the rival's completes it, so the user has to act first in a
 * round; after a delay resolveMove then compares them, and MOVE_FINISHED follows after another.
 * The ball's position and possession feed back into the next values through
 * moveFactorForTypeAndTurn. A goal or a change of possession is only noted in the move, and takes
 * effect through the separate calls for it.
 */
#include "game/match/KTGameModel.h"

#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/globals/ZNGEEventType.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTEventTypes.h"
#include "game/models/KTEffectModel.h"
#include "game/models/KTGlobalModel.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr double DISPLACEMENT_DELAY = 0.5;
constexpr double OUTCOME_DELAY = 0.3;
constexpr double IDLE_TURN_DELAY = 0.5;
/// Only a goal takes the ball nearer to a goal line.
constexpr int GOAL_LINE_MARGIN = 2;

KTSoccerMove soccerMoveOf(const ZNGEPowerVO& power) {
    const auto level = power.effects();
    if (!level)
        return {};
    return KTSoccerMoveEffectHandler::moveOf(*valueOrDefault(level->effectsParams, KTEffectModel::EFFECT_SOCCER_MOVE));
}

} // namespace

// The pitch

int KTGameModel::fieldPoints() {
    return ktGlobalModel().fieldPoints;
}

int KTGameModel::numFieldAreas() {
    return ktGlobalModel().numFieldAreas;
}

int KTGameModel::pointsPerfieldArea() {
    return ktGlobalModel().pointsPerFieldArea();
}

int KTGameModel::resistanceLossPerAction() {
    return ktGlobalModel().resistanceLossPerAction;
}

int KTGameModel::minPointsToScore() {
    return ktGlobalModel().minPointsToScore;
}

void KTGameModel::initGame(Ref<ZNGEGameVO> game) {
    // The ball is placed first, so that anything computed from its position while the base class
    // starts the game already sees midfield.
    resetField();
    ZNGEGameModel::initGame(std::move(game));
}

int KTGameModel::currentFieldArea() const {
    // With 20 points per area and 5 areas, position 45 lies in area 2, while 100 would give 5 and
    // is held at 4. The lower bound of 1 keeps the division from failing when an area has no
    // points.
    const int area = _fieldPosition / std::max(pointsPerfieldArea(), 1);
    return std::max(0, std::min(area, numFieldAreas() - 1));
}

double KTGameModel::moveFactorForTypeAndTurn(std::string_view gemType, int side) const {
    const Json& factors = *ktGlobalModel().moveFactors;
    // Each side reads the tables from its own end.
    const int area = side == ZNPlayer::USER ? currentFieldArea() : numFieldAreas() - currentFieldArea() - 1;
    // The table is chosen by role, then the row by area: with 5 areas, the user's area 4 is the
    // rival's area 0. A missing label or row throws.
    const Json& row = factors.at(hasBall(side) ? ATTACKING_LABEL : DEFFENDING_LABEL).at(area);
    const double bonus = json::number(row.at(KTConstants::getGemNumberForType(gemType))).value_or(0);
    // A base factor of 0.1 and a bonus of 3 give 1.3. A missing limit does not bind, and the
    // minimum is applied last, so it wins over a smaller maximum.
    const double factor = 1 + json::number(factors, "baseFactor").value_or(0) * bonus;
    return std::max(std::min(factor, json::number(factors, "maxFactor").value_or(UNBOUNDED)),
                    json::number(factors, "minFactor").value_or(-UNBOUNDED));
}

double KTGameModel::damageForGemTypeAndGroup(std::string_view gemType, int side) const {
    return roundHalfUp(ZNGEGameModel::damageForGemTypeAndGroup(gemType, side) *
                       moveFactorForTypeAndTurn(gemType, side));
}

// A side's move

void KTGameModel::resolveAttack(const ZNMatch& match) {
    const int energy = KTConstants::maxChargeOnMatch() ? std::numeric_limits<int>::max() : match.numGemsMatched();
    _game->addEnergy(turn() == ZNPlayer::USER, match.type, energy);
}

int KTGameModel::damageForMatch(const ZNMatch& match, const Ref<ZNGEHeroVO>& hero) const {
    if (!hero)
        return 0;
    // Rounding happens per gem, before the count: 10 damage at a factor of 1.25 gives 13, so four
    // gems at a match factor of 1 give 52, not 50.
    const double perGem = roundHalfUp(hero->damageForType(match.type) * moveFactorForType(match.type));
    return toInt(perGem * match.numGemsMatched() * damageFactorForMatchInMatches(match));
}

const ZNMatch& KTGameModel::leadingMatch(const MatchList& matches) const {
    // Searched backwards, since the later match wins a tie.
    return *std::ranges::max_element(matches.rbegin(), matches.rend(), {}, [this](const ZNMatch& match) {
        return damageForMatch(match, heroAttackingForGemType(match.type));
    });
}

void KTGameModel::resolveTurn(const GemList& gems) {
    // Taking the matches out leaves the list empty, so the next turn cannot count them again.
    const MatchList matches = std::exchange(_currentMatches, {});
    if (!matches.empty()) {
        resolveMatchesAsMove(matches, gems);
    } else if (isAllHeroesOfTurnParalized()) {
        // A paralysed side still hands in an attack, so the duel has both its halves. Its first
        // hero is charged the stamina for it.
        ZNGEAttackVO nothing;
        nothing.type = KTConstants::RED_GEM_ID;
        resolveMoveAttack(getHeroesByTurn(turn()).at(0), nothing);
    } else {
        // Without matches or paralysis no attack is made; the event carries the current move as it
        // stands.
        frameClock().delayCall(this, IDLE_TURN_DELAY, [this] { onMoveFinished(); });
    }
}

void KTGameModel::resolveMatchesAsMove(const MatchList& matches, const GemList& gems) {
    const ZNMatch& leading = leadingMatch(matches);
    const auto hero = heroAttackingForGemType(leading.type);

    double value = 0;
    // One hero plays the whole move, so the other matches are valued again with the leading
    // match's hero, not with their own.
    for (const ZNMatch& match : matches)
        value += damageForMatch(match, hero);
    value += hasBall(turn()) ? calculateTotalModifierByGems<ZNGEAttackModifier>(turn(), gems)
                             : calculateTotalModifierByGems<ZNGEDefenseModifier>(turn(), gems);
    // The behaviours come after the gems' modifiers and scale them too: matches worth 100 and
    // modifiers of 20 make 60 for a confused hero. The call also sends events, so it belongs here
    // once per move.
    value *= launchBehaviors(hero);

    ZNGEAttackVO attack;
    attack.type = leading.type;
    attack.numGems = leading.numGemsMatched();
    attack.damageMultiplier = toInt(damageFactorForMatchInMatches(leading));
    attack.damage = toInt(value);
    resolveMoveAttack(hero, attack);
}

void KTGameModel::resolvePowerTurn(const std::string& heroId, const std::string& gemType, double factor) {
    // The power replaces the turn's matches; left in the list, they would be played by the next
    // resolveTurn.
    _currentMatches.clear();
    const auto hero = getHeroById(heroId);

    ZNGEAttackVO attack;
    attack.type = gemType;
    attack.numGems = toInt(factor);
    attack.damageMultiplier = 1;
    // Gem modifiers play no part here. 20 damage with a power factor of 3 and a move factor of 1.5
    // makes 90, or 45 when the hero is confused.
    attack.damage = toInt(hero->damageForType(gemType) * factor * moveFactorForType(gemType) * launchBehaviors(hero));
    resolveMoveAttack(hero, attack);
}

double KTGameModel::launchBehaviors(const Ref<ZNGEHeroVO>& hero) {
    const ZNGECollectionHeroBehavior& behaviors = hero->behaviorsCollection();
    // The changes multiply: a confused hero with a counter-attack of 20 percent ends at 0.5 * 1.2
    // = 0.6. Provocation leaves the value alone and only sends its notice.
    double factor = 1;
    const auto launch = [&](const char* type, double change) {
        factor *= change;
        dispatchEventWith(ZNGEGameModelEvent::HERO_BEHAVIOR_LAUNCHED, false,
                          ZNGEHeroBehaviorNotice{hero, behaviors.getBehaviorByType(type)});
    };
    if (behaviors.hasActiveBehavior(ZNGEHeroBehavior::PROVOKE))
        launch(ZNGEHeroBehavior::PROVOKE, 1);
    if (behaviors.hasActiveBehavior(ZNGEHeroBehavior::CONFUSION))
        launch(ZNGEHeroBehavior::CONFUSION, CONFUSED_MOVE_FACTOR);
    // Counts only for the side without the ball. A value that is not a number counts as 0 percent,
    // so the behaviour is announced but changes nothing.
    if (const auto counter = behaviors.getBehaviorByType(ZNGEHeroBehavior::COUNTER_ATTACK);
        counter && counter->isActive() && !hasBall(turn()))
        launch(ZNGEHeroBehavior::COUNTER_ATTACK, 1 + (std::isnan(counter->value) ? 0 : counter->value) / 100);
    return factor;
}

void KTGameModel::resolveMoveAttack(const Ref<ZNGEHeroVO>& hero, ZNGEAttackVO attack) {
    const bool isUsers = turn() == ZNPlayer::USER;
    if (isUsers || !_currentMove)
        _currentMove = make<KTMove>();

    // The limit needs the user's half of the move to be filled already: after a user's move worth
    // 80, a rival's 60 becomes 40.
    if (!isUsers && _rivalYields)
        attack.damage = std::min(attack.damage, _currentMove->playerMoveValue() / 2);
    // Stamina is taken before it is read, so the attack reports what is left and a hero who tires
    // out is announced before the attack itself.
    changeStamina(*hero, -resistanceLossPerAction());
    attack.attackingHeroId = hero->id();
    attack.attackingHeroNewHPs = hero->currentHP();
    if (hero->currentHP() == 0)
        dispatchEventWith(ZNGEEventType::HERO_KILLED, false, hero);
    dispatchEventWith(ZNGEEventType::MATCH_RESOLVED, false, attack);

    _currentMove->playerAttacking = _userIsAttacking;
    (isUsers ? _currentMove->playerMove : _currentMove->rivalMove) = attack;
    // Only the rival's attack completes the pair, so only it sets off the comparison.
    if (!isUsers)
        frameClock().delayCall(this, DISPLACEMENT_DELAY, [this] { resolveMove(); });
}

void KTGameModel::applyLifeModifier(int side, double value) {
    // Each hero gets the full value, not a share of it.
    for (const auto& hero : getHeroesByTurn(side))
        changeStamina(*hero, value);
}

// The duel

double KTGameModel::getResultFactor(double userValue, double rivalValue) {
    // 150 against 100 gives 0.5, 100 against 150 gives -0.5, and equal values give 0. When just
    // one value is zero the result is infinite, and getResult has to limit it.
    return userValue > rivalValue ? userValue / rivalValue - 1 : -(rivalValue / userValue - 1);
}

double KTGameModel::getResult(double userValue, double rivalValue) {
    // With 20 points per area the limit is 40: 150 against 100 moves the ball 10 points, while 500
    // against 100 would move it 80 and is held at 40.
    const double limit = MAX_AREAS_IN_ONE_MOVE * pointsPerfieldArea();
    return std::clamp(getResultFactor(userValue, rivalValue) * pointsPerfieldArea(), -limit, limit);
}

void KTGameModel::resolveMove() {
    KTMove& move = *_currentMove;
    const int start = _fieldPosition;
    const int push = toInt(getResult(move.playerMoveValue(), move.rivalMoveValue()));

    move.playerAttacking = _userIsAttacking;
    // The full push is stored for now, because willScoreForMove adds it to the old ball position.
    // Both checks must therefore run before the ball is moved.
    move.displacement = push;
    move.goalScored = willScoreForMove(move);
    move.possessionChanged = willPossessionChangeForMove(push);

    if (move.goalScored)
        _fieldPosition = push < 0 ? 0 : fieldPoints();
    else
        _fieldPosition = std::max(GOAL_LINE_MARGIN, std::min(start + push, fieldPoints() - GOAL_LINE_MARGIN));
    // Replaces the push with the distance really covered: on a pitch of 100, a push of 20 from 95
    // without a goal stops at 98, a displacement of 3.
    move.displacement = _fieldPosition - start;
    move.currentArea = currentFieldArea();
    move.currentPosition = _fieldPosition;
    frameClock().delayCall(this, OUTCOME_DELAY, [this] { onMoveFinished(); });
}

bool KTGameModel::willScoreForMove(const KTMove& move) const {
    // A shoot gem scores from anywhere with any push forward. Other gems must start in the last
    // area and pass the line by more than the minimum: with 100 points and a minimum of 10, the
    // landing has to be at least 111.
    const int landing = _fieldPosition + move.displacement;
    if (_userIsAttacking)
        return (move.playerMove.type == KTConstants::SHOOT_GEM_ID && move.displacement > 0) ||
               (currentFieldArea() == numFieldAreas() - 1 && landing > fieldPoints() + minPointsToScore());
    return (move.rivalMove.type == KTConstants::SHOOT_GEM_ID && move.displacement < 0) ||
           (currentFieldArea() == 0 && landing < -minPointsToScore());
}

bool KTGameModel::willPossessionChangeForMove(int displacement) const {
    // Takes the unlimited push, so an attacker driven back at his own goal line loses the ball
    // even if it hardly moves. A push of 0 changes nothing.
    return _userIsAttacking ? displacement < 0 : displacement > 0;
}

void KTGameModel::onMoveFinished() {
    dispatchEventWith(KTEventTypes::MOVE_FINISHED, false, _currentMove);
}

void KTGameModel::onPlayerGoal() {
    soccerGame()->onPlayerGoal();
    onGoal();
}

void KTGameModel::onRivalGoal() {
    soccerGame()->onRivalGoal();
    onGoal();
}

void KTGameModel::onGoal() {
    // Swapping gives the ball to the side that conceded only because the side in possession is the
    // one that can score. Another swap for the same goal would undo it.
    changePossession();
    resetField();
}

void KTGameModel::onTurnFinished() {
    soccerGame()->onTurnFinished();
    // Gem damage depends on the ball's place and on possession, so the outcome of the move must
    // have been applied before this.
    updateGemsDamage();
    if (gameFinished())
        dispatchEventWith(KTEventTypes::GAME_FINISHED, false, _game);
}

// Powers

Ref<ZNGEPowerEffectResponse> KTGameModel::powerEffectResponseFactory() const {
    return make<KTPowerEffectResponse>();
}

bool KTGameModel::isPlayerPowerCharged() const {
    // The test for zero keeps a power that costs nothing from counting as charged while its energy
    // is empty.
    for (const auto& hero : userHeroes())
        for (const auto& power : hero->powers())
            if (const int energy = _game->energy(true, power->type()); energy != 0 && energy >= power->energyCost())
                return true;
    return false;
}

int KTGameModel::valueOrderFunction(const HeroPowerDAO& first, const HeroPowerDAO& second) {
    return (first.value < second.value) - (first.value > second.value);
}

std::optional<HeroPowerDAO> KTGameModel::evaluateRivalPowers() const {
    std::optional<HeroPowerDAO> best;
    for (HeroPowerDAO& candidate : chargedRivalPowers()) {
        const KTSoccerMove move = soccerMoveOf(*candidate.power);
        if (!move.resolveTurn)
            return candidate;
        // The power's factor is cut to a whole number here, so 2.5 rates as 2. The hero's
        // behaviours are left out of the rating.
        candidate.value =
            toInt(_game->getRivalHeroById(candidate.heroId)->damageForType(move.resolveTurnGem) *
                  toInt(move.resolveTurnFactor) * moveFactorForTypeAndTurn(move.resolveTurnGem, ZNPlayer::RIVAL));
        // Only a strictly better rating replaces the best, so the earlier of two equal powers
        // stays.
        if (!best || valueOrderFunction(candidate, *best) < 0)
            best = candidate;
    }
    return best;
}

void KTGameModel::adjustEngineAI() const {
    ZNGEGameModel::adjustEngineAI();
    const auto& labels = ZNGlobalModel::instance().gemsLabels;
    // Scales in place what the base call has left, so that call must come first. Labels and values
    // share one order of indexes.
    for (std::size_t index = 0; index < labels.size(); ++index)
        engineAI().valueForType[index] *= moveFactorForTypeAndTurn(labels[index], ZNPlayer::RIVAL);
}

} // namespace velkaro
