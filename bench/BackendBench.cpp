/*
 * Measures the backend under load and fails a benchmark whose figures break a budget. Test players
 * talk to a test server while other threads play, guess passwords, hoard packets or hold
 * connections open slowly. Samples come from `timed` and `callsPerSecond`, are condensed by
 * `percentile` or a mean, and are published as counters; `SkipWithError` reports a broken budget.
 * Load threads run until a shared flag is set, and that flag must be set before the threads are
 * joined at the end of their scope.
 */
#include "backend/Database.h"
#include "backend/Params.h"
#include "backend/Refusal.h"
#include "backend/Savegame.h"
#include "backend/Scoreboard.h"
#include "support/SlowClients.h"
#include "support/TestBackend.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <future>
#include <map>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <numeric>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace velkaro {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// With five calls in a match, 8 clients playing 40 matches give 1,600 samples, enough for a 99th
// percentile that leaves 16 samples above it.
constexpr int NUM_CLIENTS = 8;
constexpr int MATCHES_PER_CLIENT = 40;
constexpr double CALL_BUDGET_MS = 20;
// A ratio and not a time, so that the budget holds on fast and slow machines alike.
constexpr double RANKING_BUDGET_RATIO = 2;
constexpr double START_BUDGET_MS = 50;
constexpr double BESIDE_SLOW_CLIENTS_BUDGET_MS = 1000;
// Four kinds of 250 make 1,000 connections.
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
// Zero stands for readers who stay. The others also lengthen their trial, so that it outlasts
// their first hanging up.
constexpr std::array READERS_HANG_UP_AFTER = {std::chrono::seconds(0), std::chrono::seconds(5),
                                              std::chrono::seconds(20)};
constexpr std::chrono::seconds READERS_TRIAL_TIME{10};
constexpr std::chrono::seconds READERS_ARRIVAL_TIME{3};
constexpr std::chrono::seconds TRIAL_TIME{5};
// Must stay in ascending order: the last number decides how many players are signed up, and a
// trial with more would index past them.
constexpr std::array NUM_PLAYERS_TOGETHER = {32, 128, 512};
constexpr std::chrono::milliseconds CROWD_TIME{3000};
constexpr double LEAST_THROUGHPUT_OF_MORE_PLAYERS = 0.8;
constexpr int NUM_PLAYERS_BESIDE_GUESSERS = 32;
// The 0 must stay in the list, since the trial without guessers is what the others are measured
// against.
constexpr std::array NUM_GUESSERS = {0, 16, 256};
constexpr std::chrono::milliseconds WARM_UP_TIME{500};
constexpr std::chrono::milliseconds GUESSING_TIME{3000};
constexpr double LEAST_THROUGHPUT_BESIDE_GUESSERS = 1.0 / 3;
// The trial with 0 gives the undisturbed median that the other is compared with.
constexpr std::array NUM_REGISTERING = {0, 256};
constexpr int NUM_LOGINS = 9;
constexpr double MOST_LOGIN_SLOWING = 3;
constexpr int NUM_FAILURES_ON_THE_VICTIM = 6;
constexpr int NUM_GUESSES_AT_ONCE = 24;
constexpr int NUM_VICTIMS_LOGINS = 10;
constexpr std::chrono::milliseconds BETWEEN_VICTIMS_LOGINS{500};
constexpr double LONGEST_RIGHT_LOGIN_MS = 5000;
constexpr std::chrono::seconds GROWING_TIME{20};
// 250 members of 4,000 bytes make about 1 MB, just below the server's bounds of 256 members and
// 1,048,576 bytes for a client part. Raising either figure much would have the update refused, and
// nothing would grow.
constexpr int GROWING_CLIENT_MEMBERS = 250;
constexpr std::size_t GROWING_MEMBER_SIZE = 4000;
constexpr int GROWING_RANKINGS = 256;
constexpr const char* GROWING_EVENT = "lighthouse_cup";
constexpr double MOST_GROWTH_MB = 24;
constexpr int NUM_HOARDED_PACKETS = 20'000;
constexpr std::chrono::seconds HOARDING_TIME{3};
constexpr int NUM_HOARDING_CONNECTIONS = 4;
// A player on a slow network beside a flood from other addresses: a savegame of 300 KB sent at 100 KB/s, and the intro
// video read at 200 KB/s and 50 KB/s.
constexpr std::size_t SLOW_UPDATE_BYTES = 300'000;
// At this pace 300,000 bytes take 3 s, so a request stays unfinished long enough for the flood to
// press on it.
constexpr std::size_t SLOW_UPDATE_PACE = 100'000;
constexpr int NUM_SLOW_UPDATES = 4;
constexpr std::array STEADY_READING_PACES = {std::size_t{200'000}, std::size_t{50'000}};
constexpr std::chrono::seconds STEADY_READING_TIME{8};
constexpr std::chrono::seconds FLOOD_ARRIVAL_TIME{3};
constexpr std::chrono::seconds READERS_RETURN_AFTER{1};
// One account that changes one member of a client part near its bound from so many connections at once, beside
// players who refill an item.
constexpr int NUM_LARGE_SAVEGAME_CONNECTIONS = 8;
constexpr int NUM_REFILLING_PLAYERS = 8;
// 250 members of 3,500 bytes make 875,000 bytes, which stays within the server's bounds for a
// client part.
constexpr int LARGE_CLIENT_MEMBERS = 250;
constexpr std::size_t LARGE_CLIENT_MEMBER_BYTES = 3500;
constexpr std::chrono::seconds REFILLING_TIME{3};
constexpr double LEAST_THROUGHPUT_BESIDE_A_LARGE_SAVEGAME = 1.0 / 3;

// The steady clock keeps a change of the system's time out of the figures. What `work` throws
// passes through, and no sample results.
template <class Work> double timed(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. The position is rounded down: of 9 samples, 50 gives index 4, the
// middle one, and 100 gives the last, the maximum. The samples must not be empty, or `at` throws.
double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

/// The client's part of a player with a full squad.
Json clientData(int experience) {
    // The JSON library reads a braced list as an object when its elements are all pairs that begin
    // with a string, and as an array otherwise. That is why `selectedHeroes` becomes an array and
    // each hero an object; a change of braces can change the kind.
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
    // Plays one real match, then copies its player many times straight into the database. This
    // yields thousands of consistent players without thousands of sign-ups over the network.
    explicit CrowdedBackend(int numPlayers) {
        const Json events = Json::parse(_server.client().get("/config/events_en.json").body);
        const std::string now = date::toIso(_server.clock().utc());
        // The dates are compared as text, which orders them by time as long as they share one ISO
        // form. If several events are running, the last one listed is taken. One must be running:
        // otherwise `_event` stays null and merging it into the match result throws.
        for (const Json& event : events["eventspvp"])
            if (event["init_date"] <= now && event["end_date"] > now)
                _event = {{"eventKey", event["key"]}, {"rankingKey", event["ranking"]}};
        // Must follow the search for the event, whose keys the match sends, and precede the
        // cloning, which copies the rows of user 1. The client returned is dropped, but its player
        // stays in the database.
        join();
        // The cloning opens the same database by itself, so the server is stopped first and starts
        // again on the finished tables.
        _server.stop();
        cloneFirstPlayer(numPlayers);
        _server.restart();
    }

    // Match 0 gives the newcomer a savegame with heroes and a result in the event, so that later
    // calls meet a player who has already played.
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
        // `reply` is shared by the calls below and holds the latest answer, so the order of the
        // calls decides what is read from it.
        const auto call = [&](const char* name, const Json& params) {
            times.push_back(timed([&] { reply = player.call(name, params); }));
        };
        Json result = {
            {"stageType", "eventspvp"}, {"isWinner", 1}, {"userRes", 2}, {"rivalRes", 1}, {"noDailyReward", false}};
        // Adds the event's two keys to the result, so that it counts for the running event.
        result.update(_event);

        call("game/getPVPEventRival", _event);
        call("game/resolveGame", result);
        // The experience differs with the match number, so the heroes sent really change from one
        // match to the next.
        call("savegames/update", {{"savegame", {{"clientData", clientData(200 + number)}}}});
        // `reply` is now the answer to the update, which is the whole savegame document. Its
        // pending rewards are therefore at hand without a further call.
        Json pending = Json::array();
        for (const Json& reward : reply["rewards"])
            pending.push_back(reward["_id"]);
        call("savegames/consumeRewards", {{"rewards", pending}});
        // A second, tiny update beside the one with twenty heroes, so that the samples cover both
        // sizes.
        call("savegames/update", {{"savegame", {{"clientData", {{"version", number}}}}}});
        return times;
    }

    // Asks for 9 rows around the player and 3 target rows, so the reply has much the same size
    // however many players there are. What differs is the work of finding the places.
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
        // One transaction around the loop commits once instead of after each statement, which
        // matters for the thousands of rows written here.
        SQLite::Transaction transaction = database.transaction();
        // Starts at 1 because the player who joined counts as the first: 10,000 players need 9,999
        // clones.
        for (int index = 1; index < numPlayers; ++index) {
            const backend::UserId user = users.create(backend::Users::Origin::Guest, {});
            users.setDisplayName(user, "Player" + std::to_string(index));
            static_cast<void>(users.logIn(user, {}));
            // The document is copied inside SQLite, so it need not be parsed and written again for
            // each clone.
            database.execute("INSERT INTO savegames SELECT ?, document FROM savegames WHERE user_id = 1", user);
            database.execute("INSERT INTO lineups SELECT ?, ?, heroes FROM lineups WHERE user_id = 1", user,
                             index % 30);
            // Spreads the points over 0 to 1,499. Since 37 and 1,500 share no factor, 1,500 clones
            // in a row get different points: index 1 gets 37, and index 41 gets 1,517 - 1,500 =
            // 17. Among 10,000 players each value is shared by six or seven clones, so ties occur
            // too.
            scoreboard.record(_event["rankingKey"], user, index * 37 % 1500, {});
        }
        transaction.commit();
    }

    TestBackend _server;
    Json _event;
};

// Eight players play at once against a server with 10,000 others. The samples of their calls are
// pooled, and the slowest hundredth decides whether the budget is kept.
void backendMatchCalls(benchmark::State& state) {
    const CrowdedBackend backend(10'000);
    std::vector<BackendClient> players;
    while (players.size() < NUM_CLIENTS)
        players.push_back(backend.join());

    std::mutex mutex;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        // The threads are joined when this vector goes out of scope, at the end of the iteration.
        // The pooled times are therefore complete when they are read after the loop.
        std::vector<std::jthread> threads;
        threads.reserve(players.size());
        for (BackendClient& player : players)
            threads.emplace_back([&] {
                // Counts from 1 because `join` has already played match 0.
                for (int match = 1; match <= MATCHES_PER_CLIENT; ++match) {
                    const std::vector<double> taken = backend.playMatch(player, match);
                    // Taken once a match, after its five calls have been timed, so that waiting
                    // for the lock does not count as time of a call.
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
// Real time is used because the work happens in other threads, which the processor time of the
// benchmark's own thread would not show.
BENCHMARK(backendMatchCalls)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Both crowds are asked in turn within an iteration, so that a disturbance of the machine falls on
// both series and hardly moves their ratio.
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
    // Compares medians: if the ranking among 100 takes 2 ms, the one among 10,000 may take up to 4
    // ms.
    if (percentile(manyTimes, 50) > RANKING_BUDGET_RATIO * percentile(fewTimes, 50))
        state.SkipWithError("A ranking among 10,000 costs over twice one among 100");
}
BENCHMARK(backendRanking)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

// Each iteration has a new, empty folder, so the start includes creating the database. The
// optional lets construction and destruction be timed apart.
void backendFirstStartAndStop(benchmark::State& state) {
    std::vector<double> starts;
    std::vector<double> stops;
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder data;
        std::optional<backend::Server> server;
        starts.push_back(timed([&] { server.emplace(backend::ServerOptions{contentFolder() / "host", data.path()}); }));
        BackendClient connected(server->baseUrl(), server->signingKey());
        // The sign-up makes sure that the server has answered a client before it is stopped; the
        // client object is still alive during the stop.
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
    // Asks for 3,000 open files for 1,000 slow clients, which leaves room beyond one socket for
    // each client.
    if (!allowOpenFiles(3 * SLOW_CLIENTS.total())) {
        state.SkipWithError("The limit of open files is too low");
        return;
    }
    // The server outlives the slow clients, which are created inside the loop and gone before the
    // figures are worked out.
    const TestBackend server;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const SlowClients slow(server.port(), SLOW_CLIENTS, TRICKLE_INTERVAL);
        // A request that the server leaves waiting ends with the client's read time-out of 25 s.
        for (const auto end = std::chrono::steady_clock::now() + TRIAL_TIME; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(SAMPLE_INTERVAL)) {
            // `server.client()` makes a new client for each request, so the sample includes being
            // accepted beside the slow ones. One request fetches a file and the next makes an API
            // call, here without a login.
            times.push_back(timed([&] { server.client().get("/config_lang.json"); }));
            times.push_back(timed([&] { server.client().errorOf("users/me"); }));
        }
    }
    state.counters["median_ms"] = percentile(times, 50);
    state.counters["max_ms"] = percentile(times, 100);
    // The maximum is judged, so a single request of over a second fails the benchmark.
    if (percentile(times, 100) > BESIDE_SLOW_CLIENTS_BUDGET_MS)
        state.SkipWithError(fmt::format("A request took {:.0f} ms", percentile(times, 100)).c_str());
}
BENCHMARK(backendBesideSlowClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The calls of so many players together, each waiting for its reply before the next, each second.
double callsPerSecond(std::vector<BackendClient>& players, std::size_t numPlayers, std::chrono::milliseconds duration) {
    // The count rises after a reply has come. A call begun just before the end still counts, so
    // the total can exceed the exact figure by at most one call for each player.
    std::atomic<int> numCalls = 0;
    std::vector<std::jthread> threads;
    const auto end = std::chrono::steady_clock::now() + duration;
    // Each thread has one player to itself, so no client is shared between threads. `numPlayers`
    // must not exceed the number of players, or `at` throws inside a thread.
    for (std::size_t index = 0; index < numPlayers; ++index)
        threads.emplace_back([&, index] {
            for (; std::chrono::steady_clock::now() < end; ++numCalls)
                players.at(index).call("savegames/get");
        });
    // Destroying the threads joins them. Without this the count would be read while calls were
    // still running.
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
    // Signed up once for the largest trial; the smaller ones use the first players of the same
    // list.
    std::vector<BackendClient> players = signedUpPlayers(server, NUM_PLAYERS_TOGETHER.back());
    std::map<int, double> throughputs;
    for ([[maybe_unused]] auto iteration : state) {
        // Its result is dropped: it lets the connections and the server settle before anything is
        // measured.
        callsPerSecond(players, players.size(), WARM_UP_TIME);
        // Going through the numbers twice in turn, not one number twice in a row, keeps a short
        // disturbance from spoiling both tries of the same number.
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
    // The map is ordered by its key, so its first entry is the trial with the fewest players, not
    // the one with the lowest throughput.
    const double fewest = throughputs.begin()->second;
    // If 32 players together get 1,000 calls a second, 128 and 512 must each get at least 800.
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
    // The account exists, so that the wrong logins below are aimed at a real password.
    server.client().call("accounts/register",
                         {{"username", "Victim"}, {"email", "victim@example.org"}, {"password", "right"}});
    std::vector<BackendClient> players = signedUpPlayers(server, NUM_PLAYERS_BESIDE_GUESSERS);

    std::map<int, double> throughputs;
    for ([[maybe_unused]] auto iteration : state) {
        callsPerSecond(players, players.size(), WARM_UP_TIME);
        for (const int numGuessers : NUM_GUESSERS) {
            // Declared before the threads, so that it is destroyed after they have been joined.
            // They look at nothing else to learn that they should stop.
            std::atomic<bool> isOver = false;
            std::vector<std::jthread> guessers;
            for (int index = 0; index < numGuessers; ++index)
                guessers.emplace_back([&] {
                    // One client for each guesser, made inside its thread. `errorOf` is used
                    // because a refusal is the expected answer here.
                    BackendClient guesser = server.client();
                    while (!isOver)
                        guesser.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "wrong"}});
                });
            // Gives the guessers time to connect and get going, so that the measurement does not
            // begin in a quiet moment.
            std::this_thread::sleep_for(WARM_UP_TIME);
            throughputs[numGuessers] = callsPerSecond(players, players.size(), GUESSING_TIME);
            // Must come before the end of the scope: the joining there would otherwise wait
            // without end for the guessers' loops.
            isOver = true;
        }
    }
    std::string figures;
    for (const auto& [numGuessers, throughput] : throughputs) {
        state.counters[fmt::format("calls_per_s_{}", numGuessers)] = throughput;
        figures += fmt::format(" {:.0f} calls/s beside {};", throughput, numGuessers);
    }
    // With 900 calls a second in the trial without guessers, the other trials must reach at least
    // 300.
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
    // Teo logs in through one client throughout, so that both medians are taken under the same
    // conditions on his side.
    BackendClient teo = server.client();
    std::map<int, double> medians;
    for ([[maybe_unused]] auto iteration : state) {
        for (const int numRegistering : NUM_REGISTERING) {
            std::atomic<bool> isOver = false;
            std::vector<std::jthread> registering;
            // The index is captured by value, since the loop changes it while the threads run.
            for (int index = 0; index < numRegistering; ++index)
                registering.emplace_back([&, index] {
                    BackendClient client = server.client();
                    for (int attempt = 0; !isOver; ++attempt) {
                        // Thread and attempt together make the name and e-mail unique, as in R3x7,
                        // so a registration is not refused merely for repeating an earlier one.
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
            // The median of nine logins is the fifth fastest, so one unusually slow login does not
            // decide the result.
            medians[numRegistering] = percentile(times, 50);
            isOver = true;
        }
    }
    std::string figures;
    for (const auto& [numRegistering, median] : medians) {
        state.counters[fmt::format("login_ms_{}", numRegistering)] = median;
        figures += fmt::format(" {:.0f} ms beside {};", median, numRegistering);
    }
    // If a login takes 50 ms undisturbed, it may take up to 150 ms beside the registrations.
    if (std::ranges::any_of(medians, [&](const auto& entry) { return entry.second > MOST_LOGIN_SLOWING * medians[0]; }))
        state.SkipWithError(("Registrations slowed a login over threefold:" + figures).c_str());
}
BENCHMARK(backendLoginBesideSignUps)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A player's logins with the right password, from an address of their own, after another address has failed on their
/// account and while it keeps more wrong logins on other accounts going at once than may wait: each logs in, and soon.
void backendLoginBesideAGuesser(benchmark::State& state) {
    const TestBackend server;
    BackendClient victim = server.client();
    // Victim and guesser come from different addresses, so the trial shows whether one address's
    // failures are held against another.
    victim.comeFrom("127.2.0.1");
    victim.call("accounts/register", {{"username", "Victim"}, {"email", "victim@example.org"}, {"password", "right"}});
    BackendClient guesser = server.client();
    guesser.comeFrom("127.2.0.2");
    // These failures fall on the victim's own account and are finished before the first measured
    // login.
    for (int failure = 0; failure < NUM_FAILURES_ON_THE_VICTIM; ++failure)
        guesser.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "wrong"}});

    std::vector<double> times;
    int numLoggedIn = 0;
    std::atomic<int> numGuesses = 0;
    std::atomic<int> numRefusedForLoad = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> isOver = false;
        std::vector<std::jthread> guessers;
        // Each thread has an e-mail of its own, none of them the victim's, so these guesses do not
        // add to the failures on the victim's account. What they share with the earlier failures
        // is the address.
        for (int index = 0; index < NUM_GUESSES_AT_ONCE; ++index)
            guessers.emplace_back([&, index] {
                BackendClient client = server.client();
                client.comeFrom("127.2.0.2");
                const std::string email = fmt::format("someone{}@example.org", index);
                // Guesses answered with `TRY_LATER` are counted apart, which shows in the counters
                // how much of the load was turned away.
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
            // An empty error means success. A login that succeeds after more than 5 s does not
            // count as one that came in time.
            numLoggedIn += error.empty() && times.back() <= LONGEST_RIGHT_LOGIN_MS ? 1 : 0;
            // The pauses spread ten logins over at least 5 s of guessing, instead of testing a
            // single moment.
            std::this_thread::sleep_for(BETWEEN_VICTIMS_LOGINS);
        }
        isOver = true;
    }
    state.counters["logged_in"] = numLoggedIn;
    state.counters["slowest_ms"] = percentile(times, 100);
    state.counters["guesses"] = numGuesses.load();
    state.counters["refused_for_load"] = numRefusedForLoad.load();
    // The tally runs across iterations while the target is that of one, which fits the single
    // iteration registered below.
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
    // Adds up the files whose names begin with the database's, because SQLite can keep recent
    // changes in files beside the main one. The main file alone could show too little growth.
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

    // Taken after the server's start, so that the empty database does not count as growth.
    const double before = size();
    int numGuests = 0;
    std::size_t rankingBytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        BackendClient client = server.client();
        client.comeFrom("127.2.1.1");
        for (const auto end = std::chrono::steady_clock::now() + GROWING_TIME;
             std::chrono::steady_clock::now() < end;) {
            // Without a token, the next request comes as a stranger and asks for a new guest
            // instead of acting for the last one.
            client.accessToken.clear();
            // A refusal is taken as a limit on new guests. After a pause of 200 ms the client asks
            // again, so the server's limit sets how fast guests are made.
            if (!client.errorOf("users/newAnonymousUser").empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                continue;
            }
            ++numGuests;
            // The new savegame's id is put into the client, so that the calls that follow are
            // about this guest's savegame and not the previous one's.
            client.savegameId = client.call("savegames/createSavegame")["_id"];
            // A refusal of the update is tolerated, so that the trial goes on with the rankings.
            client.errorOf("savegames/update", {{"savegame", {{"clientData", clientData}}}});
            // Up to 256 rankings for each guest, each under a new request id, so that no request
            // of a guest repeats an earlier one. The end time is checked here too, since this loop
            // could otherwise run well past it. `rankingBytes` keeps the size of the latest reply.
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
    // Measured while the server is still running, so it is the space in use under load and not
    // what remains after a shutdown.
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
    // The packets are written straight into the savegame, which spares 20,000 purchases before the
    // trial.
    server.editSavegame([](Json& savegame) {
        // Gives enough coins that the purchases below do not soon fail for want of money.
        savegame["coins"]["coins"] = backend::MAX_COUNT;
        for (int index = 0; index < NUM_HOARDED_PACKETS; ++index)
            savegame["packets"].push_back({{"_id", fmt::format("p{}", 1000 + index)},
                                           {"key", "street_packet_x1"},
                                           {"heroes", {"H1"}},
                                           {"numElems", 1}});
        // The planted ids run from p1000 to p20999, and `lastId` is set to 21000, beyond the last
        // of them.
        savegame["lastId"] = 1000 + NUM_HOARDED_PACKETS;
    });
    BackendClient other = server.client();
    other.signUp();
    // Calls in sequence for 3 s, so the number of samples depends on how fast the replies come.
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
                // Each connection uses the hoarder's token and savegame, so the server sees four
                // devices of one account.
                BackendClient device = server.client();
                device.accessToken = hoarder.accessToken;
                device.savegameId = hoarder.savegameId;
                while (!isOver) {
                    // A purchase may be refused, for instance for lack of room, since the server
                    // checks that before charging. The load goes on either way.
                    device.errorOf("purchases/purchase", {{"keyItem", "street_packet_x1"}});
                    const double taken = timed([&] { device.call("savegames/get"); });
                    // Taken after the reply has been timed, so that the four threads do not
                    // measure each other's wait for the list.
                    const std::scoped_lock lock(mutex);
                    hoardersOwn.push_back(taken);
                }
            });
        beside = timesOfCalls();
        isOver = true;
    }
    // Calls made one after another come quickly while the hoarder's wait: the mean shows the wait.
    const auto mean = [](const std::vector<double>& times) {
        // The divisor is at least 1, so an empty list gives a mean of 0 and no division by zero.
        return std::accumulate(times.begin(), times.end(), 0.0) /
               static_cast<double>(std::max<std::size_t>(times.size(), 1));
    };
    state.counters["alone_mean_ms"] = mean(alone);
    state.counters["beside_mean_ms"] = mean(beside);
    state.counters["beside_p90_ms"] = percentile(beside, 90);
    state.counters["beside_max_ms"] = percentile(beside, 100);
    state.counters["hoarders_get_ms"] = percentile(hoardersOwn, 50);
    // Read at the end, to show how many packets the savegame really held during the trial.
    state.counters["hoarded_packets"] = static_cast<double>(hoarder.call("savegames/get")["packets"].size());
    // The 90th percentile is judged, so up to a tenth of the other player's calls may exceed 20
    // ms.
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
    // Asks for 6,300 open files for 2,100 heads, since closed connections are replaced at once.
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
        // Read before the slow clients are destroyed at the end of the iteration. The counter
        // shows whether the server really gave up heads during the trial.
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
    // Keyed by the time after which the readers hang up, so that each pattern is judged by its own
    // slowest call.
    std::map<std::chrono::seconds, std::vector<double>> times;
    std::vector<double> all;
    int numClosed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::chrono::seconds hangUpAfter : READERS_HANG_UP_AFTER) {
            // A new server for each pattern, so that connections left by one do not weigh on the
            // next. It is declared before the readers and so outlives them.
            const TestBackend server;
            const SlowClients slow(server.port(), SLOW_READERS, READING_INTERVAL, SlowClients::Return::AtOnce,
                                   hangUpAfter);
            // A call made as they all come at once waits for those before it to be taken in, as it would behind as
            // many players.
            std::this_thread::sleep_for(READERS_ARRIVAL_TIME);
            // Long enough for a wave of those who come again.
            const auto end = std::chrono::steady_clock::now() +
                             std::max<std::chrono::seconds>(READERS_TRIAL_TIME, hangUpAfter + TRIAL_TIME);
            // The trials last 10 s for readers who stay, 10 s for those who return every 5 s, and
            // 25 s for those who return every 20 s.
            for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(SAMPLE_INTERVAL)) {
                times[hangUpAfter].push_back(timed([&] { server.client().errorOf("users/me"); }));
                all.push_back(times[hangUpAfter].back());
            }
            numClosed += slow.closedByServer().slowReaders;
        }
    }
    std::string figures;
    for (const auto& [hangUpAfter, taken] : times) {
        // Gives counters such as max_ms_staying and max_ms_every_5s.
        const std::string name = hangUpAfter.count() == 0 ? "staying" : fmt::format("every_{}s", hangUpAfter.count());
        state.counters["max_ms_" + name] = percentile(taken, 100);
        figures += fmt::format(" {:.0f} ms {};", percentile(taken, 100), name);
    }
    state.counters["median_ms"] = percentile(all, 50);
    state.counters["readers_closed"] = numClosed;
    // One call of over a second under any of the patterns fails the benchmark.
    if (std::ranges::any_of(
            times, [](const auto& entry) { return percentile(entry.second, 100) > BESIDE_SLOW_CLIENTS_BUDGET_MS; }))
        state.SkipWithError(("Beside slow readers a call took over a second, the slowest:" + figures).c_str());
}
BENCHMARK(backendBesideSlowReaders)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A socket from the loopback address `from`, connected to the port; -1 when it cannot be.
int connectFrom(int port, const char* from) {
    // The caller owns the socket returned and must close it. On failure it is closed here.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding before connecting chooses the source address, by which the server can tell clients
    // apart. Port 0 leaves the choice of port to the system.
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    ::inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes them so
    if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
        if (socket >= 0)
            ::close(socket);
        return -1;
    }
    return socket;
}

/// Sends the request at so many bytes a second, in twentieths of a second, and gives whether the call succeeded.
bool sendAtPace(int port, const char* from, const std::string& request, std::size_t bytesPerSecond) {
    constexpr std::chrono::milliseconds STEP{50};
    const int socket = connectFrom(port, from);
    if (socket < 0)
        return false;
    // At 100,000 bytes a second a step carries 5,000 bytes, so 300,000 bytes go out in 60 steps.
    // The pace must be at least 20, or a step rounds down to nothing and the loop makes no
    // progress.
    const std::size_t bytesAtATime = bytesPerSecond * STEP.count() / 1000;
    auto next = std::chrono::steady_clock::now();
    bool isSent = true;
    for (std::size_t sent = 0; sent < request.size() && isSent; sent += bytesAtATime) {
        const std::string_view piece = std::string_view(request).substr(sent, bytesAtATime);
        // A partial send counts as a failure. `MSG_NOSIGNAL` turns a connection closed by the
        // server into an error; without it the signal would by default end the whole program.
        isSent = ::send(socket, piece.data(), piece.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(piece.size());
        // Sleeping until a planned moment, not for a fixed time, makes up for a late step, so that
        // the average pace holds.
        std::this_thread::sleep_until(next += STEP);
    }
    std::string reply;
    std::array<char, 4096> bytes{};
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    // Waits up to 10 s for each further piece of the reply. The search covers what has been
    // gathered so far, because the word may be split between two pieces.
    while (isSent && reply.find("\"success\"") == std::string::npos && ::poll(&watched, 1, 10'000) > 0) {
        const ssize_t received = ::recv(socket, bytes.data(), bytes.size(), 0);
        if (received <= 0)
            break;
        reply.append(bytes.data(), static_cast<std::size_t>(received));
    }
    ::close(socket);
    return reply.find("\"success\"") != std::string::npos;
}

/// Reads the intro video at so many bytes a second, in twentieths of a second, for so long; gives the bytes read, and
/// whether the server closed the connection before the video had come whole.
std::pair<std::size_t, bool> readAtPace(int port, const char* from, std::size_t bytesPerSecond,
                                        std::chrono::seconds duration) {
    constexpr std::chrono::milliseconds STEP{50};
    const std::size_t whole = std::filesystem::file_size(contentFolder() / "host/videos/Intro.mp4");
    const int socket = connectFrom(port, from);
    const std::string request = "GET /nubrix/videos/Intro.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // A connection that cannot be made or used is reported as cut, with nothing read.
    if (socket < 0 || ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) < 0)
        return {0, true};
    // The buffer's size sets the pace: 10,000 bytes a step at 200 KB/s and 2,500 at 50 KB/s. What
    // is not read stays in the system's buffers, and once they are full the server cannot send
    // more.
    std::vector<char> bytes(bytesPerSecond * STEP.count() / 1000);
    std::size_t received = 0;
    bool isCut = false;
    auto next = std::chrono::steady_clock::now();
    // Ends when the time is up or as many bytes as the video has have come. Neither counts as
    // being cut.
    for (const auto end = next + duration; next < end && received < whole;) {
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        // A second without data is not a cut either; the loop simply goes on.
        if (::poll(&watched, 1, 1000) > 0) {
            const ssize_t count = ::recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
            // A count of 0 means that the server closed the connection. `EAGAIN` means only that
            // nothing is waiting just now, while other errors count as a cut.
            if (count <= 0 && !(count < 0 && errno == EAGAIN)) {
                isCut = true;
                break;
            }
            received += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        std::this_thread::sleep_until(next += STEP);
    }
    ::close(socket);
    return {received, isCut};
}

/// A player on a slow network, from an address of its own, sends a large savegame and reads the intro video steadily
/// while more trickling heads than the server holds come from another address, each coming back as soon as it is
/// closed; then reads the video at two paces while more slow readers than the server holds, from its own address, come
/// again every second.
void backendSlowPlayerBesideAFlood(benchmark::State& state) {
    // Asks for 12,600 open files, enough for both floods together although they come one after the
    // other.
    if (!allowOpenFiles(3 * (RETURNING_HEADS.total() + SLOW_READERS.total()))) {
        state.SkipWithError("The limit of open files is too low");
        return;
    }
    const TestBackend server;
    BackendClient player = server.client();
    player.signUp();
    Json heroes = Json::array();
    // Adds heroes until their JSON text reaches 300,000 bytes. They form a single member of the
    // client part, so its bound on the number of members is not touched.
    for (std::size_t index = 0; heroes.dump().size() < SLOW_UPDATE_BYTES; ++index)
        heroes.push_back({{"id", fmt::format("h{}", index)}, {"templateId", "H1"}, {"note", std::string(300, 'x')}});
    const std::string form = player.formOf("savegames/update", {{"savegame", {{"clientData", {{"heroes", heroes}}}}}});
    // The request is written out by hand because `sendAtPace` needs its raw bytes to send them
    // piece by piece. The same bytes are sent for each attempt.
    const std::string update = fmt::format("POST /api/zerbalu/v1/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                           "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                                           form.size(), form);
    int numAnswered = 0;
    std::map<std::size_t, std::pair<std::size_t, bool>> readers;
    std::pair<std::size_t, bool> besideHeads;
    for ([[maybe_unused]] auto iteration : state) {
        {
            const SlowClients heads(server.port(), RETURNING_HEADS, RETURNING_INTERVAL, SlowClients::Return::AtOnce, {},
                                    "127.0.0.2");
            std::this_thread::sleep_for(FLOOD_ARRIVAL_TIME);
            for (int attempt = 0; attempt < NUM_SLOW_UPDATES; ++attempt)
                numAnswered += static_cast<int>(sendAtPace(server.port(), "127.0.0.3", update, SLOW_UPDATE_PACE));
            // At 200 KB/s for 8 s the reader can take up to 1,600 KB, or less if the video ends
            // sooner.
            besideHeads = readAtPace(server.port(), "127.0.0.3", STEADY_READING_PACES[0], STEADY_READING_TIME);
        }
        const SlowClients returning(server.port(), SLOW_READERS, READING_INTERVAL, SlowClients::Return::AtOnce,
                                    READERS_RETURN_AFTER);
        std::this_thread::sleep_for(FLOOD_ARRIVAL_TIME);
        std::vector<std::future<std::pair<std::size_t, bool>>> reading;
        // `std::launch::async` starts both readers at once. With the default policy they might run
        // only when their results are asked for, one after the other.
        for (const std::size_t pace : STEADY_READING_PACES)
            reading.push_back(std::async(std::launch::async, [&server, pace] {
                return readAtPace(server.port(), "127.0.0.1", pace, STEADY_READING_TIME);
            }));
        // `get` waits for the reader, and `returning` is still in scope here, so the flood lasts
        // until both have finished.
        for (std::size_t index = 0; index < reading.size(); ++index)
            readers[STEADY_READING_PACES.at(index)] = reading[index].get();
    }
    state.counters["slow_updates_answered"] = numAnswered;
    state.counters["reader_kb_beside_heads"] = static_cast<double>(besideHeads.first) / 1000;
    std::string figures = fmt::format("{} of {} slow updates answered; a reader at {} KB/s {} after {} KB;",
                                      numAnswered, NUM_SLOW_UPDATES, STEADY_READING_PACES[0] / 1000,
                                      besideHeads.second ? "cut" : "not cut", besideHeads.first / 1000);
    bool isAnyCut = besideHeads.second;
    for (const auto& [pace, read] : readers) {
        state.counters[fmt::format("reader_kb_at_{}_kb_per_s", pace / 1000)] = static_cast<double>(read.first) / 1000;
        figures += fmt::format(" beside returning readers, one at {} KB/s {} after {} KB;", pace / 1000,
                               read.second ? "cut" : "not cut", read.first / 1000);
        isAnyCut = isAnyCut || read.second;
    }
    // Fails if one update went unanswered or if any of the three steady readers was cut.
    if (numAnswered < NUM_SLOW_UPDATES || isAnyCut)
        state.SkipWithError(("A slow player was given up for a flood: " + figures).c_str());
}
BENCHMARK(backendSlowPlayerBesideAFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The calls of players who refill an item, each waiting for its reply before the next, alone and while one account
/// changes one member of a client part near its bound from many connections at once.
void backendBesideALargeSavegame(benchmark::State& state) {
    const TestBackend server;
    std::vector<BackendClient> players = signedUpPlayers(server, NUM_REFILLING_PLAYERS);
    BackendClient large = server.client();
    large.signUp();
    Json clientData = Json::object();
    for (int index = 0; index < LARGE_CLIENT_MEMBERS; ++index)
        clientData[fmt::format("m{}", index)] = std::string(LARGE_CLIENT_MEMBER_BYTES, 'y');
    // Stores the large client part before anything is measured; later changes send one small
    // member, yet the server has to handle a savegame of this size.
    large.call("savegames/update", {{"savegame", {{"clientData", clientData}}}});

    // Works as `callsPerSecond` does but with a call that changes the savegame, so it also shows
    // waits among writers.
    const auto refillsPerSecond = [&] {
        std::atomic<int> numCalls = 0;
        std::vector<std::jthread> threads;
        const auto end = std::chrono::steady_clock::now() + REFILLING_TIME;
        for (BackendClient& player : players)
            threads.emplace_back([&] {
                for (; std::chrono::steady_clock::now() < end; ++numCalls)
                    player.call("game/refillItem", {{"itemId", "energy_drink"}, {"amount", 1}});
            });
        // Joins the threads, so that the count is final when it is read.
        threads.clear();
        return numCalls / std::chrono::duration<double>(REFILLING_TIME).count();
    };
    double alone = 0;
    double beside = 0;
    std::atomic<int> numChanges = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The first run warms up the server and its result is dropped.
        refillsPerSecond();
        alone = refillsPerSecond();
        std::atomic<bool> isOver = false;
        std::vector<std::jthread> changing;
        for (int connection = 0; connection < NUM_LARGE_SAVEGAME_CONNECTIONS; ++connection)
            changing.emplace_back([&] {
                BackendClient device = server.client();
                // The connections share one account and one savegame, so their changes all concern
                // the same document.
                device.accessToken = large.accessToken;
                device.savegameId = large.savegameId;
                // Its replies are taken as they come, unread, so that only the server's work shows.
                std::vector<std::string> forms;
                // Ten forms are built ahead and sent in turn, so the loop spends no time on
                // building them. Their values differ, so consecutive changes from one connection
                // really alter the member.
                for (int value = 0; value < 10; ++value)
                    forms.push_back(device.formOf("savegames/update",
                                                  {{"savegame", {{"clientData", {{"m0", std::to_string(value)}}}}}}));
                for (std::size_t change = 0; !isOver; ++change, ++numChanges)
                    device.post("/api/zerbalu/v1/", forms[change % forms.size()]);
            });
        std::this_thread::sleep_for(WARM_UP_TIME);
        // Drops the changes made during the warm-up, so that the rate below covers about the same
        // 3 s as the refills.
        numChanges = 0;
        beside = refillsPerSecond();
        isOver = true;
    }
    state.counters["calls_per_s_alone"] = alone;
    state.counters["calls_per_s_beside"] = beside;
    state.counters["changes_per_s"] = numChanges / std::chrono::duration<double>(REFILLING_TIME).count();
    // If the players make 3,000 refills a second alone, they must still make at least 1,000 beside
    // the large savegame.
    if (beside < LEAST_THROUGHPUT_BESIDE_A_LARGE_SAVEGAME * alone)
        state.SkipWithError(fmt::format("Beside one account's large savegame, the others made {:.0f} calls/s of "
                                        "{:.0f} alone",
                                        beside, alone)
                                .c_str());
}
BENCHMARK(backendBesideALargeSavegame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velkaro
