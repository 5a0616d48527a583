/*
 * Sets up a match: it builds the record with both teams, gives it to the model and the view,
 * configures the board and connects their events to the controller's handlers. The record is made
 * first, because model and view both work on that same object. Once initialization has succeeded,
 * the kick-off checks the tutorial, reports the start to the statistics and begins to count the
 * seconds played.
 */
#include "game/screens/match/KTGameController.h"

#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEEventType.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/effect/ZNGEBaseEffectHandler.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTEventTypes.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTGameEvent.h"
#include "game/globals/KTScreenTags.h"
#include "game/match/KTGameModel.h"
#include "game/models/stats/KTStatsManager.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTGameVO.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/screens/match/KTGameView.h"
#include "game/screens/match/PowerReport.h"
#include "platform/core/Log.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

/// The match changes only these copies. They start with the stamina that has been regained and not yet been saved.
HeroList fieldLineup() {
    // Read once, so every hero of the team gets the same increase.
    const int regained = gameManager().getHeroesHealthIncrease();
    HeroList team;
    for (const Ref<ZNGEHeroVO>& hero : currentClientData().getSelectedHeroes()) {
        team.push_back(hero->clone());
        // The sum is made in floating point, so it cannot overflow an int, and is capped at the
        // maximum: 90 of 100 with 20 regained gives 100, not 110.
        team.back()->setCurrentHP(toInt(std::min<double>(hero->maxHP(), 1.0 * hero->currentHP() + regained)));
    }
    return team;
}

// A selected chapter supplies both the number of turns and the rivals. Without one they come from
// the extra parameters, where a missing value means 0 turns or no rivals, and initializeModels
// refuses a match without rivals. Both teams are sorted by field position before anyone else sees
// the record.
Ref<KTGameVO> makeRecord() {
    const ZNGEGlobalModel& global = globalModel();
    Ref<KTGameVO> record = make<KTGameVO>();
    record->userHeroes = fieldLineup();
    if (const auto chapter = templatesModel().getChapterById(global.selectedChapterID().value_or(""))) {
        record->setMaxTurns(KTConstants::overrideDuration() ? KTConstants::DEBUG_DURATION : chapter->duration);
        record->rivalHeroes = heroFactory().createFromRivalTemplates(chapter->rivals);
    } else {
        record->setMaxTurns(global.getExtraParam(KTExtraParamKey::DEFAULT_MAX_TURNS).find<int>().value_or(0));
        record->rivalHeroes = global.getExtraParam(KTExtraParamKey::RIVALS).find<HeroList>().value_or(HeroList());
    }
    sortByFieldPosition(record->userHeroes);
    sortByFieldPosition(record->rivalHeroes);
    return record;
}

// These settings live in shared objects, not in the match, so they are written anew for each one.
// Whatever changes them here also holds for other code that reads them afterwards.
void configureBoard() {
    ZNGlobalModel& settings = ZNGlobalModel::instance();
    settings.gridNumGems = {toInt(KTConstants::GRID_NUM_GEMS.x), toInt(KTConstants::GRID_NUM_GEMS.y)};
    settings.setGridNumGemTypes(KTConstants::GRID_NUM_GEM_TYPES);
    settings.gridGemPadding = toInt(KTConstants::GRID_GEM_PADDING);
    settings.gemsTransitionsTime = KTConstants::GRID_GEM_TRANSITIONS_TIME;
    settings.gemsDestructionTime = KTConstants::GEMS_DESTRUCTION_TIME;
    settings.gemsRegenerationTime = KTConstants::GEMS_REGENERATION_TIME;
    // Without the parameter the level is NORMAL; a parameter that is there but holds no int gives
    // 0 instead.
    settings.engineAI().difficultyLevel =
        globalModel().hasExtraParam(KTExtraParamKey::GAME_DIFFICULTY)
            ? globalModel().getExtraParam(KTExtraParamKey::GAME_DIFFICULTY).find<int>().value_or(0)
            : ZNEngineAILevels::NORMAL;
    // The assignment replaces the whole collection, so anything forbidden earlier is dropped.
    ZNGEBaseEffectHandler::forbiddenGemsType() = {KTConstants::SHOOT_GEM_ID};
}

} // namespace

KTGameController::KTGameController() {
    hasHeader = false;
    hasFooter = false;
    tag = KTScreenTags::GAME;
}

Ref<ZNGEScreenView> KTGameController::createView() {
    return make<KTGameView>();
}

KTGameView& KTGameController::view() const {
    return viewAs<KTGameView>();
}

// The cast is dereferenced without a check, so this and record() may be used only after
// initializeModels has created the model.
KTGameModel& KTGameController::model() const {
    return *_model.as<KTGameModel>();
}

KTGameVO& KTGameController::record() const {
    return *model().soccerGame();
}

// The match is started with the game manager only after the base class has succeeded. A failure of
// either step ends in the same error callback.
void KTGameController::preinitialize(Callback<> onSuccess, Callback<> onError) {
    ZNGEGameController::preinitialize([onSuccess, onError] { gameManager().startMatch(onSuccess, onError); }, onError);
}

void KTGameController::initializeViewEvents() {
    ZNGEGameController::initializeViewEvents();
    listen(view(), KTEventTypes::RELEASE_POWER, guard(&KTGameController::onPowerTriggered));
    listen(view(), ZNEventTypes::GEM_SELECTED, guard(&KTGameController::onGemSelected));
    listen(view(), KTGameView::SHOW_POWERS_FOR_HERO, guard(&KTGameController::onHeroSelected));
    // Both ways to stop early go through forceEnd. Finishing is marked as abandoned and asks for
    // its result when the event arrives, while conceding counts as a win that was not abandoned.
    listen(view(), KTGameEvent::FINISH_GAME, [this] { forceEnd(KTConstants::winOnGiveup(), true); });
    listen(view(), KTGameEvent::CONCEDE_GAME, [this] { forceEnd(true, false); });
    // Statistics only: the charge does not touch the match here, and the report carries all that
    // the entry needs.
    listen(view(), KTGameEvent::POWER_CHARGED, [](Event& event) {
        log::debug("POWER CHARGED");
        const auto report = event.data().as<PowerReport>();
        statsManager().registerPowerCharged(report.heroId, report.powerVO);
    });
    listen(view(), KTGameEvent::POWER_RELEASED, [](Event& event) {
        log::debug("POWER RELEASED");
        const auto report = event.data().as<PowerReport>();
        statsManager().registerPowerLaunched(report.heroId, report.powerVO);
    });
}

void KTGameController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    const Ref<KTGameVO> match = makeRecord();
    // Checked before the model exists, so a failed setup leaves neither model nor view with a
    // half-filled record.
    if (match->userHeroes.empty() || match->rivalHeroes.empty()) {
        log::warning("A match needs heroes on both sides");
        return onError();
    }
    _model = make<KTGameModel>();
    // The model is initialized with the record before the view receives it, and record() works
    // from here on.
    model().initGame(match);
    view().setGame(match);
    configureBoard();
    CustomAssetManager::setPicturesPath(PICTURES_ASSETS_PATH);
    CustomAssetManager::setPath(ASSETS_PATH);
    // Has to follow the creation of the model, since it listens to it, and to precede onSuccess,
    // after which the match can begin.
    initializeModelEvents();
    onSuccess();
}

void KTGameController::initializeModelEvents() {
    ZNGEGameController::initializeModelEvents();
    // This helper is a local, so the listeners below capture it by copy; a reference would dangle
    // by the time an event arrives.
    const auto heroOf = [](const Event& event) { return event.data().as<Ref<ZNGEHeroVO>>(); };
    listen(model(), KTEventTypes::MOVE_FINISHED, guard(&KTGameController::onModelMoveFinished));
    listen(model(), ZNGEGameModelEvent::POWER_APPLIED, guard(&KTGameController::onPowerApplied));
    listen(model(), ZNGEGameModelEvent::REQUIRE_EFFECT_PARAMS, guard(&KTGameController::onRequireParams));
    listen(model(), ZNGEGameModelEvent::HERO_PARALYZED,
           [=, this](Event& event) { view().paralyzeHero(heroOf(event)); });
    listen(model(), ZNGEGameModelEvent::HERO_UNPARALYZED,
           [=, this](Event& event) { view().unparalyzeHero(heroOf(event)); });
    listen(model(), ZNGEEventType::HERO_KILLED, [=, this](Event& event) { view().heroTired(heroOf(event)); });
}

void KTGameController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    // The caller's onSuccess runs before the kick-off, so the tutorial, the statistics and the
    // clock start only after the caller has been told that the screen is ready.
    ZNGEGameController::initialize(
        container,
        [onSuccess, start = step(&KTGameController::kickOff)]() mutable {
            onSuccess();
            start();
        },
        onError);
}

void KTGameController::kickOff() {
    lhTutorialManager().checkTutorial(view());
    const ZNGEGlobalModel& global = globalModel();
    // Only campaign and player-versus-player event matches report their own kind of start; a match
    // in another mode is registered just by the general call below. The mode is dereferenced
    // inside the branches, where the comparison has shown that it holds a value.
    if (global.gameMode == ZNGEGameMode::CAMPAIGN)
        statsManager().startMach(*global.gameMode, global.selectedCampaignID().value_or(""),
                                 global.selectedActID().value_or(""), global.selectedChapterID().value_or(""),
                                 timesChapterCompleted());
    else if (global.gameMode == ZNGEGameMode::EVENT_PVP)
        statsManager().startMachPVPEvent(*global.gameMode, global.selectedEventID().value_or(""));
    statsManager().registerStartGame(&currentSavegame());
    // Adds one second to the record at each tick; the first comes a second after the kick-off.
    _repeatCall = frameClock().repeatCall(this, 1, [this] { record().incrementSecondsCounter(); });
    // It shows nothing.
    _repeatCall->ambient();
}

// Looks the selected chapter up in the current savegame and gives 0 when it has no progress yet.
// It reads the live savegame, so a call before the result is saved and one after it may differ.
int KTGameController::timesChapterCompleted() {
    const ZNGEGlobalModel& global = globalModel();
    const auto progress = currentSavegame().getChapterProgressById(global.selectedCampaignID().value_or(""),
                                                                   global.selectedActID().value_or(""),
                                                                   global.selectedChapterID().value_or(""));
    return progress ? progress->numCompleted : 0;
}

} // namespace velkaro
