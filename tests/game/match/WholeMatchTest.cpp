/*
 * Plays full matches on the shipped game data and checks how they end. A Ground brings up the
 * runtime, the artwork, the data and two global settings, then builds a Referee from a setup of
 * teams, length and AI level. Calling play() runs the match to its end, and the tests read the
 * game, story and powersUsed afterwards.
 */
#include "framework/znengine/ZNEngineAI.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/effect/ZNGEBaseEffectHandler.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"
#include "game/globals/KTQuality.h"
#include "support/Referee.h"
#include "support/TestGameData.h"
#include "support/TestGui.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

struct Ground {
    explicit Ground(std::uint64_t seed = 1) : test("en", seeded(seed)) {
        loadShippedGameData();
        ZNGEBaseEffectHandler::forbiddenGemsType() = {"ball"};
        KTQuality::setQuality(KTQuality::LOW);
    }

    static RuntimeOptions seeded(std::uint64_t seed) {
        RuntimeOptions options;
        options.seed = seed;
        return options;
    }

    Ref<Referee> referee(const Referee::Setup& setup) { return make<Referee>(test, art, setup); }

    // Declared before art because members are initialised in this order and loadAssets needs a
    // live runtime.
    TestGui test;
    Ref<CustomAssetManager> art = loadAssets(test, {"app:/assets/game"});
};

TEST(WholeMatch, EveryShippedPowerWorksForBothSides) {
    Ground ground;
    for (const auto& power : templatesModel().getPowerTemplates()) {
        SCOPED_TRACE(power->id);
        const HeroList user{makeTestHero("H1"), makeTestHero("liv")};
        const HeroList rivals{makeTestHero("gus"), makeTestHero("mio"), makeTestHero("pip")};
        for (const auto& hero : {user[0], user[1], rivals[0], rivals[1], rivals[2]})
            hero->powers() = {powerFactory().createAtLevel(power, 1)};
        const auto match = ground.referee({user, rivals, 9, ZNEngineAILevels::NORMAL});
        for (const bool isUser : {true, false})
            match->game->addEnergy(isUser, power->type, 24);
        match->play();
        // A match set to 9 turns stops with currentTurn at 8, one below the limit.
        EXPECT_EQ(match->game->currentTurn(), 8);
        EXPECT_EQ(match->powersUsed.size(), 2u);
    }
}

TEST(WholeMatch, OneSeedGivesOneResult) {
    const auto storyOf = [](std::uint64_t seed) {
        // A new Ground for each call starts again from the given seed, so nothing an earlier match
        // drew can shift the story.
        Ground ground(seed);
        const auto match =
            ground.referee({{makeTestHero("zuri", 5, 2)}, {makeTestHero("wren", 5, 2)}, 15, ZNEngineAILevels::HARD});
        match->play();
        return match->story;
    };
    EXPECT_EQ(storyOf(3), storyOf(3));
    EXPECT_NE(storyOf(3), storyOf(4));
}

TEST(WholeMatch, TheProtagonistWinsTheFirstTwoChaptersAlone) {
    Ground ground;
    for (const char* id : {"act_1_chapter_1", "act_1_chapter_2"}) {
        const auto chapter = templatesModel().getChapterById(id);
        int wins = 0;
        for (int round = 0; round < 20; ++round) {
            // Both teams are built anew each round, so stamina lost in one match can't carry over
            // into the next.
            const auto match = ground.referee({{makeTestHero("H1")},
                                               heroFactory().createFromRivalTemplates(chapter->rivals),
                                               chapter->duration,
                                               chapter->difficulty});
            match->play();
            wins += match->game->result() > 0;
        }
        // At least 16 of 20 rounds must be won, and a result of 0 does not count as a win.
        EXPECT_GE(wins, 16) << id;
    }
}

} // namespace

} // namespace velkaro
