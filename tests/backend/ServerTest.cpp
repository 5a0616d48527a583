/*
 * Runs the server against real connections and checks what its clients get back. The tests on
 * `BackendHost` edit a copy of the fixture's content and restart the server so that it reads the
 * change. Those named `BackendServer` start servers on data folders of their own, damage the
 * database between two starts, or crowd a server with slow clients until it has to choose whom to
 * drop. `BackendProgram` launches the built executable through a shell, learns its address from
 * its log and stops it with signals, which shows what outlives a kill.
 */
#include "platform/core/Crypto.h"
#include "platform/core/Date.h"
#include "platform/core/Disk.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"
#include "support/SlowClients.h"
#include "support/TestBackend.h"

#include <arpa/inet.h>
#include <csignal>
#include <future>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace velkaro {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* API = "/api/zerbalu/v1/";
constexpr const char* VIDEO = "/nubrix/videos/Intro.mp4";

// Lies in the source tree, so a test that changes content has to work on a copy.
std::filesystem::path fixture() {
    return sourceFolder() / "tests/backend/fixture";
}

/// Fetches a file as the game does: by its pattern in the application configuration.
BackendClient::Reply fetch(TestBackend& server, const std::string& key, const std::vector<std::string>& values) {
    BackendClient client = server.client();
    // The patterns are fetched anew on each call, so they fit the server as it is after a restart
    // or a change of its clock. A key that is not there throws.
    std::string url = Json::parse(client.get("/config_lang.json").body).at("urls").at(key);
    // The first value stands for &1, the second for &2: with {"1.6.2", "en"} a pattern gets the
    // version at &1 and the language at &2.
    for (std::size_t index = 0; index < values.size(); ++index)
        url = text::replaceAll(url, "&" + std::to_string(index + 1), values[index]);
    // The next line cuts off as many characters as the server's address has, which leaves the
    // right path only when the URL begins with that address.
    EXPECT_THAT(url, StartsWith(server.url()));
    return client.get(url.substr(server.url().size()));
}

// The default suits patterns whose one placeholder is the language.
Json fetchJson(TestBackend& server, const std::string& key, const std::vector<std::string>& values = {"en"}) {
    return Json::parse(fetch(server, key, values).body);
}

class BackendHost : public testing::Test {
protected:
    std::filesystem::path copyOfFixture() {
        std::filesystem::copy(fixture(), content.path(), std::filesystem::copy_options::recursive);
        return content.path();
    }

    // A failed assertion leaves this function but not the test that called it, which goes on with
    // the old file.
    void put(const std::string& file, const std::string& bytes) {
        ASSERT_TRUE(disk::write(content.path() / file, bytes));
    }

    // A `from` that does not occur leaves the file as it was and fails nothing here; the checks of
    // the test have to notice it.
    void replaceIn(const std::string& file, const char* from, const char* to) {
        put(file, text::replaceAll(disk::read(content.path() / file).value(), from, to));
    }

    // The order of these members matters: the server's initialiser copies the fixture into
    // `content`, the client needs the server, and at the end the folder goes last.
    TemporaryFolder content;
    TestBackend server{{.contentFolder = copyOfFixture()}};
    BackendClient client = server.client();
};

TEST_F(BackendHost, VersionsRiseOnlyWithWhatTheClientCaches) {
    // Content is compared with that of earlier starts as the server starts, so an edit shows in
    // the versions after a restart.
    const auto versionsAfterRestart = [&] {
        server.restart();
        return Json::parse(client.get("/config_lang.json").body)["versions"].dump();
    };
    // These variables are not among what the client keeps, so the version stays.
    replaceIn("config/en/gameVars.json", "100", "120");
    EXPECT_EQ(versionsAfterRestart(), R"(["1.6.0"])");
    replaceIn("config/en/game.json", ": 200,", ": 250,");
    EXPECT_EQ(versionsAfterRestart(), R"(["1.6.0","1.6.1"])");
    // A restart with nothing changed adds no version.
    EXPECT_EQ(versionsAfterRestart(), R"(["1.6.0","1.6.1"])");
    // Going back to the first content still takes a new number, because a client may have kept
    // 1.6.1 and must see that it is out of date. The list drops 1.6.1 and keeps 1.6.0.
    replaceIn("config/en/game.json", ": 250,", ": 200,");
    EXPECT_EQ(versionsAfterRestart(), R"(["1.6.0","1.6.2"])");
    EXPECT_EQ(fetchJson(server, "game", {"1.6.2", "en"})["packs"]["trios"]["cost"], 200);
    EXPECT_EQ(crypto::toHex(fetch(server, "assets", {"1.6.2", "en"}).body), "504b0506" + std::string(36, '0'));

    EXPECT_EQ(fetchJson(server, "events")["eventspvp"]["cup"]["assets_version"], "1.0.0");
    // An event's pack has a version of its own, which rises with the bytes of the pack; the server
    // hands them out as they are, whether or not they make an archive.
    put("event_packs/cup.zip", "new art");
    server.restart();
    EXPECT_EQ(fetchJson(server, "events")["eventspvp"]["cup"]["assets_version"], "1.0.1");
    EXPECT_EQ(fetch(server, "events_assets", {"cup", "ios", "en"}).body, "new art");
    // The pack of the other event is still served beside the changed one.
    EXPECT_EQ(fetch(server, "events_assets", {"tale", "ios", "en"}).status, 200);
}

TEST_F(BackendHost, TheConfigurationGivesTheDigestOfEachFileThatTheClientKeeps) {
    const Json application = Json::parse(client.get("/config_lang.json").body);
    const std::string version = application["versions"].back();
    // Digests are found by language and then by version; the last version in the list is the
    // newest.
    const Json& sums = application["hashes"]["en"][version];
    EXPECT_EQ(application["hashes"].size(), 1);
    // Together with the loop below, this shows that the digests are of those three files and no
    // others.
    EXPECT_EQ(sums.size(), 3);
    for (const char* key : {"heroes", "game", "campaign"}) {
        const std::string body = fetch(server, key, {version, "en"}).body;
        EXPECT_EQ(sums[key], crypto::md5Hex(body)) << key;
        // The client checks what it keeps against the digest of its compact text; the files here are not compact.
        EXPECT_EQ(body, json::write(Json::parse(body))) << key;
    }
}

TEST_F(BackendHost, EventDatesRollWithTheClock) {
    // The cup lasts two days and comes back every four. Number 0 runs from March 4 until March 6
    // and stays on show for the rest of that day; on March 7 number 1 takes over, which starts on
    // March 8. Number 10 starts 40 days after the first, on April 13, and numbers before the first
    // are negative.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2026-03-04T00:00Z", "cup_ranking_0", "2026-03-04"},  {"2026-03-06T23:59Z", "cup_ranking_0", "2026-03-04"},
        {"2026-03-07T00:00Z", "cup_ranking_1", "2026-03-08"},  {"2026-04-14T00:00Z", "cup_ranking_10", "2026-04-13"},
        {"2026-03-01T00:00Z", "cup_ranking_-1", "2026-02-28"},
    };
    for (const auto& [now, rankingKey, start] : cases) {
        // No restart follows, so the dates must be worked out from the clock at each request.
        server.clock().setUtc(date::parseIso(now));
        Json events = fetchJson(server, "events");
        Json& cup = events["eventspvp"]["cup"];
        EXPECT_EQ(cup["ranking"], rankingKey) << now;
        EXPECT_EQ(cup["init_date"], date::toIso(date::parseIso(start))) << now;
        EXPECT_EQ(cup["end_date"], date::toIso(date::parseIso(start) + 2 * date::DAY)) << now;
        // The two files must agree at the same moment, or the cup would point at a ranking that
        // the client cannot find.
        EXPECT_EQ(fetchJson(server, "rankings")[rankingKey]["key"], rankingKey) << now;
        // This event does not come round again, so its ranking carries no number.
        EXPECT_EQ(events["events"]["tale"]["ranking"], "tale_ranking");
    }
}

TEST_F(BackendHost, TheVideoComesInRanges) {
    // The fixture has no video. Once the file is put there it is found without a restart.
    EXPECT_EQ(client.get(VIDEO).status, 404);
    put("videos/Intro.mp4", "0123456789");
    // Both ends of a range are included. One that goes past the end is cut to the ten bytes there
    // are, one that starts at byte 10 has nothing to give, and a request for two ranges gets the
    // whole file with status 200.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"bytes=2-4", 206, "234"},  {"bytes=7-", 206, "789"}, {"bytes=-2", 206, "89"},
        {"bytes=8-999", 206, "89"}, {"bytes=10-", 416, ""},   {"bytes=0-1,5-900", 200, "0123456789"},
    };
    for (const auto& [range, status, bytes] : cases) {
        const BackendClient::Reply reply = client.get(VIDEO, {{"Range", range}});
        EXPECT_EQ(reply.status, status) << range;
        EXPECT_EQ(reply.body, bytes) << range;
    }
}

TEST_F(BackendHost, NothingElseIsServed) {
    // These try the server's own settings, a file of the content by its place on disk, ways out of
    // the folder, plain and with encoded slashes, and the API by GET, which answers to POST.
    for (const char* path : {"/server.json", "/config/../server.json", "/config/en/game.json", "/../../../etc/passwd",
                             "/packs/event_..%2F..%2Fserver_ios_en.zip", "/", API})
        EXPECT_EQ(client.get(path).status, 404) << path;
    // The URLs in the configuration are built on the name that the client used, so they lead back
    // the way it came.
    EXPECT_THAT(client.get("/config_lang.json", {{"Host", "play.example.org:81"}}).body,
                HasSubstr("http://play.example.org:81/config/"));
    // A Host that is not a host name must not get into the URLs; its &1 would also be taken for a
    // placeholder when the client fills in the patterns.
    EXPECT_THAT(client.get("/config_lang.json", {{"Host", "evil/&1"}}).body, Not(HasSubstr("evil")));
}

TEST_F(BackendHost, MalformedRequestsGetAnErrorReply) {
    // The hash covers the controller and the action, written together, so it fits whatever
    // `params` a case brings and the reply depends on those alone. A plus sign in base64 has to be
    // escaped, since a form reads it as a space.
    const auto signedForm = [](const std::string& params) {
        const std::string data = R"({"controller": "users", "action": "newAnonymousUser", "params": )" + params + "}";
        return "data=" + text::replaceAll(crypto::toBase64(data), "+", "%2b") +
               "&hash=" + crypto::hmacSha256Hex(TestBackend::SIGNING_KEY, "usersnewAnonymousUser");
    };
    // Ends with a comma on purpose; the case that uses it adds a last member and the closing
    // brace.
    std::string crowded = "{";
    for (int index = 0; index < 5000; ++index)
        crowded += "\"" + std::to_string(index) + "\": 0,";
    // What cannot be read as a request gives 10, as do parameters nested too deeply or with too
    // many members. Readable data of the wrong shape and a form of three megabytes give 600. The 0
    // added after a signed form lengthens its hash, which then no longer matches: 300.
    const std::pair<std::string, const char*> cases[] = {
        {"", "10"},
        {"data=%&hash=%z", "10"},
        {"data=" + crypto::toBase64("[1]"), "600"},
        {signedForm("7"), "600"},
        {signedForm(R"({"a": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}"), "10"},
        {signedForm(crowded + R"("last": 0})"), "10"},
        {signedForm("{}") + "0", "300"},
        {signedForm("{}") + "&padding=" + std::string(3'000'000, 'x'), "600"},
    };
    // The message shows the start of the form alone, since some of them are very long.
    for (const auto& [form, code] : cases)
        EXPECT_EQ(Json::parse(client.post(API, form).body)["error"]["code"], code) << form.substr(0, 80);
    // The doubled slash at the start of the path must still lead to the API.
    EXPECT_THAT(client.post(std::string("/") + API, signedForm("{}")).body, HasSubstr("accessToken"));
}

TEST_F(BackendHost, UnusableContentStopsTheStartByName) {
    // The campaign now names somebody whom the rest of the content does not know, and the error
    // has to say who.
    replaceIn("config/en/campaign.json", "ana", "ghost");
    EXPECT_THAT([&] { server.restart(); }, ThrowsMessage<StartError>(HasSubstr("ghost")));
    // The campaign is still wrong at this point, so the message also shows that an unreadable file
    // is reported ahead of a name that leads nowhere.
    put("config/en/heroes.json", "{");
    EXPECT_THAT([&] { server.restart(); }, ThrowsMessage<StartError>(HasSubstr("heroes.json")));
}

TEST(BackendServer, KeepsItsKeyAndItsPlayersAndStopsWithoutWaitingForThem) {
    const TemporaryFolder data;
    // Kept in an optional so that the test can stop the server and start another on the same
    // folder, which is declared first and outlives both.
    std::optional<backend::Server> server(std::in_place, backend::ServerOptions{fixture(), data.path()});
    const std::string key = server->signingKey();
    const int port = server->port();
    BackendClient player(server->baseUrl(), key);
    const Json document = player.signUp();

    const TemporaryFolder otherData;
    // Two servers must not share a data folder, nor a port, as the next check shows with a folder
    // of its own.
    EXPECT_THROW(backend::Server({fixture(), data.path()}), StartError);
    EXPECT_THROW(backend::Server({.contentFolder = fixture(), .dataFolder = otherData.path(), .port = port}),
                 StartError);
    // The key belongs to the data folder: a new folder gets a new one.
    EXPECT_NE(backend::Server({fixture(), otherData.path()}).signingKey(), key);

    const auto start = std::chrono::steady_clock::now();
    // The player's client is still there and may hold a connection open, which must not delay the
    // stop.
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    // The same port, since the player keeps the address it was given. Its requests are signed with
    // the old key, so the call below works only if the key was kept too.
    server.emplace(backend::ServerOptions{.contentFolder = fixture(), .dataFolder = data.path(), .port = port});
    EXPECT_EQ(player.call("savegames/get"), document);
    // The folder holds the signing key and the players' data, so its files are for their owner
    // alone. The server is running, so files that exist just while the database is open are
    // checked as well.
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
}

/// How a database can come to the next start: a page written over, a file cut short, or its log so damaged.
struct Damage {
    const char* what;
    /// Whether the log is left as a crash leaves it, or the server stopped and took it in.
    bool hasLog;
    const char* file;
    /// Random bytes over so many bytes from the offset, or the file cut there when `length` is 0; both as parts of
    /// the file's size when below 1.
    double offset;
    double length;
    enum {
        /// SQLite meets the damage as it opens the database.
        MetAtOpening,
        /// Only a check that reads all of it finds it.
        FoundByCheck,
        /// SQLite reads the log up to where its frames no longer add up, as after a crash during a write, and the pages
        /// that it holds stand for those of the file.
        ReadWithTheLog,
    } outcome;
};

void damage(const std::filesystem::path& file, double offset, double length) {
    std::string bytes = disk::read(file).value();
    // A part below 1 is a share of the size: 0.5 of 40,000 bytes is 20,000, while 4096 stays 4096.
    // An offset of 0 is the start either way.
    const auto bytesAt = [&](double part) { return static_cast<std::size_t>(part < 1 ? part * bytes.size() : part); };
    if (length == 0) {
        bytes.resize(bytesAt(offset));
    } else {
        // The fixed seed gives the same damage on each run, so a failure can be repeated.
        std::mt19937 random(7);
        const std::size_t start = bytesAt(offset);
        // Stops at the end of the file, so that the damage never makes it longer.
        for (std::size_t at = start; at < std::min(bytes.size(), start + bytesAt(length)); ++at)
            bytes[at] = static_cast<char>(random());
    }
    ASSERT_TRUE(disk::write(file, bytes));
}

/// A data folder of a server that 24 players have used, with or without the log that a crash leaves. Gives the token
/// of the first.
std::string fillDataFolder(const std::filesystem::path& folder, bool withLog) {
    // The server works in a folder of its own and its files are copied out, so the copy can be
    // taken while it still runs.
    const TemporaryFolder running;
    std::optional<backend::Server> server(std::in_place, backend::ServerOptions{fixture(), running.path()});
    BackendClient player(server->baseUrl(), server->signingKey());
    player.signUp();
    const std::string first = player.accessToken;
    // With the first player this makes 24, enough to give the database pages beyond the first ones
    // that the cases damage.
    for (int count = 1; count < 24; ++count) {
        // Each from an address of its own, since one address makes only a few guests at once.
        BackendClient another(server->baseUrl(), server->signingKey());
        // Addresses that begin with 127 lead to this machine on Linux, so they need no setting up.
        another.comeFrom("127.0.6." + std::to_string(count));
        another.signUp();
    }
    // Stopping brings the log into the database and removes it. Without the stop, the copies below
    // catch the two files as a crash at this moment would leave them.
    if (!withLog)
        server.reset();
    for (const char* name : {"backend.sqlite", "backend.sqlite-wal", "signing.key"})
        if (std::filesystem::exists(running.path() / name))
            std::filesystem::copy_file(running.path() / name, folder / name);
    // Makes sure that the cases get what they are meant to damage: a log where one is wanted and
    // none otherwise.
    EXPECT_EQ(std::filesystem::exists(folder / "backend.sqlite-wal"), withLog);
    return first;
}

std::string digestOf(const std::filesystem::path& file) {
    // A missing file gets a digest too, so that two checks agree when the file was absent both
    // times and differ when it has appeared or gone.
    return crypto::sha256Hex(disk::read(file).value_or("missing"));
}

TEST(BackendServer, APlayersOwnServerSetsADamagedDatabaseAsideAndAnOperatorsRefusesToStart) {
    const Damage damages[] = {
        {"random bytes over the first page", false, "backend.sqlite", 0, 4096, Damage::MetAtOpening},
        {"random bytes over the first page but its header", false, "backend.sqlite", 100, 3996, Damage::MetAtOpening},
        {"random bytes over a page in the middle", false, "backend.sqlite", 0.5, 4096, Damage::FoundByCheck},
        {"the file cut to its half", false, "backend.sqlite", 0.5, 0, Damage::MetAtOpening},
        {"the file cut within its header", false, "backend.sqlite", 50, 0, Damage::MetAtOpening},
        {"random bytes over the first page beside a log", true, "backend.sqlite", 0, 4096, Damage::ReadWithTheLog},
        {"random bytes over the middle of the log", true, "backend.sqlite-wal", 0.5, 4096, Damage::ReadWithTheLog},
        {"the log cut to its third", true, "backend.sqlite-wal", 0.33, 0, Damage::ReadWithTheLog},
        {"random bytes over the log's head", true, "backend.sqlite-wal", 0, 32, Damage::ReadWithTheLog},
    };
    for (const Damage& each : damages) {
        SCOPED_TRACE(each.what);
        const TemporaryFolder data;
        const std::string token = fillDataFolder(data.path(), each.hasLog);
        damage(data.path() / each.file, each.offset, each.length);
        // Taken before a server has touched the damaged files, to compare with what is left
        // afterwards.
        const std::string damaged = digestOf(data.path() / "backend.sqlite");
        const std::string damagedLog = digestOf(data.path() / "backend.sqlite-wal");

        if (each.outcome == Damage::ReadWithTheLog) {
            // Damage that shows as a log cut short is no reason to refuse or to set anything
            // aside, whichever way the server is started. The second round begins with what the
            // first left.
            for (const bool setAside : {false, true}) {
                const backend::Server server(
                    {.contentFolder = fixture(), .dataFolder = data.path(), .setAsideDamagedDatabase = setAside});
                EXPECT_EQ(server.setAsideDatabase(), std::nullopt);
                BackendClient player(server.baseUrl(), server.signingKey());
                player.accessToken = token;
                // The player may have been in the part of the log that was lost, which gives 205.
                // Either way the database must work, so a new player signs up next.
                EXPECT_THAT(player.errorOf("users/me"), testing::AnyOf("", "205"));
                player.signUp();
            }
            continue;
        }
        // A page in the middle is left out here, since opening the database does not meet that
        // damage.
        if (each.outcome == Damage::MetAtOpening) {
            EXPECT_THAT(
                [&] {
                    backend::Server({fixture(), data.path()});
                },
                ThrowsMessage<StartError>(HasSubstr("backend.sqlite is damaged")));
            // A refused start must leave both files byte for byte as they were, so that an
            // operator can still try to rescue them.
            EXPECT_EQ(digestOf(data.path() / "backend.sqlite"), damaged);
            EXPECT_EQ(digestOf(data.path() / "backend.sqlite-wal"), damagedLog);
        }

        // Damaged twice, the first stays as it was set aside.
        for (const char* aside : {"backend.sqlite.damaged", "backend.sqlite.damaged.2"}) {
            {
                // The block ends the server before the files are compared and copied, so that it
                // no longer has them open.
                const backend::Server server(
                    {.contentFolder = fixture(), .dataFolder = data.path(), .setAsideDamagedDatabase = true});
                // The first name is taken in the second round, so the copy set aside then gets the
                // 2.
                EXPECT_EQ(server.setAsideDatabase(), data.path() / aside);
                BackendClient player(server.baseUrl(), server.signingKey());
                player.accessToken = token;
                // The new database does not know the earlier player, and the sign-up after this
                // shows that it can be written to.
                EXPECT_EQ(player.errorOf("users/me"), "205");
                player.signUp();
            }
            EXPECT_EQ(digestOf(data.path() / aside), damaged);
            // The log takes the whole new name before its ending, as in
            // backend.sqlite.damaged.2-wal. SQLite looks for a log under the name of its database,
            // so the two stay a pair.
            EXPECT_EQ(digestOf(data.path() / (std::string(aside) + "-wal")), damagedLog);
            // Puts the same damage back over the new database for the second round.
            for (const char* suffix : {"", "-wal"})
                if (std::filesystem::exists(data.path() / (aside + std::string(suffix))))
                    std::filesystem::copy_file(data.path() / (aside + std::string(suffix)),
                                               data.path() / ("backend.sqlite" + std::string(suffix)),
                                               std::filesystem::copy_options::overwrite_existing);
        }
    }

    // A whole database, and one that is empty, stay where they are.
    const TemporaryFolder data;
    const std::string token = fillDataFolder(data.path(), true);
    // The first run has the database whole with its log, so the player is known. The second finds
    // an empty file, which counts as a new database rather than a damaged one: the player is gone,
    // but nothing is set aside.
    for (int run = 0; run < 2; ++run) {
        const backend::Server server(
            {.contentFolder = fixture(), .dataFolder = data.path(), .setAsideDamagedDatabase = true});
        EXPECT_EQ(server.setAsideDatabase(), std::nullopt);
        BackendClient player(server.baseUrl(), server.signingKey());
        player.accessToken = token;
        EXPECT_EQ(player.errorOf("users/me"), run == 0 ? "" : "205");
        std::filesystem::resize_file(data.path() / "backend.sqlite", 0);
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "backend.sqlite.damaged"));
}

TEST(BackendServer, TheShippedContentAlwaysHasAnEventToPlayAndEveryPackCanBeBought) {
    TestBackend server;
    BackendClient player = server.client();
    player.signUp();
    // Enough of both currencies that no purchase can fail for want of money.
    server.editSavegame([](Json& savegame) { savegame["coins"] = {{"coins", 1'000'000}, {"premium", 1'000'000}}; });
    // The loop walks through a part of `game`, which therefore needs a name and a life as long as
    // the loop; a temporary would be gone before the first step.
    for (const Json game = fetchJson(server, "game", {"1.6.0", "es"}); const auto& pack : game["packs"].items())
        player.call("purchases/purchase", {{"keyItem", pack.key()}});

    // Steps of 13 hours reach each hour of the day within 24 of the 30 steps and cover about two
    // weeks, so gaps at the turn of a day or between two events would show.
    for (int step = 0; step < 30; ++step, server.clock().advance(13 * date::HOUR)) {
        int numRunning = 0;
        for (const Json events = fetchJson(server, "events"); const Json& event : events["eventspvp"]) {
            const std::string now = date::toIso(server.clock().utc());
            // The dates are text of one format that goes from year to second, so comparing them as
            // text compares the times. The start belongs to the event and the end does not.
            if (event["init_date"] > now || event["end_date"] <= now)
                continue;
            ++numRunning;
            player.call("game/getPVPEventRival", {{"eventKey", event["key"]}, {"rankingKey", event["ranking"]}});
            player.call("game/resolveGame", {{"stageType", "eventspvp"},
                                             {"eventKey", event["key"]},
                                             {"isWinner", 1},
                                             {"userRes", 1},
                                             {"rivalRes", 0},
                                             {"noDailyReward", false}});
        }
        // Neither a gap nor an overlap is allowed at the moments tried.
        EXPECT_EQ(numRunning, 1);
    }
    // The clock has gone past the end of events that the player took part in, so a reward for one
    // of them must be waiting.
    const Json rewards = player.call("savegames/get")["rewards"];
    const auto ended = std::ranges::find_if(rewards, [](const Json& reward) { return reward["type"] == "eventended"; });
    ASSERT_NE(ended, rewards.end());
    EXPECT_TRUE((*ended)["info"]["eventInfo"].contains("es"));
}

/// Sends the request on a connection of its own, once `meanwhile` has had the connection, and gives what came back
/// before the server closed it; nothing when it kept it open for longer than `patience`.
std::optional<std::string> exchangeAndHangUp(int port, const std::string& request, std::chrono::milliseconds patience,
                                             const std::function<void(int socket)>& meanwhile = {}) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
    EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Runs between connecting and sending, so a caller can send the beginning of the request
    // itself or let others come first.
    if (meanwhile)
        meanwhile(socket);
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> bytes{};
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    // The patience is for each wait, not for the whole exchange: bytes that arrive start it
    // afresh.
    while (::poll(&watched, 1, static_cast<int>(patience.count())) > 0) {
        const ssize_t received = ::recv(socket, bytes.data(), bytes.size(), 0);
        // The end of the stream and a reset both count as closed, and what came before them is
        // given.
        if (received <= 0) {
            ::close(socket);
            return answer;
        }
        answer.append(bytes.data(), static_cast<std::size_t>(received));
    }
    ::close(socket);
    // The connection was still open when the patience ran out, so what had come is dropped:
    // nothing here means that it stayed open, not that there was no answer.
    return std::nullopt;
}

// The POST is answered with the header and must also see its connection end, while a GET for the
// same unknown path keeps its connection for at least half a second.
TEST(BackendServer, AReplyThatSaysConnectionCloseClosesIt) {
    const TestBackend server;
    const auto answer = exchangeAndHangUp(server.port(), "POST /elsewhere HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 5s);
    ASSERT_TRUE(answer.has_value());
    EXPECT_THAT(*answer, StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(*answer, HasSubstr("Connection: close"));
    EXPECT_FALSE(exchangeAndHangUp(server.port(), "GET /elsewhere HTTP/1.1\r\n\r\n", 500ms).has_value());
}

// The trial in bench/BackendBench.cpp measures how soon the others are answered.
TEST(BackendServer, SlowAndIdleClientsLeaveRoomForOthers) {
    // With `SLOW` this makes 1,000 connections for 800 places, so 200 have to go even before the
    // players come.
    constexpr SlowClients::Counts IDLE = {.silent = 250, .keptAlive = 250};
    constexpr SlowClients::Counts SLOW = {.tricklingHeads = 250, .tricklingBodies = 250};
    ASSERT_TRUE(allowOpenFiles(3 * (IDLE.total() + SLOW.total())))
        << "the limit of open files is too low for the trial";
    // Long enough that the players below are answered before it ends, on a machine as busy as the test runs make it.
    constexpr std::chrono::seconds REQUEST_TIME = 15s;
    constexpr std::size_t CAPACITY = 800;
    const TestBackend server({.requestTime = REQUEST_TIME, .maxConnections = CAPACITY});
    // The idle ones come first and find room; the slow ones after them are those that fill the
    // server beyond its capacity.
    const SlowClients idle(server.port(), IDLE, 1s);
    // Long enough that none of them counts as just come.
    std::this_thread::sleep_for(1500ms);
    const SlowClients slow(server.port(), SLOW, 1s);

    // Beyond the capacity, idle connections are closed for new ones, the longest idle first.
    for (int player = 0; player < 5; ++player)
        EXPECT_TRUE(server.client().signUp().contains("_id"));
    const int numIdleClosed = IDLE.total() + SLOW.total() - static_cast<int>(CAPACITY);
    // Looks every 50 ms until enough are closed or the patience is over, and gives the counts in
    // both cases, so that a failed check shows how many there were.
    const auto numClosedSoon = [](const SlowClients& clients, std::chrono::milliseconds patience,
                                  const std::function<bool(const SlowClients::Counts&)>& enough) {
        for (const auto end = std::chrono::steady_clock::now() + patience;
             !enough(clients.closedByServer()) && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(50ms);
        return clients.closedByServer();
    };
    const SlowClients::Counts idleClosed =
        numClosedSoon(idle, 1s, [&](const auto& closed) { return closed.total() >= numIdleClosed; });
    // Asked well within the 15 seconds of a request, so a slow client closed by now was dropped to
    // make room.
    EXPECT_EQ(slow.closedByServer(), SlowClients::Counts{}) << "requests in progress were given up before idle ones";
    // There may be more than 200, since the players needed places as well.
    EXPECT_GE(idleClosed.total(), numIdleClosed);

    // However slowly their bytes come, requests end in their time.
    const SlowClients::Counts closed = numClosedSoon(
        slow, 4 * REQUEST_TIME, [&](const auto& closed) { return closed.tricklingBodies == SLOW.tricklingBodies; });
    // The wait above was for the bodies alone, so the heads must have ended by the same time.
    EXPECT_EQ(closed.tricklingHeads, SLOW.tricklingHeads);
    EXPECT_EQ(closed.tricklingBodies, SLOW.tricklingBodies);
}

TEST(BackendServer, BeyondTheCapacityTheSlowestRequestMakesRoom) {
    constexpr SlowClients::Counts SLOW = {.tricklingHeads = 150, .tricklingBodies = 150};
    ASSERT_TRUE(allowOpenFiles(3 * SLOW.total())) << "the limit of open files is too low for the trial";
    // Far beyond the client's patience, so that players answered only once slow requests run out of time fail.
    constexpr std::chrono::seconds REQUEST_TIME = 120s;
    constexpr std::size_t CAPACITY = 200;
    TestBackend server({.requestTime = REQUEST_TIME, .maxConnections = CAPACITY});
    // A request that has arrived whole is answered, however long ago it began.
    BackendClient early = server.client();
    // The sign-up has to be answered before the hold, as the held call needs its token.
    early.signUp();
    server.hold("users/me");
    // The call blocks until `release`, so it needs a thread of its own.
    std::future<std::string> earlyError = std::async(std::launch::async, [&] { return early.errorOf("users/me"); });
    // The request must have arrived whole before the slow clients come, or it would compete with
    // them as one still under way.
    while (server.count("users/me") == 0)
        std::this_thread::sleep_for(10ms);
    const SlowClients slow(server.port(), SLOW, 1s);

    constexpr int NUM_PLAYERS = 5;
    for (int player = 0; player < NUM_PLAYERS; ++player)
        EXPECT_TRUE(server.client().signUp().contains("_id"));
    // Released once the players have been served, so the held request kept its place through the
    // whole crowd.
    server.release();
    EXPECT_EQ(earlyError.get(), "");
    // Slow requests made room for those beyond the capacity and for the first player (the others may find the room
    // that those before them left), mostly the trickling heads, which have come slower than the bodies, whose heads
    // came at once.
    const int numMadeRoom = SLOW.total() + 1 - static_cast<int>(CAPACITY) + 1;
    const auto numClosed = [&] { return slow.closedByServer().tricklingHeads + slow.closedByServer().tricklingBodies; };
    for (const auto end = std::chrono::steady_clock::now() + 2s;
         numClosed() < numMadeRoom && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(50ms);
    EXPECT_GE(numClosed(), numMadeRoom);
    EXPECT_GT(slow.closedByServer().tricklingHeads, 2 * slow.closedByServer().tricklingBodies);
}

/// Reads the intro video on a connection of its own, so many bytes at a time as fast as a phone on a slow network
/// might, and gives the bytes that came before the server closed it.
std::size_t readVideoSteadily(int port, int receiveBuffer, std::size_t bytesAtATime, std::chrono::milliseconds pause) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
    EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Asks for the connection to be closed after the reply, so that the loop below meets the end
    // of the stream instead of waiting for more.
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", VIDEO);
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::vector<char> bytes(bytesAtATime);
    std::size_t received = 0;
    // The count starts at 1 so that the loop begins; 0 at the end of the stream or -1 on an error
    // ends it. The pause between reads sets the pace.
    for (ssize_t count = 1; count > 0; std::this_thread::sleep_for(pause)) {
        count = ::recv(socket, bytes.data(), bytes.size(), 0);
        // An error gives -1, which would turn into a huge number as an unsigned size, so it counts
        // as 0.
        received += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    ::close(socket);
    return received;
}

TEST(BackendServer, BeyondTheCapacityTheReplyTakenSlowestMakesRoom) {
    constexpr int CAPACITY = 200;
    // They take 100 bytes a second. bench/BackendBench.cpp measures how soon others are answered when they come back.
    constexpr SlowClients::Counts READERS = {.slowReaders = 240};
    ASSERT_TRUE(allowOpenFiles(3 * READERS.total())) << "the limit of open files is too low for the trial";
    const TestBackend server({.maxConnections = CAPACITY});
    const std::uintmax_t videoSize = std::filesystem::file_size(contentFolder() / "host/videos/Intro.mp4");
    // A video that fits into the buffers between server and client would be sent at once, and no
    // reply would have to wait for its reader.
    ASSERT_GT(videoSize, 1U << 20U) << "the video is too small to fill a socket";
    const SlowClients readers(server.port(), READERS, 1s);
    // Gives the replies time to fill the buffers and stall before the steady reader comes.
    std::this_thread::sleep_for(1s);

    // A reply read at a pace that a network may have keeps its place among them, while replies that wait longer for
    // their readers make room for newcomers.
    std::future<std::size_t> steady =
        std::async(std::launch::async, [&] { return readVideoSteadily(server.port(), 16 << 10, 16 << 10, 20ms); });
    for (int player = 0; player < 5; ++player)
        EXPECT_TRUE(server.client().signUp().contains("_id"));
    // It reads up to 16 KiB every 20 ms, about 800 kB a second, against the 100 bytes of the
    // others. The count includes the head of the reply, so a video that came whole gives more than
    // its size.
    EXPECT_GT(steady.get(), videoSize);
    // There are 240 readers for 200 places, so at least 40 must have gone.
    EXPECT_GE(readers.closedByServer().slowReaders, READERS.total() - CAPACITY);
}

TEST(BackendServer, ANewcomerKeepsItsPlaceWhileItsRequestIsOnItsWay) {
    constexpr int CAPACITY = 10;
    // A newcomer keeps its place for a quarter of a second, counted from when the server takes it in, which is after it
    // connects: a trial whose request has come whole this long after it began to connect shows whether it kept its
    // place. One that came later, as on a busy machine, shows nothing either way and is taken again.
    constexpr auto ON_ITS_WAY = 200ms;
    constexpr int NUM_TRIALS = 3;
    const std::string request = "GET /config_lang.json HTTP/1.1\r\nConnection: close\r\n\r\n";
    // The first sends nothing before the others come, the second half of the request; the rest
    // follows afterwards in both.
    const std::pair<const char*, std::size_t> cases[] = {{"before its first byte", 0},
                                                         {"halfway through its head", request.size() / 2}};
    for (const auto& [name, numSentFirst] : cases) {
        bool wasInTime = false;
        // Ends with the first trial that was in time; each trial has a server of its own, so a
        // late one leaves nothing behind for the next.
        for (int trial = 0; trial < NUM_TRIALS && !wasInTime; ++trial) {
            TestBackend server({.requestTime = 120s, .maxConnections = CAPACITY});
            // The player's own connection closes, so that the newcomer is taken in at once rather than once that one
            // may go.
            const std::string token = [&] {
                BackendClient player = server.client();
                player.signUp();
                return player.accessToken;
            }();
            // Every other place is being answered.
            server.hold("users/me");
            // Nine held calls fill nine of the ten places, which leaves one for the newcomer.
            std::vector<std::future<std::string>> errors;
            for (int index = 0; index < CAPACITY - 1; ++index)
                errors.push_back(std::async(std::launch::async, [&server, token] {
                    BackendClient caller = server.client();
                    caller.accessToken = token;
                    return caller.errorOf("users/me");
                }));
            // The newcomer may not start before the nine are in, or it would find more room than
            // the trial is about.
            while (server.count("users/me") < CAPACITY - 1)
                std::this_thread::sleep_for(10ms);

            // Declared outside the function that fills it, so that these clients stay connected
            // until the exchange is over.
            std::optional<SlowClients> later;
            // Taken before connecting, so the time measured is no shorter than the one that the
            // server counts.
            const auto begun = std::chrono::steady_clock::now();
            const auto answer = exchangeAndHangUp(
                server.port(), request.substr(numSentFirst), 5s, [&, numSentFirst = numSentFirst](int socket) {
                    ::send(socket, request.data(), numSentFirst, MSG_NOSIGNAL);
                    // Lets the server take the newcomer in before the others come. The two pauses
                    // use 100 of the 200 ms allowed.
                    std::this_thread::sleep_for(50ms);
                    // Those who come meanwhile wait for a place.
                    later.emplace(server.port(), SlowClients::Counts{.tricklingHeads = 3}, 1s);
                    std::this_thread::sleep_for(50ms);
                    wasInTime = std::chrono::steady_clock::now() - begun < ON_ITS_WAY;
                });
            server.release();
            // The callers are waited for even when the trial is to be repeated, since they use
            // this trial's server.
            for (auto& error : errors)
                EXPECT_EQ(error.get(), "") << name;
            if (!wasInTime)
                continue;
            ASSERT_TRUE(answer.has_value()) << name;
            EXPECT_THAT(*answer, StartsWith("HTTP/1.1 200")) << name;
        }
        // Without this, a machine too slow for all three trials would pass the test without having
        // checked anything.
        EXPECT_TRUE(wasInTime) << name << ": the request never came in time";
    }
}

TEST(BackendServer, AHeadBeyondItsBoundIsRefusedAndItsConnectionClosed) {
    const TestBackend server;
    // Gives as many lines of 4,000 bytes as it takes to reach the size: 15 for 60,000 bytes and
    // 263 for a mebibyte.
    const auto paddingOf = [](std::size_t bytes) {
        std::multimap<std::string, std::string> lines;
        for (std::size_t index = 0; lines.size() * 4000 < bytes; ++index)
            lines.emplace("X-Pad-" + std::to_string(index), std::string(4000, 'a'));
        return lines;
    };
    EXPECT_EQ(server.client().get("/config_lang.json", paddingOf(60'000)).status, 200);

    std::string lines = "GET /config_lang.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& [name, value] : paddingOf(1 << 20))
        lines.append(name).append(": ").append(value).append("\r\n");
    // The first goes beyond the bound by the sum of its lines, the second within its request line,
    // before a header has come.
    const std::pair<const char*, std::string> heads[] = {
        {"many lines", lines + "\r\n"},
        {"one long line", "GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n\r\n"},
    };
    for (const auto& [name, head] : heads) {
        // The refusal has to reach the client although the server need not have read the whole
        // head.
        const auto answer = exchangeAndHangUp(server.port(), head, 5s);
        ASSERT_TRUE(answer.has_value()) << name << ": the connection stayed open";
        EXPECT_THAT(*answer, StartsWith("HTTP/1.1 431")) << name;
        EXPECT_THAT(*answer, HasSubstr("Connection: close")) << name;
    }
    // Refusing those heads must not have harmed the server for others.
    EXPECT_EQ(server.client().get("/config_lang.json").status, 200);
}

/// The server as a program of its own, with its output in a file.
class BackendProgram : public testing::Test {
protected:
    // Ends a program that a failed test left running, before its folder is removed.
    ~BackendProgram() override { stop(SIGKILL); }

    void launch(const std::string& key, const std::string& options = "") {
        // Without this, `awaitUrl` could read the address of an earlier launch from the old log.
        std::filesystem::remove(folder.path() / "log");
        // The shell replaces itself with the server through exec, so the process started here is
        // the one that signals reach. Port 0 lets the system choose a free one. The data folder is
        // relative to `folder`, so a second launch in a test finds the data of the first.
        std::string command = fmt::format("cd '{}' && VELKARO_SIGNING_KEY={} XDG_CONFIG_HOME=$PWD exec '{}' --listen 0 "
                                          "--data-dir data --content-dir '{}' {} 2>log",
                                          folder.path().string(), key, (buildFolder() / "velkaro-backend").string(),
                                          fixture().string(), options);
        // The arguments have to be writable characters, which string literals are not.
        std::string shell = "sh";
        std::string flag = "-c";
        char* arguments[] = {shell.data(), flag.data(), command.data(), nullptr};
        ASSERT_EQ(posix_spawnp(&_process, "sh", nullptr, nullptr, arguments, environ), 0);
    }

    std::string awaitUrl() const {
        // Waits up to 20 seconds for a line break, which shows that the first line is complete;
        // without it, half an address could be read.
        for (int attempt = 0; attempt < 2000 && !text::contains(output(), "\n"); ++attempt)
            std::this_thread::sleep_for(10ms);
        const std::string line = text::split(output(), "\n").at(0);
        // A first line without an address, such as an error, makes this throw, which ends the
        // test.
        return line.substr(line.find("http"));
    }

    /// Gives the exit status. Signal 0 only waits.
    int stop(int signal) {
        int status = 0;
        // With no process there is nothing to do, and `kill` must not get 0, which would signal
        // the whole process group of the tests. Setting the number to 0 keeps a process that has
        // been waited for from being signalled again.
        if (_process != 0 && kill(_process, signal) == 0)
            waitpid(std::exchange(_process, 0), &status, 0);
        return status;
    }

    std::string output() const { return disk::read(folder.path() / "log").value_or(""); }

    TemporaryFolder folder;

private:
    pid_t _process = 0;
};

TEST_F(BackendProgram, RefusesToStartWithoutAKey) {
    launch("");
    // Waits for the program to end by itself; a status other than 0 shows that it failed.
    EXPECT_NE(stop(0), 0);
    EXPECT_THAT(output(), HasSubstr("VELKARO_SIGNING_KEY"));
}

TEST_F(BackendProgram, AnAnsweredCallSurvivesAKill) {
    launch("secret");
    BackendClient player(awaitUrl(), "secret");
    player.signUp();
    player.call("purchases/purchase", {{"keyItem", "trios"}});
    // This signal cannot be caught, so the server gets no chance to save anything: what it has
    // answered must be stored already.
    stop(SIGKILL);

    launch("secret");
    // The second launch may have another port, so the player comes back with a new client and its
    // old token.
    BackendClient returning(awaitUrl(), "secret");
    returning.accessToken = player.accessToken;
    EXPECT_EQ(returning.call("users/me")["savegames"][0]["packets"].size(), 2);
    // Asked to end, it ends in good order with status 0.
    EXPECT_EQ(stop(SIGTERM), 0);
    EXPECT_THAT(output(), HasSubstr("users/me ok"));
    // The log names the call and its outcome but must not give away the token that stands for the
    // player.
    EXPECT_THAT(output(), Not(HasSubstr(player.accessToken)));
}

TEST_F(BackendProgram, SpeaksHttpsWithACertificate) {
    // The certificate is signed with its own key and made anew in the folder of the test, so none
    // has to be kept among the sources.
    const std::string makeCertificate = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -keyout key.pem -out cert.pem 2>/dev/null",
        folder.path().string());
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    // The names are relative because the program is started inside that folder.
    launch("secret", "--certificate cert.pem --private-key key.pem");
    const std::string url = awaitUrl();
    EXPECT_THAT(url, StartsWith("https://127.0.0.1:"));
    BackendClient player(url, "secret");
    player.signUp();
    // The URLs handed out must begin with https too, or the client would fetch its files from an
    // address that does not answer.
    EXPECT_THAT(player.get("/config_lang.json").body, HasSubstr(url + "/config/"));
}

} // namespace
} // namespace velkaro
