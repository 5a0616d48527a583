/*
 * Runs the campaign map: it settles which act to show, builds the screen model from templates and
 * progress, and answers the view's events. The selected campaign, act and chapter live in the
 * global model and outlast the screen, while the chapter whose panel is open is kept in the screen
 * model shared with the view. Whenever that chapter changes, setSelectedChapterGlobalParams() must
 * follow, because the next screens take rivals and difficulty from the global model. Moving to
 * another act shows this same screen again with a new selection.
 */
#include "game/screens/campaign/KTCampaignController.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/campaign/KTCampaignEvent.h"
#include "platform/core/Log.h"

namespace velkaro {

namespace {

// Number of heroes below which a lineup counts as having free slots.
constexpr int LINEUP_SIZE = 3;

/// An event that was visited meanwhile must not lend the campaign its rival or its boosts.
void enterCampaignMode() {
    ZNGEGlobalModel& global = globalModel();
    global.gameMode = ZNGEGameMode::CAMPAIGN;
    global.setSelectedPVPEventId(std::nullopt, true);
    global.setRivalEvent(std::nullopt);
    global.setPointsEvent(0);
}

// Prefers the act and chapter the savegame names, and falls back to the first of each. Without a
// campaign or an act the selection stays untouched; an act without chapters is selected with no
// chapter.
void selectWhereThePlayerStands() {
    const auto campaign = templatesModel().getCampaignById(KTConstants::MAIN_CAMPAIGN_ID);
    if (!campaign)
        return;
    auto act = currentSavegame().getActualActByCampaignId(campaign->id);
    if (!act)
        act = campaign->firstAct();
    if (!act)
        return;
    auto chapter = currentSavegame().getActualChapterByActId(act->id);
    if (!chapter && !act->chapters.empty())
        chapter = act->chapters.front();

    globalModel().setSelectedCampaignID(campaign->id, true);
    globalModel().setSelectedActID(act->id, true);
    if (chapter)
        globalModel().setSelectedChapterID(chapter->id, true);
}

/// Empty when the selection names no act.
Ref<KTCampaignScreenModel> modelOfSelection() {
    // An unset id is looked up as an empty string, so a missing selection and an unknown one end
    // in the same null result.
    const ZNGEGlobalModel& global = globalModel();
    const auto campaign = templatesModel().getCampaignById(global.selectedCampaignID().value_or(""));
    const auto act = campaign ? campaign->getActById(global.selectedActID().value_or("")) : nullptr;
    if (!act)
        return nullptr;

    auto model = make<KTCampaignScreenModel>(
        campaign, KTActScreenModel(act, currentSavegame().getActProgressbyId(campaign->id, act->id)));
    // A chapter id that is not in this act leaves chapterSelected empty, and the map opens without
    // a panel.
    if (const auto& chapterId = global.selectedChapterID())
        model->chapterSelected = model->currentAct.getChapterScreenModelByID(*chapterId);
    return model;
}

void showAct(const ZNGEActTemplate& act) {
    // A request made during a transition is dropped, and must not move the selection either.
    if (!screenManager().isNavigationEnabled())
        return;
    globalModel().setSelectedActID(act.id, true);
    // The old chapter belongs to the act being left, so it is cleared before the map is shown
    // again.
    globalModel().setSelectedChapterID(std::nullopt, true);
    screenManager().showScreen(KTScreenTags::CAMPAIGN_MAIN, false, {}, true);
}

void showPreMatch() {
    // The view is locked before the change of screen is requested, so no further press comes in
    // between.
    ZNGEScreenView::lockScreenView();
    screenManager().showScreen(KTScreenTags::BATTLE_PREVIOUS, false);
}

} // namespace

KTCampaignController::KTCampaignController() {
    tag = KTScreenTags::CAMPAIGN_MAIN;
}

void KTCampaignController::initializeViewEvents() {
    view().addEventListener(KTCampaignEvent::CHAPTER_SELECTED, this, &KTCampaignController::onChapterSelected);
    view().addEventListener(KTCampaignEvent::CHAPTER_CLOSED, this, &KTCampaignController::onChapterClosed);
    view().addEventListener(KTCampaignEvent::PLAY, this, &KTCampaignController::onPlay);
    view().addEventListener(KTCampaignEvent::NEXT_ACT, this, &KTCampaignController::onNextAct);
    view().addEventListener(KTCampaignEvent::PREVIOUS_ACT, this, &KTCampaignController::onPreviousAct);
    KTScreenController::initializeViewEvents();
}

void KTCampaignController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    enterCampaignMode();
    // Only a missing campaign triggers the default, so a player who returns to the map finds the
    // earlier selection.
    if (!globalModel().selectedCampaignID())
        selectWhereThePlayerStands();
    _model = modelOfSelection();
    if (!_model) {
        log::warning("The campaign has no act to show");
        onError();
        return;
    }
    // Controller and view share one object, so a change to chapterSelected here is seen by the
    // view without another assignment.
    view().model = _model;
    if (!currentClientData().alertsInitialized)
        gameManager().initializeLocalNotifications();
    onSuccess();
}

void KTCampaignController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        onSuccess();
        if (_model->chapterSelected) {
            // A chapter restored from its id alone has no rivals prepared in this visit, so they
            // are made before its panel opens.
            setSelectedChapterGlobalParams();
            view().showChapterInfoView(*_model->chapterSelected, false,
                                       guard([this] { lhTutorialManager().checkTutorial(view()); }));
        }
        checkEventsEnabledWarning();
    };
    KTScreenController::initialize(container, onEntered, onError);
}

// With a panel open, the first press only closes it; the next one leaves the map.
void KTCampaignController::onBackBtn(ValueMap backResult) {
    if (_model->chapterSelected)
        onChapterClosed();
    else
        KTScreenController::onBackBtn(std::move(backResult));
}

void KTCampaignController::onChapterSelected(Event& event) {
    // The model keeps the event's chapter, and the calls below read it from there, so this comes
    // first.
    _model->chapterSelected = event.data().as<KTChapterScreenModel>();
    setSelectedChapterGlobalParams();
    view().showChapterInfoView(*_model->chapterSelected);
}

void KTCampaignController::onChapterClosed() {
    // Once the map is being left, the selection belongs to the screen that follows.
    if (!screenManager().isNavigationEnabled())
        return;
    _model->chapterSelected.reset();
    setSelectedChapterGlobalParams();
    view().closeChapterInfoView();
}

void KTCampaignController::setSelectedChapterGlobalParams() {
    ZNGEGlobalModel& global = globalModel();
    // Without a chapter, all three values are cleared together, so no rivals or difficulty remain
    // from the chapter before. The pre-match screen refuses to open without rivals.
    if (!_model->chapterSelected) {
        global.setSelectedChapterID(std::nullopt, true);
        global.setExtraParam(KTExtraParamKey::RIVALS, {});
        global.setExtraParam(KTExtraParamKey::GAME_DIFFICULTY, {});
        return;
    }
    const ZNGEChapterTemplate& chapter = *_model->chapterSelected->chapterTemplate;
    global.setSelectedChapterID(chapter.id, true);
    // Builds new hero objects from the templates on each selection, so the rivals do not carry
    // state from an earlier match.
    global.setExtraParam(KTExtraParamKey::RIVALS, heroFactory().createFromRivalTemplates(chapter.rivals));
    global.setExtraParam(KTExtraParamKey::GAME_DIFFICULTY, chapter.difficulty);
}

// Requires a next act: the event may be sent only while hasNext() is true.
void KTCampaignController::onNextAct() {
    showAct(*_model->nextAct);
}

// Likewise requires hasPrevious().
void KTCampaignController::onPreviousAct() {
    showAct(*_model->previousAct);
}

void KTCampaignController::onPlay(Event& event) {
    if (!_model->chapterSelected) {
        log::debug("Play was pressed on a panel that is closing");
        return;
    }
    const Ref<ZNGEChapterTemplate> chapter = event.data().as<KTCampaignEvent::Play>().chapter;
    const std::string restrictions = gameManager().checkChapterRestrictions(*chapter);
    // Asks only when the player could do better: two heroes chosen with four available leads to
    // the question, while two chosen with two available does not.
    const bool couldFieldMore = countOf(currentClientData().getSelectedHeroes()) < LINEUP_SIZE &&
                                countOf(gameManager().checkAvailableHerosForChapter(*chapter)) >= LINEUP_SIZE;
    lhTutorialManager().markTutorialCheckPoint();

    // The tutorial's own match skips both the restrictions and the question about free slots, so
    // nothing interrupts its steps.
    if (lhTutorialManager().tutorialInProgress(LHTutorialKeys::UI_PLAY_GAME))
        showPreMatch();
    else if (!showUnmetRestriction(restrictions))
        couldFieldMore ? askAboutFreeSlots() : showPreMatch();
}

void KTCampaignController::askAboutFreeSlots() {
    // Yes leads to the team screen to fill the slots, no goes on to the match with the lineup as
    // it is.
    const auto onAnswer = [](bool accepted) {
        screenManager().showScreen(accepted ? ZNGEScreensTags::TEAM : KTScreenTags::BATTLE_PREVIOUS, false);
    };
    view().showConfirmationPopup(guard(onAnswer), textOf(KTScreenView::NEEDS_CONFIGURE_TEAM_TITLE_TEXT),
                                 textOf(KTScreenView::FREE_SLOTS_IN_TEAM));
}

} // namespace velkaro
