#include "framework/zngameengine/models/savegame/ClientDataRebase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

Json hero(const char* id, int xp, int evolutions, std::vector<int> powers, int stamina = 10) {
    Json levels = Json::array();
    for (std::size_t index = 0; index < powers.size(); ++index)
        levels.push_back({{"templateId", "p" + std::to_string(index)}, {"level", powers[index]}});
    return {{"id", id},      {"templateId", "liv"},  {"numEvolutions", evolutions},
            {"totalXP", xp}, {"currentHP", stamina}, {"powers", levels}};
}

Json client(Json heroes, Json lineup, Json more = Json::object()) {
    Json clientData = {{"heroes", std::move(heroes)}, {"selectedHeroes", std::move(lineup)}};
    clientData.update(more);
    return clientData;
}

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
    const Json& kept = *heroIn(rebased, "kept");
    EXPECT_EQ(kept["totalXP"], 180);
    EXPECT_EQ(kept["numEvolutions"], 2);
    EXPECT_EQ(kept["currentHP"], 4);
    EXPECT_EQ(kept["powers"], theirs["heroes"][0]["powers"]);
    EXPECT_FALSE(heroIn(rebased, "soldHere"));
    EXPECT_FALSE(heroIn(rebased, "soldThere"));
    EXPECT_TRUE(heroIn(rebased, "newHere"));
    EXPECT_TRUE(heroIn(rebased, "newThere"));
    EXPECT_EQ(rebased["selectedHeroes"], (Json{"kept", "newThere"}));
    EXPECT_EQ(rebased["pendingHeroes"], Json::parse(R"([{"id": "mio", "creationDate": 2},
                                                         {"id": "kofi", "creationDate": 3}])"));
    EXPECT_EQ(rebased["achievements"], (Json{{"wins", 6}, {"goals", 1}}));
    EXPECT_EQ(rebased["tutorialsFinished"], (Json{{"t1", 1}, {"t3", 1}, {"t2", 1}}));
    EXPECT_EQ(rebased["totalSpentSoftCoin"], 140);
    EXPECT_EQ(rebased["currentMatch"], mine["currentMatch"]);
    EXPECT_EQ(rebased["version"], 9);
    EXPECT_EQ(rebased["musicEnabled"], false);
    EXPECT_EQ(rebased["soundEnabled"], false);

    // Powers that only this device raised are its own; when the backend may already hold its change, nothing counts
    // twice.
    theirs["heroes"][0]["powers"] = base["heroes"][0]["powers"];
    const Json maybeHeld = rebaseClientData(base, mine, theirs, true);
    EXPECT_EQ((*heroIn(maybeHeld, "kept"))["powers"], mine["heroes"][0]["powers"]);
    EXPECT_EQ((*heroIn(maybeHeld, "kept"))["totalXP"], 150);
    EXPECT_EQ(maybeHeld["achievements"]["wins"], 5);
    EXPECT_EQ(rebaseClientData(base, base, theirs, false), theirs);
}

} // namespace
} // namespace velkaro
