/*
 * Checks how two client saves that grew apart from one common base are merged, and how heroes
 * already sold are taken out of a save. The tests build small documents with `hero` and `client`,
 * give `rebaseClientData` the base, this device's copy and the backend's copy, and look heroes up
 * in the result with `heroIn`. XP and spending combine as gains over the base, a setting follows
 * the side that changed it, and the backend's copy decides where both changes cannot stand. Each
 * gain is measured against the base, so both copies must start from it.
 */
#include "framework/zngameengine/models/savegame/ClientDataRebase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace velkaro {
namespace {

// Powers are given as bare levels and named by position: {0, 1} means "p0" at level 0 and "p1" at
// level 1. The template is the same for each hero, so only the id tells two records apart.
Json hero(const char* id, int xp, int evolutions, std::vector<int> powers, int stamina = 10) {
    // An explicit array keeps "powers" a list even when no level is given; a default value would
    // stay null.
    Json levels = Json::array();
    for (std::size_t index = 0; index < powers.size(); ++index)
        levels.push_back({{"templateId", "p" + std::to_string(index)}, {"level", powers[index]}});
    return {{"id", id},      {"templateId", "liv"},  {"numEvolutions", evolutions},
            {"totalXP", xp}, {"currentHP", stamina}, {"powers", levels}};
}

// `more` is laid over the two basic members, so a key it shares with them would win. It has to be
// an object, because `update` throws for other types; the empty default changes nothing.
Json client(Json heroes, Json lineup, Json more = Json::object()) {
    Json clientData = {{"heroes", std::move(heroes)}, {"selectedHeroes", std::move(lineup)}};
    clientData.update(more);
    return clientData;
}

// The pointer leads into `clientData`, so that document must outlive it. Null means that the hero
// is absent.
const Json* heroIn(const Json& clientData, const char* id) {
    for (const Json& record : clientData["heroes"])
        if (record["id"] == id)
            return &record;
    return nullptr;
}

TEST(ClientDataRebaseTest, BothDevicesGainsStandAndAPowerPointIsSpentOnce) {
    const Json base = client({hero("kept", 100, 1, {0, 0}), hero("soldHere", 0, 1, {0}), hero("soldThere", 0, 1, {0})},
                             {"kept", "soldHere", "soldThere"},
                             {{"version", 4},
                              {"musicEnabled", true},
                              {"soundEnabled", true},
                              {"achievements", {{"wins", 2}}},
                              {"tutorialsFinished", {{"t1", 1}}},
                              {"totalSpentSoftCoin", 100},
                              {"currentMatch", nullptr},
                              {"pendingHeroes", Json::parse(R"([{"id": "liv", "creationDate": 1},
                                                               {"id": "mio", "creationDate": 2}])")}});
    // Starting from a copy of the base means that only the members replaced below count as changes
    // of this device.
    Json mine = base;
    mine["heroes"] = {hero("kept", 150, 2, {0, 1}, 4), hero("soldThere", 0, 1, {0}), hero("newHere", 0, 1, {0})};
    mine["selectedHeroes"] = {"kept", "soldThere", "newHere"};
    mine.update({{"version", 9},
                 {"soundEnabled", false},
                 {"achievements", {{"wins", 5}}},
                 {"tutorialsFinished", {{"t1", 1}, {"t2", 1}}},
                 {"totalSpentSoftCoin", 130},
                 {"currentMatch", {{"result", "UNFINISHED"}}},
                 {"pendingHeroes", Json::parse(R"([{"id": "mio", "creationDate": 2}])")}});
    Json theirs = base;
    theirs["heroes"] = {hero("kept", 130, 1, {1, 0}, 7), hero("soldHere", 0, 1, {0}), hero("newThere", 0, 1, {0})};
    theirs["selectedHeroes"] = {"kept", "soldHere", "newThere"};
    theirs.update({{"version", 6},
                   {"musicEnabled", false},
                   {"achievements", {{"wins", 3}, {"goals", 1}}},
                   {"tutorialsFinished", {{"t1", 1}, {"t3", 1}}},
                   {"totalSpentSoftCoin", 110},
                   {"pendingHeroes", Json::parse(R"([{"id": "liv", "creationDate": 1},
                                                    {"id": "mio", "creationDate": 2},
                                                    {"id": "kofi", "creationDate": 3}])")}});

    const Json rebased = rebaseClientData(base, mine, theirs, false);
    // Both sides' gains are added: XP is 130 + (150 - 100) = 180. Only this device evolved the
    // hero, so its 2 stands.
    const Json& kept = *heroIn(rebased, "kept");
    EXPECT_EQ(kept["totalXP"], 180);
    EXPECT_EQ(kept["numEvolutions"], 2);
    // Stamina fell on both sides, to 4 here and 7 there. The lower value stands and the two losses
    // are not added.
    EXPECT_EQ(kept["currentHP"], 4);
    // This device raised p1 and the backend raised p0. The call above passes nothing that tells
    // how many points the hero has, so only the backend's raise is kept.
    EXPECT_EQ(kept["powers"], theirs["heroes"][0]["powers"]);
    EXPECT_FALSE(heroIn(rebased, "soldHere"));
    EXPECT_FALSE(heroIn(rebased, "soldThere"));
    EXPECT_TRUE(heroIn(rebased, "newHere"));
    EXPECT_TRUE(heroIn(rebased, "newThere"));
    // The lineup is the backend's without the hero sold here. "newHere" stays in the squad but
    // gets no place in it.
    EXPECT_EQ(rebased["selectedHeroes"], (Json{"kept", "newThere"}));
    // Removals and additions both carry over: "liv" was taken off the list here, "kofi" was put on
    // it there.
    EXPECT_EQ(rebased["pendingHeroes"], Json::parse(R"([{"id": "mio", "creationDate": 2},
                                                         {"id": "kofi", "creationDate": 3}])"));
    // Wins are 3 + (5 - 2) = 6, and an achievement known to one side alone is kept as it is.
    EXPECT_EQ(rebased["achievements"], (Json{{"wins", 6}, {"goals", 1}}));
    EXPECT_EQ(rebased["tutorialsFinished"], (Json{{"t1", 1}, {"t3", 1}, {"t2", 1}}));
    EXPECT_EQ(rebased["totalSpentSoftCoin"], 140);
    EXPECT_EQ(rebased["currentMatch"], mine["currentMatch"]);
    // The version is the higher of the two, not a sum of gains, which would give 6 + (9 - 4) = 11.
    EXPECT_EQ(rebased["version"], 9);
    EXPECT_EQ(rebased["musicEnabled"], false);
    EXPECT_EQ(rebased["soundEnabled"], false);

    // Powers that only this device raised are its own; when the backend may already hold its change, nothing counts
    // twice.
    theirs["heroes"][0]["powers"] = base["heroes"][0]["powers"];
    // With the flag set, the backend's numbers may already include this device's gains, so the
    // larger value is taken: 150 XP instead of 180, and 5 wins instead of 6.
    const Json maybeHeld = rebaseClientData(base, mine, theirs, true);
    EXPECT_EQ((*heroIn(maybeHeld, "kept"))["powers"], mine["heroes"][0]["powers"]);
    EXPECT_EQ((*heroIn(maybeHeld, "kept"))["totalXP"], 150);
    EXPECT_EQ(maybeHeld["achievements"]["wins"], 5);
    // A device that changed nothing must get the backend's copy back exactly.
    EXPECT_EQ(rebaseClientData(base, base, theirs, false), theirs);
}

TEST(ClientDataRebaseTest, WhatEachSideChangedInOneHeroStands) {
    struct Case {
        const char* what;
        Json mine;
        Json theirs;
        Json expected;
        // What the callback answers for the hero: the points that its powers may use in total, or
        // nothing when that cannot be told.
        std::optional<int> powerPoints = 2;
    };
    const Json base = hero("h", 100, 1, {0, 0}, 50);
    // Gains add up, so two equal levels give 150 + 50 = 200 XP. A drink and a match also add up:
    // 30 + (90 - 50) = 70. Two losses keep the lower stamina and two rests the higher. Raises are
    // added only while the points cover them; with one point for two raises, or an unknown number,
    // the backend's powers stand.
    const std::vector<Case> cases = {
        {"two equal levels", hero("h", 150, 1, {0, 0}, 50), hero("h", 150, 1, {0, 0}, 50),
         hero("h", 200, 1, {0, 0}, 50)},
        {"two equal evolutions", hero("h", 100, 2, {0, 0}, 50), hero("h", 100, 2, {0, 0}, 50),
         hero("h", 100, 3, {0, 0}, 50)},
        {"a drink here, a match there", hero("h", 100, 1, {0, 0}, 90), hero("h", 100, 1, {0, 0}, 30),
         hero("h", 100, 1, {0, 0}, 70)},
        {"a match here, a drink there", hero("h", 100, 1, {0, 0}, 20), hero("h", 100, 1, {0, 0}, 90),
         hero("h", 100, 1, {0, 0}, 60)},
        {"a match that cost more than a drink gave", hero("h", 100, 1, {0, 0}, 60), hero("h", 100, 1, {0, 0}, 5),
         hero("h", 100, 1, {0, 0}, 15)},
        {"two matches", hero("h", 100, 1, {0, 0}, 40), hero("h", 100, 1, {0, 0}, 30), hero("h", 100, 1, {0, 0}, 30)},
        {"two rests", hero("h", 100, 1, {0, 0}, 60), hero("h", 100, 1, {0, 0}, 70), hero("h", 100, 1, {0, 0}, 70)},
        {"two points for two raises", hero("h", 100, 1, {1, 0}, 50), hero("h", 100, 1, {0, 1}, 50),
         hero("h", 100, 1, {1, 1}, 50)},
        {"two points for one power raised twice", hero("h", 100, 1, {1, 0}, 50), hero("h", 100, 1, {1, 0}, 50),
         hero("h", 100, 1, {2, 0}, 50)},
        {"one point for two raises", hero("h", 100, 1, {1, 0}, 50), hero("h", 100, 1, {0, 1}, 50),
         hero("h", 100, 1, {0, 1}, 50), 1},
        {"a hero whose template is unknown", hero("h", 100, 1, {1, 0}, 50), hero("h", 100, 1, {0, 1}, 50),
         hero("h", 100, 1, {0, 1}, 50), std::nullopt},
    };
    for (const Case& test : cases) {
        // The rows share one assertion, so the trace is what names the failing row.
        SCOPED_TRACE(test.what);
        const auto points = [&](const Json&) { return test.powerPoints; };
        const Json rebased = rebaseClientData(client({base}, {"h"}), client({test.mine}, {"h"}),
                                              client({test.theirs}, {"h"}), false, points);
        EXPECT_EQ(rebased["heroes"][0], test.expected);
    }
}

TEST(ClientDataRebaseTest, HeroesSoldOnTheBackendLeaveSquadAndLineup) {
    Json clientData = client({hero("kept", 0, 1, {0}), hero("sold", 0, 1, {0})}, {"sold", "kept"});
    // An id that is not in the squad is ignored. The result tells whether anything was removed, so
    // the second call, which finds nothing left to drop, returns false.
    EXPECT_TRUE(dropHeroes(clientData, {"sold", "unknown"}));
    EXPECT_EQ(clientData, client({hero("kept", 0, 1, {0})}, {"kept"}));
    EXPECT_FALSE(dropHeroes(clientData, {"sold"}));
}

} // namespace
} // namespace velkaro
