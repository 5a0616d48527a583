/*
 * Drives a test backend through its client and checks the replies, the codes of refused calls and
 * the savegame that is left. Each test has its own server with one signed-up `player`; further
 * clients stand for other players, for more devices of the same account or for strangers. Where
 * calls alone cannot bring about a state, a test moves the server's clock, loses a reply, restarts
 * the server or edits what is stored. The amounts expected follow from a new savegame and from the
 * content in the fixture folder. Tests with threads join them before they check the totals.
 */
#include "backend/Database.h"
#include "backend/Passwords.h"
#include "backend/Replies.h"
#include "platform/core/Date.h"
#include "platform/core/Disk.h"
#include "support/TestBackend.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace velkaro {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The backend checks social tokens and store receipts against this key. What a test signs with it
// is accepted, and what it signs with "another key" is refused.
constexpr const char* KEY = TestBackend::SIGNING_KEY;
// The run of the cup that is open when the clock starts. It has ended 36 hours later, and four
// days later `cup_ranking_1` is the one to play.
constexpr const char* RUN = "cup_ranking_0";
const std::string TRY_LATER(backend::code::TRY_LATER);

Json parsed(const char* text) {
    return Json::parse(text);
}

// A row without the key makes `at` throw, so a malformed reply fails the test instead of passing
// as a shorter list. A null `rows` has no elements and gives an empty list.
template <class T> std::vector<T> column(const Json& rows, const char* key) {
    std::vector<T> values;
    for (const Json& row : rows)
        values.push_back(row.at(key));
    return values;
}

// `numCompleted` is the number of wins that the device knew of before this match: a first win
// sends 0, the next one 1. A count below the wins held is how the backend recognises a repeat.
// `daily` is turned round on its way out, since the request says when no daily reward is wanted.
Json chapterResult(const char* act, const char* chapter, int numCompleted, bool won = true, bool daily = false) {
    return {{"stageType", "campaign"}, {"campaignKey", "main"},   {"actKey", act},
            {"chapterKey", chapter},   {"isWinner", won ? 1 : 0}, {"numCompleted", numCompleted},
            {"noDailyReward", !daily}};
}

// A draw sends `isWinner` as 0, just as a defeat does, so only the two scores tell them apart.
Json cupResult(int goals, int rivalGoals) {
    return {{"stageType", "eventspvp"},
            {"eventKey", "cup"},
            {"isWinner", goals > rivalGoals ? 1 : 0},
            {"giveUp", 0},
            {"userRes", goals},
            {"rivalRes", rivalGoals},
            {"noDailyReward", true}};
}

// More than a read: the rival is kept in the run's entry of the savegame, and once the free
// refreshes are used up the call costs coins.
Json askRival(BackendClient& client) {
    return client.call("game/getPVPEventRival", {{"eventKey", "cup"}, {"rankingKey", RUN}})["events"][RUN]["rival"];
}

// A result counts only for a rival that was asked for. Without the first call the match would
// leave the savegame as it was.
void playCup(BackendClient& client, int goals, int rivalGoals) {
    askRival(client);
    client.call("game/resolveGame", cupResult(goals, rivalGoals));
}

// Asks for nine rows around the player and three rows of the next band to reach. The cup is the
// default, and `event` names another.
Json ranking(BackendClient& client, const char* event = "cup") {
    return client.call(
        "rankings/rankingWithTarget",
        {{"stageType", "eventspvp"}, {"eventKey", event}, {"numElemsRanking", 9}, {"numElemsTarget", 3}});
}

// Names neither a device nor a revision, so the update is taken whatever others have written
// since. The reply is the whole savegame.
Json save(BackendClient& client, const Json& changes) {
    return client.call("savegames/update", {{"savegame", {{"clientData", changes}}}});
}

// A fixture is built anew for each test, so each one starts from 500 coins, 20 premium, 3 drinks
// and no packets. User numbers start anew too: `player` is user 1, and the next to sign up is user
// 2, which the tests that edit the database rely on.
class BackendCalls : public testing::Test {
protected:
    // Read through the backend and not from the database. The call therefore also settles what
    // time has brought, such as the end of a cup run.
    Json document() { return player.call("savegames/get"); }
    int coins(const char* coin = "coins") { return document()["coins"][coin]; }

    BackendClient newPlayer() {
        BackendClient client = server.client();
        client.signUp();
        return client;
    }

    // Must stay above `player`: members are initialised in this order, and `newPlayer` needs a
    // running server.
    TestBackend server{{.contentFolder = sourceFolder() / "tests/backend/fixture"}};
    BackendClient player = newPlayer();
};

TEST_F(BackendCalls, AGuestStartsWithoutASavegameAndGetsOnlyOne) {
    BackendClient guest = server.client();
    // Creates the account and logs it in, but makes no savegame, which is why the list below is
    // still empty.
    guest.call("users/newAnonymousUser");
    Json me = guest.call("users/me", {{"device", {{"token", "push"}}}});
    EXPECT_THAT(me["user"]["displayName"], StartsWith("Anonymous"));
    EXPECT_EQ(me["user"]["providers"], parsed(R"(["Anonymous"])"));
    EXPECT_EQ(me["savegames"], Json::array());

    Json created = guest.call("savegames/createSavegame");
    EXPECT_EQ(created["coins"], parsed(R"({"coins": 500, "premium": 20})"));
    EXPECT_EQ(created["items"], parsed(R"({"energy_drink": 3, "slot": 0})"));
    EXPECT_EQ(created["clientData"], parsed(R"({"version": 0})"));
    EXPECT_EQ(created["rewards"][0]["type"], "default");
    EXPECT_EQ(created["rewards"][0]["elems"]["heroes"][0]["key"], "H1");
    // A second call returns the savegame that exists, so a device that missed the first reply can
    // simply ask again.
    EXPECT_EQ(guest.call("savegames/createSavegame"), created);

    // The limit counts characters and not bytes. This name has mostly two-byte letters and passes
    // with well over nineteen bytes, while the table of refused calls has a plain name of nineteen
    // characters that is too long. The space in front is kept.
    EXPECT_EQ(guest.call("users/setDisplayName", {{"displayName", " Ñandú ñññññññññññ"}})["displayName"],
              " Ñandú ñññññññññññ");
    me = guest.call("users/me");
    EXPECT_EQ(me["user"]["displayName"], " Ñandú ñññññññññññ");
    EXPECT_EQ(me["savegames"], Json::array({created}));
}

TEST_F(BackendCalls, OnlyASignedCallWithTheOwnersTokenReachesASavegame) {
    // The token is the player's own and valid, but the calls are signed with a different key, and
    // that alone is enough for a refusal.
    BackendClient forger(server.url(), "another key");
    forger.accessToken = player.accessToken;
    EXPECT_EQ(forger.errorOf("users/me"), "300");

    const Json theirs = {{"savegameId", player.savegameId}, {"keyItem", "trios"}};
    BackendClient stranger = server.client();
    // Three steps towards another's savegame, each with its own code: no token gives 300, a token
    // that nobody holds 205, and a real token of a different account 402.
    EXPECT_EQ(stranger.errorOf("purchases/purchase", theirs), "300");
    stranger.accessToken = "made up";
    EXPECT_EQ(stranger.errorOf("purchases/purchase", theirs), "205");
    stranger.signUp();
    EXPECT_EQ(stranger.errorOf("purchases/purchase", theirs), "402");
    EXPECT_EQ(stranger.errorOf("savegames/get", theirs), "402");
    // The purchase was tried three times, at 200 coins each. The untouched 500 show that none of
    // them was applied.
    EXPECT_EQ(coins(), 500);
}

TEST_F(BackendCalls, ARefusedCallHasItsCodeAndChangesNothing) {
    // Each row holds a call, its parameters and the code expected. The rows share one player and
    // build on one another's lack of effect, so a row that were applied would spoil those after
    // it. The amount 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"gifts/list", "{}", "600"},
        {"users/setDisplayName", R"({"displayName": "  "})", "301"},
        {"users/setDisplayName", R"({"displayName": "nineteen characters"})", "301"},
        {"users/login", R"({"provider": "facebook"})", "306"},
        {"users/login", R"({"provider": "Google"})", "609.3"},
        {"accounts/register", R"({"email": "a@b", "password": "p"})", "301"},
        {"accounts/register", R"({"username": "u", "password": "p"})", "302"},
        {"accounts/register", R"({"username": "u", "email": "a@b", "password": 5})", "303"},
        {"savegames/get", R"({"savegameId": null})", "400"},
        {"savegames/get", R"({"savegameId": "s1' OR '1'='1"})", "402"},
        {"savegames/update", R"({"savegame": {"clientData": []}})", "401"},
        {"savegames/consumeRewards", R"({"rewards": ["r1", "r1"]})", "608.2"},
        {"savegames/consumeRewards", R"({"rewards": "r1"})", "608.2"},
        {"game/consumeItem", R"({"itemId": "energy_drink", "amount": 4})", "605.3"},
        {"game/consumeItem", R"({"itemId": "energy_drink", "amount": -1})", "608.1"},
        {"game/consumeItem", R"({"itemId": "energy_drink", "amount": 4294967297})", "608.1"},
        {"game/consumeItem", R"({"itemId": "sword", "amount": 1})", "608.0"},
        {"game/refillItem", R"({"itemId": "slot", "amount": 1})", "608.0"},
        {"game/consumePacket", R"({"packetId": "p9"})", "608.3"},
        {"game/levelUpHero", R"({"heroKey": "H1", "heroNewLevel": 5})", "605.2"},
        {"game/levelUpHero", R"({"heroKey": "star", "heroNewLevel": 3})", "607.3"},
        {"game/levelUpHero", R"({"heroKey": "H1", "heroNewLevel": 6})", "607.3"},
        {"game/levelUpHero", R"({"heroKey": "H1", "heroNewLevel": 2.5})", "607.3"},
        {"game/levelUpHero", R"({"heroKey": "H1"})", "607.1"},
        {"game/levelUpHero", R"({"heroKey": "nobody", "heroNewLevel": 2})", "607.0"},
        {"game/upgradeHero", R"({"heroKey": "H1", "maxLevelStretch": 2})", "607.5"},
        {"game/upgradeHero", R"({"heroKey": "H1", "maxLevelStretch": 5})", "605.2"},
        {"game/sellHero", R"({"heroKey": "star", "heroLevel": 2})", "607.3"},
        {"game/sellHeroes", R"({"heroesInfo": [{"heroKey": "H1", "heroLevel": 1}, {"heroKey": "H1", "heroLevel": 9}]})",
         "607.3"},
        {"game/resolveGame", R"({"stageType": "divisions"})", "606.0"},
        {"game/resolveGame", R"({"stageType": "campaign", "isWinner": 2})", "606.4"},
        {"game/getPVPEventRival", R"({"eventKey": "tale", "rankingKey": "tale_ranking"})", "606.1"},
        {"game/getPVPEventRival", R"({"eventKey": "cup", "rankingKey": "cup_ranking_77"})", "604.1"},
        {"purchases/purchase", R"({"keyItem": "nothing"})", "605.1"},
        {"purchases/purchaseInApp", R"({"inAppId": "nothing", "platform": "desktop", "receipt": "x"})", "605.7"},
        {"purchases/purchaseInApp", R"({"inAppId": "bag", "platform": "desktop", "receipt": "x"})", "605.8"},
        {"purchases/purchaseInApp", R"({"inAppId": "bag", "platform": "console", "receipt": "x"})", "605.10"},
        {"rankings/rankingWithTarget", R"({"eventKey": "cup", "numElemsRanking": 1e9, "numElemsTarget": 3})", "600"},
        {"leaderboards/ranking", R"({"rankingKey": "nothing", "numElems": 50, "page": 1})", "604.1"},
    };
    const Json before = player.call("users/me");
    for (const auto& [name, params, code] : cases) {
        EXPECT_EQ(player.errorOf(name, parsed(params)), code) << name << params;
        // Compares the account and its savegame after each refusal, not just at the end, so the
        // message names the row at fault. For the sale of two heroes it shows that a bad second
        // one keeps the first from being sold as well.
        EXPECT_EQ(player.call("users/me"), before) << name << params;
    }
}

TEST_F(BackendCalls, ASocialLoginLinksAsksAndMoves) {
    const Json social = {{"provider", "facebook"}};
    const auto choosing = [](const char* account) {
        return Json{{"provider", "facebook"}, {"chosenAccount", account}};
    };
    const auto savegameOf = [](BackendClient& client) -> std::string {
        return client.call("users/me")["savegames"][0]["_id"];
    };
    // Takes the client by value and gives the copy the player's current social token, so it must
    // be called after that token is set.
    const auto newDevice = [&](BackendClient client) {
        client.providerToken = player.providerToken;
        return client;
    };

    // A token with a wrong signature is refused before it can link anything.
    player.providerToken = socialToken("another key", "id-1", "Mara");
    EXPECT_EQ(player.errorOf("users/login", social), "306");

    // The login puts another token into the client. The guest's old one is set again to show that
    // it still works and leads to the same account, which now has both providers.
    const std::string guestToken = player.accessToken;
    player.providerToken = socialToken(KEY, "id-1", "Mara");
    player.call("users/login", social);
    player.accessToken = guestToken;
    EXPECT_EQ(player.call("users/me")["user"],
              parsed(R"({"displayName": "Mara", "providers": ["Anonymous", "facebook"]})"));

    // A device without an account of its own is simply taken to the linked one.
    BackendClient loggedOut = newDevice(server.client());
    loggedOut.call("users/login", social);
    EXPECT_EQ(savegameOf(loggedOut), player.savegameId);

    // This device has a guest account with a savegame, and the social identity already belongs to
    // another. The backend does not choose: it answers 307 until the player names the account to
    // go on with. Here the social one wins, and the device moves to the first player's savegame.
    BackendClient yielding = newDevice(newPlayer());
    EXPECT_EQ(yielding.errorOf("users/login", social), "307");
    yielding.call("users/login", choosing("facebook"));
    EXPECT_EQ(savegameOf(yielding), player.savegameId);

    // The opposite choice: the guest account is kept and the social identity moves to it. The
    // first player's account loses the link but goes on as a guest.
    BackendClient keeping = newDevice(newPlayer());
    keeping.call("users/login", choosing("Anonymous"));
    EXPECT_EQ(savegameOf(keeping), keeping.savegameId);
    EXPECT_EQ(player.call("users/me")["user"]["providers"], parsed(R"(["Anonymous"])"));

    // An identity that nobody has linked gets a new account, which has no savegame until one is
    // asked for.
    BackendClient newcomer = server.client();
    newcomer.providerToken = socialToken(KEY, "id-2", "Teo");
    newcomer.call("users/login", social);
    EXPECT_EQ(newcomer.call("users/me")["savegames"], Json::array());
}

TEST_F(BackendCalls, TheDatabaseFileCatchesUpWithItsLogNowAndThenAndOnAStop) {
    // Copies the main database file without the log beside it, so it counts only the users already
    // written back. Early on the file may not even have the table, which counts as 0.
    const auto playersInTheFileAlone = [&] {
        const TemporaryFolder copy;
        std::filesystem::copy_file(server.dataFolder() / "backend.sqlite", copy.path() / "backend.sqlite");
        SQLite::Database file(copy.path() / "backend.sqlite");
        return file.tableExists("users") ? file.execAndGet("SELECT count(*) FROM users").getInt() : 0;
    };
    // The second user, after the fixture's own. Both are still only in the log.
    server.client().signUp();
    EXPECT_EQ(playersInTheFileAlone(), 0);
    // After two minutes the next write brings the log into the file, with all three users. The
    // write after that comes too soon, so the fourth user is missing from the copy again.
    server.clock().advance(2 * date::MINUTE);
    server.client().signUp();
    EXPECT_EQ(playersInTheFileAlone(), 3);
    server.client().signUp();
    EXPECT_EQ(playersInTheFileAlone(), 3);

    // A stop writes back the rest, and the log file goes away with the last connection.
    server.stop();
    EXPECT_EQ(playersInTheFileAlone(), 4);
    EXPECT_FALSE(std::filesystem::exists(server.dataFolder() / "backend.sqlite-wal"));
}

TEST_F(BackendCalls, PasswordsAndTokensAreCheckedButNeverStored) {
    BackendClient client = server.client();
    client.call("accounts/register", {{"username", "Teo"}, {"email", "teo@example.org"}, {"password", "open sesame"}});
    // Registering does not log in: there is no token until `users/login` is called.
    EXPECT_EQ(client.accessToken, "");
    // The address is compared without regard to case, so this one is taken.
    EXPECT_EQ(
        client.errorOf("accounts/register", {{"username", "Other"}, {"email", "TEO@example.org"}, {"password", "x"}}),
        "305");
    EXPECT_EQ(client.errorOf("users/login", {{"email", "teo@example.org"}, {"password", "open barley"}}), "304");
    // The lengths are given because a plain literal would end at the first NUL. "open sesame" has
    // 11 characters, so these carry one and three NULs more, and a comparison that stopped at a
    // NUL would let them in.
    for (const std::string& padded : {std::string("open sesame\0", 12), std::string("open sesame\0\0\0", 14)})
        EXPECT_EQ(client.errorOf("users/login", {{"email", "teo@example.org"}, {"password", padded}}), "304");
    // Control characters are refused in a password wherever they stand: a tab, a bell and a
    // delete.
    for (const char* password : {"tab\tbed", "bell\a", "rub\x7f"})
        EXPECT_EQ(client.errorOf("accounts/register",
                                 {{"username", "Ana"}, {"email", "ana@example.org"}, {"password", password}}),
                  "303")
            << password;
    // The same for the address, in front, inside and at the end. The length 16 is the 15
    // characters of the address and one NUL.
    for (const std::string& email : {std::string("teo@example.org\0", 16), std::string("teo@example.org\n"),
                                     std::string("\tteo@example.org"), std::string("teo@exam\x7fple.org")})
        EXPECT_EQ(client.errorOf("accounts/register", {{"username", "Ana"}, {"email", email}, {"password", "x"}}),
                  "302")
            << email;
    client.call("users/login", {{"email", "teo@example.org"}, {"password", "open sesame"}});
    EXPECT_EQ(client.call("users/me")["user"]["displayName"], "Teo");

    // Stopped first, so that everything is on disk before the files are read.
    server.stop();
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(server.dataFolder()))
        stored += disk::read(file).value();
    // The address must be found. This shows that the search looks at the right bytes, without
    // which the two failures to find the password and the token below would prove nothing.
    EXPECT_TRUE(stored.find("teo@example.org") != std::string::npos);
    EXPECT_TRUE(stored.find("open sesame") == std::string::npos);
    EXPECT_TRUE(stored.find(client.accessToken) == std::string::npos);
}

TEST_F(BackendCalls, OneAddressRegistersOnceHoweverManyTryAtOnce) {
    // All eight devices race for the same address, so the check that it is free and the insertion
    // must act as one step. If they did not, two devices could both find it free.
    constexpr int NUM_DEVICES = 8;
    std::atomic<int> numRegistered = 0;
    std::vector<std::jthread> devices;
    devices.reserve(NUM_DEVICES);
    for (int index = 0; index < NUM_DEVICES; ++index)
        devices.emplace_back([&, index] {
            BackendClient device = server.client();
            // More than one network address may register at once.
            device.comeFrom("127.0.2." + std::to_string(index + 1));
            const std::string error = device.errorOf(
                "accounts/register",
                {{"username", "Teo" + std::to_string(index)}, {"email", "teo@example.org"}, {"password", "x"}});
            EXPECT_THAT(error, AnyOf("", "305"));
            numRegistered += error.empty() ? 1 : 0;
        });
    // A `std::jthread` joins when it is destroyed, so this waits for every device before the count
    // is read.
    devices.clear();
    EXPECT_EQ(numRegistered, 1);
    // The one account that was made can be used, again with the address in other letters.
    server.client().call("users/login", {{"email", "TEO@example.org"}, {"password", "x"}});
}

/// The median time of a player's calls to read their savegame, in seconds.
double medianOfCalls(BackendClient& player) {
    // A median of many calls, so that a few slow ones on a busy machine do not decide the result.
    constexpr int NUM_CALLS = 40;
    std::vector<double> times;
    for (int count = 0; count < NUM_CALLS; ++count) {
        // Real time, unlike the server's clock, which moves only when a test moves it.
        const auto start = std::chrono::steady_clock::now();
        player.call("savegames/get");
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Puts the 21st smallest of the 40 times at index 20 and leaves the others only partly sorted,
    // which is all that a median needs.
    std::ranges::nth_element(times, times.begin() + NUM_CALLS / 2);
    return times[NUM_CALLS / 2];
}

/// The same beside eight clients that each repeat a call of their own, numbered, for as long as it takes.
double medianBeside(BackendClient& player, const std::function<BackendClient()>& newClient,
                    const std::function<void(BackendClient&, int)>& repeated) {
    constexpr int NUM_OTHERS = 8;
    std::atomic<bool> isMeasured = false;
    std::vector<std::jthread> others;
    others.reserve(NUM_OTHERS);
    for (int index = 0; index < NUM_OTHERS; ++index)
        others.emplace_back([&, index] {
            BackendClient client = newClient();
            // The numbers of the clients do not meet as long as each makes fewer than 1000
            // attempts: the third attempt of client 2 is 2002. Callers build unique names from
            // them.
            for (int attempt = 0; !isMeasured; ++attempt)
                repeated(client, index * 1000 + attempt);
        });
    // Gives the others time to connect and get going, so that the measured calls really run beside
    // them.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double median = medianOfCalls(player);
    // Must be set before the function returns. The threads are destroyed first and joined there,
    // and without the flag they would repeat their calls for ever.
    isMeasured = true;
    return median;
}

// A call that waits behind the others' work takes a hundred times as long; one beside them, on a busy machine, up to
// ten.
constexpr double MOST_SLOWING = 25;

/// Hashing a password takes tens of milliseconds, which no other player's call may wait for.
TEST_F(BackendCalls, LoginsAndRegistrationsDoNotHoldUpOtherCalls) {
    server.client().call("accounts/register",
                         {{"username", "Victim"}, {"email", "victim@example.org"}, {"password", "right"}});
    const auto newClient = [&] { return server.client(); };
    // Measured before the load and again after it, and the slower of the two is kept. A machine
    // that became busy during the test then raises the bound as well.
    double quiet = medianOfCalls(player);
    const double besideGuessers = medianBeside(player, newClient, [](BackendClient& client, int) {
        // A guesser may be turned away with `TRY_LATER` once there are too many tries; both
        // answers are fine here, since only the player's speed is measured.
        EXPECT_THAT(client.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "wrong"}}),
                    AnyOf("304", TRY_LATER));
    });
    const double besideNewcomers = medianBeside(player, newClient, [](BackendClient& client, int number) {
        // Each registration needs a name and an address of its own, or it would be refused as
        // taken without any digest being made.
        const std::string name = "New" + std::to_string(number);
        EXPECT_THAT(client.errorOf("accounts/register",
                                   {{"username", name}, {"email", name + "@example.org"}, {"password", "x"}}),
                    AnyOf("", TRY_LATER));
    });
    quiet = std::max(quiet, medianOfCalls(player));
    EXPECT_LT(besideGuessers, MOST_SLOWING * quiet) << quiet << " s alone";
    EXPECT_LT(besideNewcomers, MOST_SLOWING * quiet) << quiet << " s alone";
    // Slowed down, but not locked out.
    server.client().call("users/login", {{"email", "victim@example.org"}, {"password", "right"}});
}

/// Registrations from many addresses, each within its bound, wait for their digests beside a login, which keeps a share
/// of the places.
TEST_F(BackendCalls, ASignUpFloodDoesNotHoldUpAnotherPlayersLogin) {
    constexpr int NUM_FLOODERS = 32;
    server.client().call("accounts/register",
                         {{"username", "Teo"}, {"email", "teo@example.org"}, {"password", "open sesame"}});
    BackendClient teo = server.client();
    // The median of seven logins: the fourth smallest time, at index 3.
    const auto medianLogin = [&] {
        std::vector<double> times;
        for (int attempt = 0; attempt < 7; ++attempt) {
            const auto start = std::chrono::steady_clock::now();
            teo.call("users/login", {{"email", "teo@example.org"}, {"password", "open sesame"}});
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::nth_element(times, times.begin() + 3);
        return times[3];
    };
    // Taken before the flood starts, as the measure of what one login costs by itself.
    const double quiet = medianLogin();

    std::atomic<bool> isOver = false;
    std::atomic<int> numMade = 0;
    std::vector<std::jthread> flooders;
    for (int index = 0; index < NUM_FLOODERS; ++index)
        flooders.emplace_back([&, index] {
            BackendClient flooder = server.client();
            flooder.comeFrom("127.0.1." + std::to_string(index + 1));
            for (int attempt = 0; !isOver; ++attempt) {
                // Unique in every round, such as "F3x12" for the thirteenth attempt of flooder 3,
                // so that "already taken" cannot be the answer.
                const std::string name = fmt::format("F{}x{}", index, attempt);
                const std::string error = flooder.errorOf(
                    "accounts/register", {{"username", name}, {"email", name + "@example.org"}, {"password", "x"}});
                EXPECT_THAT(error, AnyOf("", TRY_LATER));
                numMade += error.empty() ? 1 : 0;
            }
        });
    // Lets the registrations pile up before the logins are timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double beside = medianLogin();
    // Set before the threads are joined, since each repeats its calls until it sees the flag.
    isOver = true;
    flooders.clear();
    // A much tighter bound than `MOST_SLOWING`: a login makes a digest itself, so waiting behind
    // even a few registrations would show at once.
    EXPECT_LT(beside, 3 * quiet) << quiet << " s alone";
    // At least one registration went through, so the logins were really timed beside digests and
    // not beside refusals alone.
    EXPECT_GT(numMade, 0);
}

TEST_F(BackendCalls, OneNetworkAddressRegistersAFewAccountsAndThenIsRefusedForAWhile) {
    // Twice as many devices as one address may register at once, so exactly half must succeed.
    // Each thread writes only its own element, which needs no lock.
    std::vector<std::string> errors(2 * backend::PasswordGate::FREE_REGISTRATIONS);
    std::vector<std::jthread> devices;
    for (std::size_t index = 0; index < errors.size(); ++index)
        devices.emplace_back([&, index] {
            const std::string name = "Teo" + std::to_string(index);
            // No address is set here, so all the devices come from the same one.
            errors[index] = server.client().errorOf(
                "accounts/register", {{"username", name}, {"email", name + "@example.org"}, {"password", "x"}});
        });
    devices.clear();
    // Exact counts on both sides: one success too many would mean that calls at the same time slip
    // past the bound, and one too few that refusals use it up.
    EXPECT_EQ(std::ranges::count(errors, ""), backend::PasswordGate::FREE_REGISTRATIONS);
    EXPECT_EQ(std::ranges::count(errors, TRY_LATER), backend::PasswordGate::FREE_REGISTRATIONS);
    // What is refused from the request alone does not count.
    EXPECT_EQ(server.client().errorOf("accounts/register", {{"username", ""}, {"email", "a@b"}, {"password", "x"}}),
              "301");
    // The bound belongs to the address, and a newcomer from a different one registers at once.
    BackendClient elsewhere = server.client();
    elsewhere.comeFrom("127.0.3.1");
    elsewhere.call("accounts/register", {{"username", "Ana"}, {"email", "ana@example.org"}, {"password", "x"}});
}

TEST_F(BackendCalls, OneNetworkAddressMakesAFewGuestsAtOnceAndThenIsRefusedForAWhile) {
    std::vector<std::string> errors(2 * backend::PasswordGate::FREE_GUESTS);
    std::vector<std::jthread> devices;
    for (std::size_t index = 0; index < errors.size(); ++index)
        devices.emplace_back([&, index] {
            BackendClient device = server.client();
            // An address from which nothing has called yet, so that the whole allowance is still
            // there when the devices start.
            device.comeFrom("127.0.4.1");
            errors[index] = device.errorOf("users/newAnonymousUser");
        });
    devices.clear();
    // Half of the devices get a guest account and half are told to wait, however their calls
    // overlap.
    EXPECT_EQ(std::ranges::count(errors, ""), backend::PasswordGate::FREE_GUESTS);
    EXPECT_EQ(std::ranges::count(errors, TRY_LATER), backend::PasswordGate::FREE_GUESTS);
    BackendClient elsewhere = server.client();
    elsewhere.comeFrom("127.0.4.2");
    elsewhere.signUp();
}

/// One address that has failed on a player's account keeps more wrong logins on other accounts going at once than may
/// wait: the player, from elsewhere, still logs in, and what is refused for load says so.
TEST_F(BackendCalls, AGuesserHoldsNoPlaceThatAnotherAddresssLoginNeeds) {
    constexpr int NUM_GUESSERS = 24;
    BackendClient victim = server.client();
    victim.comeFrom("127.0.5.1");
    victim.call("accounts/register", {{"username", "Victim"}, {"email", "victim@example.org"}, {"password", "right"}});
    BackendClient guesser = server.client();
    guesser.comeFrom("127.0.5.2");
    // One failure more than is free, from one address. Each is still answered as a wrong password;
    // what follows from them is slower or later service for this address.
    for (int failure = 0; failure <= backend::PasswordGate::FREE_FAILURES; ++failure)
        EXPECT_EQ(guesser.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "wrong"}}), "304");

    std::atomic<bool> isOver = false;
    std::mutex mutex;
    std::map<std::string, int> errors;
    std::vector<std::jthread> guessers;
    for (int index = 0; index < NUM_GUESSERS; ++index)
        guessers.emplace_back([&, index] {
            BackendClient client = server.client();
            client.comeFrom("127.0.5.2");
            // An account of its own for each guesser, and none that exists. A bound kept only for
            // each account would not hold them back, so the address has to count.
            const std::string email = "someone" + std::to_string(index) + "@example.org";
            while (!isOver) {
                // The call is made before the lock is taken. Under the lock the guessers would
                // wait for one another, and there would be no crowd to test against.
                const std::string error = client.errorOf("users/login", {{"email", email}, {"password", "guess"}});
                const std::scoped_lock lock(mutex);
                ++errors[error];
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The player logs in three times from an address without failures while the guessers keep
    // going.
    for (int login = 0; login < 3; ++login)
        victim.call("users/login", {{"email", "victim@example.org"}, {"password", "right"}});
    isOver = true;
    guessers.clear();
    // Some guesses must have been refused for load, or the crowd was too small to show anything.
    // The threads are joined by now, so the map is read without the lock.
    EXPECT_GT(errors[TRY_LATER], 0);
    for (const auto& [error, count] : errors)
        EXPECT_THAT(error, AnyOf("304", TRY_LATER)) << count << " times";
}

TEST_F(BackendCalls, AnUpdateReplacesTheMembersSentAndEchoesThemExactly) {
    // Values that a careless round trip would change: a stamp beyond 32 bits, the largest double,
    // a fraction without an exact binary form, empty containers, and a key with quotes in it.
    Json clientData = parsed(R"({"version": 1, "stamp": 1772625600123, "unset": 1.7976931348623157e+308, "part": 0.1,
                                 "heroes": [], "match": {"turn": 3, "board": {}}, "odd \"key\"": "ñ+&=%"})");
    clientData["long"] = std::string(50'000, 'x');
    const Json first = save(player, clientData);
    // Compares the written forms, which is stricter than comparing the values: 1 and 1.0 are equal
    // as `Json` but are written differently.
    EXPECT_EQ(first["clientData"].dump(), clientData.dump());

    const Json second = save(player, parsed(R"({"version": 0, "match": {"turn": 4}, "heroes": null})"));
    // `update` replaces whole members at the top level, which is the rule expected of the backend.
    // "match" loses its "board" instead of being merged, and a null is stored as a value and does
    // not remove "heroes".
    clientData.update(parsed(R"({"version": 0, "match": {"turn": 4}, "heroes": null})"));
    EXPECT_EQ(second["clientData"], clientData);
    // Each applied write raises the revision, on which the checks for out-of-date updates depend.
    EXPECT_GT(second["__v"], first["__v"]);
    EXPECT_EQ(document(), second);

    // One filler of 700,000 characters is accepted, and a second request of the same size is not.
    // The bound is therefore on the client part as it would be stored, 1,400,000 characters here,
    // and not on the single request.
    const Json filler = std::string(700'000, 'x');
    save(player, {{"one", filler}});
    EXPECT_EQ(player.errorOf("savegames/update", {{"savegame", {{"clientData", {{"two", filler}}}}}}), "401");
}

TEST_F(BackendCalls, AnUpdateMadeBeforeAnotherDevicesIsRefusedAsOutOfDate) {
    // Returns the code of the refusal, or an empty string. An empty `device` leaves the name out
    // of the request.
    const auto update = [&](const char* device, int basedOn, int turn) {
        Json params = {{"savegame", {{"clientData", {{"turn", turn}}}}}, {"basedOn", basedOn}};
        if (*device)
            params["device"] = device;
        return player.errorOf("savegames/update", params);
    };
    // The basis for the first updates. It stays the same while device "a" writes twice, as if "a"
    // had received no reply.
    const int seen = document()["__v"];
    EXPECT_EQ(update("a", seen, 1), "");
    // Its own writes since do not make a device's view out of date, as when their replies were lost.
    EXPECT_EQ(update("a", seen, 2), "");
    // Device "b" builds on a state from before the writes of "a", so it would undo them unseen.
    // The device without a name is treated the same way.
    EXPECT_EQ(update("b", seen, 3), "405");
    EXPECT_EQ(update("", seen, 3), "405");
    const int latest = document()["__v"];
    EXPECT_EQ(update("b", latest, 3), "");
    // Now the roles are changed: "b" has written on top of `latest`, so the same basis is too old
    // for "a".
    EXPECT_EQ(update("a", latest, 4), "405");
    EXPECT_EQ(document()["clientData"]["turn"], 3);
    // Of the two updates since `latest` only one was applied; a refusal does not raise the
    // revision.
    EXPECT_EQ(document()["__v"], latest + 1);

    // Without a revision an update is taken as before, and counts as a write of the unnamed device.
    EXPECT_EQ(player.errorOf("savegames/update", {{"savegame", {{"clientData", {{"turn", 5}}}}}}), "");
    // The revision `latest + 1` was the write of "b" itself, but the unnamed device has written
    // after it.
    EXPECT_EQ(update("b", latest + 1, 6), "405");

    // The devices that wrote last are remembered, however many have written.
    for (int device = 0; device < 20; ++device)
        EXPECT_EQ(update(("d" + std::to_string(device)).c_str(), document()["__v"], device), "");
    // Twenty-three writers have come by, counting "a", "b" and the unnamed one, and only eight are
    // kept. The list would otherwise grow with every new device.
    EXPECT_EQ(document()["clientWrites"].size(), 8);
    // Although "d19" wrote last itself, others have written since `latest`, so its basis is out of
    // date. A basis that is no number is refused as a malformed call.
    EXPECT_EQ(update("d19", latest, 7), "405");
    EXPECT_EQ(player.errorOf("savegames/update", {{"savegame", {{"clientData", Json::object()}}}, {"basedOn", "x"}}),
              "600");
}

TEST_F(BackendCalls, HeroesCostAndFetchWhatTheirTierSays) {
    // Level 3 costs 200 of the 500 coins, and the evolution below it 8 of the 20 premium. The sale
    // of "ana" at level 4 then brings 200 and restores the 500.
    EXPECT_EQ(player.call("game/levelUpHero", {{"heroKey", "H1"}, {"heroNewLevel", 3}})["coins"]["coins"], 300);
    EXPECT_EQ(player.call("game/upgradeHero", {{"heroKey", "H1"}, {"maxLevelStretch", 4}})["coins"]["premium"], 12);
    player.call("game/sellHero", {{"heroKey", "ana"}, {"heroLevel", 4}});
    EXPECT_EQ(coins(), 500);
    // Both heroes are sold in one call, for 250 together: 500 becomes 750.
    player.call("game/sellHeroes",
                parsed(R"({"heroesInfo": [{"heroKey": "star", "heroLevel": 3}, {"heroKey": "bo", "heroLevel": 1}]})"));
    EXPECT_EQ(coins(), 750);
}

TEST_F(BackendCalls, APaymentForAHeroThatAnotherDeviceChangedOrSoldSinceIsRefusedBeforeAnyCoinMoves) {
    // A client part with the one hero "h1". Its experience stands for a change that matters to
    // every payment, its stamina for one that matters only to a drink.
    const auto squad = [](int xp, int stamina) {
        return Json{{"heroes",
                     {{{"id", "h1"},
                       {"templateId", "H1"},
                       {"numEvolutions", 1},
                       {"totalXP", xp},
                       {"currentHP", stamina},
                       {"powers", Json::array()}}}}};
    };
    // Always builds on the newest revision, so these updates are accepted. The calls that are
    // meant to be out of date go through `pay`, which is given its basis.
    const auto update = [&](const char* device, const Json& clientData) {
        return player.errorOf(
            "savegames/update",
            {{"savegame", {{"clientData", clientData}}}, {"basedOn", document()["__v"]}, {"device", device}});
    };
    // `params` is a copy, so the hero, the device and the basis are added without changing the
    // request that the caller uses again.
    const auto pay = [&](const char* call, Json params, const char* device, int basedOn) {
        params.update({{"heroId", "h1"}, {"device", device}, {"basedOn", basedOn}});
        return player.errorOf(call, params);
    };
    const Json levelUp = {{"heroKey", "H1"}, {"heroNewLevel", 2}};
    const Json evolve = {{"heroKey", "H1"}, {"maxLevelStretch", 4}};
    const Json sale = {{"heroKey", "H1"}, {"heroLevel", 1}};
    const Json drink = {{"itemId", "energy_drink"}, {"amount", 1}};

    ASSERT_EQ(update("a", squad(0, 10)), "");
    // What device "b" has seen. It is moved on between the steps below, so that each refusal comes
    // from just one change made since.
    int seen = document()["__v"];
    // Another device's rest, which every device counts by itself, touches nothing; its drink and a fall of stamina
    // (a match) touch only the drink; its level touches every payment.
    ASSERT_EQ(update("a", squad(0, 12)), "");
    // Stamina rose from 10 to 12 since `seen`. That is rest, and it does not stand in the way of a
    // drink from another device.
    EXPECT_EQ(pay("game/consumeItem", drink, "b", seen), "");
    seen = document()["__v"];
    ASSERT_EQ(pay("game/consumeItem", drink, "a", seen), "");
    // Both devices saw the same state, and "a" was first. A second drink on that basis would be
    // paid for a hero already refreshed.
    EXPECT_EQ(pay("game/consumeItem", drink, "b", seen), "405");
    seen = document()["__v"];
    // From 12 down to 8: a match was played, so the view that "b" has of the stamina is wrong and
    // its drink is refused.
    ASSERT_EQ(update("a", squad(0, 8)), "");
    EXPECT_EQ(pay("game/consumeItem", drink, "b", seen), "405");
    // The experience rises from 0 to 50, which changes the level or the way to it. Every kind of
    // payment made on the older view must now fail.
    ASSERT_EQ(update("a", squad(50, 12)), "");
    const Json before = document();
    for (const auto& [call, params] : {std::pair{"game/levelUpHero", levelUp}, std::pair{"game/upgradeHero", evolve},
                                       std::pair{"game/sellHero", sale}}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(pay(call, params, "b", seen), "405");
        // Device "c" has never written anything. The refusal depends on the basis and on who
        // changed the hero, not on the device being known.
        EXPECT_EQ(pay(call, params, "c", seen), "405");
    }
    EXPECT_EQ(document()["coins"], before["coins"]);
    EXPECT_EQ(document()["items"], before["items"]);

    // The device that changed the hero pays, and so does one that has seen the change.
    EXPECT_EQ(pay("game/levelUpHero", levelUp, "a", seen), "");
    // The price of level 2, worked out from the balance, to be used as the experience of a hero
    // that has just reached that level.
    const int level2 = before["coins"]["coins"].get<int>() - coins();
    EXPECT_EQ(pay("game/upgradeHero", evolve, "b", document()["__v"]), "");
    // A device that stands part of the way to the next level pays the rest of it.
    EXPECT_EQ(pay("game/levelUpHero", {{"heroKey", "H1"}, {"heroNewLevel", 3}, {"heroXP", level2 + 50}}, "b",
                  document()["__v"]),
              "");
    // The step to level 3 costs 200. The hero stands 50 beyond level 2, so 150 are left to pay on
    // top of the first charge.
    EXPECT_EQ(coins(), before["coins"]["coins"].get<int>() - level2 - 150);

    // Once sold, a hero is paid for by nobody, whatever they have seen; a reserve hero shares its id with its copies.
    const int sold = coins();
    EXPECT_EQ(pay("game/sellHero", sale, "a", document()["__v"]), "");
    for (const char* device : {"a", "b"}) {
        // The basis is the newest revision each time, so the refusal comes from the sale itself
        // and not from an out-of-date view. It holds for the seller as well.
        EXPECT_EQ(pay("game/sellHero", sale, device, document()["__v"]), "405");
        EXPECT_EQ(pay("game/levelUpHero", levelUp, device, document()["__v"]), "405");
    }
    EXPECT_GT(coins(), sold);
    // Two copies under the same id in one call, which must count as two heroes and not as one sent
    // twice. Their basis of 0 is older than everything, which does not matter while no other
    // device has touched them.
    const Json copies = parsed(R"({"heroesInfo": [{"heroKey": "bo", "heroLevel": 1, "pendingHeroId": "bo7"},
                                                 {"heroKey": "bo", "heroLevel": 1, "pendingHeroId": "bo7"}],
                                  "device": "a", "basedOn": 0})");
    EXPECT_EQ(player.errorOf("game/sellHeroes", copies), "");
    EXPECT_EQ(
        player.errorOf("game/sellHeroes", {{"heroesInfo", copies["heroesInfo"]}, {"device", "b"}, {"basedOn", 0}}),
        "405");

    // A call that names no hero is the call it always was.
    EXPECT_EQ(player.errorOf("game/sellHero", sale), "");
}

// Two copies of a reserve hero won together share its id "bo7"; the seller's save after a sale may never come.
TEST_F(BackendCalls, EachCopyOfAReserveHeroThatTheClientPartHoldsIsPaidForOnce) {
    // The id by which a copy is sold is its template followed by the moment it was won: "bo" and 7
    // give "bo7", "ana" and 3 give "ana3".
    const auto reserve = [](int copies, bool withAna) {
        Json heroes = Json::array();
        for (int copy = 0; copy < copies; ++copy)
            heroes.push_back({{"id", "bo"}, {"creationDate", 7}});
        if (withAna)
            heroes.push_back({{"id", "ana"}, {"creationDate", 3}});
        return Json{{"pendingHeroes", heroes}};
    };
    const auto update = [&](const char* device, const Json& clientData, int basedOn) {
        return player.errorOf("savegames/update",
                              {{"savegame", {{"clientData", clientData}}}, {"basedOn", basedOn}, {"device", device}});
    };
    using Copies = std::vector<std::pair<const char*, const char*>>;
    // Sells the copies named in a single call, by default one "bo7".
    const auto sell = [&](const char* device, int basedOn, const Copies& copies = {{"bo", "bo7"}}) {
        Json heroes = Json::array();
        for (const auto& [key, id] : copies)
            heroes.push_back({{"heroKey", key}, {"heroLevel", 1}, {"pendingHeroId", id}});
        return player.errorOf("game/sellHeroes", {{"heroesInfo", heroes}, {"device", device}, {"basedOn", basedOn}});
    };
    ASSERT_EQ(update("a", reserve(2, true), document()["__v"]), "");
    const int seen = document()["__v"];
    const int start = coins();

    EXPECT_EQ(sell("a", seen), "");
    // What one copy brings, taken from the balance, so the later totals can be stated in whole
    // copies.
    const int credit = coins() - start;
    ASSERT_GT(credit, 0);
    // The other device is refused once; then it may sell the copy that is left, and only that one.
    EXPECT_EQ(sell("b", seen), "405");
    // One copy is left and two are asked for. The call is refused as a whole instead of selling
    // the one that exists.
    EXPECT_EQ(sell("b", document()["__v"], {{"bo", "bo7"}, {"bo", "bo7"}}), "405");
    EXPECT_EQ(coins(), start + credit);
    EXPECT_EQ(sell("b", document()["__v"]), "");
    // Both copies are paid for. All three devices build on the newest revision, so only the count
    // of sales can refuse them.
    for (const char* device : {"a", "b", "c"})
        EXPECT_EQ(sell(device, document()["__v"]), "405");
    EXPECT_EQ(coins(), start + 2 * credit);

    // A device that had not seen the sales sends both copies back; they stay paid for.
    ASSERT_EQ(update("c", reserve(2, true), seen), "");
    EXPECT_EQ(sell("c", document()["__v"]), "405");
    EXPECT_EQ(coins(), start + 2 * credit);

    // A copy that one device takes into the squad is not sold by one that saw it in the reserve.
    const int before = document()["__v"];
    // Device "a" saves an empty reserve, so "ana3" is no longer there. Device "b" still builds on
    // the revision before that, and its sale is refused.
    ASSERT_EQ(update("a", reserve(0, false), before), "");
    EXPECT_EQ(sell("b", before, {{"ana", "ana3"}}), "405");
    EXPECT_EQ(coins(), start + 2 * credit);
}

// A device that never heard of a sale takes the copy into its squad, as a hero of its template under an id of its own.
TEST_F(BackendCalls, AHeroMadeOfAReserveCopyThatWasPaidForIsMarkedSoldByItsSeller) {
    // `copies` is how many equal copies were won, `dropsOne` whether the other device removes the
    // sold one, and `isMarked` whether the hero it makes must count as sold.
    struct Case {
        int copies;
        bool dropsOne;
        bool isMarked;
    };
    int won = 0;
    for (const auto& [copies, dropsOne, isMarked] :
         {Case{1, false, true}, Case{2, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE(testing::Message() << copies << " copies" << (dropsOne ? ", the sold one dropped" : ""));
        // Each case's copies were won at a moment of their own.
        const std::string copy = "bo" + std::to_string(++won);
        const std::string hero = "hero" + copy;
        // The "ana" copy takes no part in the sale. It shows that the other contents of the
        // reserve are left alone.
        const Json reserve = Json::array({{{"id", "bo"}, {"creationDate", won}}, {{"id", "ana"}, {"creationDate", 0}}});
        Json clientData = {{"pendingHeroes", reserve}, {"heroes", Json::array()}};
        for (int copy = 1; copy < copies; ++copy)
            clientData["pendingHeroes"].push_back(reserve[0]);
        const auto update = [&](const Json& changes, const char* device, int basedOn) {
            return player.errorOf("savegames/update",
                                  {{"savegame", {{"clientData", changes}}}, {"basedOn", basedOn}, {"device", device}});
        };
        ASSERT_EQ(update(clientData, "a", document()["__v"]), "");
        const int seen = document()["__v"];
        // The sale is applied, but device "a" never saves its reserve afterwards, so the client
        // part still lists every copy.
        ASSERT_EQ(player.errorOf("game/sellHero", {{"heroKey", "bo"},
                                                   {"heroLevel", 1},
                                                   {"pendingHeroId", copy},
                                                   {"device", "a"},
                                                   {"basedOn", seen},
                                                   {"requestId", "sale " + hero}}),
                  "");

        // The other device takes a copy into its squad, and keeps the other copy, or drops it once it knows of the
        // sale.
        Json changes = {{"pendingHeroes", {reserve[1]}}, {"heroes", {{{"id", hero}, {"templateId", "bo"}}}}};
        if (copies == 2 && !dropsOne)
            changes["pendingHeroes"].push_back(reserve[0]);
        // When it drops a copy the device must know of the sale, and so it builds on the newest
        // revision. Otherwise it uses the one from before the sale.
        ASSERT_EQ(update(changes, "b", dropsOne ? document()["__v"].get<int>() : seen), "");
        const Json writes = document()["heroWrites"];
        // With one copy, the hero can only come from the one that was sold, so it is marked. With
        // two, the hero may be the unsold copy: the sold one is either still in the reserve or the
        // one that was dropped.
        EXPECT_EQ(json::boolean(writes[hero], "sold").value_or(false), isMarked);
        EXPECT_EQ(writes[hero]["changed"]["by"], isMarked ? "a" : "b");
        // The sale goes on counting against the reserve only while a copy that it may refer to
        // still lies there. In the other two cases it has been matched with the new hero or with
        // the dropped copy.
        EXPECT_EQ(json::has(writes[copy], "sales"), copies == 2 && !dropsOne);
        // The record of the payment itself stays in all three cases.
        EXPECT_EQ(writes[copy]["paid"].size(), 1U);
        EXPECT_EQ(writes[copy]["paid"][0]["by"], "a");
    }
}

// An update tells a reserve copy spent as an evolution's card from an evolution that a call paid for, and notes what it
// used of the copies; one that spends as a card a copy that another device sold since its basis, whose seller's save
// never came, is refused, and goes through as before once it is made on the document that lists the sale.
TEST_F(BackendCalls, AnUpdateNotesTheReserveCopiesThatItUsesAndRefusesACardThatWasSoldMeanwhile) {
    const auto copy = [](int won) { return Json{{"id", "H1"}, {"creationDate", won}}; };
    const auto hero = [](const char* id, int evolutions) {
        return Json{{"id", id}, {"templateId", "H1"}, {"numEvolutions", evolutions}};
    };
    const auto update = [&](const Json& reserve, const Json& heroes, const char* device, int basedOn) {
        return player.errorOf("savegames/update",
                              {{"savegame", {{"clientData", {{"pendingHeroes", reserve}, {"heroes", heroes}}}}},
                               {"basedOn", basedOn},
                               {"device", device}});
    };
    // How many copies won at moment 5 have been noted as used. The key "H15" is the template "H1"
    // followed by 5.
    const auto uses = [&] { return json::elements(document()["heroWrites"]["H15"], "used").size(); };

    // Three equal copies in the reserve, and a hero with one evolution. The steps below take the
    // copies away one by one, for a different reason each time.
    ASSERT_EQ(update({copy(5), copy(5), copy(5)}, Json::array({hero("h1", 1)}), "a", document()["__v"]), "");
    // An evolution paid for, beside a copy that expired, uses none.
    ASSERT_EQ(player.errorOf("game/upgradeHero", {{"heroKey", "H1"},
                                                  {"maxLevelStretch", 4},
                                                  {"heroId", "h1"},
                                                  {"device", "a"},
                                                  {"basedOn", document()["__v"]}}),
              "");
    EXPECT_EQ(document()["heroWrites"]["h1"]["evolved"].size(), 1U);
    // The hero has one evolution more and the reserve one copy less. The evolution is the one paid
    // for above, so the missing copy was not spent on it. The basis is the revision before that
    // payment, as for a device that has not heard of it yet.
    ASSERT_EQ(update({copy(5), copy(5)}, Json::array({hero("h1", 2)}), "a", document()["__v"].get<int>() - 1), "");
    EXPECT_EQ(uses(), 0U);
    // A card, and then a hero taken into the squad, use one each.
    ASSERT_EQ(update(Json::array({copy(5)}), Json::array({hero("h1", 3)}), "a", document()["__v"]), "");
    EXPECT_EQ(uses(), 1U);
    ASSERT_EQ(update(Json::array(), {hero("h1", 3), hero("h2", 1)}, "a", document()["__v"]), "");
    EXPECT_EQ(uses(), 2U);
    EXPECT_EQ(document()["heroWrites"]["H15"]["used"][1]["by"], "a");

    ASSERT_EQ(update(Json::array({copy(6)}), {hero("h1", 3), hero("h2", 1)}, "a", document()["__v"]), "");
    const int seen = document()["__v"];
    // Sells the only copy won at moment 6, after both devices could have seen it. The reserve
    // saved by "a" still lists it.
    ASSERT_EQ(player.errorOf(
                  "game/sellHero",
                  {{"heroKey", "H1"}, {"heroLevel", 1}, {"pendingHeroId", "H16"}, {"device", "a"}, {"basedOn", seen}}),
              "");
    // Device "b" spends the same copy as a card for "h2" without knowing of the sale. The
    // identical update passes once it builds on the revision that includes the sale, since the
    // device has then had its chance to see it.
    EXPECT_EQ(update(Json::array(), {hero("h1", 3), hero("h2", 2)}, "b", seen), "405");
    EXPECT_EQ(update(Json::array(), {hero("h1", 3), hero("h2", 2)}, "b", document()["__v"]), "");
}

TEST_F(BackendCalls, TheMarkOfHeroWritesKeepsTheHeroesWrittenLastAndEveryReserveSaleThatItCounts) {
    const auto update = [&](const Json& clientData) {
        return player.errorOf(
            "savegames/update",
            {{"savegame", {{"clientData", clientData}}}, {"basedOn", document()["__v"]}, {"device", "a"}});
    };
    ASSERT_EQ(update({{"pendingHeroes", {{{"id", "bo"}, {"creationDate", 7}}}}}), "");
    // The sale comes first, so its entry is older than those of all the heroes that follow.
    ASSERT_EQ(player.errorOf("game/sellHero", {{"heroKey", "bo"},
                                               {"heroLevel", 1},
                                               {"pendingHeroId", "bo7"},
                                               {"device", "a"},
                                               {"basedOn", document()["__v"]}}),
              "");
    Json squad = Json::array();
    // More heroes than the mark keeps, so that the oldest entries have to go.
    for (int hero = 0; hero < 600; ++hero)
        squad.push_back({{"id", "h" + std::to_string(hero)}, {"templateId", "H1"}, {"totalXP", 0}});
    ASSERT_EQ(update({{"heroes", squad}}), "");
    // The last hero is written once more, and its entry must be among those that stay.
    squad[599]["totalXP"] = 10;
    ASSERT_EQ(update({{"heroes", squad}}), "");

    const Json writes = document()["heroWrites"];
    // 512 heroes and the entry of the sold copy. The sale does not take part in the limit: if it
    // were dropped for its age, the copy could be sold again.
    EXPECT_EQ(writes.size(), 513U);
    EXPECT_TRUE(writes.contains("h599"));
    EXPECT_TRUE(json::has(writes["bo7"], "sales"));
}

TEST_F(BackendCalls, DrinksRefillOnlyUpToTheirLimitButCanBeBoughtBeyondIt) {
    const auto drinksAfter = [&](const char* call, double amount) -> int {
        return player.call(call, {{"itemId", "energy_drink"}, {"amount", amount}})["items"]["energy_drink"];
    };
    // From 3 drinks one is used and one refilled. A negative refill changes nothing, and a huge
    // one stops at the limit of 5.
    EXPECT_EQ(drinksAfter("game/consumeItem", 1), 2);
    EXPECT_EQ(drinksAfter("game/refillItem", 1), 3);
    EXPECT_EQ(drinksAfter("game/refillItem", -4), 3);
    EXPECT_EQ(drinksAfter("game/refillItem", 1e15), 5);
    // Buys 5 drinks and a slot for 15 premium. The drinks go to 10, past the limit for refills,
    // and a refill then neither adds to them nor cuts them back. The 5 premium left do not pay for
    // a second purchase.
    player.call("purchases/purchase", {{"keyItem", "drinks"}});
    EXPECT_EQ(drinksAfter("game/refillItem", 1), 10);
    EXPECT_EQ(document()["items"]["slot"], 1);
    EXPECT_EQ(coins("premium"), 5);
    EXPECT_EQ(player.errorOf("purchases/purchase", {{"keyItem", "drinks"}}), "605.2");
}

TEST_F(BackendCalls, PacketsAreRolledWhenBoughtWithinTheirLinesLimits) {
    // Exactly enough for ten purchases of 200, each of which brings two packets.
    server.editSavegame([](Json& savegame) { savegame["coins"]["coins"] = 2000; });
    for (int count = 0; count < 10; ++count)
        player.call("purchases/purchase", {{"keyItem", "trios"}});
    const Json packets = document()["packets"];
    ASSERT_EQ(packets.size(), 20);
    std::set<Json> rolls;
    for (const Json& packet : packets) {
        EXPECT_EQ(packet["key"], "trio_item");
        EXPECT_THAT(json::texts(packet["heroes"]),
                    UnorderedElementsAre("star", AnyOf("ana", "bo"), AnyOf("ana", "bo")));
        rolls.insert(packet["heroes"]);
    }
    // Lists are compared with their order. With "star" in a fixed place there could be only 2 * 2
    // = 4 different rolls, so more than four show that the order is drawn as well as the heroes.
    EXPECT_GT(rolls.size(), 4);

    player.call("game/consumePacket", {{"packetId", packets[0]["_id"]}});
    // The opened packet is gone and the second one has moved to the front. Opening the first again
    // finds nothing.
    EXPECT_EQ(document()["packets"][0], packets[1]);
    EXPECT_EQ(player.errorOf("game/consumePacket", {{"packetId", packets[0]["_id"]}}), "608.3");
}

TEST_F(BackendCalls, ACallRepeatedWithItsRequestIdIsAnsweredAsBeforeAndAppliedOnce) {
    server.editSavegame([](Json& savegame) { savegame["coins"]["coins"] = 2000; });
    const auto withId = [](const char* requestId, Json params) {
        params["requestId"] = requestId;
        return params;
    };
    // Asks what became of a call without making it: the parameters are left out, so the backend
    // can only answer from what it remembers.
    const auto repeatOf = [](const char* requestId) { return Json{{"requestId", requestId}, {"repeatOnly", true}}; };

    // The reply is lost after the call was applied; its repeat is answered as the call was, also after a restart.
    const Json buy = withId("buy", {{"keyItem", "trios"}});
    // The purchase is applied and the reply is then lost, which the client cannot tell from a call
    // that never arrived.
    server.fail("purchases/purchase", {.stage = backend::RequestStage::Applied});
    EXPECT_EQ(player.errorOf("purchases/purchase", buy), "no reply");
    EXPECT_EQ(player.call("purchases/purchase", buy), true);
    // After a restart the answer must come from the database, since nothing else is left.
    server.restart();
    EXPECT_EQ(player.call("purchases/purchase", repeatOf("buy")), true);
    const Json bought = document();
    // 2000 less a single price of 200, after one purchase and two repeats.
    EXPECT_EQ(bought["coins"]["coins"], 1800);
    ASSERT_EQ(bought["packets"].size(), 2);

    const Json open = withId("open", {{"packetId", bought["packets"][0]["_id"]}});
    player.call("game/consumePacket", open);
    EXPECT_EQ(player.call("game/consumePacket", open), true);
    EXPECT_EQ(document()["packets"].size(), 1);

    // A reply that was the savegame is the savegame as it stands, which holds the call's change once.
    const Json levelUp = withId("level", {{"heroKey", "H1"}, {"heroNewLevel", 2}});
    // The price of level 2, needed again below to set a balance that pays for it exactly.
    const int charged = 1800 - player.call("game/levelUpHero", levelUp)["coins"]["coins"].get<int>();
    EXPECT_GT(charged, 0);
    player.call("purchases/purchase", {{"keyItem", "trios"}});
    // Another purchase lies between the call and its repeat. The answer holds that purchase too,
    // as it is the savegame of now and not a stored copy of the old reply.
    EXPECT_EQ(player.call("game/levelUpHero", levelUp), document());
    EXPECT_EQ(coins(), 1800 - charged - 200);

    // Nothing is applied by a repeat alone, nor by a request id given to another call or by another player.
    const Json unchanged = document();
    // 609.0 says that the call was not applied, so the device may make it afresh. It is also the
    // answer when the id belongs to a different call.
    EXPECT_EQ(player.errorOf("game/consumePacket", repeatOf("never")), "609.0");
    EXPECT_EQ(player.errorOf("game/levelUpHero", repeatOf("buy")), "609.0");
    EXPECT_EQ(player.errorOf("game/levelUpHero", withId("buy", {{"heroKey", "H1"}, {"heroNewLevel", 2}})), "609.0");
    // Request ids belong to a player. Another one can use "buy" for a purchase of their own, which
    // does not touch the first savegame.
    BackendClient other = newPlayer();
    EXPECT_EQ(other.errorOf("purchases/purchase", repeatOf("buy")), "609.0");
    EXPECT_EQ(other.call("purchases/purchase", buy), true);
    EXPECT_EQ(document(), unchanged);

    // A refused call is not remembered: once it can be applied, its repeat is.
    player.call("game/sellHero", withId("sell", {{"heroKey", "H1"}, {"heroLevel", 1}}));
    server.editSavegame([](Json& savegame) { savegame["coins"]["coins"] = 0; });
    // `withId` replaces the id "level" that `levelUp` already carries, so this counts as a new
    // call. It is refused for lack of coins.
    EXPECT_EQ(player.errorOf("game/levelUpHero", withId("later", levelUp)), "605.2");
    server.editSavegame([charged](Json& savegame) { savegame["coins"]["coins"] = charged; });
    EXPECT_EQ(player.call("game/levelUpHero", withId("later", levelUp))["coins"]["coins"], 0);
    // The balance was exactly the price and is now 0. A repeat that were applied again would be
    // refused for lack of coins, so this reply shows that it was only answered.
    EXPECT_EQ(player.call("game/levelUpHero", withId("later", levelUp))["coins"]["coins"], 0);
}

TEST_F(BackendCalls, AnAppliedCallIsRememberedForDaysHoweverManyCallsFollow) {
    const auto withId = [](const std::string& requestId, Json params) {
        params["requestId"] = requestId;
        return params;
    };
    // `basedOn` tells the backend how old the call is at most, which decides the answer once calls
    // from that time have been forgotten.
    const auto repeatOf = [](const char* requestId, std::optional<int> basedOn = std::nullopt) {
        Json params{{"requestId", requestId}, {"repeatOnly", true}};
        if (basedOn)
            params["basedOn"] = *basedOn;
        return params;
    };
    const Json sale = withId("sell", {{"heroKey", "H1"}, {"heroLevel", 1}});
    // The sale is made on this revision and raises it by one.
    const int revisionBeforeSale = document()["__v"];
    player.call("game/sellHero", sale);
    const int credited = coins();

    // Another device of the account plays on, changing the savegame with every call.
    BackendClient other = server.client();
    // The same account and savegame from a second client, so its calls go into the same store of
    // remembered replies.
    other.accessToken = player.accessToken;
    other.savegameId = player.savegameId;
    const auto count = [&](const std::string& requestId, int counter) {
        other.call("savegames/update", withId(requestId, {{"savegame", {{"clientData", {{"counter", counter}}}}}}));
    };
    for (int call = 0; call < 300; ++call)
        count(std::to_string(call), call);
    // One day short of the time for which replies are kept. Neither the 300 calls since nor the
    // days may have pushed out the sale.
    server.clock().advance(date::DAY * (backend::REMEMBERED_FOR.count() - 1));
    EXPECT_EQ(player.call("game/sellHero", sale), true);
    EXPECT_EQ(player.call("game/sellHero", repeatOf("sell", revisionBeforeSale)), true);
    EXPECT_EQ(coins(), credited);

    // Once it is forgotten, the backend cannot tell whether a call made before then was applied, but knows that one
    // made since was not.
    server.clock().advance(date::DAY * 2);
    // A further call that is remembered, made after the time has passed. The assertions below find
    // the older replies forgotten and this one kept.
    count("after", -1);
    const int now = document()["__v"];
    // 609.6 means "no longer known", in contrast to 609.0, "not applied". It is the answer for a
    // basis from before the forgotten calls and for a repeat without a basis, whose age is
    // unknown.
    EXPECT_EQ(player.errorOf("game/sellHero", repeatOf("sell", revisionBeforeSale)), "609.6");
    EXPECT_EQ(player.errorOf("game/sellHero", repeatOf("sell")), "609.6");
    EXPECT_EQ(player.errorOf("game/sellHero", repeatOf("never", revisionBeforeSale + 1)), "609.6");
    // Nothing made since revision `now` has been forgotten, so an unknown id with this basis was
    // certainly not applied.
    EXPECT_EQ(player.errorOf("game/sellHero", repeatOf("never", now)), "609.0");
    EXPECT_EQ(player.call("savegames/update", repeatOf("after", now - 1)), document());
    // For a new account nothing has been forgotten yet, so even without a basis the answer is
    // definite.
    EXPECT_EQ(newPlayer().errorOf("game/sellHero", repeatOf("never")), "609.0");

    // Nor does an account keep more than the most however fast it calls: the oldest go first.
    {
        // Fills the table directly, as making that many calls would take too long. The rows and
        // the raised count go into one transaction, so the server never sees one without the
        // other.
        backend::Database database(server.dataFolder());
        SQLite::Transaction transaction = database.transaction();
        for (int call = 0; call < backend::MAX_REMEMBERED; ++call)
            database.execute("INSERT INTO replies (user_id, request_id, call, reply, applied_at, revision) "
                             "VALUES (1, ?, 'game/sellHero', 'true', ?, ?)",
                             "filler " + std::to_string(call), toInt64(server.clock().utc()), now);
        // The number of replies kept is stored apart from the replies, so rows inserted by hand
        // must be added to it by hand.
        database.execute("UPDATE reply_books SET kept = kept + ? WHERE user_id = 1", backend::MAX_REMEMBERED);
        transaction.commit();
    }
    EXPECT_EQ(player.call("savegames/update", repeatOf("after", now - 1)), document());
    // Before this call the account keeps "after" and all the fillers, one more than the most. This
    // one makes it two more, so the two oldest go: "after" and "filler 0". "filler 1" is then the
    // oldest one left.
    count("last", -2);
    EXPECT_EQ(player.errorOf("savegames/update", repeatOf("after", now - 1)), "609.6");
    EXPECT_EQ(player.errorOf("game/sellHero", repeatOf("filler 0")), "609.6");
    EXPECT_EQ(player.call("game/sellHero", repeatOf("filler 1")), true);
    EXPECT_EQ(player.call("savegames/update", repeatOf("last")), document());
}

TEST_F(BackendCalls, WhatChangesNothingIsNotRememberedAndAnUnfitRequestIdIsRefusedAsSuch) {
    const auto withId = [](Json requestId, Json params = Json::object()) {
        params["requestId"] = std::move(requestId);
        return params;
    };
    // Adds up all the files in the folder, so that growth of the log counts as well as growth of
    // the database.
    const auto databaseBytes = [&] {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(server.dataFolder()))
            bytes += file.file_size();
        return bytes;
    };
    // Asks for up to 100 rows in each part, so a stored copy of such a reply would be large and
    // easy to notice.
    const Json rankingParams = {{"stageType", "eventspvp"},
                                {"eventKey", "cup"},
                                {"numElemsRanking", 100},
                                {"numElemsTarget", 100},
                                {"numElemsTop", 100}};
    // What the first such call may have to write happens here, before the size is taken.
    player.call("rankings/rankingWithTarget", withId("warm up", rankingParams));
    const std::uintmax_t before = databaseBytes();
    for (int call = 0; call < 64; ++call) {
        player.call("rankings/rankingWithTarget", withId("ranking " + std::to_string(call), rankingParams));
        player.call("savegames/get", withId("read " + std::to_string(call)));
    }
    // 128 calls in 16,384 bytes leave 128 bytes for each, much less than a stored ranking or
    // savegame would take.
    EXPECT_LT(databaseBytes(), before + 16'384);
    // The call was answered but not remembered, so its repeat is told that nothing was applied. As
    // it only reads, the device can just ask again.
    EXPECT_EQ(player.errorOf("rankings/rankingWithTarget", withId("ranking 0", {{"repeatOnly", true}})), "609.0");

    // An id that no device makes cannot be told from another: it is refused, and applies nothing.
    const Json change = {{"savegame", {{"clientData", {{"counter", 1}}}}}};
    const Json unchanged = document();
    // Empty, a number, an object, a list, and a text of 65 characters. The last is one over the
    // limit: 64 are accepted further down.
    for (const Json& odd : {Json(""), Json(7), Json::object(), Json::array({"a"}), Json(std::string(65, 'x'))}) {
        SCOPED_TRACE(odd.dump());
        EXPECT_EQ(player.errorOf("savegames/update", withId(odd, change)), "609.7");
        // A bare repeat with such an id is refused with the same code. Answering 609.0 would tell
        // the device that the call was not applied, which nobody can know here.
        EXPECT_EQ(player.errorOf("savegames/update", withId(odd, {{"repeatOnly", true}})), "609.7");
    }
    EXPECT_EQ(document(), unchanged);
    EXPECT_EQ(player.call("savegames/update", withId(std::string(64, 'x'), change))["clientData"]["counter"], 1);

    // Whoever is not logged in yet makes no repeatable call: an id changes nothing there.
    BackendClient stranger = server.client();
    EXPECT_EQ(stranger.call(
                  "accounts/register",
                  withId("register", {{"username", "ada"}, {"email", "ada@example.org"}, {"password", "far post"}})),
              true);
    // The reply holds a fresh token, so it must not be kept as the answer to a repeat.
    EXPECT_TRUE(stranger.call("users/login", withId("login", {{"email", "ada@example.org"}, {"password", "far post"}}))
                    .contains("accessToken"));
    BackendClient guest = server.client();
    EXPECT_TRUE(guest.call("users/newAnonymousUser", withId("new")).contains("accessToken"));
}

TEST_F(BackendCalls, PacketsAreRefusedWhileTheMostAreUnopened) {
    constexpr int MOST_PACKETS = 100;
    // Puts in 99 packets, "p1" to "p99", and a reward that brings two more. `lastId` is set above
    // all the ids made up here, so that the backend's next ids do not collide with them.
    server.editSavegame([&](Json& savegame) {
        savegame["coins"]["coins"] = 2000;
        for (int index = 1; index < MOST_PACKETS; ++index)
            savegame["packets"].push_back(
                {{"_id", "p" + std::to_string(index)}, {"key", "trio_item"}, {"heroes", {"star"}}, {"numElems", 1}});
        savegame["rewards"].push_back(
            {{"_id", "r900"},
             {"type", "campaign"},
             {"info", Json::object()},
             {"elems", {{"packets", {{{"_id", "e901"}, {"key", "trio_item"}, {"numElems", 2}}}}}}});
        savegame["lastId"] = 1000;
    });
    const Json hoard = document();
    // 99 and 2 make 101, one over the limit. The purchase is refused as a whole, with no coins
    // taken and not one of the two packets delivered.
    EXPECT_EQ(player.errorOf("purchases/purchase", {{"keyItem", "trios"}}), "401");
    EXPECT_EQ(document(), hoard);

    // A reward that brings one packet too many waits until one is opened.
    EXPECT_EQ(player.errorOf("savegames/consumeRewards", {{"rewards", {"r900"}}}), "401");
    EXPECT_EQ(document(), hoard);
    // Opening one leaves 98, and the reward's two then fill the hoard to exactly 100, which is
    // allowed.
    player.call("game/consumePacket", {{"packetId", "p99"}});
    player.call("savegames/consumeRewards", {{"rewards", {"r900"}}});
    ASSERT_EQ(document()["packets"].size(), MOST_PACKETS);
    EXPECT_EQ(player.errorOf("purchases/purchase", {{"keyItem", "trios"}}), "401");

    // Two are opened to make room for the two of a purchase.
    player.call("game/consumePacket", {{"packetId", "p1"}});
    player.call("game/consumePacket", {{"packetId", "p2"}});
    player.call("purchases/purchase", {{"keyItem", "trios"}});
    EXPECT_EQ(document()["packets"].size(), MOST_PACKETS);
    EXPECT_EQ(player.errorOf("purchases/purchase", {{"keyItem", "trios"}}), "401");
    // 2000 less 200: of the four purchases tried, only the one that fitted was charged.
    EXPECT_EQ(coins(), 1800);
}

/// The hoard of a savegame from before packets were bounded, some hundreds of kilobytes.
void hoardPackets(const TestBackend& server, int user) {
    // Far above the limit of 100 that holds for new packets, so it has to be written into the
    // database and cannot be bought.
    constexpr int NUM_PACKETS = 5000;
    server.editSavegame(
        [&](Json& savegame) {
            for (int index = 0; index < NUM_PACKETS; ++index)
                savegame["packets"].push_back({{"_id", "p" + std::to_string(index + 1)},
                                               {"key", "trio_item"},
                                               {"heroes", {"star", "ana", "bo"}},
                                               {"numElems", 1}});
            // Moved on with the packets, so that the next id given out is not one of theirs.
            savegame["lastId"] = NUM_PACKETS;
        },
        user);
}

TEST_F(BackendCalls, ALargeSavegameDoesNotHoldUpOtherPlayersCalls) {
    BackendClient hoarder = newPlayer();
    // User 2 is the hoarder, the second to sign up after the fixture's `player`.
    hoardPackets(server, 2);
    // Eight devices of the same account read the same large savegame again and again, while a
    // small savegame is being timed.
    const auto sameHoarder = [&] {
        BackendClient device = server.client();
        device.accessToken = hoarder.accessToken;
        device.savegameId = hoarder.savegameId;
        return device;
    };
    double quiet = medianOfCalls(player);
    const double besideHoarder =
        medianBeside(player, sameHoarder, [](BackendClient& device, int) { device.call("savegames/get"); });
    quiet = std::max(quiet, medianOfCalls(player));
    EXPECT_LT(besideHoarder, MOST_SLOWING * quiet) << quiet << " s alone";
}

/// A large savegame's document is kept parsed between calls; the database alone says what holds.
TEST_F(BackendCalls, ALargeSavegameIsAlwaysWhatWasStoredLast) {
    hoardPackets(server, 1);
    const Json hoard = document();
    // The first hero could be sold and the second could not. The refusal comes when part of the
    // work may already be done on the parsed document, and none of it may remain there.
    EXPECT_EQ(player.errorOf("game/sellHeroes", parsed(R"({"heroesInfo": [{"heroKey": "H1", "heroLevel": 1},
                                                                       {"heroKey": "H1", "heroLevel": 9}]})")),
              "607.3");
    // The hoard is already over the limit, so buying is refused, while opening a packet still
    // works.
    EXPECT_EQ(player.errorOf("purchases/purchase", {{"keyItem", "trios"}}), "401");
    EXPECT_EQ(document(), hoard);

    player.call("game/consumePacket", {{"packetId", "p1"}});
    // Changes the database behind the backend's back. The next read must show the new value and
    // not the document kept from before.
    server.editSavegame([](Json& savegame) { savegame["coins"]["premium"] = 7; });
    const Json edited = document();
    EXPECT_EQ(edited["coins"]["premium"], 7);
    EXPECT_EQ(edited["packets"].size(), hoard["packets"].size() - 1);
    // Compares the reply with what is stored, which catches a kept document that has drifted away
    // from the database.
    EXPECT_EQ(server.savegame(), edited);
}

TEST_F(BackendCalls, AReceiptIsCreditedOnceAndOnlyForItsProduct) {
    const auto redeem = [](BackendClient& client, const char* product, const std::string& receipt) {
        return client.errorOf("purchases/purchaseInApp",
                              {{"inAppId", product}, {"platform", "desktop"}, {"receipt", receipt}});
    };
    const std::string receipt = storeReceipt(KEY, "sku.bag", "order-1");
    // The same product and order but a wrong signature, and then a correct receipt offered for a
    // different product. Neither uses up the order, since the real purchase after them still
    // succeeds.
    EXPECT_EQ(redeem(player, "bag", storeReceipt("another key", "sku.bag", "order-1")), "605.8");
    EXPECT_EQ(redeem(player, "hoard", receipt), "605.8");
    EXPECT_EQ(redeem(player, "bag", receipt), "");
    // That the order was used must be known from the database, not from memory.
    server.restart();
    // A second try is answered as a success, so a device that missed the reply can finish the
    // purchase. The credit of 120 is given once: 20 becomes 140.
    EXPECT_EQ(redeem(player, "bag", receipt), "");
    EXPECT_EQ(coins("premium"), 140);

    BackendClient other = newPlayer();
    // The result is ignored on purpose. What counts is that another player gets nothing for the
    // same receipt.
    redeem(other, "bag", receipt);
    EXPECT_EQ(other.call("savegames/get")["coins"]["premium"], 20);

    for (const char* order : {"order-2", "order-3"})
        redeem(player, "hoard", storeReceipt(KEY, "sku.hoard", order));
    // Two large credits would go beyond an `int`. The balance stops at the largest value instead
    // of wrapping round to a negative one.
    EXPECT_EQ(coins(), std::numeric_limits<int>::max());
}

TEST_F(BackendCalls, ChaptersAreWonInOrderAndARepeatedResultCountsOnce) {
    const Json fresh = document();
    // Four results that must be accepted without effect: a defeat, a win in a chapter that is not
    // open yet, the same with a made-up count and in the next act, and a chapter that does not
    // belong to its act.
    for (const Json& idle : {chapterResult("a1", "c1", 0, false), chapterResult("a1", "c2", 0, true, true),
                             chapterResult("a2", "c3", 4), chapterResult("a2", "c1", 0)})
        player.call("game/resolveGame", idle);
    EXPECT_EQ(document(), fresh);

    server.fail("game/resolveGame", {.stage = backend::RequestStage::Applied});
    EXPECT_EQ(player.errorOf("game/resolveGame", chapterResult("a1", "c1", 0)), "no reply");
    // The win was counted although its reply was lost, so one win is held and a claim of 0 is
    // recognised as a repeat.
    EXPECT_EQ(player.errorOf("game/resolveGame", chapterResult("a1", "c1", 0)), "606.13");
    for (const Json& win : {chapterResult("a1", "c1", 1), chapterResult("a1", "c2", 0), chapterResult("a2", "c3", 0)})
        player.call("game/resolveGame", win);

    Json won = document();
    // "c1" has the win whose reply was lost and the one that claimed 1. "c2" and "c3" were won
    // once each, in the order that opens them.
    EXPECT_EQ(won["campaign"], parsed(R"({"main": {"a1": {"c1": {"numCompleted": 2}, "c2": {"numCompleted": 1}},
                                                   "a2": {"c3": {"numCompleted": 1}}}})"));
    // Four wins were counted, but only the first of "c1" brought a reward here.
    ASSERT_THAT(column<std::string>(won["rewards"], "type"), ElementsAre("default", "campaign"));
    EXPECT_EQ(won["rewards"][1]["info"],
              parsed(R"({"stageKey": "main", "actKey": "a1", "chapterKey": "c1", "numCompleted": 1})"));
    EXPECT_EQ(won["rewards"][1]["elems"]["packets"][0]["key"], "trio_item");
    // A reward waits in the list and pays nothing until it is consumed.
    EXPECT_EQ(won["coins"], fresh["coins"]);

    const Json pending = {{"rewards", column<std::string>(won["rewards"], "_id")}};
    player.call("savegames/consumeRewards", pending);
    // Consumed rewards are gone from the list, so the same ids cannot be cashed in twice.
    EXPECT_EQ(player.errorOf("savegames/consumeRewards", pending), "608.2");
    won = document();
    // The two rewards together bring 100 coins, 2 slots and 2 packets.
    EXPECT_EQ(won["coins"]["coins"], 600);
    EXPECT_EQ(won["items"], parsed(R"({"energy_drink": 3, "slot": 2})"));
    EXPECT_EQ(won["packets"].size(), 2);
    EXPECT_EQ(won["rewards"], Json::array());
}

// A device that has not seen another's win of the chapter claims fewer wins than are held, as a repeat does. Under a
// request id that was never applied its win counts on the wins held, with the reward of that number.
TEST_F(BackendCalls, AWinUnderARequestIdNeverAppliedCountsOnTheWinsHeld) {
    const auto under = [](const char* requestId, int numCompleted, std::optional<int> basedOn = std::nullopt) {
        Json params = chapterResult("a1", "c1", numCompleted);
        params["requestId"] = requestId;
        if (basedOn)
            params["basedOn"] = *basedOn;
        return params;
    };
    const auto wins = [&] { return document()["campaign"]["main"]["a1"]["c1"]["numCompleted"].get<int>(); };
    const auto rewardedAt = [&] {
        std::vector<int> counts;
        // Held in a variable so that the document outlives the loop over a part of it.
        const Json savegame = document();
        for (const Json& reward : savegame["rewards"])
            if (reward["type"] == "campaign")
                counts.push_back(reward["info"]["numCompleted"]);
        return counts;
    };

    // Three devices win the chapter, each having seen none or one of the others' wins.
    const int start = document()["__v"];
    player.call("game/resolveGame", under("first", 0, start));
    // Claims 0 wins while one is held, which without an id would be taken for a repeat. The id has
    // never been applied and the basis shows that it would be remembered, so it counts as the
    // second win.
    player.call("game/resolveGame", under("second", 0, start));
    player.call("game/resolveGame", under("third", 1, start + 1));
    EXPECT_EQ(wins(), 3);
    // The rewards go by the number that the win really became. The third win claimed 1 and gets
    // the reward for 3, and the second has none.
    EXPECT_EQ(rewardedAt(), (std::vector<int>{1, 3}));

    // A repeat counts nothing, and neither does a call without an id that claims fewer wins than are held.
    const Json won = document();
    // Its id was applied, so this is answered from memory and the count stays at 3.
    EXPECT_EQ(player.call("game/resolveGame", under("second", 0, start)), true);
    EXPECT_EQ(player.errorOf("game/resolveGame", chapterResult("a1", "c1", 1)), "606.13");
    EXPECT_EQ(document(), won);

    // Once those calls are forgotten, a call made before then may be one of them; one made since is not.
    server.clock().advance(date::DAY * (backend::REMEMBERED_FOR.count() + 1));
    // A call that is remembered, made after the time has passed, so that the old ones are
    // forgotten and a new revision exists to build on.
    player.call("savegames/update", {{"requestId", "later"}, {"savegame", {{"clientData", {{"counter", 1}}}}}});
    const int now = document()["__v"];
    EXPECT_EQ(player.errorOf("game/resolveGame", under("second", 0, start)), "606.13");
    // Without a basis the backend cannot tell whether "fourth" is one of the forgotten calls, and
    // refuses it as a repeat. With the basis `now` it is certainly new and becomes the fourth win,
    // although it claims only 1.
    EXPECT_EQ(player.errorOf("game/resolveGame", under("fourth", 1)), "606.13");
    player.call("game/resolveGame", under("fourth", 1, now));
    EXPECT_EQ(wins(), 4);
}

TEST_F(BackendCalls, ADailyRewardComesOnceForEachUtcDayPlayed) {
    // Moves the clock and plays a lost match, which shows that the daily reward is for playing and
    // not for winning.
    const auto loseAfter = [&](double hours) {
        server.clock().advance(hours * date::HOUR);
        player.call("game/resolveGame", chapterResult("a1", "c1", 0, false, true));
        return document()["dailyReward"];
    };
    EXPECT_EQ(loseAfter(0)["lastDate"], "2026-03-04T12:00:00.000Z");
    // The clock starts at 12:00 UTC, so 11.9 hours later it is 23:54 of the same day. Another 0.2
    // hours lead to 00:06 of the next, and the second reward is due.
    EXPECT_EQ(loseAfter(11.9)["lastReward"], 1);
    EXPECT_EQ(loseAfter(0.2)["lastReward"], 2);
    EXPECT_EQ(loseAfter(24)["lastReward"], 3);
    // Nine days later there is one reward more and not nine: days without a match bring nothing,
    // and the count goes on from 3 to 4.
    Json history = loseAfter(24 * 9)["history"];
    ASSERT_EQ(history.size(), 4);
    EXPECT_EQ(history[0]["elems"]["coins"][0]["key"], "premium");
    EXPECT_EQ(history[1]["elems"]["coins"][0]["numElems"], 70);
    EXPECT_EQ(history[3]["info"]["rewardDay"], 4);
    // The newest entry of the history is the same reward that waits to be consumed.
    EXPECT_EQ(document()["rewards"].back(), history[3]);
}

TEST_F(BackendCalls, ADayIsRewardedOnceHoweverTheClockMoves) {
    struct Case {
        const char* what;
        // Each a move of the clock in days, and whether the match played then rewards.
        std::vector<std::pair<int, bool>> steps;
    };
    // In the first case the match on the starting day has been rewarded. A day back brings
    // nothing, and neither does the return to the starting day; the day after it rewards.
    const Case cases[] = {
        {"set back a day, then right", {{-1, false}, {1, false}, {1, true}}},
        {"set back two days, then forward day by day", {{-2, false}, {1, true}, {1, false}, {1, true}}},
        // The day that it showed counts as today's, and the next one rewards: nobody waits for the week to pass.
        {"a week ahead, then set right", {{7, true}, {-7, false}, {1, true}, {1, true}, {5, false}, {1, true}}},
        {"set back, and kept so", {{-1, false}, {0, false}, {1, false}, {1, true}, {1, true}}},
        {"set back further while behind",
         {{-3, false}, {-1, false}, {1, false}, {1, true}, {1, true}, {1, false}, {2, true}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts on the same day with a player of its own, so no case inherits the days
        // of another.
        server.clock().setUtc(VirtualClock::START);
        BackendClient client = newPlayer();
        const auto play = [&] { client.call("game/resolveGame", chapterResult("a1", "c1", 0, false, true)); };
        const auto rewards = [&] { return client.call("savegames/get")["dailyReward"]["lastReward"].get<int>(); };
        play();
        // Taken after a first match on the starting day, so the steps count only what the moves of
        // the clock add.
        int expected = rewards();
        for (const auto& [days, rewarded] : each.steps) {
            server.clock().advance(days * 24 * date::HOUR);
            play();
            expected += rewarded ? 1 : 0;
            EXPECT_EQ(rewards(), expected) << "after a move of " << days << " days";
        }
    }
}

TEST_F(BackendCalls, ARewardDateFromBeforeTheDaysWereKeptStillCounts) {
    player.call("game/resolveGame", chapterResult("a1", "c1", 0, false, true));
    // As a document that a clock a day ahead left, once the clock is set right.
    server.editSavegame([](Json& document) {
        Json& progress = document["dailyReward"];
        // Removes the list of days, so that only the date of the last reward is left to go by.
        // That date, 5 March, is a day ahead of the clock's 4 March.
        progress.erase("days");
        progress["lastDate"] = "2026-03-05T12:00:00.000Z";
    });
    const auto rewardsAfter = [&](int hours) {
        server.clock().advance(hours * date::HOUR);
        player.call("game/resolveGame", chapterResult("a1", "c1", 0, false, true));
        return document()["dailyReward"]["lastReward"].get<int>();
    };
    // On 4 March nothing is due, as the last reward is dated later. The 5th has been rewarded
    // already, and the 6th is the first new day.
    EXPECT_EQ(rewardsAfter(0), 1);
    EXPECT_EQ(rewardsAfter(24), 1);
    EXPECT_EQ(rewardsAfter(24), 2);
}

TEST_F(BackendCalls, ARivalIsFreeUntilTheFreeRefreshesAreUsed) {
    // The level of the player decides which invented rivals are drawn, so the values expected
    // below belong to level 4.
    save(player, {{"level", 4}});
    const Json first = askRival(player);
    EXPECT_THAT(column<std::string>(first["rivals"], "templateId"), UnorderedElementsAre("H1", "ana", "bo"));
    for (const Json& hero : first["rivals"])
        EXPECT_THAT(std::pair(hero["totalXP"].get<int>(), hero["numEvolutions"].get<int>()),
                    AnyOf(std::pair(300, 2), std::pair(600, 2), std::pair(1500, 3)));

    // The second rival is free as well, and not the same as the first. The third costs 300, which
    // leaves 200, too little for a fourth.
    EXPECT_NE(askRival(player)["rivalSavegameId"], first["rivalSavegameId"]);
    EXPECT_EQ(coins(), 500);
    askRival(player);
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(player.errorOf("game/getPVPEventRival", {{"eventKey", "cup"}, {"rankingKey", RUN}}), "605.2");

    // Even a lost match uses up the rival, and the next one is then no refresh: the count stays at
    // 2 and nothing is charged.
    player.call("game/resolveGame", cupResult(0, 1));
    askRival(player);
    EXPECT_EQ(document()["events"][RUN]["refreshRival"], 2);
    EXPECT_EQ(coins(), 200);
}

TEST_F(BackendCalls, PlayersMeetEachOthersLineupsWithinWhatTheTemplatesAllow) {
    // A lineup with values that no honest game reaches: too much experience, a text in place of a
    // number, a negative and a huge number of evolutions, and powers above their limits. "benched"
    // is not selected and must not turn up.
    const Json lineup = parsed(R"({"level": 2, "selectedHeroes": ["x", "y", "z"], "heroes": [
        {"id": "benched", "templateId": "bo"},
        {"id": "x", "templateId": "H1", "numEvolutions": 1, "totalXP": 999999,
         "powers": [{"templateId": "dash", "level": 99}, {"templateId": "wall", "level": 3}]},
        {"id": "y", "templateId": "ana", "numEvolutions": -5, "totalXP": "much"},
        {"id": "z", "templateId": "star", "numEvolutions": 40, "totalXP": 400}]})");
    save(player, lineup);
    player.call("users/setDisplayName", {{"displayName", "Mara"}});
    // The player's own lineup is now stored, but nobody is drawn as their own rival.
    EXPECT_NE(askRival(player)["rivalSavegameId"], player.savegameId);

    BackendClient other = newPlayer();
    save(other, {{"level", 3}});
    Json rival = askRival(other);
    EXPECT_EQ(rival["rivalUser"], "Mara");
    // The values are brought within the limits of each template: 999999 becomes 100, "much" counts
    // as 0, and 400 is allowed and stays. The evolutions of -5 and 40 both end as 1.
    EXPECT_THAT(column<int>(rival["rivals"], "totalXP"), ElementsAre(100, 0, 400));
    EXPECT_THAT(column<int>(rival["rivals"], "numEvolutions"), ElementsAre(1, 1, 1));
    // The levels 99 and 3 become 1 and 0, what each power allows for a hero at that stage.
    EXPECT_THAT(column<int>(rival["rivals"][0]["powers"], "level"), ElementsAre(1, 0));
    const auto ids = column<std::string>(rival["rivals"], "id");
    // Six different ids mean that the rival's heroes have been given new ones, so they cannot be
    // mistaken for heroes of the savegame they come from.
    EXPECT_EQ((std::set<std::string>{ids[0], ids[1], ids[2], "x", "y", "z"}).size(), 6);
    EXPECT_NE(askRival(other)["rivalUser"], "Mara");
}

TEST_F(BackendCalls, EventMatchesGivePointsAndEachBandOnce) {
    playCup(player, 9, 0);
    const Json won = document();
    // One win brings 16 points and so passes two bands at once, 12 and 16, each with a reward of
    // its own. The rival is gone after the match.
    EXPECT_EQ(won["events"][RUN], parsed(R"({"refreshRival": 0, "numRivals": 1, "rankingPoints": 16,
                                              "rewards": {"12": true, "16": true}, "rival": null,
                                              "goneRivals": {"invented3": 10}})"));
    // The same result again without asking for a rival. It is accepted but changes nothing, so a
    // repeat cannot bring points.
    player.call("game/resolveGame", cupResult(9, 0));
    EXPECT_EQ(document(), won);

    playCup(player, 2, 2);
    playCup(player, 2, 1);
    // The draw and the narrow win add 12 points together, fewer than the single clear win.
    EXPECT_EQ(document()["events"][RUN]["rankingPoints"], 28);
    // Three cup rewards for 28 points: the two from the first match and one for a further band.
    // The bands passed before are not rewarded again.
    EXPECT_THAT(column<std::string>(document()["rewards"], "type"),
                ElementsAre("default", "eventspvp", "eventspvp", "eventspvp"));
}

TEST_F(BackendCalls, AnEndedRunRewardsTheFinalRankOnce) {
    // Opens an entry in the run but never plays a match, to show that this earns nothing at the
    // end.
    BackendClient onlooker = newPlayer();
    askRival(onlooker);
    for (int match = 0; match < 7; ++match)
        playCup(player, 3, 0);
    // Asks for an eighth rival while the run is still open, so that the result sent after its end
    // has a rival and is late for no other reason.
    askRival(player);

    server.clock().advance(36 * date::HOUR);
    player.call("game/resolveGame", cupResult(3, 0));
    const Json ended = document();
    // Seven wins of 16 points each. The eighth came after the end and does not count.
    EXPECT_EQ(ended["events"][RUN]["rankingPoints"], 112);
    const Json& reward = ended["rewards"].back();
    EXPECT_EQ(reward["type"], "eventended");
    EXPECT_EQ(reward["info"]["eventInfo"]["en"]["name"], "Cup");
    EXPECT_EQ(reward["info"]["eventRank"]["rank"], 1);
    EXPECT_EQ(reward["elems"]["heroes"][0]["key"], "star");
    // Once the run has ended there is no band left to aim for.
    EXPECT_EQ(ranking(player)["rankingTarget"], Json::array());

    server.clock().advance(30 * date::DAY);
    // A month of further reads adds no second reward for the same run.
    EXPECT_EQ(document(), ended);
    // The onlooker still has only the reward that every new savegame starts with.
    EXPECT_EQ(onlooker.call("savegames/get")["rewards"].size(), 1);
}

TEST_F(BackendCalls, ARunPlayedByAClockThatWasAheadKeepsItsPointsForItsOwnTime) {
    const auto playIn = [&](const char* run) {
        player.call("game/getPVPEventRival", {{"eventKey", "cup"}, {"rankingKey", run}});
        player.call("game/resolveGame", cupResult(9, 0));
        return document()["events"][run];
    };
    // The runs that carry a final settlement. Reading the document is what brings it about, so
    // this is called after each move of the clock.
    const auto settled = [&] {
        std::vector<std::string> runs;
        const Json events = document()["events"];
        for (const auto& [run, entry] : events.items())
            if (entry.contains("settled"))
                runs.push_back(run);
        return runs;
    };
    // As if the clock were four days ahead: the next run is open, and the points earned there
    // belong to it.
    server.clock().advance(4 * date::DAY);
    EXPECT_EQ(playIn("cup_ranking_1")["rankingPoints"], 16);

    // Set right, the open run starts from nothing, and the one played ahead is settled when it really ends.
    server.clock().advance(-4 * date::DAY);
    EXPECT_EQ(playIn(RUN)["rankingPoints"], 16);
    EXPECT_EQ(document()["events"]["cup_ranking_1"]["rankingPoints"], 16);
    // 16 points pass two bands in each run, so there are four cup rewards and none yet for a final
    // rank.
    EXPECT_THAT(column<std::string>(document()["rewards"], "type"),
                ElementsAre("default", "eventspvp", "eventspvp", "eventspvp", "eventspvp"));
    // Three days from the start only the first run is over. After three more the second has ended
    // too, and its points were kept until then.
    server.clock().advance(3 * date::DAY);
    EXPECT_THAT(settled(), ElementsAre(RUN));
    server.clock().advance(3 * date::DAY);
    EXPECT_THAT(settled(), UnorderedElementsAre(RUN, "cup_ranking_1"));
}

TEST_F(BackendCalls, ARankingShowsTheNeighboursAndTheNextBand) {
    // The player has no points yet. The nine rows are the last eight of the 120 that are listed
    // and, at the end, the player's own with rank 0.
    Json reply = ranking(player);
    EXPECT_THAT(column<int>(reply["actualRanking"]["ranking"], "rank"),
                ElementsAre(113, 114, 115, 116, 117, 118, 119, 120, 0));
    // The next band to reach ends at rank 100, and these are its last three places.
    EXPECT_THAT(column<int>(reply["rankingTarget"], "rank"), ElementsAre(98, 99, 100));
    EXPECT_EQ(ranking(player, "tale")["actualRanking"]["userRanking"]["rank"], 0);

    BackendClient namesake = newPlayer();
    // Both win the same match and so have the same points. The clock moves on between them, and
    // the one who got there first stands higher.
    for (BackendClient* client : {&namesake, &player}) {
        client->call("users/setDisplayName", {{"displayName", "Mara"}});
        playCup(*client, 1, 0);
        server.clock().advance(1);
    }
    reply = ranking(player);
    const Json rows = reply["actualRanking"]["ranking"];
    EXPECT_EQ(rows[4], reply["actualRanking"]["userRanking"]);
    EXPECT_EQ(rows[4]["isCurrentUser"], true);
    // The two share a display name, so the row of the other one gets a number to tell them apart.
    EXPECT_EQ(rows[3]["user"], "Mara (2)");
    EXPECT_THAT(column<int>(reply["rankingTarget"], "rank"), ElementsAre(8, 9, 10));
    server.restart();
    // The whole reply is the same after a restart, so neither ranks nor numbered names depend on
    // what was in memory.
    EXPECT_EQ(ranking(player), reply);

    Json everyone = Json::array();
    // Three pages hold 50, 50 and 22 rows and the fourth none. The 122 are the 120 listed at first
    // and the two players.
    for (const int page : {1, 2, 3, 4})
        for (const Json listed =
                 player.call("leaderboards/ranking", {{"rankingKey", RUN}, {"numElems", 50}, {"page", page}});
             const Json& row : listed["ranking"])
            everyone.push_back(row);
    ASSERT_EQ(everyone.size(), 122);
    // Ranks count from 1, so the row of rank n is at index n - 1. Both calls must agree on the
    // player's place.
    EXPECT_EQ(everyone[rows[4]["rank"].get<int>() - 1], rows[4]);
    EXPECT_TRUE(std::ranges::is_sorted(column<int>(everyone, "points"), std::greater()));
    const auto names = column<std::string>(everyone, "user");
    // No name appears twice in the whole list, including the namesakes.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 122);
}

TEST_F(BackendCalls, OverlappingCallsLoseNothing) {
    constexpr int NUM_DEVICES = 12;
    constexpr int NUM_SALES = 5;
    std::atomic<int> numWins = 0;
    std::vector<std::jthread> devices;
    devices.reserve(NUM_DEVICES);
    for (int index = 0; index < NUM_DEVICES; ++index)
        devices.emplace_back([&, index] {
            BackendClient device = server.client();
            device.accessToken = player.accessToken;
            device.savegameId = player.savegameId;
            // All twelve devices claim the first win, and the rest must find it already counted.
            // Two successes would mean that two calls had read the same state.
            numWins += device.errorOf("game/resolveGame", chapterResult("a1", "c1", 0)).empty() ? 1 : 0;
            for (int sale = 0; sale < NUM_SALES; ++sale)
                device.call("game/sellHero", {{"heroKey", "bo"}, {"heroLevel", 1}});
            // Each device writes a member of its own, so an update lost to an overlapping one
            // would be missing from the count below.
            save(device, {{"device " + std::to_string(index), true}});
        });
    devices.clear();
    EXPECT_EQ(numWins, 1);
    // 500 and 12 * 5 sales at 50 each make 3500. Any sale overwritten by another call would lower
    // the sum.
    EXPECT_EQ(coins(), 500 + NUM_DEVICES * NUM_SALES * 50);
    // One member for each device and the "version" that a new savegame starts with.
    EXPECT_EQ(document()["clientData"].size(), NUM_DEVICES + 1);
}

} // namespace
} // namespace velkaro
