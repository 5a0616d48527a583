/*
 * Takes the match result from the screen's parameters, hands it to the view with the pending
 * rewards of the game mode, and consumes those rewards once the view reports that it is loaded.
 * Continue then leads to the campaign, by way of a closing dialogue if the chapter has one, or to
 * the event after its templates have been loaded again. Mode, chapter and event are noted during
 * setup, and the later steps read those notes rather than the global selection.
 */
#include "game/screens/results/KTResultsController.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelLoader.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"

namespace velkaro {

KTResultsController::KTResultsController() {
    tag = KTScreenTags::RESULT_MATCH;
    hasHeader = hasFooter = hasBackBtn = false;
}

void KTResultsController::initializeViewEvents() {
    view().addEventListener(ResultsEvent::CONTINUE_EVENT, this, &KTResultsController::onContinue);
    view().addEventListener(ResultsEvent::RESULTS_LOADED, this, &KTResultsController::onLoaded);
    KTScreenController::initializeViewEvents();
}

void KTResultsController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    const auto matchResult = valueAt(extraParams, KTExtraParamKey::MATH_RESULT).find<KTMatchResultVO>();
    // Without a mode, the empty reward type would stand for every pending reward.
    if (!matchResult || globalModel().gameMode.value_or("").empty())
        return onError();
    _matchResult = *matchResult;
    _gameMode = *globalModel().gameMode;
    _played = ChapterPath::selected();
    _eventId = globalModel().selectedEventID().value_or("");
    // The rewards are read while they are still pending, because onLoaded() consumes them
    // afterwards.
    view().setModel({_matchResult, currentSavegame().getRewardsByType(_gameMode), _gameMode});
    onSuccess();
}

void KTResultsController::onLoaded() {
    using Hub = ZNGEStatsManager;
    gameManager().consumeCurrentRewardsByType(_gameMode, {}, {},
                                              _matchResult.win() ? Hub::REASON_MATCH_WIN : Hub::REASON_MATCH_ENDED);
}

void KTResultsController::onContinue() {
    if (_gameMode == ZNGEGameMode::CAMPAIGN)
        continueCampaign();
    else if (_gameMode == ZNGEGameMode::EVENT || _gameMode == ZNGEGameMode::EVENT_PVP)
        continueEvent();
}

void KTResultsController::continueCampaign() {
    // Missing ids are looked up as empty ones. If no chapter is found, nothing new is selected and
    // the campaign's main screen is shown without a dialogue.
    const auto act = templatesModel().getActById(_played.campaignId.value_or(""), _played.actId.value_or(""));
    const auto chapter = act ? act->getChapterById(_played.chapterId.value_or("")) : nullptr;
    const bool won = _matchResult.win();
    // The next chapter is selected after a win only, and before any screen is shown. The dialogue
    // below still gets _played, the chapter that has just ended.
    if (const auto next = chapter && won ? act->getNextChapterByID(chapter->id) : nullptr)
        globalModel().setSelectedChapterID(next->id);

    if (chapter && chapter->hasScenesByResult(won ? ZNGESceneTemplate::WIN : ZNGESceneTemplate::LOSE))
        KTDialogueController::showScene(won ? KTDialogueController::MODE_WIN : KTDialogueController::MODE_LOSE, _played,
                                        KTScreenTags::CAMPAIGN_MAIN);
    else
        screenManager().showScreen(KTScreenTags::CAMPAIGN_MAIN, false);
}

// The event may have ended during the match, so its dates are fetched anew.
void KTResultsController::continueEvent() {
    // The exchange returns the old flag: the first tap gets false and goes on, a second one during
    // the fetch gets true and stops. The flag stays set, as both answers lead to another screen.
    if (std::exchange(_isFetchingEvents, true))
        return;
    const auto show = [](const NextScreen& next) { screenManager().showScreen(next.nextScreen, false, next.params); };
    modelLoader().loadDynamicTemplates(guard([this, show] { show(eventScreen()); }),
                                       guard([show] { show({KTScreenTags::EVENTS_MAIN}); }));
}

KTResultsController::NextScreen KTResultsController::eventScreen() const {
    const bool isPVP = _gameMode == ZNGEGameMode::EVENT_PVP;
    // The PVP template is turned into a Ref of the common event type, since both branches of the
    // conditional need one type.
    const auto event = isPVP ? Ref<ZNGEEventTemplate>(templatesModel().getEventPVPTemplateById(_eventId))
                             : templatesModel().getEventTemplateById(_eventId);
    // An event that is not found, or is not in the started state, leads to the list of events
    // instead of its own screen.
    if (!event || event->state() != ZNGEEventTemplate::STATE_STARTED)
        return {KTScreenTags::EVENTS_MAIN};
    return {isPVP ? KTScreenTags::PVP_EVENT : KTScreenTags::CAMPAIGN_EVENT, {{KTExtraParamKey::EVENT, event}}};
}

} // namespace velkaro
