#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEEventType.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"
#include "game/globals/KTEventTypes.h"
#include "game/globals/KTQuality.h"
#include "game/match/KTEngine.h"
#include "game/match/KTGameModel.h"
#include "game/models/KTEffectModel.h"
#include "support/TestGameData.h"
#include "support/TestGui.h"

#include <gtest/gtest.h>
#include <set>

namespace velkaro {

namespace {

/// Drives engine and model through a match as the match screen does, with the AI on both sides, and checks the board
/// and the ball before every move.
class Referee : public Object {
public:
    struct Setup {
        HeroList user;
        HeroList rivals;
        int maxTurns;
        int rivalLevel;
    };

    Referee(TestStage& test, const Ref<CustomAssetManager>& art, const Setup& setup)
        : _test(test), _rivalLevel(setup.rivalLevel) {
        game->userHeroes = setup.user;
        game->rivalHeroes = setup.rivals;
        game->setMaxTurns(setup.maxTurns);
        _model->initGame(game);
        KTEngine::applyBoardSettings({6, 300});
        _board = test.add<LentBoard>(art);
    }

    void play() {
        _board->addEventListener(ZNEventTypes::GEMS_MATCHED, this,
                                 [this](Event& event) { _model->resolveMatches(event.data().as<ZNPlay>()); });
        _model->addEventListener(ZNGEEventType::MATCH_RESOLVED, this,
                                 [this] { _model->evaluateEndTurn(_board->gems()); });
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
    }

    Ref<KTGameVO> game = make<KTGameVO>();
    /// Where the ball stood after each turn.
    std::string story;
    std::set<std::pair<int, std::string>> powersUsed;

private:
    static constexpr double STEP = 0.5;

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

    Value await(EventDispatcher& sender, const char* type, const std::function<void()>& start) {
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

    void takeTurn(int side) {
        _board->setTurn(side);
        _model->evaluateChangeTurn();
        EXPECT_EQ(_board->gems().size(), 56u);
        EXPECT_FALSE(ZNMatchFinder().lookForMatchesInGrid(_board->grid()));
        EXPECT_TRUE(_model->fieldPosition() > 0 && _model->fieldPosition() < 100);

        if (!_model->isAllHeroesOfTurnParalized()) {
            tuneAI(side);
            if (const auto choice = choosePower(side); choice && usePower(*choice, side))
                return;
            await(*_board, ZNEventTypes::TURN_FINISHED, [this] { _board->pickAIMove(); });
        }
        _model->resolveTurn(_board->gems());
    }

    /// The user plays like an attentive person: well, but not always best, and keen to shoot near the goal.
    void tuneAI(int side) {
        auto& ai = _model->engineAI();
        ai.difficultyLevel = side == ZNPlayer::RIVAL ? _rivalLevel : ZNEngineAILevels::HARD;
        if (side == ZNPlayer::RIVAL)
            return _model->adjustEngineAI();
        ai.valueForType.clear();
        for (const std::string& label : ZNGlobalModel::instance().gemsLabels)
            ai.valueForType.push_back(game->userGemsDamage[label] * (label == "ball" && canShoot() ? 1.5 : 1));
    }

    bool canShoot() const { return _model->userIsAttacking() && _model->currentFieldArea() >= 3; }

    std::optional<HeroPowerDAO> choosePower(int side) {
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
                const double value = hero->damageForType(power->type()) * move.resolveTurnFactor *
                                     _model->moveFactorForType(power->type());
                if (game->energy(true, power->type()) >= power->energyCost() && !hero->isParalized() &&
                    isWorthIt(toInt(value)))
                    return HeroPowerDAO{hero->id(), power};
            }
        return std::nullopt;
    }

    /// True when the power was the side's move.
    bool usePower(const HeroPowerDAO& choice, int side) {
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

    TestStage& _test;
    int _rivalLevel;
    Ref<KTGameModel> _model = make<KTGameModel>();
    Ref<KTEngine> _board;
};

struct Record {
    int wins = 0;
    int draws = 0;
    int goals = 0;
};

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

    Record playChapter(const ZNGEChapterTemplate& chapter, const std::function<HeroList()>& team, int matches) {
        globalModel().setSelectedChapterID(chapter.id, true);
        Record record;
        for (int round = 0; round < matches; ++round) {
            const auto match = referee(
                {team(), heroFactory().createFromRivalTemplates(chapter.rivals), chapter.duration, chapter.difficulty});
            match->play();
            record.wins += match->game->result() > 0;
            record.draws += match->game->result() == 0;
            record.goals += match->game->userGoals + match->game->rivalGoals;
        }
        return record;
    }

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
        EXPECT_EQ(match->game->currentTurn(), 8);
        EXPECT_EQ(match->powersUsed.size(), 2u);
    }
}

TEST(WholeMatch, OneSeedGivesOneResult) {
    const auto storyOf = [](std::uint64_t seed) {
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
    for (const char* id : {"act_1_chapter_1", "act_1_chapter_2"})
        EXPECT_GE(ground
                      .playChapter(
                          *templatesModel().getChapterById(id), [] { return HeroList{makeTestHero("H1")}; }, 20)
                      .wins,
                  16)
            << id;
}

/// Prints how a player fares who fields only the story's heroes, and spends only the coins of first wins. Run it after
/// changing the campaign, with --gtest_also_run_disabled_tests.
TEST(WholeMatch, DISABLED_CampaignBalance) {
    constexpr int MATCHES = 50;
    const std::map<int, std::vector<std::string>> lineups{{1, {"H1"}},
                                                          {3, {"liv", "H1"}},
                                                          {5, {"kumo", "liv", "H1"}},
                                                          {13, {"kumo", "liv", "zuri"}},
                                                          {14, {"kumo", "liv", "H1"}},
                                                          {17, {"kumo", "liv", "yuki"}},
                                                          {20, {"kumo", "kofi", "H1"}},
                                                          {21, {"kumo", "kofi", "yuki"}},
                                                          {24, {"kumo", "kofi", "H1"}}};
    Ground ground;
    ByKey<int> levels;
    int coins = 0, position = 0;
    for (const auto& act : templatesModel().getCampaignById("main")->acts) {
        for (const auto& chapter : act->chapters) {
            const auto& lineup = std::prev(lineups.upper_bound(++position))->second;
            while (position > 2) {
                const std::string weakest = std::ranges::min(lineup, {}, [&](const auto& id) { return levels[id]; });
                const int cost = makeTestHero(weakest, 1 + levels[weakest])->pxForNextLevel();
                if (cost > coins || cost == 0)
                    break;
                coins -= cost;
                ++levels[weakest];
            }
            const auto team = [&] {
                HeroList heroes;
                for (const std::string& id : lineup) {
                    heroes.push_back(makeTestHero(id, 1 + levels[id]));
                    heroes.back()->powers()[0]->setLevel(position < 4 ? 0 : levels[id] < 10 ? 1 : 3);
                }
                return heroes;
            };
            const Record record = ground.playChapter(*chapter, team, MATCHES);
            fmt::print("{:2} level {:2}: {:3}% won, {:2}% drawn, {:.1f} goals\n", position, 1 + levels[lineup[0]],
                       100 * record.wins / MATCHES, 100 * record.draws / MATCHES, 1.0 * record.goals / MATCHES);
            for (const auto& item : chapter->rewards.at(0).items)
                coins += item.itemValue == "coins" ? item.amount : 0;
        }
    }
}

} // namespace

} // namespace velkaro
