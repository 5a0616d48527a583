/*
 * Checks the match rules against small, fixed hero data, so that each expected number can be
 * worked out by hand. play() feeds made-up matches to the model and returns the player's move;
 * use() applies a power built from JSON and returns its result, or null while the power waits for
 * a choice. The model answers through events, which the fixture keeps in asked and results. A
 * planted board supplies gems for markers and for effects that pick cells. Some sequences depend
 * on order: a choice is resolved after the request, and a turn's end is evaluated after its moves.
 */
#include "framework/zngameengine/globals/ZNGEEventType.h"
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "game/globals/KTEventTypes.h"
#include "game/match/KTGameModel.h"
#include "game/models/KTEffectModel.h"
#include "support/TestBoard.h"
#include "support/TestGameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Results = Ref<KTPowerEffectResponse>;

Json gameData() {
    Json files = Json::parse(R"({
      "gameVars": {"fieldPoints": 100, "numFieldAreas": 5, "minPointsToScore": 5, "resistanceLossPerAction": 5,
        "damageFactors": {"3": 1, "4": 1.5}, "moveFactors": {"baseFactor": 0.5, "minFactor": 0.5, "maxFactor": 1.5}},
      "heroes": {"tiers": {"t": {"init_level": 1, "max_level": 1, "stretches": [{"max_level": 1}]}}}})");
    files["game"] = shippedConfiguration("game");
    // Zeros leave a factor at 1, since it is worked out as 1 + baseFactor x value, kept between
    // minFactor and maxFactor.
    const std::vector<double> flat(7, 0);
    // One list per field area, five in all, with a value per gem type; red comes first and blue
    // fifth. The uneven lists sit at the far end for the attacker and at the near end for the
    // defender.
    files["gameVars"]["moveFactors"]["attacking"] = {flat, flat, flat, flat, {2, 0, 0, 0, -2, 0, 0.5}};
    files["gameVars"]["moveFactors"]["deffending"] = {{0.3, 0, 0, 0, 0, 0, 0}, flat, flat, flat, flat};
    // Damage per red and per blue gem; a ball deals 1 for all three heroes. With no growth per
    // level and 90 stamina, later sums need just these figures.
    for (const auto& [id, red, blue] : {std::tuple{"fire", 10, 3}, {"ice", 7, 10}, {"plain", 1, 1}}) {
        Json hero{{"key", id}, {"tier", "t"}, {"init_energy", 90}, {"powers", Json::array()}};
        for (const auto& [gem, damage] : {std::pair{"red", red}, {"blue", blue}, {"ball", 1}})
            hero["damagepergem"][gem] = {{"init_damage", damage}, {"factor_damage", 0}};
        files["heroes"]["heroes"].push_back(hero);
    }
    return files;
}

// Sizes are built by adding cells from (0, 0) rightwards until the count is reached. Matches of
// one play therefore share cells, which suits tests where type and size are what counts.
ZNPlay playOf(std::initializer_list<std::pair<const char*, int>> matches) {
    ZNPlay play;
    for (const auto& [type, size] : matches)
        for (ZNMatch& match = play.matches.emplace_back(type); match.numGemsMatched() < size;)
            match.addPosition({match.numGemsMatched(), 0});
    return play;
}

/// A red power that costs 4, from an object of parameters by effect key.
Ref<ZNGEPowerVO> powerOf(const char* effects) {
    const auto level = make<ZNGEPowerEffectsLevelTemplate>();
    level->cost = 4;
    const Json parsed = Json::parse(effects);
    for (const auto& [key, params] : json::members(parsed))
        level->effectsParams[key] = params;
    const auto powerTemplate = make<ZNGEPowerTemplate>();
    powerTemplate->type = "red";
    powerTemplate->powerEffectsByLevel[1] = level;
    auto power = make<ZNGEPowerVO>(powerTemplate);
    // Effects exist for level 1 alone, so the power has to be set to it.
    power->setLevel(1);
    return power;
}

class MatchRules : public testing::Test {
protected:
    MatchRules() {
        // The heroes are made from these templates, so the data is loaded first.
        loadGameData(gameData());
        // The order matters, as tests address heroes by index: for the user 0 is fire, 1 ice and 2
        // plain, for the rival 0 is plain and 1 fire.
        game->userHeroes = {makeTestHero("fire"), makeTestHero("ice"), makeTestHero("plain")};
        game->rivalHeroes = {makeTestHero("plain"), makeTestHero("fire")};
        game->setMaxTurns(3);
        model = make<KTGameModel>();
        model->initGame(game);
        KTEngine::applyBoardSettings({});
        // A static setting: effects that pick from all gems leave balls out, which the counts
        // below rely on.
        ZNGEBaseEffectHandler::forbiddenGemsType() = {"ball"};
        board = test.add<PlantedBoard<KTEngine>>();
        // Gives two balls at (0, 0) and (1, 0), and two reds at (3, 0) and (0, 2).
        board->start(test, {"oo.r", "", "r"});
        model->addEventListener(ZNGEGameModelEvent::REQUIRE_EFFECT_PARAMS, nullptr,
                                [this](Event& event) { asked = event.data().as<Ref<ZNGEEffectRequiredParam>>(); });
        model->addEventListener(ZNGEGameModelEvent::POWER_APPLIED, nullptr,
                                [this](Event& event) { results = event.data().as<Results>(); });
    }

    // Matches have to be resolved before the turn that adds them up. The move is returned by
    // value, so an earlier result can be compared with a later one.
    ZNGEAttackVO play(const ZNPlay& matches) {
        model->resolveMatches(matches);
        model->resolveTurn(board->gems());
        return model->currentMove()->playerMove;
    }

    Results use(const char* effects, int side = ZNPlayer::USER) {
        // Cleared first, so that a null result means that this power has not been applied yet, and
        // a set asked that it wants a choice.
        asked = nullptr;
        results = nullptr;
        // The first hero of the side is the one who uses the power.
        model->applyPowerEffect((side == ZNPlayer::USER ? game->userHeroes : game->rivalHeroes)[0]->id(),
                                powerOf(effects), side, board);
        return results;
    }

    CellList destroyedBy(const char* effects) {
        return ZNGEEffectResponseFactory::destroyGems(*use(effects)->listEffectResponse.at(0));
    }

    // Marks a gem in the bottom row, y = 6, away from the planted balls and reds.
    void mark(int x, const char* type, int side, double value) {
        board->getGemAtPos({x, 6}).as<ZNGEGem>()->setModifier(ZNGEBaseModifier::create(type, side, value));
    }

    /// Of the user's heroes, then the rival's.
    std::vector<int> stamina() const {
        std::vector<int> all;
        for (const HeroList* side : {&game->userHeroes, &game->rivalHeroes})
            for (const auto& hero : *side)
                all.push_back(hero->currentHP());
        return all;
    }

    TestGui test;
    Ref<KTGameVO> game = make<KTGameVO>();
    Ref<KTGameModel> model;
    Ref<PlantedBoard<KTEngine>> board;
    Ref<ZNGEEffectRequiredParam> asked;
    Results results;
};

TEST_F(MatchRules, AllMatchesOfATurnAreCreditedToTheLeadingHero) {
    // The best single match picks the hero. Fire's 3 x 10 reds tie with ice's 3 x 10 blues, and
    // ice gets it; ice is then credited with both matches, 3 x 7 + 3 x 10.
    const auto tie = play(playOf({{"red", 3}, {"blue", 3}}));
    EXPECT_EQ(std::tuple(tie.type, tie.damage, tie.attackingHeroId),
              std::tuple("blue", 21 + 30, game->userHeroes[1]->id()));
    // Acting costs ice resistanceLossPerAction, 5; the rival loses nothing, since damage here
    // counts for the duel.
    EXPECT_EQ(stamina(), (std::vector{90, 85, 90, 90, 90}));
    EXPECT_EQ(game->energy(true, "red"), 3);

    // Fire leads with 4 x 10 x 1.5 = 60 against ice's 5 x 10 = 50, though ice would reach more in
    // total. Five gems have no damage factor in the data and count plainly, so the blues add 5 x 3
    // = 15.
    const auto four = play(playOf({{"red", 4}, {"blue", 5}}));
    EXPECT_EQ(std::tuple(four.damage, four.numGems, four.damageMultiplier), std::tuple(60 + 15, 4, 1));

    // With fire out, ice leads and brings 3 x 7.
    game->userHeroes[0]->setTurnsParalized(1);
    EXPECT_EQ(play(playOf({{"red", 3}})).damage, 21);
}

TEST_F(MatchRules, EachSideReadsTheFactorsFromItsOwnEnd) {
    // Position 90 is the last area for the attacking user and the first for the defending rival.
    // Red for the user is 1 + 0.5 x 2 = 2, cut to 1.5; blue is 0, raised to 0.5; red for the rival
    // is 1 + 0.5 x 0.3 = 1.15.
    model->setFieldPosition(90);
    EXPECT_EQ(model->moveFactorForTypeAndTurn("red", ZNPlayer::USER), 1.5);
    EXPECT_EQ(model->moveFactorForTypeAndTurn("blue", ZNPlayer::USER), 0.5);
    EXPECT_EQ(model->moveFactorForTypeAndTurn("red", ZNPlayer::RIVAL), 1.15);
    // Fire's red is 10 x 1.5 = 15 a gem. Its blue is 3 x 0.5 = 1.5, rounded to 2, so three of them
    // give 6.
    EXPECT_EQ(play(playOf({{"red", 3}, {"blue", 3}})).damage, 45 + 6) << "1.5 a gem is rounded before it is multiplied";

    model->onTurnFinished();
    EXPECT_EQ(game->userGemsDamage["red"], 15);
    // 10 x 1.15 = 11.5, shown rounded. The move rated below works with 11.5 itself: 4 x 11.5 x 1.5
    // = 69.
    EXPECT_EQ(game->rivalGemsDamage["red"], 12);
    model->adjustEngineAI();
    EXPECT_EQ(model->engineAI().pickMoveForGrid({{{}, {}, playOf({{"red", 4}}).matches}}).value, 69);
    // The user now defends, and the list for that role and area is all zeros.
    model->changePossession();
    EXPECT_EQ(model->moveFactorForTypeAndTurn("red", ZNPlayer::USER), 1);
}

TEST_F(MatchRules, TheDuelMovesTheBall) {
    // The user plays towards 100 and the rival towards 0. A side that does not score is held short
    // of the line, at 98 or 2. Near the goal one point decides: from 90, 36 against 20 scores and
    // 35 does not. With the ball, 21 against 20 scores but 41 against 40 does not, so a lead of
    // one is not enough by itself.
    const struct {
        bool userAttacks;
        int start;
        const char* gem;
        int user, rival, end;
        bool goal, turnover;
    } duels[] = {
        {true, 50, "red", 30, 10, 90, false, false},  {true, 50, "red", 10, 99, 10, false, true},
        {true, 50, "red", 25, 20, 55, false, false},  {true, 50, "red", 0, 0, 50, false, false},
        {true, 50, "ball", 21, 20, 100, true, false}, {true, 50, "ball", 41, 40, 50, false, false},
        {true, 90, "red", 36, 20, 100, true, false},  {true, 90, "red", 35, 20, 98, false, false},
        {true, 79, "red", 30, 10, 98, false, false},  {false, 10, "red", 20, 36, 0, true, false},
        {false, 10, "red", 20, 35, 2, false, false},  {false, 50, "ball", 20, 21, 0, true, false},
        {false, 90, "ball", 30, 10, 98, false, true},
    };
    int reports = 0;
    model->addEventListener(KTEventTypes::MOVE_FINISHED, nullptr, [&] { ++reports; });
    for (const auto& duel : duels) {
        // Prints the index of the row when a check fails.
        SCOPED_TRACE(&duel - duels);
        // Position and role are set anew for each row, so no row depends on how the last one
        // ended.
        model->setFieldPosition(duel.start);
        model->setUserIsAttacking(duel.userAttacks);
        for (const int side : {ZNPlayer::USER, ZNPlayer::RIVAL}) {
            // Both sides have to play before the duel is settled. The gem given here is kept and
            // tells a shot with the ball from a run.
            board->setTurn(side);
            model->resolvePowerTurn(game->userHeroes[2]->id(), duel.gem, 1);
        }
        const auto move = model->currentMove();
        // Replaces the damage just worked out with that of the row. It has to happen before time
        // advances, because the duel is settled during that wait.
        move->playerMove.damage = duel.user;
        move->rivalMove.damage = duel.rival;
        test.advance(0.85);
        EXPECT_EQ(std::tuple(move->currentPosition, move->displacement, move->goalScored, move->possessionChanged),
                  std::tuple(duel.end, duel.end - duel.start, duel.goal, duel.turnover));
    }
    EXPECT_EQ(reports, countOf(duels));
    // The last row left the rival's attack near the far end, so this also shows the return to the
    // centre with the user in possession.
    model->onRivalGoal();
    EXPECT_TRUE(game->rivalGoals == 1 && model->userIsAttacking() && model->fieldPosition() == 50);
}

TEST_F(MatchRules, MarkersCountForTheirOwnerAndRole) {
    // While the user attacks, just the user's own ATTACK marker counts: 30 + 2.5, cut to 32. The
    // rival's 100 would be plain to see. As defender the same match gets the DEFENSE marker
    // instead, 30 + 7.
    mark(0, "ATTACK", ZNPlayer::USER, 2.5);
    mark(1, "ATTACK", ZNPlayer::RIVAL, 100);
    mark(2, "DEFENSE", ZNPlayer::USER, 7);
    EXPECT_EQ(play(playOf({{"red", 3}})).damage, 32);
    model->changePossession();
    EXPECT_EQ(play(playOf({{"red", 3}})).damage, 37);

    // A negative value wounds the other side and a positive one heals the owner's, each at the end
    // of its owner's turn. The rival goes from 90 to 84 and then to 86, while fire's 80 comes from
    // its two moves above.
    mark(3, "LIFE_MODIFIER", ZNPlayer::USER, -6);
    mark(4, "LIFE_MODIFIER", ZNPlayer::RIVAL, 2);
    model->evaluateEndTurn(board->gems());
    board->setTurn(ZNTurn::AI_TURN);
    model->evaluateEndTurn(board->gems());
    EXPECT_EQ(stamina(), (std::vector{80, 90, 90, 86, 86}));
}

TEST_F(MatchRules, AParalysedSidePaysForAnEmptyMove) {
    std::string events;
    for (const char* type : {ZNGEEventType::HERO_KILLED, ZNGEEventType::MATCH_RESOLVED,
                             ZNGEGameModelEvent::HERO_PARALYZED, ZNGEGameModelEvent::HERO_UNPARALYZED})
        model->addEventListener(type, nullptr, [&](Event& event) { events += event.type() + " "; });
    // Drops the one hero who could still move, so that the whole side is paralysed.
    game->userHeroes.resize(2);
    // Exactly the cost of one action, so paying for the empty move brings this hero to zero.
    game->userHeroes[0]->setCurrentHP(5);
    game->userHeroes[0]->setTurnsParalized(2);
    game->userHeroes[1]->setTurnsParalized(1);
    // There are no matches to resolve, yet the turn still has to give a move, with damage 0.
    model->resolveTurn(board->gems());
    model->evaluateEndTurn(board->gems());
    EXPECT_EQ(model->currentMove()->playerMove.damage, 0);
    EXPECT_EQ(events, "HERO_KILLED MATCH_RESOLVED HERO_PARALYZED HEROES_UNPARALYZED ");
}

TEST_F(MatchRules, TheFrameworksMatchesWoundTheDefender) {
    const auto battle = make<ZNGEGameModel>();
    battle->initGame(game);
    // Four reds deal 60 and five blues 50, which fells the first defender of 90; the 20 left over
    // are not passed on. The last 30 hit the second defender, and attacking costs no stamina here.
    battle->resolveMatches(playOf({{"red", 4}, {"blue", 5}, {"red", 3}}));
    EXPECT_EQ(stamina(), (std::vector{90, 90, 90, 0, 60}));
}

TEST_F(MatchRules, APowerWaitsForItsChoiceAndPaysLast) {
    game->addEnergy(true, "red", 6);
    // The string " false " has to be read as false despite its spaces, or the target would be
    // drawn at random and no choice asked for. The effect without a class is logged and skipped.
    EXPECT_FALSE(use(R"({"energy-modifier": {"num": 2, "types": "red, blue"}, "zap": {},
                         "paralyzing": {"numTargets": 1, "numRounds": 2, "randomTarget": " false "}})"));
    EXPECT_EQ(asked.as<ZNGEEffectRequiredHeroes>()->player, ZNPlayer::RIVAL);
    EXPECT_EQ(game->energy(true, "red"), 6);
    model->resolveInteractiveRequest({.heroes = {game->rivalHeroes[1]}});
    // The repeated answer must do nothing: the energy below shows a single payment.
    model->resolveInteractiveRequest({.heroes = {game->rivalHeroes[1]}});
    ASSERT_TRUE(results);
    EXPECT_EQ(game->rivalHeroes[1]->turnsParalized(), 2);
    // Red goes 6 + 2 - 4 = 4 and blue 0 + 2 = 2, so the cost is taken once the power has been
    // applied.
    EXPECT_EQ(std::pair(game->energy(true, "red"), game->energy(true, "blue")), std::pair(4, 2));
    EXPECT_TRUE(test.log().contains("El effecto zap no tiene clase definida"));

    // A loss hits the opponent of the side that uses the power, and stops at zero: blue 2 - 3
    // gives 0.
    use(R"({"energy-modifier": {"num": -3, "types": "all"}})", ZNPlayer::RIVAL);
    EXPECT_EQ(std::pair(game->energy(true, "red"), game->energy(true, "blue")), std::pair(1, 0));
}

TEST_F(MatchRules, StaminaEffectsHitTheRightSide) {
    // Without isPercent the value is a percentage: 25 percent of 90 brings both rivals to 67, and
    // five targets are simply cut to the two there are. The next call, with -1 targets, reaches
    // nobody.
    use(R"({"life-modifier": {"value": -25, "numTarget": 5}})");
    use(R"({"life-modifier": {"value": -25, "numTarget": -1}})");
    use(R"({"life-modifier": {"value": -40, "isPercent": false, "numTarget": 3, "randomTarget": false}})",
        ZNPlayer::RIVAL);
    EXPECT_EQ(stamina(), (std::vector{50, 50, 50, 67, 67}));

    // Ten percent of 90 is 9, so the rivals stand at 76 once this has been used on their side. The
    // user has three heroes for two places and is asked to choose.
    const char* heal = R"({"life-modifier": {"value": 10, "numTarget": 2, "randomTarget": false}})";
    EXPECT_TRUE(use(heal, ZNPlayer::RIVAL)) << "two of two need no choice";
    EXPECT_FALSE(use(heal));
    EXPECT_EQ(asked.as<ZNGEEffectRequiredHeroes>()->player, ZNPlayer::USER);

    // The blow takes 76 - 30 = 46. The second leaves 16, below 20 percent of 90, which is 18, so
    // the hero falls to 0.
    for (const int expected : {46, 0}) {
        use(R"({"kill": {"value": 30, "percentageCondition": 20}})");
        model->resolveInteractiveRequest({.heroes = {game->rivalHeroes[0]}});
        EXPECT_EQ(game->rivalHeroes[0]->currentHP(), expected);
    }
    // The first rival is at zero, so the random pick has one hero left to fall on.
    const auto confused = use(R"({"confusion": {"numTarget": 1, "numTurns": 2}})")->heroesAffectedApplied().at(0);
    EXPECT_TRUE(confused.hero == game->rivalHeroes[1] && confused.behavior->turns == 2) << "the defender";
}

TEST_F(MatchRules, BoardEffectsPickTheirCells) {
    EXPECT_EQ(destroyedBy(R"({"gems-destruction": {"gemType": "ball", "numTargets": 9}})"), (CellList{{0, 0}, {1, 0}}));
    // 56 gems less the two balls. Naming the type, as above, does reach them.
    EXPECT_EQ(destroyedBy(R"({"gems-destruction": {"gemType": "all", "numTargets": 99}})").size(), 54u);

    use(R"({"gems-destruction": {"ramdomTargets": false, "area": 1}})");
    EXPECT_EQ(asked->num, 1);
    // An area of 1 takes the neighbours around the cell, and in the corner just 2 x 2 of them
    // exist. The balls at (0, 0) and (1, 0) are taken too, as the limit applies to random picks.
    model->resolveInteractiveRequest({.cells = {{0, 0}}});
    EXPECT_EQ(ZNGEEffectResponseFactory::destroyGems(*results->listEffectResponse[0]),
              (CellList{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(results->listEffectResponse[0]->getCenterGemsEffectApplied().size(), 1u);

    use(R"({"gems-change": {"randomTarget": false, "numTargets": 5, "targetType": "red", "newType": "blue"}})",
        ZNPlayer::RIVAL);
    // The rival has nobody to ask, so the model answers its own request; five are wanted and the
    // two reds are found.
    model->resolveInteractiveRequest(model->calculateRivalRequiredEffectParam(asked));
    EXPECT_EQ(ZNGEEffectResponseFactory::changedGems(*results->listEffectResponse[0]),
              (CellsByType{{"blue", {{0, 2}, {3, 0}}}}));
    EXPECT_TRUE(
        use(R"({"gems-change": {"numTargets": 5, "newType": "gold"}})")->listEffectResponse[0]->gemsAffected.empty());

    // A gem that has a marker gets no token: 56 less two balls and this one leaves 53.
    mark(0, "ATTACK", ZNPlayer::USER, 1);
    const auto tokens =
        use(R"({"tokens": {"numTokens": 99, "attack": 3, "lifeModifier": -2}})")->listEffectResponse[0]->gemsAffected;
    ASSERT_EQ(tokens.size(), 53u);
    EXPECT_EQ(std::pair(tokens[0].modifierType, tokens[0].modifierValue),
              std::pair(std::string("LIFE_MODIFIER"), -2.0));
}

TEST_F(MatchRules, EffectsThatNoPowerShipsStillDescribeTheirChanges) {
    using Read = ZNGEEffectResponseFactory;
    // Looks at the first response alone, and at() throws if the power is still waiting.
    const auto only = [this](const char* effects) { return use(effects)->listEffectResponse.at(0); };
    EXPECT_EQ(Read::enableGems(*only(R"({"gems-enable": {"idsGemToEnable": ["gem7", "gem9"]}})")),
              (std::vector<std::string>{"gem7", "gem9"}));
    EXPECT_TRUE(only(R"({"gems-enable": {}})")->gemsAffected.empty());

    const auto swap = only(R"({"gems-interchange": {"newType": "red"}})");
    EXPECT_EQ(Read::interchangeGems(*swap), (CellList{{0, 2}, {3, 0}}));
    EXPECT_EQ(swap->gemsAffected[1].newType, "red");
    // "any" comes back as no type at all, and the request is for 2 gems whatever numTargets says,
    // since an exchange needs a pair.
    use(R"({"gems-interchange": {"randomTarget": false, "targetType": "any", "numTargets": 5}})");
    ASSERT_TRUE(asked);
    EXPECT_EQ(std::pair(asked->num, asked.as<ZNGEEffectRequiredGems>()->targetType),
              std::pair(2, std::optional<std::string>()));
    model->resolveInteractiveRequest({.cells = {{5, 5}, {5, 6}}});
    EXPECT_EQ(Read::interchangeGems(*results->listEffectResponse[0]), (CellList{{5, 5}, {5, 6}}));

    const auto counters = only(R"({"create_counter_gem": {"numTargets": 9, "targetType": "red", "numTurns": 3}})");
    ASSERT_EQ(counters->gemsAffected.size(), 2u);
    EXPECT_EQ(counters->gemsAffected[0].counterTurns, 3);

    const auto behaviours = [this](const char* effects) {
        std::vector<std::tuple<Ref<ZNGEHeroVO>, std::string, int, double>> all;
        for (const auto& entry : use(effects)->heroesAffectedApplied())
            all.emplace_back(entry.hero, entry.behavior->type, entry.behavior->turns, entry.behavior->value);
        return all;
    };
    // A counter attack goes to the hero who uses the power, while provoking marks the other side's
    // heroes; its missing value is read as 0.
    EXPECT_EQ(behaviours(R"({"counter_attack": {"numTurns": 2, "percentAttack": 0.5}})"),
              (std::vector{std::tuple(game->userHeroes[0], std::string("counter_attack"), 2, 0.5)}));
    EXPECT_EQ(behaviours(R"({"provoke": {"numTarget": 2, "numTurns": 1}})"),
              (std::vector{std::tuple(game->rivalHeroes[0], std::string("provoke"), 1, 0.0),
                           std::tuple(game->rivalHeroes[1], std::string("provoke"), 1, 0.0)}));
    EXPECT_EQ(stamina(), (std::vector{90, 90, 90, 90, 90})) << "behaviours change nothing in play";

    int counted = 0;
    model->addEventListener(ZNGEGameModelEvent::COUNTER_APPLIED, nullptr, [&] { ++counted; });
    // This power has a cost but no effects. The wound is passed separately, so the unchanged
    // energy at the end can be told from a payment of 4.
    const auto power = powerOf("{}");
    const EffectsParams wound{{"life-modifier", Json::parse(R"({"value": -10, "isPercent": false, "numTarget": 9})")}};
    // An id that belongs to no hero must be passed over without an event.
    model->applyCounterModifier(power, wound, ZNPlayer::USER, board, "nobody");
    EXPECT_EQ(counted, 0);
    game->addEnergy(true, "red", 6);
    model->applyCounterModifier(power, wound, ZNPlayer::USER, board, game->userHeroes[1]->id());
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(stamina(), (std::vector{90, 90, 90, 80, 80}));
    EXPECT_EQ(game->energy(true, "red"), 6) << "a counter costs nothing";
}

TEST_F(MatchRules, BehavioursChangeTheMovesOfTheirHeroesForTheirTurns) {
    std::string events;
    for (const char* type : {ZNGEGameModelEvent::HERO_BEHAVIOR_STARTED, ZNGEGameModelEvent::HERO_BEHAVIOR_LAUNCHED,
                             ZNGEGameModelEvent::HERO_BEHAVIOR_FINISHED})
        model->addEventListener(type, nullptr, [&](Event& event) {
            const auto [hero, behavior] = event.data().as<ZNGEHeroBehaviorNotice>();
            // Cuts "HERO_BEHAVIOR_", 14 characters, and leaves STARTED, LAUNCHED or FINISHED.
            events += std::string(event.type()).substr(14) + " " + behavior->type + " " + hero->templateID() + ", ";
        });
    // A full turn of the rival. The end is evaluated while the rival is still on turn, so that its
    // heroes' behaviours run down, and the turn is handed back afterwards.
    const auto rivalPlays = [this](const ZNPlay& matches) {
        board->setTurn(ZNTurn::AI_TURN);
        model->resolveMatches(matches);
        model->resolveTurn(board->gems());
        model->evaluateEndTurn(board->gems());
        board->setTurn(ZNTurn::PLAYER_TURN);
        return model->currentMove()->rivalMove;
    };
    // Taken before the powers are used, as the measure for the moves that follow.
    const ZNGEAttackVO plain = rivalPlays(playOf({{"red", 3}}));
    ASSERT_EQ(plain.attackingHeroId, game->rivalHeroes[1]->id());

    use(R"({"provoke": {"numTarget": 1, "numTurns": 1}, "confusion": {"numTarget": 1, "numTurns": 2,
                         "randomTarget": false}})");
    model->resolveInteractiveRequest({.heroes = {game->rivalHeroes[1]}});
    EXPECT_EQ(events, "STARTED provoke plain, STARTED confusion fire, ");
    events.clear();
    // The provoked hero plays although fire deals ten times as much. Confusion uses up the first
    // of its two turns here without effect, which is why it is launched on the second, and the
    // third move is back to normal.
    EXPECT_EQ(rivalPlays(playOf({{"red", 3}})).attackingHeroId, game->rivalHeroes[0]->id()) << "the provoked defender";
    EXPECT_EQ(rivalPlays(playOf({{"red", 3}})).damage, toInt(plain.damage * KTGameModel::CONFUSED_MOVE_FACTOR));
    EXPECT_EQ(rivalPlays(playOf({{"red", 3}})).damage, plain.damage);
    EXPECT_EQ(events, "LAUNCHED provoke plain, FINISHED provoke plain, LAUNCHED confusion fire, "
                      "FINISHED confusion fire, ");
    events.clear();

    const int attacking = play(playOf({{"red", 3}})).damage;
    use(R"({"counter_attack": {"numTurns": 2, "percentAttack": 50}})");
    EXPECT_EQ(play(playOf({{"red", 3}})).damage, attacking) << "it waits for the side to defend";
    // Takes the first of the two turns, so the boost has one left when the side comes to defend.
    model->evaluateEndTurn(board->gems());
    model->setUserIsAttacking(false);
    const int boosted = play(playOf({{"red", 3}})).damage;
    model->evaluateEndTurn(board->gems());
    // The behaviour has ended by now, so this play gives the plain figure for the same role, and
    // 50 percent on top of it has to match the boosted one.
    EXPECT_EQ(boosted, toInt(play(playOf({{"red", 3}})).damage * 1.5));
    EXPECT_EQ(events, "STARTED counter_attack fire, LAUNCHED counter_attack fire, FINISHED counter_attack fire, ");
}

TEST_F(MatchRules, TheRivalRatesItsSoccerMovesAndUsesOtherPowersAtOnce) {
    const char* dash = R"({"soccer-move": {"gem": "red", "factor": 2.5}})";
    const char* broken = R"({"soccer-move": {"gem": "gold", "factor": 9}})";
    game->rivalHeroes[0]->powers() = {powerOf(dash)};
    game->rivalHeroes[1]->powers() = {powerOf(dash)};
    // No energy yet, so none of the powers can be paid for.
    EXPECT_FALSE(model->evaluateRivalPowers());
    game->addEnergy(false, "red", 4);
    // The better of two equal powers is the one in stronger hands: fire's 10 a gem with the factor
    // taken as 2, against 2 for plain.
    EXPECT_EQ(model->evaluateRivalPowers().value().value, 20);
    game->rivalHeroes[1]->powers().push_back(powerOf(broken));
    // A power whose gem type is unknown cannot be rated as a move, and is picked ahead of the
    // rated ones.
    EXPECT_EQ(model->evaluateRivalPowers().value().power, game->rivalHeroes[1]->powers()[1]);
    // Fire's two powers drop out with it, which leaves the dash of plain.
    game->rivalHeroes[1]->setTurnsParalized(1);
    EXPECT_EQ(model->evaluateRivalPowers().value().value, 2);

    EXPECT_FALSE(use(broken)->resolveTurn);
    ASSERT_TRUE(use(dash)->resolveTurn);
    // The power itself just names hero, gem and factor; the turn is resolved in this second step,
    // where the factor counts in full: 10 x 2.5 = 25.
    model->resolvePowerTurn(results->selectedHeroId, results->resolveTurnGem, results->resolveTurnFactor);
    EXPECT_EQ(model->currentMove()->playerMove.damage, 25);
}

} // namespace

} // namespace velkaro
