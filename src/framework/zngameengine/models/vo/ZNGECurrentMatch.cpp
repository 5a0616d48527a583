/*
 * Snapshots what a match needs at the kick-off and lists those values by name. The game mode
 * decides which ids are taken: a campaign match takes the selected campaign, act and chapter, an
 * event match its event and rival. The lineup, the unfinished result, the request id and the
 * savegame's revision are taken whatever the mode.
 */
#include "framework/zngameengine/models/vo/ZNGECurrentMatch.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEGameResult.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "platform/core/Crypto.h"

namespace velkaro {

namespace {

constexpr int REQUEST_ID_BYTES = 16;

} // namespace

Fields ZNGECurrentMatch::fields() {
    return {{"gameMode", gameMode},
            {"campaignId", campaignId},
            {"actId", actId},
            {"chapterId", chapterId},
            {"eventId", eventId},
            {"selectedHeroIds", selectedHeroIds},
            {"result", result},
            {"winsBefore", winsBefore},
            {"requestId", requestId},
            {"basedOn", basedOn},
            {"rivalSavegameId", rivalSavegameId}};
}

// Each branch writes only its own mode's ids and clears no others, so those stay empty only on a
// freshly built match.
void ZNGECurrentMatch::init() {
    const ZNGEGlobalModel& selection = globalModel();
    gameMode = selection.gameMode.value_or("");
    if (gameMode == ZNGEGameMode::CAMPAIGN) {
        campaignId = selection.selectedCampaignID().value_or("");
        actId = selection.selectedActID().value_or("");
        chapterId = selection.selectedChapterID().value_or("");
        // The count is looked up by the three ids, so they must be set first.
        winsBefore = currentSavegame().getNumCompletedChapter(campaignId, actId, chapterId);
    } else if (gameMode == ZNGEGameMode::EVENT_PVP) {
        eventId = selection.selectedEventID().value_or("");
        if (const auto progress = currentSavegame().getEventProgressById(eventId); progress && progress->rival)
            rivalSavegameId = progress->rival->rivalSavegameId;
    }
    selectedHeroIds = currentClientData().selectedHeroesIds;
    result = ZNGEGameResult::UNFINISHED;
    // 16 random bytes become 32 hex digits.
    requestId = crypto::toHex(crypto::randomBytes(REQUEST_ID_BYTES));
    basedOn = currentSavegame().revision;
}

} // namespace velkaro
