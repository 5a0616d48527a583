#include "backend/Replies.h"
#include "backend/Rewards.h"
#include "backend/Rivals.h"
#include "backend/actions/Actions.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace velkaro::backend::actions {

namespace {

constexpr int POINTS_PER_GOAL = 2;
constexpr int MAX_COUNTED_GOALS = 3;
/// Rivals of a run played or replaced, kept by the latest: more than a player's other devices can still show.
constexpr int KEPT_GONE_RIVALS = 8;

const Event* pvpEventParam(const Call& call) {
    const Event* event = lookUp(call.catalog.events, call.params.text("eventKey", code::NO_STAGE_KEY));
    return event && event->isPvp ? event : nullptr;
}

/// Null for a chapter that does not exist or that the player has not reached.
const Chapter* openChapter(const Call& call, const Savegame& savegame, const std::string& campaign) {
    const std::string actId = call.params.text("actKey", code::NO_ACT_KEY);
    const std::string id = call.params.text("chapterKey", code::NO_CHAPTER_KEY);
    const std::vector<Chapter>* chapters = lookUp(call.catalog.campaigns, campaign);
    if (!chapters)
        return nullptr;
    bool previousIsWon = true;
    for (const Chapter& chapter : *chapters) {
        const bool isWon = savegame.timesCompleted(campaign, chapter) > 0;
        if (chapter.actId == actId && chapter.id == id)
            return previousIsWon || isWon ? &chapter : nullptr;
        previousIsWon = isWon;
    }
    return nullptr;
}

/// Whether the match counted, like the next. A repeat of a resolution that counted sends fewer wins than are held here,
/// and so does a device that has not seen the wins of another since its match began. A call under a request id that
/// was never applied is no repeat: its match counts on the wins held here.
bool resolveChapter(Call& call, Savegame& savegame, bool isWinner) {
    const std::string campaign = call.params.text("campaignKey", code::NO_STAGE_KEY);
    const int claimedWins = call.params.integer("numCompleted", code::NO_PARAMS);
    const Chapter* chapter = openChapter(call, savegame, campaign);
    if (!chapter)
        return false;
    const int heldWins = savegame.timesCompleted(campaign, *chapter);
    if (claimedWins != heldWins && !isFirstOfItsId(call))
        throw Refusal(code::INVALID_NUM_COMPLETED_CAMPAIGN, "This match was already resolved");
    if (!isWinner)
        return true;

    const int wins = clampedCount(std::int64_t{heldWins} + 1);
    savegame.setTimesCompleted(campaign, *chapter, wins);
    if (const Prizes* prizes = lookUp(chapter->rewards, wins))
        savegame.addReward(
            "campaign",
            {{"stageKey", campaign}, {"actKey", chapter->actId}, {"chapterKey", chapter->id}, {"numCompleted", wins}},
            *prizes);
    return true;
}

void rewardReachedBands(Savegame& savegame, const Event& event, const std::string& rankingKey, int points) {
    for (const PointsBand& band : event.pointsBands) {
        const std::string mark = std::to_string(band.endPoints);
        Json& granted = savegame.editEventEntry(rankingKey)["rewards"];
        if (band.endPoints > points || granted.contains(mark))
            continue;
        granted[mark] = true;
        savegame.addReward("eventspvp", {{"stageKey", event.id}, {"rankingKey", rankingKey}}, band.prizes);
    }
}

/// Keeps what a rival who is played or replaced was worth, for a device that has not seen it gone.
void keepGoneRival(Json& entry, Json rival) {
    const std::optional<std::string> id = json::text(rival, "rivalSavegameId");
    if (!id)
        return;
    Json& gone = entry["goneRivals"];
    if (!gone.is_object())
        gone = Json::object();
    gone.erase(*id);
    gone[*id] = rival["pointsToWin"];
    if (countOf(gone) > KEPT_GONE_RIVALS)
        gone.erase(gone.begin());
}

/// What a win over the rival that the match was played against is worth; none when the match cannot count. Taking the
/// rival away is what makes a repeat harmless. A device that names the rival it played may have played one that
/// another device has played or replaced since: under a request id that was never applied, that match counts on what
/// the rival was worth, and the rival shown now stays.
std::optional<int> worthOfPlayed(Call& call, const Json& entry, const std::optional<std::string>& named) {
    const Json& shown = json::member(entry, "rival");
    if (!shown.is_null() && (!named || json::text(shown, "rivalSavegameId") == named))
        return shown["pointsToWin"].get<int>();
    if (!named || !isFirstOfItsId(call))
        return std::nullopt;
    const Json& gone = json::member(json::member(entry, "goneRivals"), *named);
    return gone.is_number_integer() ? std::optional(gone.get<int>()) : std::nullopt;
}

bool resolveEventMatch(Call& call, Savegame& savegame, bool isWinner) {
    const Event* event = pvpEventParam(call);
    const int lead = call.params.integer("userRes", code::NO_POINTS) - call.params.integer("rivalRes", code::NO_POINTS);
    const std::optional<std::string> named =
        call.params.has("rivalSavegameId")
            ? std::optional(call.params.text("rivalSavegameId", code::NO_RIVAL_SAVEGAME_ID))
            : std::nullopt;
    if (!event)
        return false;
    const Run run = event->schedule.latestRun(call.now);
    if (!run.isOpenAt(call.now))
        return false;
    const std::optional<int> pointsToWin = worthOfPlayed(call, savegame.eventEntry(run.rankingKey), named);
    if (!pointsToWin)
        return false;

    Json& entry = savegame.editEventEntry(run.rankingKey);
    const int gained = isWinner ? *pointsToWin + POINTS_PER_GOAL * std::clamp(lead, 0, MAX_COUNTED_GOALS) : 0;
    const int points = clampedCount(entry["rankingPoints"].get<std::int64_t>() + gained);
    entry["rankingPoints"] = points;
    entry["numRivals"] = entry["numRivals"].get<int>() + 1;
    if (!entry["rival"].is_null() && (!named || json::text(entry["rival"], "rivalSavegameId") == named))
        keepGoneRival(entry, std::exchange(entry["rival"], nullptr));
    call.world.scoreboard.record(run.rankingKey, call.user(), points, call.now);
    rewardReachedBands(savegame, *event, run.rankingKey, points);
    return true;
}

// A client may be a run behind or ahead of this clock. Anything further off is made up, and would only fill the
// savegame.
Run runParam(const Call& call) {
    const Event* event = pvpEventParam(call);
    if (!event)
        throw Refusal(code::NO_STAGE_KEY, "Unknown event");
    const Schedule& schedule = event->schedule;
    const std::optional<Run> run = schedule.runOf(call.params.text("rankingKey", code::NO_RANKING_KEY));
    if (!run || std::chrono::abs(run->start - schedule.listedRun(call.now).start) > schedule.period)
        throw Refusal(code::NO_RANKING_KEY, "Unknown ranking");
    return *run;
}

} // namespace

Reply getPVPEventRival(Call& call) {
    Savegame& savegame = call.savegame();
    const Run run = runParam(call);
    const std::string shown =
        json::text(json::member(savegame.eventEntry(run.rankingKey), "rival"), "rivalSavegameId").value_or("");
    if (!shown.empty()) {
        // Nobody pays for a rival who can no longer be played.
        if (!run.isOpenAt(call.now))
            return call.document();
        const int numRefreshes = savegame.eventEntry(run.rankingKey).at("refreshRival");
        if (numRefreshes >= call.catalog.freeRivalRefreshes)
            savegame.charge({BASIC_COINS, call.catalog.rivalRefreshCost});
        savegame.editEventEntry(run.rankingKey)["refreshRival"] = numRefreshes + 1;
    }
    Json rival = chooseRival(call, savegame, shown);
    Json& entry = savegame.editEventEntry(run.rankingKey);
    if (!shown.empty())
        keepGoneRival(entry, entry["rival"]);
    entry["rival"] = std::move(rival);
    return call.document();
}

// The client retries a failed resolution for ever, so a match that cannot count succeeds and changes nothing.
Reply resolveGame(Call& call) {
    Savegame& savegame = call.savegame();
    const std::string stageType = call.params.text("stageType", code::NO_STAGE_TYPE);
    if (stageType != "campaign" && stageType != "eventspvp")
        throw Refusal(code::NO_STAGE_TYPE, "Unknown stage type");
    const bool isWinner = call.params.flag("isWinner", code::NO_IS_WINNER);
    const bool wantsDailyReward = !call.params.flag("noDailyReward", code::NO_PARAMS);

    const auto resolve = stageType == "campaign" ? resolveChapter : resolveEventMatch;
    if (resolve(call, savegame, isWinner) && wantsDailyReward)
        rewardToday(call, savegame);
    return true;
}

} // namespace velkaro::backend::actions
