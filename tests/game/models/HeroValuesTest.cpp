/*
 * Checks the numbers and rules behind heroes, tiers, powers, moves and the match record on one
 * small data set. The fixture loads FILES in its constructor, once the runtime member exists, and
 * level, stamina, damage and price then follow from the hero and tier templates. makeTestHero
 * gives a hero at a chosen level, while newHero gives one held to the first stretch. Boosts come
 * from the shared global model, so selecting a chapter also changes heroes that already exist.
 */
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/models/vo/ZNGEPendingHeroVO.h"
#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "framework/zngameengine/utils/ReflectionUtil.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/KTTemplateModel.h"
#include "game/models/vo/KTGameVO.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/models/vo/KTMove.h"
#include "support/TestGameData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// The level costs add up to 0, 100, 300, 600 and 1000 experience for levels 1 to 5. The tests rely
// on the gaps: keeper has no init_energy and a quoted boost, and blue has no factor_damage.
constexpr const char* FILES = R"({
  "gameVars": {"fieldPoints": 100, "numFieldAreas": 5, "resistanceLossPerAction": 5},
  "campaign": {"c": {"key": "main", "acts": {"a1": {"chapters": {
    "boosted": {"powered_heroes": [{"hero": "striker", "powered": 1.5}, {"hero": "keeper", "powered": "2"}]}}}}}},
  "heroes": {
    "powers": {
      "shot": {"key": "shot", "type_gem": "ball", "levels": {
        "1": {"energyCostPerLevel": 5, "description": "one"}, "2": {"energyCostPerLevel": 7, "description": "two"}}},
      "run": {"key": "run", "type_gem": "red", "levels": {"1": {"energyCostPerLevel": 4}}}},
    "tiers": {"t": {"tier": 1, "init_level": 1, "max_level": 5, "sale_coin": "coins", "sale_price": "50",
      "costperlevels": [{"level": 2, "cost": 100}, {"level": 3, "cost": 200}, {"level": 4, "cost": 300},
                        {"level": 5, "cost": 400}],
      "stretches": [{"max_level": 2, "max_power_level": 1},
                    {"max_level": 4, "max_power_level": 3, "coin": "premium", "upgrade_cost": 10},
                    {"max_level": 5, "max_power_level": 5, "coin": "premium", "upgrade_cost": 30}]}},
    "heroes": [
      {"key": "striker", "common_key": "s", "tier": "t", "lineup": "DEL", "init_energy": 100, "level_energy": 10,
       "powers": ["shot", "run"], "damagepergem": {"red": {"init_damage": 10, "factor_damage": 2.5},
         "ball": {"init_damage": 15, "factor_damage": 0}, "blue": {"init_damage": 9}}},
      {"key": "keeper", "common_key": "k", "tier": "t", "lineup": "POR", "level_energy": 10, "powers": [],
       "damagepergem": {"pink": {"init_damage": 20, "factor_damage": 0}}},
      {"key": "mascot", "common_key": "s", "tier": "t", "lineup": "MED", "init_energy": 8, "powers": []}]}
})";

class HeroValues : public testing::Test {
protected:
    HeroValues() { loadGameData(Json::parse(FILES)); }

    static Ref<ZNGEHeroVO> newHero(std::string_view id) {
        return heroFactory().createFromTemplateWithAllPowers(templatesModel().getHeroTemplateByID(id), json::null(), 0);
    }

    TestRuntime test;
};

TEST_F(HeroValues, StaminaDamageAndPriceFollowTheLevel) {
    // For each level above 1 the striker gains 10 stamina on 100 and 2.5 red damage on 10,
    // rounded, so 12.5 at level 2 gives 13. The price is 50 times the level. keeper, without
    // init_energy, has 10 stamina per level, counting level 1.
    const struct {
        int level, totalXP, strikerHP, keeperHP, red, price;
    } rows[] = {
        {1, 0, 100, 10, 10, 50}, {2, 100, 110, 20, 13, 100}, {3, 300, 120, 30, 15, 150}, {5, 1000, 140, 50, 20, 250}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        const auto striker = makeTestHero("striker", row.level);
        EXPECT_EQ(striker->totalXP(), row.totalXP);
        EXPECT_EQ(striker->maxHP(), row.strikerHP);
        EXPECT_EQ(makeTestHero("keeper", row.level)->maxHP(), row.keeperHP);
        EXPECT_EQ(striker->damageForType("red"), row.red);
        EXPECT_EQ(striker->damageForType("blue"), 0) << "its growth is missing";
        EXPECT_EQ(striker->damageForType("pink"), 0);
        EXPECT_EQ(striker->sellingValue(), (ZNGECoinValueVO{"coins", row.price}));
    }
}

TEST_F(HeroValues, ExperienceReachesALevelAtItsExactCost) {
    const auto tier = templatesModel().getTierTemplateByID("t");
    for (const auto& [xp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {999, 4}, {1000, 5}, {99999, 5}})
        EXPECT_EQ(tier->levelForTotalXP(xp), level) << xp;
    // Above the top level the total stays at that of level 5.
    EXPECT_EQ(tier->getAcumulatedCostPerLevel(7), 1000);

    tier->setCostPerLevel(1, 50);
    // Rebuilds the running totals after the cost change. A cost on level 1 is not charged to level
    // 1 itself but enters the totals above it: 50 + 100 = 150 at level 2.
    tier->evaluateAcumulatedCostPerLevel();
    EXPECT_EQ(tier->getAcumulatedCostPerLevel(1), 0);
    EXPECT_EQ(tier->getAcumulatedCostPerLevel(2), 150);
}

TEST_F(HeroValues, EachEvolutionLiftsTheCaps) {
    const auto hero = newHero("striker");
    // The first stretch ends at level 2, so experience is cut to the 100 which that level needs
    // and the other 600 is dropped.
    hero->setTotalXP(700);
    EXPECT_EQ(hero->totalXP(), 100);
    EXPECT_FALSE(hero->canLevelUp());
    EXPECT_THROW(hero->setCurrentLevel(3), std::invalid_argument);
    // This is the price of the next stretch, not of the one the hero is in.
    EXPECT_EQ(hero->upgradingCost(), (ZNGECoinValueVO{"premium", 10}));

    hero->setNumEvolutions(2);
    hero->getPowerById("shot")->setLevel(2);
    // The hero still has 100 experience. Level 3 needs 300, so 200 are missing; the second stretch
    // ends at level 4, which needs 600, so 500 are missing to its end.
    EXPECT_EQ(hero->pxForNextLevel(), 200);
    EXPECT_EQ(hero->pxForMaxLevel(), 500);
    EXPECT_EQ(hero->availablePowerLevels(), 1);

    hero->setNumEvolutions(9);
    // Evolutions are capped at the number of stretches, and at the last one there is no further
    // upgrade to pay for.
    EXPECT_EQ(hero->numEvolutions(), 3);
    EXPECT_FALSE(hero->upgradingCost());
    hero->setNumEvolutions(0);
    EXPECT_EQ(hero->currentLevel(), 2);
    // Evolutions count from 1, so 0 has no stretch and gives -1.
    EXPECT_EQ(hero->getMaxLevelByEvolution(0), -1);
    EXPECT_EQ(hero->getMaxLevelByEvolution(3), 5);
}

TEST_F(HeroValues, BoostsExhaustionAndParalysisChangeDamage) {
    const auto hero = newHero("striker");
    // Passing true selects the chapter although no campaign or act has been selected.
    globalModel().setSelectedChapterID("boosted", true);
    // The strongest gem comes first: ball does 15 * 1.5 = 22.5 and red 10 * 1.5 = 15. maxDamage
    // below drops the fraction of the same 22.5.
    EXPECT_EQ(hero->damagePerGems()[0].damage, 22.5);
    EXPECT_EQ(hero->damagePerGems()[1].id, "red");
    EXPECT_EQ(hero->maxDamage(), 22);
    EXPECT_EQ(newHero("keeper")->damageForType("pink"), 20) << "an unreadable boost is no boost";
    EXPECT_EQ(newHero("mascot")->maxDamage(), 0);

    hero->setTurnsParalized(1);
    // A paralysed hero hits for 1, even with pink, which otherwise does 0 for the striker. Running
    // out of stamina also brings maxDamage down to 1.
    EXPECT_EQ(hero->damageForType("pink"), 1);
    hero->setTurnsParalized(0);
    hero->setCurrentHP(-5);
    EXPECT_EQ(hero->maxDamage(), 1);
    hero->setCurrentHP(std::numeric_limits<int>::max());
    EXPECT_EQ(hero->currentHP(), 100);
}

TEST_F(HeroValues, ACloneSharesPowersAndEnergyButNotStamina) {
    const auto hero = makeTestHero("striker", 4);
    hero->setCurrentHP(125);
    const auto copy = hero->clone();
    ASSERT_TRUE(copy.as<KTHeroVO>());
    EXPECT_EQ(copy->id(), hero->id());
    EXPECT_NE(newHero("striker")->id(), hero->id());
    EXPECT_EQ(copy->currentHP(), 125);

    copy->setCurrentHP(1);
    copy->currentEnergy()["red"] = 3;
    // Has to be read before the next line: the copy shares its powers with the original, so
    // setting level 2 there changes this cost to 7. The 1000 is not one of the costs in FILES.
    EXPECT_EQ(hero->powers()[0]->energyCost(), 1000);
    copy->powers()[0]->setLevel(2);
    EXPECT_EQ(hero->currentHP(), 125);
    EXPECT_EQ(hero->currentEnergy()["red"], 3);
    EXPECT_EQ(hero->powers()[0]->energyCost(), 7);
    EXPECT_EQ(hero->powers()[0]->description(), "two");
    EXPECT_EQ(hero->powers()[0]->getEnergyCostByLevel(3), -1);
}

TEST_F(HeroValues, FieldsAreSetAndStoredByName) {
    const auto hero =
        heroFactory().createFromTemplate(templatesModel().getHeroTemplateByID("striker"),
                                         Json::parse(R"({"id": "x", "numEvolutions": 7, "totalXP": 600, "hat": 1})"));
    // Evolutions are held to 3, and 600 experience is level 4, so stamina is 100 + 3 * 10. The
    // evolutions must count before the experience, or the first stretch would cut it to 100.
    EXPECT_EQ(hero->currentHP(), 130);
    // hat matches no field and is ignored. The stored form also has no totalXP and no current
    // stamina.
    EXPECT_EQ(ReflectionUtil().getObjectFromEntity(hero), Json::parse(R"({"id": "x", "numEvolutions": 3,
        "turnsParalized": 0, "behaviorsCollection": {"elementsByType": {}}, "currentEnergy": {}})"));
}

TEST_F(HeroValues, RivalsAreFullyEvolvedAndLeaveOutWhatIsUnknown) {
    // 5000 experience is more than the 1000 level 5 needs, and that level is open only in the last
    // stretch. ghost and flight have no template, so they are logged and left out without losing
    // the striker or shot.
    const HeroList rivals = heroFactory().createFromRivalTemplates(
        {{"ghost", {}, 0, {}}, {"striker", {}, 5000, {{"shot", 2}, {"flight", 1}}}});
    ASSERT_EQ(rivals.size(), 1u);
    EXPECT_EQ(rivals[0]->currentLevel(), 5);
    EXPECT_EQ(rivals[0]->currentHP(), 140);
    EXPECT_EQ(rivals[0]->powerIds(), std::vector<std::string>{"shot"});
    EXPECT_EQ(rivals[0]->powers()[0]->level(), 2);
    EXPECT_TRUE(test.log().contains("ghost") && test.log().contains("flight"));
}

TEST_F(HeroValues, HeroesLineUpFromTheGoalAndMatchByCharacter) {
    HeroList team{newHero("striker"), newHero("keeper"), newHero("mascot")};
    sortByFieldPosition(team);
    EXPECT_EQ(team[0]->templateID() + team[1]->templateID() + team[2]->templateID(), "keepermascotstriker");
    // Matching goes by common_key: the striker at index 2 finds the mascot at 1, as both have the
    // key s.
    EXPECT_EQ(KTHeroVO::heroKeyIsInList(team, *team[2]), 1);
    // The last argument is an index to pass over, so keeper can't match itself.
    EXPECT_EQ(KTHeroVO::heroKeyIsInList(team, *team[0], 0), -1);
}

TEST_F(HeroValues, APendingHeroIsKnownByItsTimeAndLastsAWeek) {
    const auto pending = make<ZNGEPendingHeroVO>(templatesModel().getHeroTemplateByID("keeper"), 1772625600000);
    EXPECT_EQ(pending->id(), "keeper1772625600000");
    // Seven days in milliseconds: 7 * 24 * 60 * 60 * 1000 = 604800000.
    EXPECT_EQ(pending->expireTime(), 1772625600000 + 604800000);
}

TEST_F(HeroValues, BehavioursOfOneTypeAddTheirTurns) {
    ZNGECollectionHeroBehavior behaviors;
    behaviors.addBehavior(make<ZNGEHeroBehavior>(ZNGEHeroBehavior::CONFUSION, 2, 0.5));
    behaviors.addBehavior(make<ZNGEHeroBehavior>(ZNGEHeroBehavior::CONFUSION, 3, 9));
    behaviors.addBehavior(make<ZNGEHeroBehavior>(ZNGEHeroBehavior::PROVOKE, 0));
    behaviors.addBehavior(nullptr);
    ASSERT_EQ(behaviors.getActiveBehaviors().size(), 1u);
    // The turns add up to 2 + 3, but the value stays that of the first behaviour. One with 0 turns
    // is not active, and null is ignored.
    EXPECT_EQ(behaviors.getActiveBehaviors()[0]->turns, 5);
    EXPECT_EQ(behaviors.getActiveBehaviors()[0]->value, 0.5);
    EXPECT_FALSE(behaviors.hasActiveBehavior(ZNGEHeroBehavior::PROVOKE));
}

TEST_F(HeroValues, TheMatchRecordDerivesLevelsScaleAndEnergy) {
    const auto game = make<KTGameVO>();
    // An empty team gives 0 without fixing the level; the next read, with heroes present, does.
    // bestValue is not fixed and follows the current heroes.
    EXPECT_EQ(game->userTeamLevel(), 0);
    game->userHeroes = {makeTestHero("striker", 3), makeTestHero("striker", 4)};
    EXPECT_EQ(game->userTeamLevel(), 4);
    EXPECT_EQ(game->bestValue(), 90);
    game->userHeroes = {makeTestHero("striker", 1)};
    EXPECT_EQ(game->userTeamLevel(), 4) << "fixed at the first read";
    EXPECT_EQ(game->bestValue(), 80);

    game->addEnergy(true, "red", 10);
    game->addEnergy(true, "red", -4);
    // Energy is kept per side and stops at 0.
    game->addEnergy(false, "red", -4);
    EXPECT_EQ(game->energy(true, "red"), 6);
    EXPECT_EQ(game->energy(false, "red"), 0);

    // A limit of 3 is reached after two finished turns.
    game->setMaxTurns(3);
    game->onTurnFinished();
    EXPECT_FALSE(game->gameFinished());
    game->onTurnFinished();
    EXPECT_TRUE(game->gameFinished());
}

TEST_F(HeroValues, AForcedEndSettlesTheScoreAndChargesTheTurnsLeft) {
    // A score that contradicts the forced outcome is changed: 1-1 as a loss becomes 0-3, and 1-2
    // as a win becomes 3-2. 3-1 is already a win and stays.
    const struct {
        bool win;
        int user, rival, finalUser, finalRival;
    } rows[] = {{false, 1, 1, 0, 3}, {true, 1, 2, 3, 2}, {true, 3, 1, 3, 1}};
    for (const auto& row : rows) {
        const auto game = make<KTGameVO>();
        game->userHeroes = {newHero("striker"), newHero("keeper"), newHero("mascot")};
        game->setMaxTurns(7);
        game->userGoals = row.user;
        game->rivalGoals = row.rival;
        game->forceEndGame(row.win, !row.win);
        EXPECT_EQ(std::pair(game->userGoals, game->rivalGoals), std::pair(row.finalUser, row.finalRival));
        // The charge is 11 stamina here, from 100 to 89, and keeper, who has 10, stops at 0
        // instead of going below.
        EXPECT_EQ(game->userHeroes[0]->currentHP(), 89);
        EXPECT_EQ(game->userHeroes[1]->currentHP(), 0);
        EXPECT_TRUE(game->gameFinished());
    }
}

TEST_F(HeroValues, OnlyAShotNearTheGoalIsSaved) {
    // The player attacks towards the higher areas and the rival towards the lower ones, so a save
    // needs area 3 or area 1 here, while area 2 is too far out for both.
    const struct {
        bool playerAttacking, goal;
        int area;
        bool isSave;
    } rows[] = {{true, false, 3, true},
                {true, false, 2, false},
                {true, true, 4, false},
                {false, false, 1, true},
                {false, false, 2, false}};
    for (const auto& row : rows) {
        const auto move = make<KTMove>();
        move->playerAttacking = row.playerAttacking;
        move->goalScored = row.goal;
        move->currentArea = row.area;
        (row.playerAttacking ? move->rivalMove : move->playerMove).type = "ball";
        EXPECT_FALSE(move->isSave()) << "the defender's ball gems are no shot";
        // Hands the ball gems to the attacker, the one change that can make the move a save.
        std::swap(move->playerMove, move->rivalMove);
        EXPECT_EQ(move->isSave(), row.isSave) << row.area;
    }
}

TEST_F(HeroValues, SomeLongAdvancesAreGreatAndStaySo) {
    const auto countGreat = [](int displacement) {
        int count = 0;
        for (int round = 0; round < 1000; ++round) {
            const auto move = make<KTMove>();
            move->displacement = displacement;
            // The second call must repeat the first answer. With a fresh draw on each call, both
            // would be true about 0.3 * 0.3 * 1000 = 90 times, far below the 250 accepted.
            count += move->isGreatMove() && move->isGreatMove();
        }
        return count;
    };
    EXPECT_NEAR(countGreat(21), 300, 50);
    // The displacement has to exceed 20, and a long negative one does not count.
    EXPECT_EQ(countGreat(20) + countGreat(-40), 0);
}

TEST(RankingReply, NamesThePlayerSkipsNullRowsAndNeedsTheOwnRow) {
    const auto ranking = ZNGERankingWithTargetVO::fromReply(Json::parse(R"({
        "actualRanking": {"userRanking": {"user": "id7", "points": 40, "rank": 2}, "ranking": [null, {"user": "Ana"}]},
        "rankingTarget": [{"user": "Tavo", "isCurrentUser": true}]})"),
                                                            "Tavo");
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->actualRanking.userRanking.rank, 2);
    EXPECT_EQ(ranking->actualRanking.ranking.size(), 1u);
    EXPECT_TRUE(ranking->userIsInTarget());
    EXPECT_TRUE(ranking->topRanking.empty());
    // Without userRanking the whole reply is refused, although an absent target list or null rows
    // are tolerated above.
    EXPECT_FALSE(ZNGERankingWithTargetVO::fromReply(Json::parse(R"({"actualRanking": {"ranking": []}})"), "Tavo"));
}

} // namespace

} // namespace velkaro
