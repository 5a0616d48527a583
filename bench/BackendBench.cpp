#include "backend/Database.h"
#include "backend/Params.h"
#include "backend/Refusal.h"
#include "backend/Savegame.h"
#include "backend/Scoreboard.h"
#include "support/SlowClients.h"
#include "support/TestBackend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

namespace velkaro {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int NUM_CLIENTS = 8;
constexpr int MATCHES_PER_CLIENT = 40;
constexpr double CALL_BUDGET_MS = 20;
constexpr double RANKING_BUDGET_RATIO = 2;
constexpr double START_BUDGET_MS = 50;
constexpr double BESIDE_SLOW_CLIENTS_BUDGET_MS = 1000;
constexpr SlowClients::Counts SLOW_CLIENTS = {
    .tricklingHeads = 250, .tricklingBodies = 250, .silent = 250, .keptAlive = 250};
constexpr std::chrono::milliseconds TRICKLE_INTERVAL{500};
// More than the server's default capacity, each coming back as soon as it is closed.
constexpr SlowClients::Counts RETURNING_HEADS = {.tricklingHeads = 2100};
constexpr std::chrono::milliseconds RETURNING_INTERVAL{1000};
constexpr std::chrono::milliseconds SAMPLE_INTERVAL{100};
// More readers of the intro video than the server holds, each taking 100 bytes a second and coming back as soon as it
// is closed; they stay, or hang up and come again every so many seconds.
constexpr SlowClients::Counts SLOW_READERS = {.slowReaders = 2100};
constexpr std::chrono::milliseconds READING_INTERVAL{1000};
constexpr std::array READERS_HANG_UP_AFTER = {std::chrono::seconds(0), std::chrono::seconds(5),
                                              std::chrono::seconds(20)};
constexpr std::chrono::seconds READERS_TRIAL_TIME{10};
constexpr std::chrono::seconds READERS_ARRIVAL_TIME{3};
constexpr std::chrono::seconds TRIAL_TIME{5};
constexpr std::array NUM_PLAYERS_TOGETHER = {32, 128, 512};
constexpr std::chrono::milliseconds CROWD_TIME{3000};
constexpr double LEAST_THROUGHPUT_OF_MORE_PLAYERS = 0.8;
constexpr int NUM_PLAYERS_BESIDE_GUESSERS = 32;
constexpr std::array NUM_GUESSERS = {0, 16, 256};
constexpr std::chrono::milliseconds WARM_UP_TIME{500};
constexpr std::chrono::milliseconds GUESSING_TIME{3000};
constexpr double LEAST_THROUGHPUT_BESIDE_GUESSERS = 1.0 / 3;
constexpr std::array NUM_REGISTERING = {0, 256};
constexpr int NUM_LOGINS = 9;
constexpr double MOST_LOGIN_SLOWING = 3;
constexpr int NUM_FAILURES_ON_THE_VICTIM = 6;
constexpr int NUM_GUESSES_AT_ONCE = 24;
constexpr int NUM_VICTIMS_LOGINS = 10;
constexpr std::chrono::milliseconds BETWEEN_VICTIMS_LOGINS{500};
constexpr double LONGEST_RIGHT_LOGIN_MS = 5000;
constexpr std::chrono::seconds GROWING_TIME{20};
constexpr int GROWING_CLIENT_MEMBERS = 250;
constexpr std::size_t GROWING_MEMBER_SIZE = 4000;
constexpr int GROWING_RANKINGS = 256;
constexpr const char* GROWING_EVENT = "lighthouse_cup";
constexpr double MOST_GROWTH_MB = 24;
constexpr int NUM_HOARDED_PACKETS = 20'000;
constexpr std::chrono::seconds HOARDING_TIME{3};
constexpr int NUM_HOARDING_CONNECTIONS = 4;

template <class Work> double timed(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

/// The client's part of a player with a full squad.
Json clientData(int experience) {
    Json data = {{"level", 5}, {"selectedHeroes", {"hero-0", "hero-1", "hero-2"}}, {"heroes", Json::array()}};
    for (int index = 0; index < 20; ++index)
        data["heroes"].push_back(
            {{"id", "hero-" + std::to_string(index)},
             {"templateId", "H1"},
             {"numEvolutions", 1},
             {"totalXP", experience},
             {"currentHP", 100},
             {"turnsParalized", 0},
             {"behaviorsCollection", {{"elementsByType", Json::object()}}},
             {"powers", {{{"templateId", "first"}, {"level", 1}}, {{"templateId", "second"}, {"level", 0}}}}});
    return data;
}

/// The shipped content with so many players, each with a savegame, a lineup and points in the running event.
class CrowdedBackend {
public:
    explicit CrowdedBackend(int numPlayers) {
        const Json events = Json::parse(_server.client().get("/config/events_en.json").body);
        const std::string now = date::toIso(_server.clock().utc());
        for (const Json& event : events["eventspvp"])
            if (event["init_date"] <= now && event["end_date"] > now)
                _event = {{"eventKey", event["key"]}, {"rankingKey", event["ranking"]}};
        join();
        _server.stop();
        cloneFirstPlayer(numPlayers);
        _server.restart();
    }

    BackendClient join() const {
        BackendClient player = _server.client();
        player.signUp();
        playMatch(player, 0);
        return player;
    }

    /// Gives the time of each call.
    std::vector<double> playMatch(BackendClient& player, int number) const {
        std::vector<double> times;
        Json reply;
        const auto call = [&](const char* name, const Json& params) {
            times.push_back(timed([&] { reply = player.call(name, params); }));
        };
        Json result = {
            {"stageType", "eventspvp"}, {"isWinner", 1}, {"userRes", 2}, {"rivalRes", 1}, {"noDailyReward", false}};
        result.update(_event);

        call("game/getPVPEventRival", _event);
        call("game/resolveGame", result);
        call("savegames/update", {{"savegame", {{"clientData", clientData(200 + number)}}}});
        Json pending = Json::array();
        for (const Json& reward : reply["rewards"])
            pending.push_back(reward["_id"]);
        call("savegames/consumeRewards", {{"rewards", pending}});
        call("savegames/update", {{"savegame", {{"clientData", {{"version", number}}}}}});
        return times;
    }

    double timeRanking(BackendClient& player) const {
        Json params = {{"stageType", "eventspvp"}, {"numElemsRanking", 9}, {"numElemsTarget", 3}};
        params.update(_event);
        return timed([&] { player.call("rankings/rankingWithTarget", params); });
    }

private:
    void cloneFirstPlayer(int numPlayers) const {
        backend::Database database(_server.dataFolder());
        backend::Users users(database);
        backend::Scoreboard scoreboard(database);
        SQLite::Transaction transaction = database.transaction();
        for (int index = 1; index < numPlayers; ++index) {
            const backend::UserId user = users.create(backend::Users::Origin::Guest, {});
            users.setDisplayName(user, "Player" + std::to_string(index));
            static_cast<void>(users.logIn(user, {}));
            database.execute("INSERT INTO savegames SELECT ?, document FROM savegames WHERE user_id = 1", user);
            database.execute("INSERT INTO lineups SELECT ?, ?, heroes FROM lineups WHERE user_id = 1", user,
                             index % 30);
            scoreboard.record(_event["rankingKey"], user, index * 37 % 1500, {});
        }
        transaction.commit();
    }

    TestBackend _server;
    Json _event;
};

void backendMatchCalls(benchmark::State& state) {
    const CrowdedBackend backend(10'000);
    std::vector<BackendClient> players;
    while (players.size() < NUM_CLIENTS)
        players.push_back(backend.join());

    std::mutex mutex;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::jthread> threads;
        threads.reserve(players.size());
        for (BackendClient& player : players)
            threads.emplace_back([&] {
                for (int match = 1; match <= MATCHES_PER_CLIENT; ++match) {
                    const std::vector<double> taken = backend.playMatch(player, match);
                    const std::scoped_lock lock(mutex);
                    times.insert(times.end(), taken.begin(), taken.end());
                }
            });
    }
    state.counters["median_ms"] = percentile(times, 50);
    state.counters["p99_ms"] = percentile(times, 99);
    if (percentile(times, 99) > CALL_BUDGET_MS)
        state.SkipWithError(fmt::format("1% of calls took over {:.1f} ms", percentile(times, 99)).c_str());
}
BENCHMARK(backendMatchCalls)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void backendRanking(benchmark::State& state) {
    const CrowdedBackend few(100);
    const CrowdedBackend many(10'000);
    BackendClient amongFew = few.join();
    BackendClient amongMany = many.join();
    std::vector<double> fewTimes;
    std::vector<double> manyTimes;
    for ([[maybe_unused]] auto iteration : state) {
        fewTimes.push_back(few.timeRanking(amongFew));
        manyTimes.push_back(many.timeRanking(amongMany));
    }
    state.counters["among_100_ms"] = percentile(fewTimes, 50);
    state.counters["among_10000_ms"] = percentile(manyTimes, 50);
    if (percentile(manyTimes, 50) > RANKING_BUDGET_RATIO * percentile(fewTimes, 50))
        state.SkipWithError("A ranking among 10,000 costs over twice one among 100");
}
BENCHMARK(backendRanking)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

void backendFirstStartAndStop(benchmark::State& state) {
    std::vector<double> starts;
    std::vector<double> stops;
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder data;
        std::optional<backend::Server> server;
        starts.push_back(timed([&] { server.emplace(backend::ServerOptions{contentFolder() / "host", data.path()}); }));
        BackendClient connected(server->baseUrl(), server->signingKey());
        connected.signUp();
        stops.push_back(timed([&] { server.reset(); }));
    }
    state.counters["start_ms"] = percentile(starts, 50);
    state.counters["stop_ms"] = percentile(stops, 50);
    if (percentile(starts, 50) > START_BUDGET_MS)
        state.SkipWithError(fmt::format("The start took {:.1f} ms", percentile(starts, 50)).c_str());
}
BENCHMARK(backendFirstStartAndStop)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A new player's first requests, each on a connection of its own, while 1,000 others are held open.
void backendBesideSlowClients(benchmark::State& state) {
    if (!allowOpenFiles(3 * SLOW_CLIENTS.total())) {
        state.SkipWithError("The limit of open files is too low");
        return;
    }
    const TestBackend server;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const SlowClients slow(server.port(), SLOW_CLIENTS, TRICKLE_INTERVAL);
        // A request that the server leaves waiting ends with the client's read time-out of 25 s.
        for (const auto end = std::chrono::steady_clock::now() + TRIAL_TIME; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(SAMPLE_INTERVAL)) {
            times.push_back(timed([&] { server.client().get("/config_lang.json"); }));
            times.push_back(timed([&] { server.client().errorOf("users/me"); }));
        }
    }
    state.counters["median_ms"] = percentile(times, 50);
    state.counters["max_ms"] = percentile(times, 100);
    if (percentile(times, 100) > BESIDE_SLOW_CLIENTS_BUDGET_MS)
        state.SkipWithError(fmt::format("A request took {:.0f} ms", percentile(times, 100)).c_str());
}
BENCHMARK(backendBesideSlowClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The calls of so many players together, each waiting for its reply before the next, each second.
double callsPerSecond(std::vector<BackendClient>& players, std::size_t numPlayers, std::chrono::milliseconds duration) {
    std::atomic<int> numCalls = 0;
    std::vector<std::jthread> threads;
    const auto end = std::chrono::steady_clock::now() + duration;
    for (std::size_t index = 0; index < numPlayers; ++index)
        threads.emplace_back([&, index] {
            for (; std::chrono::steady_clock::now() < end; ++numCalls)
                players.at(index).call("savegames/get");
        });
    threads.clear();
    return numCalls / std::chrono::duration<double>(duration).count();
}

std::vector<BackendClient> signedUpPlayers(const TestBackend& server, std::size_t numPlayers) {
    std::vector<BackendClient> players;
    players.reserve(numPlayers);
    while (players.size() < numPlayers) {
        players.push_back(server.client());
        // Each from an address of its own, since one address makes only a few guests at once.
        players.back().comeFrom(fmt::format("127.1.{}.{}", players.size() / 250, players.size() % 250 + 1));
        players.back().signUp();
    }
    return players;
}

/// The calls of 32, 128 and 512 players together, twice over in turn, of which the more are kept: the server's
/// throughput does not fall with the number of its connections.
void backendPlayersTogether(benchmark::State& state) {
    const TestBackend server;
    std::vector<BackendClient> players = signedUpPlayers(server, NUM_PLAYERS_TOGETHER.back());
    std::map<int, double> throughputs;
    for ([[maybe_unused]] auto iteration : state) {
        callsPerSecond(players, players.size(), WARM_UP_TIME);
        for (int round = 0; round < 2; ++round)
            for (const int numPlayers : NUM_PLAYERS_TOGETHER)
                throughputs[numPlayers] =
                    std::max(throughputs[numPlayers], callsPerSecond(players, numPlayers, CROWD_TIME));
    }
    std::string figures;
    for (const auto& [numPlayers, throughput] : throughputs) {
        state.counters[fmt::format("calls_per_s_{}", numPlayers)] = throughput;
        figures += fmt::format(" {:.0f} calls/s of {};", throughput, numPlayers);
    }
    const double fewest = throughputs.begin()->second;
    if (std::ranges::any_of(
            throughputs, [&](const auto& entry) { return entry.second < LEAST_THROUGHPUT_OF_MORE_PLAYERS * fewest; }))
        state.SkipWithError(("More players together got fewer calls:" + figures).c_str());
}
BENCHMARK(backendPlayersTogether)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Calls of 32 players, each waiting for its reply before the next, while clients send wrong passwords as fast as they
/// are answered. The many guessers of the last trial wait out their failures on connections of their own, or are
/// refused untried.
void backendBesideGuessers(benchmark::State& state) {
    const TestBackend server;
    server.client().call("accounts/register",
                         {{"username", "Victim"}, {"email", "victim@example.org"}, {"password", "right"}});
    std::vector<BackendClient> players = signedUpPlayers(server, NUM_PLAYERS_BESIDE_GUESSERS);

    std::map<int, double> throughputs;
    for ([[maybe_unused]] auto iteration : state) {
        callsPerSecond(players, players.size(), WARM_UP_TIME);
        for (const int numGuessers : NUM_GUESSERS) {
            std::atomic<bool> isOver = false;
            std::vector<std::jthread> guessers;
            for (int index = 0; index < numGuessers; ++index)
                guessers.emplace_back([&] {
                    BackendClient guesser = server.client();
                    while (!isOver)
                        guesser.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "wrong"}});
                });
            std::this_thread::sleep_for(WARM_UP_TIME);
            throughputs[numGuessers] = callsPerSecond(players, players.size(), GUESSING_TIME);
            isOver = true;
        }
    }
    std::string figures;
    for (const auto& [numGuessers, throughput] : throughputs) {
        state.counters[fmt::format("calls_per_s_{}", numGuessers)] = throughput;
        figures += fmt::format(" {:.0f} calls/s beside {};", throughput, numGuessers);
    }
    if (std::ranges::any_of(throughputs, [&](const auto& entry) {
            return entry.second < LEAST_THROUGHPUT_BESIDE_GUESSERS * throughputs[0];
        }))
        state.SkipWithError(("Password guessers took over two thirds of the other players' calls:" + figures).c_str());
}
BENCHMARK(backendBesideGuessers)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A player's logins, one after another, while threads register new accounts from one address as fast as they are
/// answered.
void backendLoginBesideSignUps(benchmark::State& state) {
    const TestBackend server;
    server.client().call("accounts/register",
                         {{"username", "Teo"}, {"email", "teo@example.org"}, {"password", "open sesame"}});
    BackendClient teo = server.client();
    std::map<int, double> medians;
    for ([[maybe_unused]] auto iteration : state) {
        for (const int numRegistering : NUM_REGISTERING) {
            std::atomic<bool> isOver = false;
            std::vector<std::jthread> registering;
            for (int index = 0; index < numRegistering; ++index)
                registering.emplace_back([&, index] {
                    BackendClient client = server.client();
                    for (int attempt = 0; !isOver; ++attempt) {
                        const std::string name = fmt::format("R{}x{}", index, attempt);
                        client.errorOf("accounts/register",
                                       {{"username", name}, {"email", name + "@example.org"}, {"password", "x"}});
                    }
                });
            std::this_thread::sleep_for(WARM_UP_TIME);
            std::vector<double> times;
            for (int login = 0; login < NUM_LOGINS; ++login)
                times.push_back(timed([&] {
                    teo.call("users/login", {{"email", "teo@example.org"}, {"password", "open sesame"}});
                }));
            medians[numRegistering] = percentile(times, 50);
            isOver = true;
        }
    }
    std::string figures;
    for (const auto& [numRegistering, median] : medians) {
        state.counters[fmt::format("login_ms_{}", numRegistering)] = median;
        figures += fmt::format(" {:.0f} ms beside {};", median, numRegistering);
    }
    if (std::ranges::any_of(medians, [&](const auto& entry) { return entry.second > MOST_LOGIN_SLOWING * medians[0]; }))
        state.SkipWithError(("Registrations slowed a login over threefold:" + figures).c_str());
}
BENCHMARK(backendLoginBesideSignUps)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A player's logins with the right password, from an address of their own, after another address has failed on their
/// account and while it keeps more wrong logins on other accounts going at once than may wait: each logs in, and soon.
void backendLoginBesideAGuesser(benchmark::State& state) {
    const TestBackend server;
    BackendClient victim = server.client();
    victim.comeFrom("127.2.0.1");
    victim.call("accounts/register", {{"username", "Victim"}, {"email", "victim@example.org"}, {"password", "right"}});
    BackendClient guesser = server.client();
    guesser.comeFrom("127.2.0.2");
    for (int failure = 0; failure < NUM_FAILURES_ON_THE_VICTIM; ++failure)
        guesser.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "wrong"}});

    std::vector<double> times;
    int numLoggedIn = 0;
    std::atomic<int> numGuesses = 0;
    std::atomic<int> numRefusedForLoad = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> isOver = false;
        std::vector<std::jthread> guessers;
        for (int index = 0; index < NUM_GUESSES_AT_ONCE; ++index)
            guessers.emplace_back([&, index] {
                BackendClient client = server.client();
                client.comeFrom("127.2.0.2");
                const std::string email = fmt::format("someone{}@example.org", index);
                for (; !isOver; ++numGuesses)
                    if (client.errorOf("users/login", {{"email", email}, {"password", "guess"}}) ==
                        backend::code::TRY_LATER)
                        ++numRefusedForLoad;
            });
        std::this_thread::sleep_for(WARM_UP_TIME);
        for (int login = 0; login < NUM_VICTIMS_LOGINS; ++login) {
            std::string error;
            times.push_back(timed([&] {
                error = victim.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "right"}});
            }));
            numLoggedIn += error.empty() && times.back() <= LONGEST_RIGHT_LOGIN_MS ? 1 : 0;
            std::this_thread::sleep_for(BETWEEN_VICTIMS_LOGINS);
        }
        isOver = true;
    }
    state.counters["logged_in"] = numLoggedIn;
    state.counters["slowest_ms"] = percentile(times, 100);
    state.counters["guesses"] = numGuesses.load();
    state.counters["refused_for_load"] = numRefusedForLoad.load();
    if (numLoggedIn < NUM_VICTIMS_LOGINS)
        state.SkipWithError(fmt::format("Beside a guesser, {} of {} right logins came within {:.0f} s (slowest {:.0f} "
                                        "ms)",
                                        numLoggedIn, NUM_VICTIMS_LOGINS, LONGEST_RIGHT_LOGIN_MS / 1000,
                                        percentile(times, 100))
                                .c_str());
}
BENCHMARK(backendLoginBesideAGuesser)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What one address adds to the database in 20 s when it makes guests as fast as it may and fills each: a client part
/// near its bound and rankings asked under request ids.
void backendGrowthFromOneAddress(benchmark::State& state) {
    const TestBackend server;
    const auto size = [&] {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(server.dataFolder()))
            if (file.path().filename().string().starts_with("backend.sqlite"))
                bytes += file.file_size();
        return static_cast<double>(bytes) / 1e6;
    };
    Json clientData = Json::object();
    for (int member = 0; member < GROWING_CLIENT_MEMBERS; ++member)
        clientData[fmt::format("m{}", member)] = std::string(GROWING_MEMBER_SIZE, 'y');

    const double before = size();
    int numGuests = 0;
    std::size_t rankingBytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        BackendClient client = server.client();
        client.comeFrom("127.2.1.1");
        for (const auto end = std::chrono::steady_clock::now() + GROWING_TIME;
             std::chrono::steady_clock::now() < end;) {
            client.accessToken.clear();
            if (!client.errorOf("users/newAnonymousUser").empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                continue;
            }
            ++numGuests;
            client.savegameId = client.call("savegames/createSavegame")["_id"];
            client.errorOf("savegames/update", {{"savegame", {{"clientData", clientData}}}});
            for (int ranking = 0; ranking < GROWING_RANKINGS && std::chrono::steady_clock::now() < end; ++ranking)
                rankingBytes = client
                                   .call("rankings/rankingWithTarget", {{"eventKey", GROWING_EVENT},
                                                                        {"numElemsRanking", 100},
                                                                        {"numElemsTarget", 100},
                                                                        {"numElemsTop", 100},
                                                                        {"requestId", fmt::format("r{}", ranking)}})
                                   .dump()
                                   .size();
        }
    }
    const double grown = size() - before;
    state.counters["guests"] = numGuests;
    state.counters["grown_mb"] = grown;
    state.counters["ranking_kb"] = static_cast<double>(rankingBytes) / 1e3;
    if (grown > MOST_GROWTH_MB)
        state.SkipWithError(
            fmt::format("One address made {} guests and grew the database by {:.1f} MB", numGuests, grown).c_str());
}
BENCHMARK(backendGrowthFromOneAddress)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Another player's savegame while one player who holds 20,000 unopened packets keeps buying more and reading theirs,
/// on four connections at once.
void backendBesideAHoarder(benchmark::State& state) {
    const TestBackend server;
    BackendClient hoarder = server.client();
    hoarder.signUp();
    server.editSavegame([](Json& savegame) {
        savegame["coins"]["coins"] = backend::MAX_COUNT;
        for (int index = 0; index < NUM_HOARDED_PACKETS; ++index)
            savegame["packets"].push_back({{"_id", fmt::format("p{}", 1000 + index)},
                                           {"key", "street_packet_x1"},
                                           {"heroes", {"H1"}},
                                           {"numElems", 1}});
        savegame["lastId"] = 1000 + NUM_HOARDED_PACKETS;
    });
    BackendClient other = server.client();
    other.signUp();
    const auto timesOfCalls = [&] {
        std::vector<double> times;
        for (const auto end = std::chrono::steady_clock::now() + HOARDING_TIME; std::chrono::steady_clock::now() < end;)
            times.push_back(timed([&] { other.call("savegames/get"); }));
        return times;
    };

    std::vector<double> alone;
    std::vector<double> beside;
    std::vector<double> hoardersOwn;
    for ([[maybe_unused]] auto iteration : state) {
        alone = timesOfCalls();
        std::atomic<bool> isOver = false;
        std::mutex mutex;
        std::vector<std::jthread> hoarding;
        for (int connection = 0; connection < NUM_HOARDING_CONNECTIONS; ++connection)
            hoarding.emplace_back([&] {
                BackendClient device = server.client();
                device.accessToken = hoarder.accessToken;
                device.savegameId = hoarder.savegameId;
                while (!isOver) {
                    device.errorOf("purchases/purchase", {{"keyItem", "street_packet_x1"}});
                    const double taken = timed([&] { device.call("savegames/get"); });
                    const std::scoped_lock lock(mutex);
                    hoardersOwn.push_back(taken);
                }
            });
        beside = timesOfCalls();
        isOver = true;
    }
    // Calls made one after another come quickly while the hoarder's wait: the mean shows the wait.
    const auto mean = [](const std::vector<double>& times) {
        return std::accumulate(times.begin(), times.end(), 0.0) /
               static_cast<double>(std::max<std::size_t>(times.size(), 1));
    };
    state.counters["alone_mean_ms"] = mean(alone);
    state.counters["beside_mean_ms"] = mean(beside);
    state.counters["beside_p90_ms"] = percentile(beside, 90);
    state.counters["beside_max_ms"] = percentile(beside, 100);
    state.counters["hoarders_get_ms"] = percentile(hoardersOwn, 50);
    state.counters["hoarded_packets"] = static_cast<double>(hoarder.call("savegames/get")["packets"].size());
    if (percentile(beside, 90) > CALL_BUDGET_MS)
        state.SkipWithError(fmt::format("Beside a hoarder, 10% of calls took over {:.1f} ms (mean {:.1f} ms, "
                                        "{:.2f} ms alone; the hoarder's own {:.0f} ms)",
                                        percentile(beside, 90), mean(beside), mean(alone), percentile(hoardersOwn, 50))
                                .c_str());
}
BENCHMARK(backendBesideAHoarder)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A player's calls, each on a connection of its own, while more trickling heads than the server holds come back as
/// soon as they are closed.
void backendBesideReturningHeads(benchmark::State& state) {
    if (!allowOpenFiles(3 * RETURNING_HEADS.total())) {
        state.SkipWithError("The limit of open files is too low");
        return;
    }
    const TestBackend server;
    std::vector<double> times;
    int numClosed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const SlowClients slow(server.port(), RETURNING_HEADS, RETURNING_INTERVAL, SlowClients::Return::AtOnce);
        for (const auto end = std::chrono::steady_clock::now() + TRIAL_TIME; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(SAMPLE_INTERVAL))
            times.push_back(timed([&] { server.client().errorOf("users/me"); }));
        numClosed += slow.closedByServer().tricklingHeads;
    }
    state.counters["median_ms"] = percentile(times, 50);
    state.counters["max_ms"] = percentile(times, 100);
    state.counters["heads_closed"] = numClosed;
    if (percentile(times, 100) > BESIDE_SLOW_CLIENTS_BUDGET_MS)
        state.SkipWithError(fmt::format("A request took {:.0f} ms", percentile(times, 100)).c_str());
}
BENCHMARK(backendBesideReturningHeads)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A player's calls, each on a connection of its own, while more slow readers of the intro video than the server holds
/// stay, or come again every 5 s or 20 s, in waves.
void backendBesideSlowReaders(benchmark::State& state) {
    if (!allowOpenFiles(3 * SLOW_READERS.total())) {
        state.SkipWithError("The limit of open files is too low");
        return;
    }
    std::map<std::chrono::seconds, std::vector<double>> times;
    std::vector<double> all;
    int numClosed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::chrono::seconds hangUpAfter : READERS_HANG_UP_AFTER) {
            const TestBackend server;
            const SlowClients slow(server.port(), SLOW_READERS, READING_INTERVAL, SlowClients::Return::AtOnce,
                                   hangUpAfter);
            // A call made as they all come at once waits for those before it to be taken in, as it would behind as
            // many players.
            std::this_thread::sleep_for(READERS_ARRIVAL_TIME);
            // Long enough for a wave of those who come again.
            const auto end = std::chrono::steady_clock::now() +
                             std::max<std::chrono::seconds>(READERS_TRIAL_TIME, hangUpAfter + TRIAL_TIME);
            for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(SAMPLE_INTERVAL)) {
                times[hangUpAfter].push_back(timed([&] { server.client().errorOf("users/me"); }));
                all.push_back(times[hangUpAfter].back());
            }
            numClosed += slow.closedByServer().slowReaders;
        }
    }
    std::string figures;
    for (const auto& [hangUpAfter, taken] : times) {
        const std::string name = hangUpAfter.count() == 0 ? "staying" : fmt::format("every_{}s", hangUpAfter.count());
        state.counters["max_ms_" + name] = percentile(taken, 100);
        figures += fmt::format(" {:.0f} ms {};", percentile(taken, 100), name);
    }
    state.counters["median_ms"] = percentile(all, 50);
    state.counters["readers_closed"] = numClosed;
    if (std::ranges::any_of(
            times, [](const auto& entry) { return percentile(entry.second, 100) > BESIDE_SLOW_CLIENTS_BUDGET_MS; }))
        state.SkipWithError(("Beside slow readers a call took over a second, the slowest:" + figures).c_str());
}
BENCHMARK(backendBesideSlowReaders)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velkaro
