/*
 * Computes what each kind of effect does and records it as entries in the response, leaving board,
 * heroes and energy as they are. Where a choice is needed, requiredParam describes it, and handler
 * later finds the chosen cells or heroes in request.requiredParams. For gems the random flag alone
 * decides between chosen and drawn cells, while hero effects also draw at random when no hero was
 * chosen. The two methods of a handler must therefore agree on side, flag and parameter names.
 */
#include "framework/zngameengine/models/effect/ZNGEEffectHandlers.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/globals/ZNGEGemModifierType.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/adapters/FileValues.h"
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using Param = EffectParam;
using Choice = Ref<ZNGEEffectRequiredParam>;

constexpr int GEMS_IN_A_SWAP = 2;

// The larger of the two distances is compared, which gives a square: a radius of 1 covers 9 cells
// in the open and 4 in a corner, as only cells of the grid are visited. The centre alone carries
// the radius, and the other cells have an area of 0.
void addSquare(ZNGEEffectResponse& response, Cell centre, int radius) {
    for (const Cell cell : ZNGrid(ZNBoard::numGems()).cells())
        if (std::max(std::abs(cell.x - centre.x), std::abs(cell.y - centre.y)) <= radius)
            response.addGemAffected(
                {.pos = cell, .destroy = true, .isCenter = cell == centre, .area = cell == centre ? radius : 0});
}

/// The first parameter that is a number other than 0 decides.
void chooseMarker(const ZNGEEffectRequest& request, ZNGEGemEffectApplied& entry) {
    // The order of the list is the priority. With lifeModifier and attack at 0, protection at 3
    // and attackModifier at 1.5, the marker is DEFENSE with 3 and the last two rows are not
    // reached.
    const std::pair<const char*, double> markers[] = {
        {ZNGEGemModifierType::LIFE_MODIFIER, request.getParamFloat("lifeModifier")},
        {ZNGEGemModifierType::ATTACK, request.getParamInt("attack")},
        {ZNGEGemModifierType::DEFENSE, request.getParamInt("protection")},
        {ZNGEGemModifierType::ATTACK, request.getParamFloat("attackModifier")},
        {ZNGEGemModifierType::DEFENSE, request.getParamFloat("defenseModifier")},
    };
    // NaN differs from 0, so without its own test it would end the search and become the marker's
    // value. If no row qualifies, the entry stays unmarked.
    for (const auto& [type, value] : markers)
        if (value != 0 && !std::isnan(value))
            return entry.setModifier(type, value);
}

// Used for the choice as well as for the effect, so both aim at the same side.
bool heals(const ZNGEEffectRequest& request) {
    return request.getParamFloat(Param::VALUE) > 0;
}

// Having no heroes chosen is normal: calculateRequiredHeroesParam asks for nothing when the side
// has no more heroes than the count. The random draw then returns the whole side.
bool wereHeroesChosen(const ZNGEEffectRequest& request) {
    return !request.getParamBoolean(Param::RANDOM_TARGET) && !request.requiredParams.heroes.empty();
}

// Takes either the single word "all" or a list with commas: "red, blue" gives "red" and "blue",
// and the empty piece in "red,,blue" is dropped.
std::vector<std::string> energyTypes(const std::string& types) {
    if (types == "all")
        return templatesModel().getGemsId();
    std::vector<std::string> named;
    for (const std::string& piece : text::split(types, ","))
        if (!piece.empty())
            named.emplace_back(text::trimmed(piece));
    return named;
}

} // namespace

Choice ZNGEChangeGemHandler::requiredParam(const Request& request) const {
    return calculateRequiredGems(request, Param::RANDOM_TARGET, Param::TARGET_TYPE);
}

void ZNGEChangeGemHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const std::string newType = request.getParam(Param::NEW_TYPE).value_or("");
    // Tested before cells are picked, so an unlisted type leaves the response without entries. A
    // newType that was not given goes through the same test.
    if (std::ranges::count(ZNGlobalModel::instance().gemsLabels, newType) == 0)
        return log::warning("Gems cannot be changed into \"{}\"", newType);
    for (const Cell cell : calculateGemsPositions(request))
        response.addGemAffected({.pos = cell, .newType = newType});
}

Choice ZNGEDestroyGemsEffectHandler::requiredParam(const Request& request) const {
    Choice choice = calculateRequiredGems(request, Param::RAMDOM_TARGETS, Param::GEM_TYPE);
    // A count of 0 would ask the player to choose nothing, so one gem is asked for instead. Only
    // the choice is adjusted; the random draw uses numTargets as it stands.
    if (choice && choice->num == 0)
        choice->num = 1;
    return choice;
}

void ZNGEDestroyGemsEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const GemTypes types = request.getParam(Param::GEM_TYPE);
    // A power that names its type may hit even a forbidden one.
    const CellList targets =
        request.getParamBoolean(Param::RAMDOM_TARGETS)
            ? getRandomPosGems(*request.engine, request.getParamInt(Param::NUM_TARGETS), types, false, !isAnyGem(types))
            : request.requiredParams.cells;
    const int radius = request.getParamInt(Param::AREA);
    for (const Cell cell : targets) {
        // Without a radius the cell gets a plain entry that is not marked as a centre. With one,
        // neighbouring targets can add the same cell twice.
        if (radius > 0)
            addSquare(response, cell, radius);
        else
            response.addGemAffected({.pos = cell, .destroy = true});
    }
}

void ZNGECreateGemEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    for (const Cell cell : getRandomPosGems(*request.engine, request.getParamInt("numTokens"), {}, true)) {
        ZNGEGemEffectApplied entry{.pos = cell};
        // An entry for which no parameter decides is still added, only without a modifier, and
        // gemsWithModifiers later filters on that.
        chooseMarker(request, entry);
        response.addGemAffected(std::move(entry));
    }
}

// These entries carry an id and no cell, which is the form that enableGems reads back.
void ZNGEEnableGemsHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    for (const std::string& id : field::texts(*request.params, Param::IDS_GEM_TO_ENABLE))
        response.addGemAffected({.id = id, .enable = true});
}

Choice ZNGEInterchangeGemsHandler::requiredParam(const Request& request) const {
    Choice choice = calculateRequiredGems(request, Param::RANDOM_TARGET, Param::TARGET_TYPE);
    // A swap takes exactly two gems, so this replaces whatever numTargets says.
    if (choice)
        choice->num = GEMS_IN_A_SWAP;
    return choice;
}

void ZNGEInterchangeGemsHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const GemTypes newType = request.getParam(Param::NEW_TYPE);
    const CellList targets = request.getParamBoolean(Param::RANDOM_TARGET)
                                 ? getRandomPosGems(*request.engine, GEMS_IN_A_SWAP, newType)
                                 : request.requiredParams.cells;
    for (const Cell cell : targets)
        response.addGemAffected({.pos = cell, .newType = newType});
}

Choice ZNGECreateCounterGemEffectHandler::requiredParam(const Request& request) const {
    return calculateRequiredGems(request, Param::RANDOM_TARGET, Param::TARGET_TYPE);
}

// calculateGemsPositions tests the same random flag as requiredParam, so cells are read from the
// request just when a choice was asked for.
void ZNGECreateCounterGemEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    for (const Cell cell : calculateGemsPositions(request))
        response.addGemAffected({.pos = cell, .counterTurns = request.getParamInt(Param::NUM_TURNS)});
}

Choice ZNGELifeModifierEffectHandler::requiredParam(const Request& request) const {
    return calculateRequiredHeroesParam(request, Param::NUM_TARGET, heals(request));
}

void ZNGELifeModifierEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const int side = getTargetPlayer(request.playerType, heals(request));
    const HeroList targets = wereHeroesChosen(request)
                                 ? request.requiredParams.heroes
                                 : getRandomHeroesAffected(request, side, request.getParamInt(Param::NUM_TARGET));
    for (const auto& hero : targets) {
        // A percentage is taken of maxHP, not of the current value, and rounded down, also below
        // zero: for a maxHP of 90, a value of 25 gives 22 and a value of -25 gives -23.
        const int change = request.getParamBoolean("isPercent")
                               ? toInt(std::floor(hero->maxHP() * request.getParamFloat(Param::VALUE) / 100))
                               : request.getParamInt(Param::VALUE);
        response.addHeroAffected({.hero = hero, .hpVariation = change});
    }
}

void ZNGEEnergyEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const int amount = request.getParamInt("num");
    // Each type gets the full amount, sign included: a num of -3 with "red,blue" gives the
    // opponent two entries of -3.
    for (const std::string& type : energyTypes(request.getParam("types").value_or("")))
        response.energyAffected.push_back({getTargetPlayer(request.playerType, amount > 0), type, amount});
}

// Counts by numTargets, where the life and behaviour effects use numTarget. The handler has to
// read the same name, or the number asked for and the number drawn would differ.
Choice ZNGEParalyzingEffectHandler::requiredParam(const Request& request) const {
    return calculateRequiredHeroesParam(request, Param::NUM_TARGETS);
}

void ZNGEParalyzingEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const HeroList targets = wereHeroesChosen(request)
                                 ? request.requiredParams.heroes
                                 : keepRandom(getTargetHeroes(request), request.getParamInt(Param::NUM_TARGETS));
    for (const auto& hero : targets)
        response.addHeroAffected({.hero = hero, .turnsParalized = request.getParamInt(Param::NUM_ROUNDS)});
}

Choice ZNGEKillEffectHandler::requiredParam(const Request& request) const {
    // A lone opponent needs no choice, as the handler's random draw of one can only find that
    // hero.
    if (getTargetHeroes(request).size() <= 1)
        return nullptr;
    return make<ZNGEEffectRequiredHeroes>(request.effectKey, 1, getTargetPlayer(request.playerType, false));
}

void ZNGEKillEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const HeroList& chosen = request.requiredParams.heroes;
    // Here value is a loss written as a positive number, and its sign is turned when it is
    // recorded; the life modifier records value with the sign it has. A double keeps the fraction
    // in the percentage below.
    const double loss = request.getParamInt(Param::VALUE);
    for (const auto& hero : chosen.empty() ? keepRandom(getTargetHeroes(request), 1) : chosen) {
        // The share left after the loss decides. A maxHP of 200, a currentHP of 75 and a loss of
        // 20 leave 55, or 27.5 percent: with a percentageCondition of 30 the hero loses all 75,
        // with 25 only the 20. A share equal to the condition is no knockout.
        const bool isKnockedOut =
            (hero->currentHP() - loss) * 100 / hero->maxHP() < request.getParamFloat("percentageCondition");
        response.addHeroAffected({.hero = hero, .hpVariation = isKnockedOut ? -hero->currentHP() : toInt(-loss)});
    }
}

Choice ZNGEBehaviorEffectHandler::requiredParam(const Request& request) const {
    return calculateRequiredHeroesParam(request, Param::NUM_TARGET);
}

void ZNGEBehaviorEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    HeroList targets = request.requiredParams.heroes;
    // Chosen heroes are used whatever the random flag says. Otherwise a numTarget of 2 takes the
    // defending hero and one random partner.
    if (targets.empty())
        targets = getRandomHeroesAffectedByAction(request, request.getParamInt(Param::NUM_TARGET), false);
    // The behaviour is made inside the loop, so no two heroes share one object.
    for (const auto& hero : targets)
        response.addHeroAffected(
            {.hero = hero, .behavior = make<ZNGEHeroBehavior>(behaviorType(), request.getParamInt(Param::NUM_TURNS))});
}

void ZNGECounterAttackEffectHandler::handler(const Request& request, ZNGEEffectResponse& response) const {
    const auto behavior =
        make<ZNGEHeroBehavior>(ZNGEHeroBehavior::COUNTER_ATTACK, request.getParamInt(Param::NUM_TURNS),
                               request.getParamFloat("percentAttack"));
    // The effect falls on the acting hero, and if the game has no hero with that id, nothing is
    // added.
    if (const auto hero = request.game->getHeroById(request.heroId))
        response.addHeroAffected({.hero = hero, .behavior = behavior});
}

} // namespace velkaro
