/*
 * Carries a match from kick-off to its settled result. The match lives in the client data as
 * currentMatch: startMatch puts it there, updateMatch and finishMatch write to it, and the resolve
 * methods send its result to the backend and clear it once that is accepted. A match still there
 * later was never settled, and resolveMatchNotEnded or recoverMatch deals with it. Since clearing
 * loses the kick-off record, requests must be filled from it beforehand.
 */
#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGENubrix.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEGameResult.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/models/vo/ZNGEGameVO.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "library/nubrix/ErrorCode.h"
#include "platform/core/Log.h"

namespace velkaro {

// Checks for a savegame first, so it can be asked before one is loaded and then answers null, just
// as when no match is open.
Ref<ZNGECurrentMatch> ZNGEGameManager::getUnresolvedMatch() const {
    return savegameModel().currentSaveGame ? currentClientData().currentMatch : nullptr;
}

void ZNGEGameManager::startMatch(Callback<> onSuccess, Callback<> onError) {
    const auto match = createMatch();
    match->init();
    // Stored before the health update and the savegame update that follows it, so that both
    // already find the match in the client data.
    currentClientData().currentMatch = match;
    updateAllHeroesHealth([=, self = Ref(this)] { self->updateSavegame(onSuccess, onError, false); }, onError);
}

// Changes the match in memory only and starts no savegame update, unlike finishMatch. The result
// is false when no match is open.
bool ZNGEGameManager::updateMatch(const ZNGEGameVO& game) {
    const auto match = getUnresolvedMatch();
    if (!match)
        return false;
    match->update(game);
    return true;
}

bool ZNGEGameManager::finishMatch(const ZNGEGameVO& game) {
    const auto match = getUnresolvedMatch();
    if (!match)
        return false;
    // The result is written before the health, because setHeroesHealth ends with the savegame
    // update that covers both. The match stays current until it is resolved.
    match->finish(game);
    setHeroesHealth(game.userHeroes);
    return true;
}

// Copies the health from the heroes of the match to those of the savegame, matched by id. Heroes
// no longer owned are skipped.
void ZNGEGameManager::setHeroesHealth(const HeroList& heroes, bool setSavegameTimestamp) {
    for (const auto& hero : heroes)
        if (const auto squadHero = getHeroById(hero->id()))
            squadHero->setCurrentHP(hero->currentHP());
    // The timestamp moves only on request, so a caller can put health values back without marking
    // them as measured now.
    if (setSavegameTimestamp)
        currentClientData().lastHealthUpdateTimestamp = timingService().getTime();
    updateSavegame({}, {}, false);
}

// After this getUnresolvedMatch answers null, so whatever is needed from the match has to be taken
// first.
void ZNGEGameManager::setCurrentMatchAsComplete() {
    currentClientData().currentMatch = nullptr;
    updateSavegame({}, {}, false);
}

void ZNGEGameManager::resolveGameCampaign(const HeroList&, const std::string& campaignID, const std::string& actID,
                                          const std::string& chapterID, bool isWinner, Callback<> onSuccess,
                                          ErrorCallback onError, bool noDailyReward) {
    // The savegame's own count may already include this match, if an earlier reply was lost. The match's request id
    // tells the backend a repeat from a match that this device played before it saw another device's win.
    const auto match = getUnresolvedMatch();
    // The count from the kick-off is used only if the match is of this chapter and winsBefore is
    // not negative. With winsBefore 2 and a savegame that already says 3, the request carries 2.
    // Otherwise the savegame's count is sent.
    const bool isRecorded = match && match->chapterId == chapterID && match->winsBefore >= 0;
    ZNGEResolveGameCampaignRequest request{
        .savegameId = currentSavegame().id,
        .campaignId = campaignID,
        .actId = actID,
        .chapterId = chapterID,
        .isWinner = isWinner,
        .numCompleted =
            isRecorded ? match->winsBefore : currentSavegame().getNumCompletedChapter(campaignID, actID, chapterID),
        .noDailyReward = noDailyReward,
    };
    // The request id goes out only alongside the kick-off count, so the two describe the same
    // attempt.
    if (isRecorded && !match->requestId.empty()) {
        request.requestId = match->requestId;
        request.basedOn = match->basedOn;
    }
    resolveGameHeroOrShipCampaign(request, onSuccess, onError);
}

void ZNGEGameManager::resolveGameHeroOrShipCampaign(const ZNGEResolveGameCampaignRequest& request, Callback<> onSuccess,
                                                    ErrorCallback onError) {
    const auto onResolved = [=, self = Ref(this)] {
        // Cleared before the save, so the saved state no longer holds the match. After an error it
        // stays and can be resolved again.
        self->setCurrentMatchAsComplete();
        self->save(onSuccess, onError);
    };
    const auto onRefused = [onResolved, onError](const ErrorText& code) {
        // The count has moved on since the kick-off, and the match went without a request id that the backend
        // knows never to have been applied: it takes the call for an earlier attempt that went through.
        if (code == ErrorCode::INVALID_NUM_COMPLETED_CAMPAIGN)
            onResolved();
        else
            onError(SERVICE_ERROR);
    };
    nubrix().game().resolveGameCampaign(request, onResolved, onRefused);
}

void ZNGEGameManager::resolveGameEventPVP(const HeroList&, const std::string& eventID, bool isWinner, bool abandoned,
                                          int userRes, int rivalRes, Callback<> onSuccess, ErrorCallback onError,
                                          bool noDailyReward) {
    ZNGEResolveGamePVPEventRequest request{
        .savegameId = currentSavegame().id,
        .eventId = eventID,
        .isWinner = isWinner,
        .giveUp = abandoned,
        .userRes = userRes,
        .rivalRes = rivalRes,
        .noDailyReward = noDailyReward,
    };
    // Another device may have played the rival since the kick-off, or replaced it.
    if (const auto match = getUnresolvedMatch(); match && match->eventId == eventID && !match->requestId.empty()) {
        // These fields come from one kick-off record and are set together. For a match of another
        // event, or one without a request id, they keep their defaults.
        request.requestId = match->requestId;
        request.basedOn = match->basedOn;
        request.rivalSavegameId = match->rivalSavegameId;
    }
    resolveGameHeroOrShipEventPVP(request, onSuccess, onError);
}

void ZNGEGameManager::resolveGameHeroOrShipEventPVP(const ZNGEResolveGamePVPEventRequest& request, Callback<> onSuccess,
                                                    ErrorCallback onError) {
    // Read before the call, because the statistics are to get the points from before this match.
    // An event without progress counts as 0.
    const auto progress = currentSavegame().getEventProgressById(request.eventId);
    const int points = progress ? progress->rankingPoints : 0;
    const auto onResolved = [=, self = Ref(this), eventId = request.eventId] {
        self->setCurrentMatchAsComplete();
        statsManager().registerPointsEarnedInEvent(eventId, points);
        self->save(onSuccess, onError);
    };
    // No refusal is taken as success here, unlike in the campaign call, so after an error the
    // match stays open.
    nubrix().game().resolveEventPVP(request, onResolved, serviceError(onError));
}

// Restores the mode and, for a campaign, the selected campaign, act and chapter. For other modes
// the game mode has been set although the result is false.
bool ZNGEGameManager::recoverMatch() {
    const auto match = getUnresolvedMatch();
    if (!match)
        return false;
    globalModel().gameMode = match->gameMode;
    if (match->gameMode != ZNGEGameMode::CAMPAIGN) {
        log::debug("A match of the mode \"{}\" is not selected again", match->gameMode);
        return false;
    }
    globalModel().setSelectedCampaignID(match->campaignId, true);
    globalModel().setSelectedActID(match->actId, true);
    globalModel().setSelectedChapterID(match->chapterId, true);
    return true;
}

// Settles a match that was left open, and succeeds at once if there is none. A match already
// finished keeps its result, and only an unfinished one is turned into a defeat.
void ZNGEGameManager::resolveMatchNotEnded(Callback<> onSuccess, Callback<> onError) {
    const auto match = getUnresolvedMatch();
    if (!match)
        return onSuccess();

    // Collected up front, since onResolved runs after the match has been cleared from the client
    // data.
    const HeroList heroes = currentClientData().getHeroes(match->selectedHeroIds);
    if (match->result == ZNGEGameResult::UNFINISHED) {
        // Saved together with the charge, so that a retry does not charge again.
        match->result = ZNGEGameResult::LOSE;
        setHealthOfHeroesWhenMatchNotEnded(*match);
    }

    const auto onResolved = [=, self = Ref(this)] {
        // Passing false leaves lastHealthUpdateTimestamp as it was.
        self->setHeroesHealth(heroes, false);
        onSuccess();
    };
    // Read after the change above, so an unfinished match is sent as not won.
    const bool won = match->result == ZNGEGameResult::WIN;
    if (match->gameMode == ZNGEGameMode::CAMPAIGN) {
        resolveGameCampaign(heroes, match->campaignId, match->actId, match->chapterId, won, onResolved, onError);
    } else if (match->gameMode == ZNGEGameMode::EVENT_PVP) {
        const auto [userRes, rivalRes, abandoned] = match->score();
        resolveGameEventPVP(heroes, match->eventId, won, abandoned, userRes, rivalRes, onResolved, onError);
    } else {
        // Other modes have no backend call here, so the match is just cleared.
        setCurrentMatchAsComplete();
        onSuccess();
    }
}

void ZNGEGameManager::setHealthOfHeroesWhenMatchNotEnded(const ZNGECurrentMatch&) {
    log::debug("ZNGEGameManager.setHealthOfHeroesWhenMatchNotEnded not implemeted");
}

} // namespace velkaro
