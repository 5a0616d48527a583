/*
 * Plays matches on the game screen through MatchPlayer and checks what reaches the result screen,
 * the savegame and the backend. A test prepares the client data and the chapter template first,
 * since rivals, duration and powers are taken over at kick-off; energy and goals are written into
 * the record of the running match. Where a power must be noticed at once, the view is told of the
 * new energy too. Other tests watch object counts, the frame rate, clip conversion and tutorials,
 * and a parameterised one puts a list of powers through the same course.
 */
#include "framework/znengine/ZNEngine.h"
#include "framework/znengine/ZNEngineAI.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTEventTypes.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTGameEvent.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTMatchResultVO.h"
#include "game/screens/common/popup/KTPopupRetry.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "game/screens/match/duel/KTAttackHeroesContainer.h"
#include "game/screens/match/popups/KTPopupConcede.h"
#include "game/screens/match/popups/KTPopupGem.h"
#include "game/screens/match/popups/KTPopupPause.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "game/screens/match/powers/KTSelectPopup.h"
#include "platform/core/Date.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "support/MatchPlayer.h"
#include "support/PlayedSounds.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace velkaro {

namespace {

constexpr const char* RESOLVE_CALL = "game/resolveGame";
// Energy enough to charge the powers used here, whatever they cost.
constexpr int PLENTY = 30;

/// Keeps the background work submitted after it from completing for as long as it lives. Taps wait for such work, so
/// nothing may tap meanwhile.
class HeldWorkers {
public:
    HeldWorkers() {
        // The job waits on a shared future because the callable may have to be copied, which a
        // plain future would not allow.
        runtime().runInBackground([held = _released.get_future().share()] { held.wait(); }, [] {});
    }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;
    // Lets the waiting job finish, so the work queued behind it can complete after the scope ends.
    ~HeldWorkers() { _released.set_value(); }

private:
    std::promise<void> _released;
};

// The chapter is the template that the match will read, not a copy, so a test changes the coming
// match by changing it. prepare() or an own preparation has to set it before it is used.
class MatchJourney : public testing::Test {
protected:
    /// Up to the main menu, with two heroes of that level beside the protagonist and the second chapter selected.
    void prepare(int level) {
        game.prepare([level](TestPlayer& player) {
            player.giveHero("kofi", level);
            player.giveHero("yuki", level);
        });
        game.enterMainMenu();
        chapter = MatchPlayer::selectChapter(2);
    }

    MatchPlayer kickOff() {
        game.show(KTScreenTags::GAME);
        return MatchPlayer(game);
    }

    /// Makes it the only power of every hero, with three of them on each side.
    void teachBothSides(const std::string& powerId) {
        // One power object is shared by the player's heroes, so a change to its level would show
        // on all of them. The rivals get theirs by id and level instead.
        const auto power = make<ZNGEPowerVO>(templatesModel().getPowerTeamplateByID(powerId));
        power->setLevel(1);
        for (const Ref<ZNGEHeroVO>& hero : currentClientData().getSelectedHeroes())
            hero->powers() = {power};
        // Fills up with copies of the first rival or cuts the list down: one rival becomes three
        // equal ones, five become the first three. There must be at least one to copy.
        chapter->rivals.resize(3, chapter->rivals.front());
        for (ZNGERivalTemplate& rival : chapter->rivals)
            rival.powersTemplatesIdAndLevel = {{powerId, 1}};
    }

    KTMatchResultVO waitForResult() {
        game.waitForScreen(KTScreenTags::RESULT_MATCH);
        // By the time the result is shown the match must no longer be stored as unresolved, or it
        // would be taken up again later.
        EXPECT_FALSE(gameManager().isUnresolvedMatchStored());
        return valueAt(screenManager().currentScreen()->extraParams, KTExtraParamKey::MATH_RESULT)
            .as<KTMatchResultVO>();
    }

    int timesWon() const {
        return currentSavegame().getNumCompletedChapter(KTConstants::MAIN_CAMPAIGN_ID, KTConstants::TUTORIAL_ACT_ID,
                                                        chapter->id);
    }

    Journey game;
    Ref<ZNGEChapterTemplate> chapter;
};

TEST_F(MatchJourney, AStrongTeamWins) {
    prepare(7);
    PlayedSounds sounds;
    MatchPlayer match = kickOff();
    match.playToEnd();
    const KTMatchResultVO result = waitForResult();
    EXPECT_TRUE(result.win());
    // Turns count from 0, so a match of 10 turns ends with turn 9.
    EXPECT_EQ(match.record().currentTurn(), chapter->duration - 1);
    // One sound for each goal of either side: a 3 to 1 result needs four.
    EXPECT_EQ(sounds.count("sound_goal"), result.clientGoals + result.rivalGoals);
    EXPECT_EQ(timesWon(), 1);
    EXPECT_EQ(game.backend().count(RESOLVE_CALL), 1);
}

TEST_F(MatchJourney, ALongMatchHoldsNoMoreObjectsTurnAfterTurn) {
    constexpr int FIRST = 10;
    constexpr int LAST = 40;
    prepare(5);
    // Two turns more than are played, so that the match is still running when the objects are
    // counted at turn 40.
    chapter->duration = LAST + 2;
    MatchPlayer match = kickOff();
    std::size_t atFirst = 0;
    while (match.waitForTurn() && match.record().currentTurn() < LAST) {
        match.playMove();
        if (match.record().currentTurn() == FIRST) {
            // Objects that merely wait to be freed would blur the count, so they are cleared
            // before both measurements.
            Object::freeUnreferenced();
            atFirst = Object::liveCount();
        }
    }
    ASSERT_EQ(match.record().currentTurn(), LAST);
    // The limit below allows fewer than 2 * (40 - 10) = 60 objects more than at turn 10. Something
    // that left two objects behind in every turn would reach it.
    Object::freeUnreferenced();
    // What a turn leaves, such as a tired hero's mark, is bounded by the cards; the pulses of every turn are not.
    EXPECT_LT(Object::liveCount(), atFirst + 2 * (LAST - FIRST));
}

TEST_F(MatchJourney, TheBoardThatWaitsForAMoveMovesOnlyAtTheAmbientRate) {
    prepare(5);
    MatchPlayer match = kickOff();
    ASSERT_TRUE(match.waitForTurn());
    // Lets the kick-off animations end before the pace of the resting board is measured.
    game.advance(2);
    bool hinted = false;
    // Through a hint, which comes five seconds after the turn began.
    for (double waited = 0; waited < 6; waited += TestRuntime::FRAME) {
        game.advance(TestRuntime::FRAME);
        ASSERT_GE(frameClock().idleTime(), 1 / FrameClock::AMBIENT_FRAME_RATE - FrameClock::TOLERANCE)
            << "after " << waited << " s";
        // Remembers whether a hint was ever seen; without one the test would have measured a board
        // on which nothing moves.
        hinted = hinted || !game.find<ZNEngine>()->highlightingGems().empty();
    }
    EXPECT_TRUE(hinted);
}

TEST_F(MatchJourney, TheDuelShowsTheHeroesOfEachSideOnItsOwnEdge) {
    prepare(5);
    MatchPlayer match = kickOff();
    match.waitForTurn();
    match.playMove();
    // Compares by texture, as the pictures in the duel do not say which hero they belong to.
    const auto picturesOf = [&](const HeroList& team) {
        std::set<const Texture*> textures;
        for (const Ref<ZNGEHeroVO>& hero : team)
            textures.insert(match.view().assetManager()->getTexture(hero->templateID() + "_attack").get());
        return textures;
    };
    const auto onTheLeft = [](const Ref<Image>& picture) {
        const Rectangle place = picture->stageBounds();
        // Judged by the middle of the picture, since a wide one may reach over the centre line:
        // one at 100 with a width of 300 has its middle at 250 and counts as left.
        return place.x + place.width / 2 < 320;
    };
    std::vector<Ref<Image>> heroes;
    // The list is filled again at each look, so after the wait it holds the pictures of the moment
    // in which both sides were there.
    game.waitFor("both halves of the duel", [&] {
        heroes = game.findAll<Image>([](Image& image) {
            return isShowing(Ref<DisplayObject>(&image)) && dynamic_cast<KTAttackHeroesContainer*>(image.parent());
        });
        return std::ranges::count_if(heroes, onTheLeft) > 0 && !std::ranges::all_of(heroes, onTheLeft);
    });
    const auto users = picturesOf(match.record().userHeroes);
    const auto rivals = picturesOf(match.record().rivalHeroes);
    for (const Ref<Image>& picture : heroes)
        EXPECT_TRUE((onTheLeft(picture) ? users : rivals).contains(picture->texture().get()));
}

TEST_F(MatchJourney, AWeakTeamLoses) {
    prepare(1);
    // Level 1 heroes against the rivals of a much later chapter, at a raised difficulty, make the
    // loss certain enough to expect.
    chapter->rivals = templatesModel().getChapterById("act_3_chapter_1")->rivals;
    globalModel().setExtraParam(KTExtraParamKey::GAME_DIFFICULTY, 4);
    kickOff().playToEnd();
    const KTMatchResultVO result = waitForResult();
    EXPECT_LT(result.clientGoals, result.rivalGoals);
    EXPECT_EQ(timesWon(), 0);
}

TEST_F(MatchJourney, ADrawIsResolvedAfterTwoFailures) {
    prepare(1);
    // Two turns are too short for a goal, which gives the draw.
    chapter->duration = 2;
    game.backend().fail(RESOLVE_CALL, {.code = "", .times = 2});
    kickOff().playToEnd();
    for (int failure = 0; failure < 2; ++failure) {
        game.waitForPopup<KTPopupRetry>();
        game.tapText("retry");
        // Waits for the call itself before looking for the next popup, or the old one could be
        // taken for it. In round 0 the count has to pass 1, in round 1 it has to pass 2, and the
        // third call succeeds.
        game.waitFor("the next attempt", [&] { return game.backend().count(RESOLVE_CALL) > failure + 1; });
    }
    EXPECT_TRUE(waitForResult().draw());
    EXPECT_EQ(timesWon(), 0);
}

TEST_F(MatchJourney, GivingUpLosesByThree) {
    prepare(1);
    MatchPlayer match = kickOff();
    match.playMove();
    match.giveUp();
    const KTMatchResultVO result = waitForResult();
    EXPECT_TRUE(result.abandoned);
    // The difference is what counts, as goals may have been scored before the player gave up.
    EXPECT_EQ(result.rivalGoals - result.clientGoals, 3);
}

TEST_F(MatchJourney, AConcessionEndsTheMatchOnceWhileTurnsRunBehindIt) {
    prepare(20);
    MatchPlayer match = kickOff();
    // A lead this large makes the rival offer to concede.
    match.record().userGoals = 20;
    match.playMove();
    for (const Ref<ZNGEHeroVO>& hero : match.record().userHeroes)
        hero->setTurnsParalized(5);
    game.waitForPopup<KTPopupConcede>();
    game.tapText("accept_giveup");
    // Taken right after the answer and compared again on the result screen: no further turn may be
    // played, and the match may be resolved just once.
    const int turn = match.record().currentTurn();
    EXPECT_TRUE(waitForResult().win());
    EXPECT_EQ(match.record().currentTurn(), turn);
    EXPECT_EQ(game.backend().count(RESOLVE_CALL), 1);
}

TEST_F(MatchJourney, AnEventMatchTakesItsRivalsFromTheExtraParameters) {
    std::string eventId;
    game.prepare([&](TestPlayer& player) { eventId = player.enterEvent()->id; });
    game.enterMainMenu();
    // These rivals go in as ready heroes, not through a chapter, and the record is then asked for
    // the very same object.
    const HeroList rivals =
        heroFactory().createFromRivalTemplates(templatesModel().getChapterById("act_1_chapter_2")->rivals);
    globalModel().gameMode = ZNGEGameMode::EVENT_PVP;
    globalModel().setSelectedPVPEventId(eventId, true);
    globalModel().setExtraParam(KTExtraParamKey::DEFAULT_MAX_TURNS, 3);
    globalModel().setExtraParam(KTExtraParamKey::RIVALS, rivals);
    MatchPlayer match = kickOff();
    EXPECT_TRUE(match.record().isHeroRival(rivals.front()));
    match.playToEnd();
    waitForResult();
    // Three turns, counted from 0, end at turn 2, which shows that the limit came from the extra
    // parameter.
    EXPECT_EQ(match.record().currentTurn(), 2);
}

TEST_F(MatchJourney, NoMatchIsRecordedWithoutRivals) {
    prepare(1);
    chapter->rivals.clear();
    // Not kickOff(), which expects to arrive in a match; here the game has to turn away from the
    // screen.
    screenManager().showScreen(KTScreenTags::GAME);
    game.advance(5);
    EXPECT_NE(game.screen(), KTScreenTags::GAME);
    EXPECT_FALSE(gameManager().isUnresolvedMatchStored());
}

TEST_F(MatchJourney, ACancelledChoiceCostsNothingAndAGemOnlyInforms) {
    prepare(1);
    teachBothSides("firecracker");
    MatchPlayer match = kickOff();
    match.record().addEnergy(true, "red", PLENTY);
    match.view().updateTeamsEnergy(match.record().userEnergy, match.record().rivalEnergy);
    match.releasePower(0);
    game.tap(game.waitForPopup<KTSelectPopup>()->cancelButton());
    // The energy is taken when a power is released with its target, not when the choice opens.
    EXPECT_EQ(match.record().energy(true, "red"), PLENTY);

    game.tap(match.gemAt(0, 6)->localToGlobal());
    game.tap(game.waitForPopup<KTPopupGem>());
    game.waitForNoPopup();
    // A gem left selected would make the next tap a swap, so the move below also shows that the
    // board still works.
    EXPECT_FALSE(match.gemAt(0, 6)->selected());
    match.playMove();
}

TEST_F(MatchJourney, AHeroChoiceTakesOnlyTheSideThatItAsksFor) {
    prepare(1);
    teachBothSides("deep_freeze");
    MatchPlayer match = kickOff();
    match.record().addEnergy(true, match.record().userHeroes[0]->powers().front()->type(), PLENTY);
    match.view().updateTeamsEnergy(match.record().userEnergy, match.record().rivalEnergy);
    match.releasePower(0);

    // The strip has only begun to turn to the rival's page.
    const Ref<ZNGEHeroVO> own = match.record().userHeroes.back();
    // Stands for a tap on one of the player's own cards while the page is still turning. It has to
    // be ignored, and the choice must stay open for the right targets.
    match.card(own)->dispatchEventWith(KTGameEvent::HERO_SELECTED, true, own);
    match.chooseTargets();
    EXPECT_FALSE(own->isParalized());
    EXPECT_TRUE(match.record().rivalHeroes.front()->isParalized());
}

TEST_F(MatchJourney, StaminaRegainedBeforeKickOffIsPlayedWith) {
    std::string heroId;
    game.prepare([&](TestPlayer& player) {
        heroId = player.giveHero("kofi", 7);
        player.setStamina(heroId, 1);
    });
    game.enterMainMenu();
    chapter = MatchPlayer::selectChapter(2);
    // Moves the last update half an hour into the past, as if the player had been away that long.
    currentClientData().lastHealthUpdateTimestamp -= 30 * date::MINUTE;
    const int regained = gameManager().getHeroesHealthIncrease();
    ASSERT_GT(regained, 0);
    const Ref<ZNGEHeroVO> fielded = kickOff().record().getHeroById(heroId);
    // The stamina starts at 1: with 5 regained the hero plays with 6, but not with more than its
    // maximum.
    EXPECT_EQ(fielded->currentHP(), std::min(1 + regained, fielded->maxHP()));
}

TEST_F(MatchJourney, TheTutorialsLeadThroughAFirstMatch) {
    game.prepare([](TestPlayer& player) {
        player.giveHero("yuki", 7);
        for (const char* key : {LHTutorialKeys::GAMEPLAY_FIRST_MOVE, LHTutorialKeys::GAMEPLAY_GEMS,
                                LHTutorialKeys::GAMEPLAY_FIRST_SHOT, LHTutorialKeys::GAMEPLAY_POWER_CHARGED})
            currentClientData().unmarkTutorial(key);
        player.save();
    });
    game.enterMainMenu();
    chapter = MatchPlayer::selectChapter(2);
    // Long enough for all four tutorials to find their occasion, the first shot among them.
    chapter->duration = 20;
    teachBothSides("war_cry");
    MatchPlayer match = kickOff();
    match.record().addEnergy(true, "red", PLENTY);
    match.playToEnd();
    for (const char* key : {LHTutorialKeys::GAMEPLAY_FIRST_MOVE, LHTutorialKeys::GAMEPLAY_GEMS,
                            LHTutorialKeys::GAMEPLAY_FIRST_SHOT, LHTutorialKeys::GAMEPLAY_POWER_CHARGED})
        EXPECT_FALSE(lhTutorialManager().pendingTutorial(key)) << key;
    waitForResult();
}

// The step over the picker shows the charged power through its hole, and the one tap that its text asks for releases
// it and ends the tutorial.
TEST_F(MatchJourney, TheChargedPowersStepShowsThePowerAndItsTapReleasesIt) {
    game.prepare([](TestPlayer& player) {
        player.giveHero("kofi", 7);
        player.giveHero("yuki", 7);
        currentClientData().unmarkTutorial(LHTutorialKeys::GAMEPLAY_POWER_CHARGED);
        player.save();
    });
    game.enterMainMenu();
    chapter = MatchPlayer::selectChapter(2);
    teachBothSides("blaze_run");
    MatchPlayer match = kickOff();
    ASSERT_TRUE(match.waitForTurn());
    const Ref<ZNGEPowerVO> power = match.record().userHeroes[0]->powers().front();
    // Exactly the cost of one release, so afterwards the energy has to be lower and the power is
    // no longer charged.
    match.record().addEnergy(true, power->type(), power->energyCost());
    match.playMove();
    // Returns a condition for waitFor(). The step is captured by value, because the inner function
    // outlives the call that made it.
    const auto stepShown = [](int step) {
        return [step] {
            const Ref<KTTutorial> tutorial = lhTutorialManager().actualTutorialView();
            return tutorial && tutorial->visible() && tutorial->currentStep() == step;
        };
    };
    game.waitFor("the step over the cards", stepShown(1));
    game.advance(1);
    game.tap(lhTutorialManager().actualTutorialView()->hole().value().center());
    game.waitFor("the step over the picker", stepShown(2));
    game.advance(1);

    const Ref<KTPowersView> picker = game.find<KTPowersView>();
    ASSERT_TRUE(picker);
    // Measured before the tap, while the picker is still open.
    const Rectangle shown = picker->powerArea(0);
    const std::optional<Rectangle> hole = lhTutorialManager().actualTutorialView()->hole();
    ASSERT_TRUE(hole);
    // The rings turn, and what they cover with them.
    EXPECT_TRUE(hole->contains(shown.center()));
    // Nine tenths are enough: a power of 100 by 100 needs more than 9000 of its area inside the
    // hole.
    EXPECT_GT(overlapArea(*hole, shown), 0.9 * shown.width * shown.height);
    const int energyBefore = match.record().energy(true, power->type());
    game.tap(hole->center());
    game.advance(1);
    EXPECT_FALSE(lhTutorialManager().actualTutorialView());
    EXPECT_FALSE(lhTutorialManager().pendingTutorial(LHTutorialKeys::GAMEPLAY_POWER_CHARGED));
    EXPECT_FALSE(game.find<KTPowersView>([](KTPowersView& open) { return isShowing(&open); }));
    EXPECT_LT(match.record().energy(true, power->type()), energyBefore);
}

TEST_F(MatchJourney, TheRivalWeighsASoccerMoveAgainstTheSwapItWouldPlayNow) {
    prepare(1);
    teachBothSides("blaze_run");
    // At its top level the move outweighs almost any swap.
    for (ZNGERivalTemplate& rival : chapter->rivals)
        rival.powersTemplatesIdAndLevel = {{"blaze_run", 3}};
    PlayedSounds sounds;
    MatchPlayer match = kickOff();
    match.record().addEnergy(false, match.record().rivalHeroes[0]->powers().front()->type(), PLENTY);
    // What the stronger rival of an earlier match left in the AI of the run.
    ZNEngine::engineAI().valueForType.assign(KTConstants::numGemTypes(), 1000);
    // The values assigned above would make a swap look far better than the power. The move has to
    // be judged by this match's own values, and the one sound shows that the rival chose the
    // power.
    match.playMove();
    ASSERT_TRUE(match.waitForTurn());
    EXPECT_EQ(sounds.count("blaze_run_power_sound"), 1);
}

TEST_F(MatchJourney, APowerUsedAsSoonAsItIsChargedWaitsForItsClip) {
    prepare(1);
    teachBothSides("blaze_run");
    PlayedSounds sounds;
    MatchPlayer match = kickOff();
    ASSERT_TRUE(match.waitForTurn());
    const GAFAssetsManager& clips = *match.view().gafManager();
    const Ref<ZNGEHeroVO> hero = match.record().userHeroes[0];
    const Ref<ZNGEPowerVO> power = hero->powers().front();
    // The clip is converted on demand, so before the power is charged there must be neither a
    // finished clip nor one on its way.
    EXPECT_FALSE(clips.isConvertedOrComing(power->templateID()));

    // Charged, picked and released before a frame has let its conversion report.
    match.record().addEnergy(true, power->type(), power->energyCost());
    // Starts the conversion. The events that follow come without a frame in between, so the power
    // is released while its clip is still coming, and the sound has to wait with it.
    match.view().updateTeamsEnergy(match.record().userEnergy, match.record().rivalEnergy);
    match.view().dispatchEventWith(KTGameView::SHOW_POWERS_FOR_HERO, false, hero);
    game.find<KTPowersView>()->dispatchEventWith(KTEventTypes::RELEASE_POWER, false, power);
    EXPECT_TRUE(clips.isConvertedOrComing(power->templateID()));
    EXPECT_FALSE(clips.hasAnimation(power->templateID()));
    EXPECT_EQ(sounds.count("blaze_run_power_sound"), 0);

    ASSERT_TRUE(match.waitForTurn());
    EXPECT_EQ(sounds.count("blaze_run_power_sound"), 1);
    // The power was played once and took its turn, and its clip has been let go again afterwards.
    EXPECT_EQ(match.record().currentTurn(), 1);
    EXPECT_FALSE(clips.isConvertedOrComing(power->templateID()));
    match.playMove();
    EXPECT_TRUE(match.waitForTurn());
}

TEST_F(MatchJourney, GivingUpWhileAClipIsConvertedLeavesNothingBehind) {
    prepare(1);
    teachBothSides("firecracker");
    MatchPlayer match = kickOff();
    ASSERT_TRUE(match.waitForTurn());
    // Holds on to the manager itself, so that it can still be asked after the match view has gone.
    const Ref<GAFAssetsManager> clips = match.view().gafManager();
    game.tapTexture("pause_off");
    game.waitForPopup<KTPopupPause>();
    game.tapText("rendirse");
    {
        // A rival's turn may still run behind the give-up, and charge a power.
        HeldWorkers held;
        // Charged after the give-up, while the workers are held, so the conversion is under way
        // but cannot finish when the match is torn down.
        match.record().addEnergy(false, "red", PLENTY);
        match.view().updateTeamsEnergy(match.record().userEnergy, match.record().rivalEnergy);
        EXPECT_TRUE(clips->isConvertedOrComing("firecracker"));
        // At a pace that lets the backend answer the match's resolution within its time-out.
        for (int frame = 0; frame < 1500 && !clips->isDisposed(); ++frame) {
            game.advanceWithoutWaiting(TestRuntime::FRAME);
            // Real time has to pass as well as game time: 1500 rounds of 5 ms give the backend at
            // least 7.5 s to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(clips->isDisposed());
    }
    EXPECT_TRUE(waitForResult().abandoned);
}

// Adds a power's id as the parameter to the fixture, so one course of play serves for many powers.
class MatchPowerJourney : public MatchJourney, public testing::WithParamInterface<const char*> {};

TEST_P(MatchPowerJourney, BothSidesUseItAndPlayOn) {
    prepare(1);
    teachBothSides(GetParam());
    PlayedSounds sounds;
    MatchPlayer match = kickOff();
    const Ref<ZNGEPowerVO> power = match.record().userHeroes[0]->powers().front();
    const std::string sound = power->templateID() + "_power_sound";
    // A soccer move takes the place of the swap and uses up the turn, while other powers leave the
    // player on turn 0 with a swap still to make.
    const bool isMove = power->effects()->effectsParams.contains("soccer-move");
    match.record().addEnergy(true, power->type(), power->energyCost());
    match.view().updateTeamsEnergy(match.record().userEnergy, match.record().rivalEnergy);

    match.releasePower(0);
    match.chooseTargets();
    EXPECT_EQ(sounds.count(sound), 1);
    // The board is locked while the power plays, and the wait below shows that it is freed again.
    EXPECT_FALSE(match.view().znEngine()->isEnabled());
    ASSERT_TRUE(match.waitForTurn());
    EXPECT_EQ(match.record().currentTurn(), isMove ? 1 : 0);

    // The rival keeps a soccer move until the board has nothing better.
    match.record().addEnergy(false, power->type(), PLENTY);
    // Plays on until the sound is heard a second time, now from the rival, or the match ends; the
    // check after the loop tells the two apart.
    while (sounds.count(sound) == 1 && match.waitForTurn())
        match.playMove();
    EXPECT_GT(sounds.count(sound), 1);
    // One more move after both sides have used it shows that the match has not been left hanging
    // by the effect.
    match.playMove();
    match.waitForTurn();
}

// One of each kind.
INSTANTIATE_TEST_SUITE_P(Shipped, MatchPowerJourney,
                         testing::Values("blaze_run", "avalanche", "firecracker", "earthquake", "war_cry", "sea_wall",
                                         "team_spirit", "crunch_tackle", "spark_plug", "pickpocket", "dazzle",
                                         "deep_freeze", "second_wind", "whirlwind", "high_tide", "ball_magnet"),
                         [](const auto& power) { return std::string(power.param); });

} // namespace

} // namespace velkaro
