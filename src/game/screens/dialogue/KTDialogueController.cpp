/*
 * Opens the dialogue screen for a chapter, feeds its view with the matching scene, and moves on
 * when the scene is over. What the scene needs travels in the extra params: `showScene` writes
 * them, `initializeModels` reads the mode and chapter path, and `onEndDialog` reads the exit
 * screen. Reaching the last line and skipping end in the same handler, so both lead to the same
 * place.
 */
#include "game/screens/dialogue/KTDialogueController.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "platform/core/Log.h"

namespace velkaro {

namespace {

// Returns null for an absent or unknown mode as well, which the caller treats as a scene without
// lines.
Ref<ZNGESceneTemplate> sceneOf(const ZNGEChapterTemplate& chapter, const std::optional<std::string>& mode) {
    for (const auto& [candidate, resultType] : {std::pair(KTDialogueController::MODE_INIT, ZNGESceneTemplate::INIT),
                                                std::pair(KTDialogueController::MODE_WIN, ZNGESceneTemplate::WIN),
                                                std::pair(KTDialogueController::MODE_LOSE, ZNGESceneTemplate::LOSE)})
        if (mode == candidate)
            return chapter.getFirstSceneByResult(resultType);
    return nullptr;
}

} // namespace

ChapterPath ChapterPath::selected() {
    return {globalModel().selectedCampaignID(), globalModel().selectedActID(), globalModel().selectedChapterID()};
}

KTDialogueController::KTDialogueController() {
    // `onEndDialog` closes screens by this tag, so it has to match the one that `showScene` opens.
    tag = KTScreenTags::DIALOGUE;
    hasHeader = hasFooter = hasBackBtn = false;
}

void KTDialogueController::showScene(const std::string& mode, const ChapterPath& chapter, const std::string& exitScreen,
                                     ValueMap exitParams) {
    screenManager().showScreen(KTScreenTags::DIALOGUE, false,
                               {{KTExtraParamKey::DIALOG_MODE, mode},
                                {KTExtraParamKey::DIALOG_EXIT_SCREEN, exitScreen},
                                {KTExtraParamKey::DIALOG_EXIT_SCREEN_PARAMS, std::move(exitParams)},
                                {CAMPAIGN_ID_PARAM, chapter.campaignId},
                                {ACT_ID_PARAM, chapter.actId},
                                {CHAPTER_ID_PARAM, chapter.chapterId}});
}

void KTDialogueController::showOpening() {
    showScene(MODE_INIT, ChapterPath::selected(), KTScreenTags::GAME);
}

void KTDialogueController::initializeViewEvents() {
    view().addEventListener(KTDialogueScreenEvent::SKIP_EVENT, this, &KTDialogueController::onEndDialog);
    view().addEventListener(KTDialogueScreenEvent::LAST_EVENT, this, &KTDialogueController::onEndDialog);
    KTScreenController::initializeViewEvents();
}

void KTDialogueController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    // Scenes are found by campaign, act and chapter, so another game mode fails before the params
    // are even read.
    if (globalModel().gameMode != ZNGEGameMode::CAMPAIGN)
        return onError();
    const ChapterPath path{textParam(CAMPAIGN_ID_PARAM), textParam(ACT_ID_PARAM), textParam(CHAPTER_ID_PARAM)};
    if (!path.campaignId || !path.actId || !path.chapterId) {
        // Thrown from here it would leave the transition hanging.
        log::error("Dialogs target Campaign, Act and Chapter for CAMPAIGN mode must be specified in the extra params!");
        return onError();
    }
    const auto act = templatesModel().getActById(*path.campaignId, *path.actId);
    const auto chapter = act ? act->getChapterById(*path.chapterId) : nullptr;
    // An unknown act also ends here, since it leaves the chapter null.
    if (!chapter)
        return onError();

    const auto scene = sceneOf(*chapter, textParam(KTExtraParamKey::DIALOG_MODE));
    // The view makes its backdrop and its asset list from the model, so the model goes in before
    // success is reported. A chapter without a scene for this mode still succeeds, with an empty
    // list of lines.
    view().setModel({act, scene ? scene->dialogs : std::vector<ZNGEDialogTemplate>()});
    onSuccess();
}

void KTDialogueController::onEndDialog() {
    screenManager().popAllScreensByTag(tag);
    // The exit screen's name is required, as `value()` throws without it; absent exit params
    // merely become an empty map.
    screenManager().showScreen(
        textParam(KTExtraParamKey::DIALOG_EXIT_SCREEN).value(), false,
        valueAt(extraParams, KTExtraParamKey::DIALOG_EXIT_SCREEN_PARAMS).find<ValueMap>().value_or(ValueMap()));
}

} // namespace velkaro
