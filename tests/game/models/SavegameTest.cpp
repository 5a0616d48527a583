/*
 * Drives the savegame model through a TestPlayer and a test backend and checks how a savegame is
 * read, saved, synchronised, merged and recovered. A savegame exists in three places that the
 * tests compare: the working copy in "savegame.json", the copy of the last synchronisation in
 * "lastSyncsavegame.json", and the backend's document. A typical test changes the client data, a
 * stored record or the backend's document, then restarts the player or synchronises, and looks at
 * what each place holds. Order matters: a restart has the model read the stored records again, so
 * whatever is to survive it must have been saved before.
 */
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/savegame/ZNGEObjectComparator.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/models/vo/KTCurrentMatch.h"
#include "game/server/KTNubrix.h"
#include "library/nubrix/services/Users.h"
#include "library/utils/ShareObjectStorage.h"
#include "platform/core/Disk.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"
#include "support/TestPlayer.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Stage = backend::RequestStage;

// Failing this backend call is how the tests below make a synchronisation fail.
constexpr const char* UPDATE = "savegames/update";
constexpr const char* OK = TestPlayer::SUCCEEDED;

// Each call reads the storage again, so a result kept in a variable is a snapshot to compare later
// states with. It is null after a logout.
Json workingCopy() {
    return ShareObjectStorage("savegame.json").getObject();
}

// Moves on with a merged reply, not with a local save: a failed synchronisation has to leave it
// exactly as it was.
Json lastSyncedCopy() {
    return ShareObjectStorage("lastSyncsavegame.json").getObject();
}

class SavegameTest : public testing::Test {
protected:
    // Gives OK when the model reports success and "failed" when it reports an error. The model's
    // error callback carries no text, so the inner lambda supplies one.
    std::string synchronise() {
        return player.run(
            [](auto done, auto fail) { savegameModel().updateSavegame(done, [fail] { fail("failed"); }); });
    }

    // The false keeps the backend out of it: the version rises and the working copy is written,
    // but no call is made.
    static void saveLocally() { savegameModel().updateSavegame({}, {}, false); }

    // Wraps the payload as a successful reply and tells whether the model accepted it. The
    // callback sets a local variable, so this relies on the model calling it before the function
    // returns; a refused payload leaves false.
    static bool merge(const Json& payload) {
        bool merged = false;
        savegameModel().updateSavegameFromResponse(Response(true, "0", {{"success", payload}}), [&] { merged = true; });
        return merged;
    }

    /// Has the model read these members in place of the stored ones.
    KTSavegameVO& read(const char* members) {
        Json document = lastSyncedCopy();
        // The update is shallow: a member given here replaces the whole stored one. Passing
        // "clientData" therefore drops every stored client member that the text does not repeat.
        document.update(Json::parse(members));
        // A merge keeps the client part of an existing working copy, even against a higher
        // version. Without clearing it first, a "clientData" in `members` would not be read.
        ShareObjectStorage("savegame.json").clear();
        EXPECT_TRUE(merge(document));
        return *savegameModel().currentSaveGame.as<KTSavegameVO>();
    }

    Json onBackend(const char* member) { return player.backend().savegame()["clientData"][member]; }

    // gtest builds the fixture anew for each test. The player is built from the runtime, so `app`
    // has to be declared first; it is then also destroyed last.
    TestRuntime app;
    TestPlayer player{app};
};

TEST_F(SavegameTest, ReadsTheBackendsMembersAndSkipsWhatItDoesNotKnow) {
    const auto& savegame = read(R"({
        "coins": {"coins": "12.9", "premium": 3}, "items": {"energy_drink": 0, "laser": 2, "slot": []},
        "packets": [7, {"_id": "p1", "key": "box", "heroes": ["liv", "liv"], "numElems": 1}],
        "campaign": {"gone": {}, "main": {"a2": {}, "a99": {}, "a1": {
            "act_1_chapter_2": {"numCompleted": 3}, "gone": {}, "act_1_chapter_1": {"numCompleted": 1}}}},
        "events": {"old": {"numRivals": 2, "rankingPoints": "x", "rewards": {"500": true},
            "rival": {"rivalUser": "Ann", "pointsToWin": 12, "rivals": [{"templateId": "liv", "currentHP": 1}, {}]}}},
        "rewards": [{"_id": "r1", "type": "dailyReward", "info": {"act_key": "a1", "numCompleted": 2, "stageKey": 5},
                     "elems": {"coins": [{"key": "premium", "numElems": 4}], "ships": [{"key": "s"}]}},
                    {"_id": "r2", "type": "eventended", "info": {"eventInfo": {"en": {}}, "eventRank": {"rank": 4}}}],
        "dailyReward": {"lastReward": 2, "lastDate": "1970-01-01T00:00:05.900Z", "history": [{"info": {"rewardDay": 2}}]},
        "divisions": {"progres": {"wins": 4, "draws": "many"}}})");

    // The text "12.9" is read as a number and cut down to 12, not rounded to 13.
    EXPECT_EQ(savegame.basicCoins, 12);
    EXPECT_EQ(savegame.getItemAmount("energy_drink"), 0);
    // An unknown item gives -1 although the document holds 2 of it, while a known item with none
    // left gives 0. Callers can tell the two apart.
    EXPECT_EQ(savegame.getItemAmount("laser"), -1);
    // The amount of "slot" is an array, which counts as 0 and does not spoil the other items.
    EXPECT_EQ(savegame.slots, 0);
    EXPECT_EQ(savegame.getAvailableSlots(), 0);
    // Repeated heroes in a packet are kept, as the list is not a set.
    EXPECT_EQ(savegame.getPacketByTemplateId("box")->heroesTemplateId, (IdList{"liv", "liv"}));

    ASSERT_EQ(savegame.campaigns.size(), 1);
    // Position 1 is act_1_chapter_2 although the document names it first, with the unknown "gone"
    // after it.
    EXPECT_EQ(savegame.campaigns[0]->acts.at(0)->chapters.at(1)->numCompleted, 3);
    // The two chapters were completed 3 and 1 times, yet the progression is 2 and not the sum of
    // 4.
    EXPECT_EQ(savegame.getCampaignProgression(), 2);
    // An entry for a2 is enough to make it the current act, even though it lists no chapters. The
    // unknown a99 is passed over.
    EXPECT_EQ(savegame.getActualActByCampaignId("main")->id, "a2");
    // Chapters 1 and 2 of a1 are completed, so the player stands on the third, which has no entry
    // in the document.
    EXPECT_EQ(savegame.getActualChapterByActId("a1")->id, "act_1_chapter_3");

    const auto event = savegame.getEventProgressByRankingId("old");
    // Progress of an event without a template is still readable; it just has no event attached.
    EXPECT_FALSE(event->event);
    // A missing time is read as NaN, which equals nothing, not even itself, hence the isnan.
    EXPECT_TRUE(std::isnan(event->refreshRival));
    EXPECT_EQ(event->rankingPoints, 0);
    // The second rival is an empty object that names no template, so it is dropped and one
    // remains.
    ASSERT_EQ(event->rival->rivals.size(), 1);
    // The document gives this rival 1 health point, but a rival is read at full health.
    EXPECT_EQ(event->rival->rivals[0]->currentHP(), event->rival->rivals[0]->maxHP());

    // The type is matched without regard to case: the document spells it "dailyReward".
    const auto daily = savegame.getRewardsByType("DAILYREWARD").at(0);
    // Of the two elements, the premium coins count and the entry under "ships" is skipped.
    EXPECT_EQ(daily->rewardItems().size(), 1);
    EXPECT_EQ(daily->premiunCoins().at(0).numElems, 4);
    // "act_key" comes out as actKey, and the stageKey is left out because it is a number where a
    // text is expected.
    EXPECT_EQ(daily->info.toString(), "actKey;;a1:numCompleted;;2");
    EXPECT_EQ(json::integer(*savegameModel().getEventFinishedRewards()->info.eventRank, "rank"), 4);
    // The date lies 5.9 seconds after the epoch; the fraction is dropped, which leaves 5000
    // milliseconds.
    EXPECT_EQ(savegame.dailyRewardProgress->lastDate(), 5000);
    EXPECT_TRUE(savegame.dailyRewardProgress->getRewardByDay(2));
    // The unreadable "draws" beside it does not keep the wins from being read.
    EXPECT_EQ(savegame.divisionProgressVO->wins, 4);
    EXPECT_FALSE(savegame.actualDivision);
}

TEST_F(SavegameTest, ReadsADamagedClientPartWithinItsLimits) {
    // A client part that is no object leaves the defaults in place, and music is on by default.
    EXPECT_TRUE(read(R"({"clientData": 5})").clientData->musicEnabled);

    const auto client = read(R"({"clientData": {"selectedHeroes": "all", "currentMatch": 3, "version": "x",
        "pendingHeroes": [{"id": "gone"}, {"id": "liv", "creationDate": 5}],
        "heroes": [{"templateId": "gone"},
                   {"templateId": "liv", "id": "a", "numEvolutions": 99},
                   {"templateId": "H1", "id": "b", "numEvolutions": 0, "totalXP": 9999999, "currentHP": 99999,
                    "powers": [{"templateId": "gone", "level": 2}, {"templateId": "blaze_run", "level": 1}]}]}})")
                            .clientData;
    // Here the client part is an object that merely lacks the member, and then the flag reads as
    // false instead of the default.
    EXPECT_FALSE(client->musicEnabled);
    EXPECT_FALSE(client->currentMatch);
    EXPECT_EQ(client->lastHealthUpdateTimestamp, ZNGEClientDataVO::NEVER);
    // The id of a pending hero is its template id followed by its creation date, so "liv" and 5
    // give "liv5". The unknown "gone" is dropped.
    EXPECT_EQ(client->pendingHeroesId(), IdList{"liv5"});
    ASSERT_EQ(client->heroesId(), (IdList{"a", "b"}));
    // The 99 evolutions of the document are limited to what the hero's template allows.
    EXPECT_EQ(client->heroes[0]->numEvolutions(), client->heroes[0]->maxEvolutions());

    const auto hero = client->heroes[1];
    // Zero evolutions are raised to 1, and the excessive experience then stops at the highest
    // level of that first evolution.
    EXPECT_EQ(hero->currentLevel(), hero->getMaxLevelByEvolution(1));
    EXPECT_EQ(hero->currentHP(), hero->maxHP());
    // The list of powers follows the template: the unknown power goes, and powers that the record
    // lacks are added.
    EXPECT_EQ(hero->powers().size(), hero->heroTemplate()->powerTemplates.size());
    // One power at level 1 uses up one of the available levels; the unknown power's 2 levels do
    // not count.
    EXPECT_EQ(hero->availablePowerLevels(), hero->maxPowerLevels() - 1);
}

TEST_F(SavegameTest, WritesTheClientPartAsItWasRead) {
    // Everything here has to come back, including nulls, empty objects and a tutorial named "old".
    // What the login itself changes is put into `expected` further down.
    Json expected = Json::parse(R"({
        "pendingHeroes": [{"id": "liv", "creationDate": 1772625600123}], "selectedHeroes": ["h"],
        "heroes": [{"id": "h", "numEvolutions": 2, "turnsParalized": 0, "behaviorsCollection": {"elementsByType": {}},
                    "currentEnergy": {}, "templateId": "H1", "currentHP": 7, "totalXP": 1,
                    "powers": [{"templateId": "comet_shot", "level": 1}, {"templateId": "blaze_run", "level": 0},
                               {"templateId": "spark_plug", "level": 2}]}],
        "rivalsPVPEvents": {}, "achievements": {"wins": 3},
        "lastHealthUpdateTimestamp": 1.7976931348623157e+308, "lastDrinksUpdateTimestamp": 1772625600000,
        "musicEnabled": false, "soundEnabled": true, "notificationsEnabled": true,
        "currentMatch": {"gameMode": "EVENTSPVP", "campaignId": null, "actId": null, "chapterId": null, "eventId": "e",
                         "selectedHeroIds": ["h"], "result": "WIN", "winsBefore": -1,
                         "requestId": "e5a1", "basedOn": 12, "rivalSavegameId": "s9",
                         "matchResult": {"clientGoals": 2, "rivalGoals": 1, "abandoned": false}},
        "firstRun": false, "alertsInitialized": true, "level": 0, "version": 40, "appVersion": "1.6", "resourceVersion": null,
        "tutorialsFinished": {"old": 1, "UI_PACKS": 0}, "totalSpentHardCoin": 5, "totalSpentSoftCoin": 70})");
    player.backend().editSavegame([&](Json& document) { document["clientData"] = expected; });
    // The login reads it and saves it again.
    player.restart();
    // The save during the login raises the version from 40 to 41.
    expected["version"] = 41;
    // Levels are derived when saving: the hero's record had none and the client's said 0. With one
    // hero, both are that hero's level.
    expected["level"] = expected["heroes"][0]["level"] = currentClientData().heroes.at(0)->currentLevel();

    const Json stored = workingCopy()["clientData"];
    EXPECT_TRUE(json::equivalent(stored, expected)) << Json::diff(expected, stored);
}

TEST_F(SavegameTest, FindsTheActAndChapterThatThePlayerIsOn) {
    const auto acts = templatesModel().getCampaignById("main")->acts;
    EXPECT_FALSE(currentSavegame().getActualActByCampaignId("main"));
    // One chapter short of the whole act, so the player must still be on the first act.
    player.winChapters(countOf(acts[0]->chapters) - 1);
    EXPECT_EQ(currentSavegame().getActualActByCampaignId("main")->id, acts[0]->id);
    EXPECT_FALSE(savegameModel().hasCompletedAct("main", acts[0]->id));

    player.winChapters(countOf(acts[0]->chapters));
    EXPECT_EQ(currentSavegame().getActualActByCampaignId("main")->id, acts[1]->id);
    EXPECT_TRUE(savegameModel().hasCompletedAct("main", acts[0]->id));
    // Completing the first act moves the player to the second at once, but no chapter of it is
    // theirs yet.
    EXPECT_FALSE(currentSavegame().getActualChapterByActId(acts[1]->id));

    // Far more wins than there are chapters: the player has to stay on the last act and chapter
    // and not run past the end.
    player.winChapters(1000);
    EXPECT_EQ(currentSavegame().getActualActByCampaignId("main")->id, acts.back()->id);
    EXPECT_EQ(currentSavegame().getActualChapterByActId(acts[0]->id)->id, acts[0]->chapters.back()->id);
    // A campaign entry without any act gives no current act.
    EXPECT_FALSE(read(R"({"campaign": {"main": {}}})").getActualActByCampaignId("main"));
}

TEST(ObjectComparatorTest, ReportsChangedTopLevelMembers) {
    // Each case holds the state before, the state after and the expected changes. A number and its
    // text count as equal (1 and "1"), and removed members are not reported, at the top or nested.
    // If anything inside a member changed, the whole member is reported, so adding y to "a" gives
    // x and y. An empty object and null differ, a new member counts even when null, and arrays
    // compare by order and length. No change gives null, not an empty object.
    const std::array<const char*, 3> cases[] = {
        {R"({"a": 1, "gone": 2})", R"({"a": "1"})", "null"},
        {R"({"a": {"x": 1, "gone": 2}})", R"({"a": {"x": 1}})", "null"},
        {R"({"a": {"x": 1}, "b": 1})", R"({"a": {"x": 1, "y": 2}, "b": 1})", R"({"a": {"x": 1, "y": 2}})"},
        {R"({"a": {}, "b": null})", R"({"a": null, "b": {}, "c": null})", R"({"a": null, "b": {}, "c": null})"},
        {R"({"a": [1, 2], "b": [1], "c": [[1]]})", R"({"a": [2, 1], "b": [], "c": [[1]]})",
         R"({"a": [2, 1], "b": []})"},
    };
    for (const auto& [before, after, changes] : cases)
        EXPECT_EQ(ZNGEObjectComparator().compare(Json::parse(before), Json::parse(after)), Json::parse(changes));
}

TEST_F(SavegameTest, LocalSavesSurviveARestartAndTravelWithTheNextSynchronisation) {
    currentClientData().markTutorialAsFinished("a");
    saveLocally();
    const int version = currentClientData().version;
    EXPECT_TRUE(player.backend().calls().empty());

    // The restart does not log in, so the list of calls checked next shows just what the login
    // makes.
    player.restart(false);
    ASSERT_TRUE(player.logIn());
    // With local copies at hand, the login asks for the user and does not fetch the savegame.
    EXPECT_EQ(player.backend().calls(), IdList{"users/me"});
    // The login saves once itself, hence one version more than the local save left.
    EXPECT_EQ(currentClientData().version, version + 1);

    // A member that has not changed is not sent, so the backend keeps its own value.
    player.backend().editSavegame([](Json& document) { document["clientData"]["totalSpentHardCoin"] = 9; });
    ASSERT_EQ(synchronise(), OK);
    EXPECT_EQ(onBackend("tutorialsFinished"), (Json{{"a", 1}}));
    // The 9 comes back with the reply and is taken over, since this member had no local change to
    // defend.
    EXPECT_EQ(currentClientData().totalSpentHardCoin, 9);
}

TEST_F(SavegameTest, AFailedSynchronisationLosesNothing) {
    // Arrived fails before the backend has taken the change, Applied after it, when merely the
    // reply is lost. The client cannot tell which happened, so both must end the same way.
    for (const Stage stage : {Stage::Arrived, Stage::Applied}) {
        int errors = 0;
        savegameModel().addEventListener(ZNGESavegameEvent::SAVEGAME_ERROR, nullptr, [&] { ++errors; });
        const Json before = lastSyncedCopy();
        const double spent = ++currentClientData().totalSpentSoftCoin;
        player.backend().fail(UPDATE, {.stage = stage, .code = ""});
        EXPECT_EQ(synchronise(), "failed");
        EXPECT_EQ(errors, 1);
        // If this copy moved on despite the failure, the next comparison would find nothing left
        // to send and the change would be lost.
        EXPECT_EQ(lastSyncedCopy(), before);

        // After the restart the change can come from nowhere but the stored working copy, so the
        // failed attempt must have saved it.
        player.restart();
        ASSERT_EQ(synchronise(), OK);
        EXPECT_EQ(onBackend("totalSpentSoftCoin"), spent);
    }
}

TEST_F(SavegameTest, AChangeThatIsUndoneAfterALostReplyDoesNotComeBack) {
    currentClientData().pendingHeroes.push_back(
        make<ZNGEPendingHeroVO>(templatesModel().getHeroTemplateByID("liv"), 1));
    player.backend().fail(UPDATE, {.stage = Stage::Applied, .code = ""});
    ASSERT_EQ(synchronise(), "failed");

    // The backend now holds the hero, but the last synchronised copy does not. Clearing the list
    // makes the client equal to that copy again, so a comparison with it alone would send nothing
    // and the next reply would bring the hero back.
    currentClientData().pendingHeroes.clear();
    ASSERT_EQ(synchronise(), OK);
    EXPECT_FALSE(currentClientData().hasPendingHeroes());
}

TEST_F(SavegameTest, AReplyDoesNotUndoWhatWasSavedMeanwhile) {
    player.backend().editSavegame([](Json& document) { document["coins"]["coins"] = 777; });
    const int version = currentClientData().version;
    // Nothing waits for this reply: it arrives during settle(), after the tutorial below has been
    // marked and saved.
    savegameModel().updateSavegame();
    currentClientData().markTutorialAsFinished("later");
    saveLocally();
    app.settle();

    EXPECT_TRUE(currentClientData().isTutorialFinished("later"));
    // Both saves count, the one that was sent and the local one after it.
    EXPECT_EQ(currentClientData().version, version + 2);
    EXPECT_EQ(currentSavegame().basicCoins, 777);
    // The last synchronised copy gets the version that was sent, not the later local one;
    // otherwise the tutorial would look as if the backend already had it.
    EXPECT_EQ(lastSyncedCopy()["clientData"]["version"], version + 1);

    // Whatever the order in which these are applied and answered.
    for (int spent = 1; spent <= 8; ++spent) {
        currentClientData().totalSpentSoftCoin = spent;
        savegameModel().updateSavegame();
    }
    app.settle();
    EXPECT_EQ(workingCopy()["clientData"]["totalSpentSoftCoin"], 8);
    ASSERT_EQ(synchronise(), OK);
    EXPECT_EQ(onBackend("totalSpentSoftCoin"), 8);
}

TEST_F(SavegameTest, AMergeTakesOnlyANewerDocumentOfThisSavegame) {
    const Json working = workingCopy();
    // Not an object, an object without an id, and the id of another savegame: each is refused and
    // leaves the working copy as it was.
    for (const Json& payload : {Json(true), Json::object(), Json{{"_id", "someone else's"}}})
        EXPECT_FALSE(merge(payload));
    EXPECT_EQ(workingCopy(), working);

    Json document = lastSyncedCopy();
    const Json older = document;
    document.update({{"__v", 99}, {"coins", {{"coins", 5}}}, {"clientData", {{"version", 99}}}});
    // The newer document is merged first, then the older one. The older one is accepted as well,
    // yet the coins stay at 5, and the client part of the working copy is kept both times, even
    // against version 99.
    for (const Json& payload : {document, older}) {
        EXPECT_TRUE(merge(payload));
        EXPECT_EQ(currentSavegame().basicCoins, 5);
        EXPECT_EQ(workingCopy()["clientData"], working["clientData"]);
    }
}

TEST_F(SavegameTest, AnotherDeviceWinsOnlyWhenItIsAhead) {
    player.save();
    // At the same version the local copy stays and the sum spent remains 0; one version ahead, the
    // backend's 50 is taken. Hence the expected lead * 50.
    for (const int lead : {0, 1}) {
        player.backend().editSavegame([&](Json& document) {
            document["clientData"].update(
                {{"version", currentClientData().version + lead}, {"totalSpentHardCoin", 50}});
        });
        player.restart();
        EXPECT_EQ(currentClientData().totalSpentHardCoin, lead * 50);
    }
}

TEST_F(SavegameTest, AnotherAccountKeepsItsOwnHeroes) {
    BackendClient other = player.backend().client();
    const Json id = other.signUp()["_id"];
    // The trailing 2 directs the edit at the savegame of the account that has just signed up.
    player.backend().editSavegame(
        [](Json& document) {
            document["clientData"]["heroes"] = Json::parse(R"([{"id": "theirs", "templateId": "liv"}])");
        },
        2);
    nubrix().setAuthToken(other.accessToken);

    // The user data names the savegame by its id alone, so the model has to fetch the document,
    // which the count of "savegames/get" confirms. The local copy still belongs to the first
    // account and must not be used.
    const UserData bareId(Json{{"savegames", Json::array({id})}});
    EXPECT_EQ(player.run([&](auto done, auto) { savegameModel().initFromUserData(bareId, done); }), OK);
    EXPECT_EQ(player.backend().count("savegames/get"), 1);
    EXPECT_EQ(currentClientData().heroesId(), IdList{"theirs"});
}

TEST_F(SavegameTest, ADamagedLocalCopyGivesWayToTheBackends) {
    const std::string hero = player.giveHero("liv");
    int damaged = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(app.options().dataFolder)) {
        if (file.path().filename().string().find("savegame") != std::string::npos) {
            // Opening the stream empties the record, and the text breaks off inside a string, so
            // it cannot be parsed.
            std::ofstream(file.path()) << "{\"object\": {\"_id";
            ++damaged;
        }
    }
    // Both the working and the last synchronised copy must have been hit, or the test would pass
    // by reading the one left intact.
    ASSERT_GE(damaged, 2);
    player.restart();
    EXPECT_TRUE(currentClientData().isSelectedHero(hero));
}

/// The record of the hero at this position of the lineup.
Json& heroOf(Json& client, int position) {
    // The lineup holds ids, so the record is found by comparing them. The reference points into
    // `client`, which lets a caller damage the record in place.
    for (Json& hero : client["heroes"])
        if (hero["id"] == client["selectedHeroes"][position])
            return hero;
    // Throwing makes a wrong position fail the test, where a silent fallback would damage nothing
    // and let the case pass.
    throw std::out_of_range("no such lineup hero");
}

/// Thirteen chapters won, and six heroes, five of them at level 12 with two powers learnt.
void makeAVeteran(TestPlayer& player) {
    player.winChapters(13);
    // These five and the protagonist from the first login make the six; the pending hero added
    // below is not among them.
    for (const char* templateId : {"kumo", "mio", "wren", "yuki", "greta"}) {
        const std::string id = player.giveHero(templateId, 12);
        for (const int power : {0, 1})
            currentClientData().getHero(id)->powers().at(power)->setLevel(1);
    }
    player.givePendingHero("zuri", 1);
    currentClientData().achievements.setValueForKey("wins", 40);
    // Brings the backend to this state, as the callers read its savegame right afterwards as the
    // lower bound.
    player.save();
}

/// Every number that `held` holds is there in `now`, and not lower.
void expectNothingLower(const Json& held, const Json& now, const std::string& path = "") {
    // Just numbers are compared; a text, boolean or null in `held` passes whatever `now` has
    // there. An array may grow but not shrink: [1, 2] against [1, 3, 0] passes, against [5] it
    // fails.
    if (held.is_number()) {
        // An ASSERT leaves this one call, so the callers go on and also report the members beside
        // it.
        ASSERT_TRUE(now.is_number()) << path;
        EXPECT_GE(now.get<double>(), held.get<double>()) << path;
    } else if (held.is_array()) {
        ASSERT_TRUE(now.is_array() && now.size() >= held.size()) << path;
        // Elements are matched by position, so a list whose order may change needs its own
        // matching, as expectNoHeroLower does for heroes.
        for (std::size_t index = 0; index < held.size(); ++index)
            expectNothingLower(held[index], now[index], path + "/" + std::to_string(index));
    } else if (held.is_object()) {
        for (const auto& [key, value] : held.items()) {
            ASSERT_TRUE(now.contains(key)) << path << "/" << key;
            expectNothingLower(value, now[key], path + "/" + key);
        }
    }
}

// Walks down through arrays and objects and hands each number over by reference, so that `change`
// alters the document itself.
void eachNumber(Json& value, const std::function<void(Json&)>& change) {
    if (value.is_number())
        change(value);
    else if (value.is_structured())
        for (Json& element : value)
            eachNumber(element, change);
}

/// The same value, of another type.
Json otherTypeThan(const Json& value) {
    // Numbers and booleans keep their value as text, so the damage lies in the type alone. Texts,
    // arrays and objects lose theirs, and null becomes 5.
    if (value.is_number())
        return json::write(value);
    if (value.is_string())
        return 7;
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    if (value.is_array())
        return Json::object();
    return value.is_object() ? Json::array() : Json(5);
}

TEST_F(SavegameTest, ADamagedLocalCopyIsSetAsideAndNothingThatTheBackendHeldIsLowered) {
    makeAVeteran(player);
    const Json held = player.backend().savegame();
    // Taken once before the cases, so that each starts from the same sound copy and the damage
    // does not add up.
    const Json sound = workingCopy();
    const auto aside = runtime().records().pathOf("savegame.json").string() + ".damaged";
    // Turns a change of one hero into a change of the whole client part. The inner lambda holds
    // `change` by value, because the argument is gone by the time the case runs.
    const auto eachHero = [](const std::function<void(Json&)>& change) {
        return [change](Json& client) {
            for (Json& hero : client["heroes"])
                change(hero);
        };
    };
    const std::pair<const char*, std::function<void(Json&)>> cases[] = {
        {"experience as text", eachHero([](Json& hero) { hero["totalXP"] = json::write(hero["totalXP"]); })},
        {"heroes as an object",
         [](Json& client) {
             // An object with the first hero under a key: the hero is still in there, but the
             // member is no list any more.
             client["heroes"] = Json{{"first", client["heroes"][0]}};
         }},
        {"every member of another type",
         [](Json& client) {
             for (auto& [key, value] : client.items())
                 value = otherTypeThan(value);
         }},
        {"every number at 1e308", [](Json& client) { eachNumber(client, [](Json& number) { number = 1e308; }); }},
        {"every number at -2^40", [](Json& client) { eachNumber(client, [](Json& number) { number = -0x1p40; }); }},
        {"experience below zero", eachHero([](Json& hero) { hero["totalXP"] = -1; })},
        {"no evolution", eachHero([](Json& hero) { hero["numEvolutions"] = 0; })},
        {"heroes without experience", eachHero([](Json& hero) { hero.erase("totalXP"); })},
        {"a power without its level", eachHero([](Json& hero) { hero["powers"][0].erase("level"); })},
        {"a counter beyond its field", [](Json& client) { client["achievements"]["wins"] = 1e10; }},
        {"no heroes", [](Json& client) { client.erase("heroes"); }},
        {"a client part that is no object", [](Json& client) { client = Json::array({client}); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        Json copy = sound;
        damage(copy["clientData"]);
        ShareObjectStorage("savegame.json").updateObject(copy);
        player.restart();
        ASSERT_EQ(synchronise(), OK);

        const Json now = player.backend().savegame();
        // `held` dates from before the first case. Versions keep rising from case to case, so it
        // remains a valid lower bound for all of them.
        expectNothingLower(held, now);
        EXPECT_EQ(now["clientData"]["heroes"].size(), 6);
        // The copy set aside must hold the damaged content unchanged. If the record is missing,
        // "{}" makes the comparison fail without a parse error.
        EXPECT_EQ(Json::parse(disk::read(aside).value_or("{}"))["object"], copy);
        // Otherwise the next case could pass on the record that this one left behind.
        std::filesystem::remove(aside);
    }
}

/// The heroes of `now` hold at least what those of `held` with the same id hold, and the rest of the client part too.
void expectNoHeroLower(const Json& held, const Json& now) {
    std::map<std::string, Json> heroes;
    // The map finds heroes by id, so their order may differ and `now` may hold more of them.
    // Should an id occur twice, the first record counts.
    for (const Json& hero : now["heroes"])
        heroes.try_emplace(hero["id"].get<std::string>(), hero);
    for (const Json& hero : held["heroes"]) {
        const auto found = heroes.find(hero["id"].get<std::string>());
        ASSERT_NE(found, heroes.end()) << hero["id"];
        expectNothingLower(hero, found->second, hero["id"].get<std::string>());
    }
    // The heroes were compared by id above; leaving them in would compare them by position as
    // well.
    Json heldRest = held;
    heldRest.erase("heroes");
    expectNothingLower(heldRest, now);
}

/// The copy with the backend's revision and a later client part, so that it would win.
Json aheadOfTheBackend(Json copy, const Json& backend) {
    // With the same revision and a version one higher, the copy cannot lose merely for being old.
    // If it gives way, its content is the reason.
    copy["__v"] = backend["__v"];
    copy["clientData"]["version"] = backend["clientData"]["version"].get<int>() + 1;
    return copy;
}

/// The document as the record holds it, where a key that ends in "@" stands for that key once more.
std::string withRepeatedKeys(const Json& document) {
    // A Json object cannot hold a key twice, so the repetition is made in the text: "totalXP@":0
    // becomes a second "totalXP":0 after the real one. A parser that keeps the last value would
    // read 0.
    std::string text = json::write(Json{{ShareObjectStorage::SHARE_OBJECT_KEY, document}});
    for (std::size_t at = 0; (at = text.find("@\":", at)) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

TEST_F(SavegameTest, ACopyThatRepeatsAKeyOrHoldsLessThanTheBackendGivesWay) {
    makeAVeteran(player);
    const Json held = player.backend().savegame()["clientData"];
    const Json sound = workingCopy();
    const std::string record = runtime().records().pathOf("savegame.json").string();
    const auto eachHero = [](const std::function<void(Json&)>& change) {
        return [change](Json& client) {
            for (Json& hero : client["heroes"])
                change(hero);
        };
    };
    const std::pair<const char*, std::function<void(Json&)>> cases[] = {
        {"experience repeated, 0 last", eachHero([](Json& hero) { hero["totalXP@"] = 0; })},
        {"evolutions repeated, 1 last", eachHero([](Json& hero) { hero["numEvolutions@"] = 1; })},
        {"powers repeated, none last", eachHero([](Json& hero) { hero["powers@"] = Json::array(); })},
        {"heroes repeated, none last", [](Json& client) { client["heroes@"] = Json::array(); }},
        {"a hero left out", [](Json& client) { client["heroes"].erase(client["heroes"].begin() + 2); }},
        {"less experience", eachHero([](Json& hero) { hero["totalXP"] = 0; })},
        {"fewer evolutions", eachHero([](Json& hero) { hero["numEvolutions"] = 1; })},
        {"a power unlearnt", eachHero([](Json& hero) { hero["powers"][0]["level"] = 0; })},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // The backend's savegame is read again for each case, since its version has risen with the
        // previous synchronisation.
        Json copy = aheadOfTheBackend(sound, player.backend().savegame());
        damage(copy["clientData"]);
        const std::string damaged = withRepeatedKeys(copy);
        // Written directly to disk, because storing it as Json would lose the repeated keys.
        ASSERT_TRUE(disk::write(record, damaged));
        player.restart();
        ASSERT_EQ(synchronise(), OK);

        const Json now = player.backend().savegame()["clientData"];
        // Compared by id, as a hero that was left out may return at another position.
        expectNoHeroLower(held, now);
        EXPECT_EQ(now["heroes"].size(), 6);
        // Compared as text, so the repeated keys must still be there in the copy set aside.
        EXPECT_EQ(disk::read(record + ".damaged"), damaged);
        std::filesystem::remove(record + ".damaged");
    }
}

TEST_F(SavegameTest, WhatTheContentCannotReadIsKeptAsItIs) {
    makeAVeteran(player);
    const Json held = player.backend().savegame()["clientData"];
    const int level = held["level"];
    // Guards the comparison of levels below: a player at level 1 could not show a level that had
    // dropped.
    ASSERT_GT(level, 1);
    const std::pair<const char*, std::function<void(Json&)>> cases[] = {
        {"a hero of an unknown template", [](Json& client) { client["heroes"][3]["templateId"] = "retired"; }},
        {"a power of an unknown template",
         [](Json& client) {
             for (Json& hero : client["heroes"])
                 hero["powers"].push_back({{"templateId", "forgotten"}, {"level", 2}});
         }},
        {"a lineup hero of an unknown template", [](Json& client) { heroOf(client, 1)["templateId"] = "retired"; }},
        {"a lineup hero of an unknown template, saved without its level",
         [](Json& client) {
             for (const int position : {1, 2}) {
                 // Without its level and without a template, nothing in the hero's record states
                 // the level directly, and yet the client's level must not fall.
                 heroOf(client, position)["templateId"] = "retired";
                 heroOf(client, position).erase("level");
             }
         }},
        {"a lineup of unknown heroes",
         [](Json& client) {
             client["selectedHeroes"] = Json::array({"ghost", "phantom", "shade"});
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // Unlike the sound copy of the tests above, this one is taken anew for each case. Unknown
        // records of earlier cases stay in it and have to survive the later ones too.
        Json copy = aheadOfTheBackend(workingCopy(), player.backend().savegame());
        damage(copy["clientData"]);
        ShareObjectStorage("savegame.json").updateObject(copy);
        player.restart();
        ASSERT_EQ(synchronise(), OK);

        const Json now = player.backend().savegame()["clientData"];
        // The bound is the altered copy, not the earlier state: what cannot be read must be kept
        // as it stands.
        expectNoHeroLower(copy["clientData"], now);
        EXPECT_EQ(now["level"], level);
        // Each record must be found again as a whole, its unknown template id included. `kept` is
        // a copy, so removing its level leaves `now` untouched.
        for (const Json& hero : copy["clientData"]["heroes"])
            EXPECT_TRUE(std::ranges::any_of(now["heroes"], [&](Json kept) {
                // A record without a level is given one.
                if (!hero.contains("level"))
                    kept.erase("level");
                return kept == hero;
            })) << hero["id"];
        // Unknown content is not damage, so no copy may be set aside.
        EXPECT_FALSE(std::filesystem::exists(runtime().records().pathOf("savegame.json").string() + ".damaged"));
    }

    // A content update that renames a power of an owned hero.
    const auto greta = currentClientData().getHeroByTemplateId("greta");
    const auto powersOfGreta = [&] {
        for (const Json& hero : onBackend("heroes"))
            if (hero["id"] == greta->id())
                return hero["powers"];
        return Json();
    };
    const Json learnt = powersOfGreta()[0];
    ASSERT_EQ(learnt["level"], 1);
    // The stored record still uses the old id, so it no longer matches any power of the template.
    greta->heroTemplate()->powerTemplates[0]->id = "renamed";
    // Has the model read the savegame again, now with the renamed power.
    read("{}");
    ASSERT_EQ(synchronise(), OK);
    // The learnt power is still stored under its old id and at level 1, beside whatever the
    // renamed one adds.
    EXPECT_TRUE(std::ranges::count(powersOfGreta(), learnt));
}

TEST_F(SavegameTest, ASoldHeroStaysSoldWhenItsSynchronisationFails) {
    makeAVeteran(player);
    const std::string sold = currentClientData().getHeroByTemplateId("wren")->id();
    player.backend().fail(UPDATE);
    EXPECT_EQ(player.run([&](auto done, auto fail) { gameManager().sellHero(sold, done, fail); }), "serviceError");
    // The sale holds locally although the call failed.
    ASSERT_FALSE(currentClientData().isHero(sold));

    player.restart();
    EXPECT_FALSE(currentClientData().isHero(sold));
    EXPECT_EQ(countOf(currentClientData().heroes), 5);
    ASSERT_EQ(synchronise(), OK);
    EXPECT_EQ(onBackend("heroes").size(), 5);
    // This copy lacks a hero too, like the one with "a hero left out" above, but here the hero was
    // sold. It must not be taken for damaged, or the hero would return.
    EXPECT_FALSE(std::filesystem::exists(runtime().records().pathOf("savegame.json").string() + ".damaged"));
}

TEST_F(SavegameTest, ASoundCopyKeepsWhatLiesBeyondTheTemplates) {
    makeAVeteran(player);
    Json copy = workingCopy();
    for (Json& hero : copy["clientData"]["heroes"])
        hero.update({{"numEvolutions", 40}, {"totalXP", 2'000'000'000}});
    copy["clientData"]["tutorialsFinished"]["since"] = 1;
    ShareObjectStorage("savegame.json").updateObject(copy);
    player.restart();
    ASSERT_EQ(synchronise(), OK);

    const auto kumo = currentClientData().getHeroByTemplateId("kumo");
    // The hero in play is limited to what its template allows, while the stored numbers checked
    // below keep their full size.
    EXPECT_EQ(kumo->numEvolutions(), kumo->maxEvolutions());
    EXPECT_EQ(kumo->currentLevel(), kumo->levelLimit());
    const Json now = player.backend().savegame()["clientData"];
    EXPECT_EQ(now["tutorialsFinished"]["since"], 1);
    for (const Json& hero : now["heroes"])
        EXPECT_EQ(hero["totalXP"], 2'000'000'000) << hero["templateId"];
}

TEST_F(SavegameTest, ATemplateThatAllowsLessChangesOnlyWhatIsShown) {
    const std::string id = player.giveHero("kumo", 12);
    const Json stored = workingCopy()["clientData"]["heroes"];
    const auto shrunk = currentClientData().getHero(id)->heroTemplate()->tier;
    // One evolution with a highest level of 2 is left, although the hero was given level 12. The
    // change is made in the template's tier, so it applies to the hero when it is read again.
    shrunk->evolutions.resize(1);
    shrunk->evolutions[0].maxLevel = 2;

    // Read again, played and saved.
    const auto& hero = read("{}").clientData->getHero(id);
    EXPECT_EQ(hero->currentLevel(), 2);
    EXPECT_EQ(hero->numEvolutions(), 1);
    // A clone has to respect the lower limit too, and not go back to level 12.
    EXPECT_EQ(hero->clone()->currentLevel(), 2);
    // A real change to the hero, so that its record is written again and could lose the higher
    // values on the way.
    hero->setCurrentHP(0);
    ASSERT_EQ(synchronise(), OK);

    // The level is the one that the player's counts.
    Json expected = stored.back();
    expected["currentHP"] = 0;
    expected["level"] = 2;
    EXPECT_EQ(onBackend("heroes").back(), expected);
}

TEST_F(SavegameTest, NothingIsStoredAfterALogout) {
    // The reply to this is still open when the player logs out; arriving late, it must not write
    // the copies back.
    savegameModel().updateSavegame();
    player.logOut();
    EXPECT_EQ(synchronise(), "failed");
    EXPECT_TRUE(workingCopy().is_null());
    EXPECT_TRUE(lastSyncedCopy().is_null());
}

TEST(FirstRunTest, GivesTheProtagonistOnceWhereverItIsCutShort) {
    // The empty name stands for a login that is not interrupted; the others cut the first login
    // short at one of its calls.
    for (const char* call : {"", "savegames/createSavegame", "savegames/consumeRewards", UPDATE}) {
        for (const Stage stage : {Stage::Arrived, Stage::Applied}) {
            SCOPED_TRACE(call);
            // A new runtime for each combination, so that no stored record of the previous one is
            // found.
            TestRuntime app;
            TestPlayer player(app, false);
            if (*call) {
                player.backend().fail(call, {.stage = stage, .code = ""});
                EXPECT_FALSE(player.logIn());
                player.restart(false);
            }
            int installs = 0;
            // Registered after the interrupted attempt and its restart, so the one event expected
            // comes from the login that succeeds.
            statsManager().addEventListener("STATS_INSTALL", nullptr, [&] { ++installs; });
            ASSERT_TRUE(player.logIn());
            // A second login must add nothing: no further install event and no second protagonist.
            ASSERT_TRUE(player.logIn());

            const ZNGEClientDataVO& client = currentClientData();
            EXPECT_EQ(installs, 1);
            EXPECT_EQ(client.getAvailableHeroTemplateIDs(), IdList{"H1"});
            // The protagonist is the one hero and also makes up the whole lineup.
            EXPECT_EQ(client.selectedHeroesIds, client.heroesId());
            // No pending hero here and no reward below: a leftover of either could hand out the
            // protagonist once more.
            EXPECT_FALSE(client.hasPendingHeroes());
            EXPECT_TRUE(client.firstRun && client.soundEnabled);
            EXPECT_EQ(client.lastDrinksUpdateTimestamp, timingService().getTime());
            EXPECT_TRUE(currentSavegame().rewards.empty());
        }
    }
}

} // namespace

} // namespace velkaro
