#include "backend/Turns.h"

#include "backend/Refusal.h"
#include "support/TestBackend.h"

#include <algorithm>
#include <atomic>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <thread>

namespace velkaro {
namespace {

using namespace std::chrono_literals;

TEST(Turns, RunOneAtATimeInTheOrderAskedForAndGiveWhatTheWorkGivesOrThrows) {
    backend::Turns turns;
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    // The callers that may ask, and those that have begun to.
    std::atomic<int> asked = 0;
    std::atomic<int> asking = 0;
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < 8; ++caller)
        callers.emplace_back([&, caller] {
            // Each asks once the one before has asked.
            while (asked != caller)
                std::this_thread::yield();
            ++asking;
            const int given = turns.take([&, caller] {
                if (caller == 0)
                    std::this_thread::sleep_for(100ms);
                mostAtOnce = std::max(mostAtOnce.load(), ++running);
                order.push_back(caller);
                --running;
                return caller * 10;
            });
            EXPECT_EQ(given, caller * 10);
        });
    // The next may ask only once this one has begun and has had the time to take its place in the line, so that a
    // caller that comes late to its turn still has it.
    for (int caller = 0; caller < 8; ++caller) {
        while (asking != caller + 1)
            std::this_thread::yield();
        std::this_thread::sleep_for(20ms);
        ++asked;
    }
    callers.clear();
    EXPECT_EQ(order, (std::vector{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(mostAtOnce, 1);

    EXPECT_THROW(turns.take([]() -> int { throw std::invalid_argument("refused"); }), std::invalid_argument);
    int done = 0;
    turns.take([&] { done = 1; });
    EXPECT_EQ(done, 1);
}

TEST(Turns, OneLinesWorkWaitsBehindItselfAndNotInFrontOfOthers) {
    backend::Turns turns;
    std::atomic<int> numLong = 0;
    std::atomic<bool> isOver = false;
    std::vector<std::jthread> crowd;
    for (int caller = 0; caller < 8; ++caller)
        crowd.emplace_back([&] {
            while (!isOver)
                turns.take("crowded", [&] {
                    std::this_thread::sleep_for(5ms);
                    ++numLong;
                });
        });
    while (numLong < 8)
        std::this_thread::yield();
    int mostBefore = 0;
    for (int call = 0; call < 20; ++call) {
        const int asked = numLong;
        const int before = turns.take("other", [&] { return numLong - asked; });
        mostBefore = std::max(mostBefore, before);
    }
    isOver = true;
    crowd.clear();
    // The one that had the turn when it asked.
    EXPECT_LE(mostBefore, 1);
}

/// Players that each wait for the reply to one call before they make the next: their savegame, or with `isSignedUp`
/// false, that of a stranger, which a short turn refuses and so shows what handing turns on costs.
class Crowd {
public:
    Crowd(const TestBackend& server, int numPlayers, bool isSignedUp = true) {
        _players.reserve(numPlayers);
        for (int index = 0; index < numPlayers; ++index) {
            _players.push_back(server.client());
            if (isSignedUp) {
                _players.back().signUp();
            } else {
                _players.back().accessToken = "nobody's";
                _players.back().savegameId = "s1";
            }
        }
    }

    struct Figures {
        double callsPerSecond = 0;
        /// Of the server and the players together, each waiting for the other, for each call: a few.
        double contextSwitchesPerCall = 0;
    };

    /// The calls of the first so many, together.
    Figures measure(std::size_t numPlayers, std::chrono::milliseconds duration) {
        std::atomic<int> numCalls = 0;
        const long switchesBefore = contextSwitches();
        std::vector<std::jthread> threads;
        const auto end = std::chrono::steady_clock::now() + duration;
        for (std::size_t index = 0; index < numPlayers; ++index)
            threads.emplace_back([&, index] {
                for (; std::chrono::steady_clock::now() < end; ++numCalls)
                    _players.at(index).errorOf("savegames/get");
            });
        threads.clear();
        return {numCalls / std::chrono::duration<double>(duration).count(),
                static_cast<double>(contextSwitches() - switchesBefore) / std::max(numCalls.load(), 1)};
    }

    double callsPerSecond(std::size_t numPlayers, std::chrono::milliseconds duration) {
        return measure(numPlayers, duration).callsPerSecond;
    }

private:
    /// Those that a thread of the process made by waiting, the threads that have ended included. Those that a busy
    /// machine forces on more threads are not counted.
    static long contextSwitches() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_nvcsw;
    }

    std::vector<BackendClient> _players;
};

// A machine shared with other work measures a crowd's calls at times when the few were luckier.
constexpr int NUM_TRIALS = 3;
constexpr std::chrono::milliseconds TRIAL_TIME = 1000ms;

/// A turn's end that wakes every caller in the line costs a switch for each of them, and the calls that a machine
/// shared with other work gives each caller vary too much to tell.
TEST(BackendTurns, ManyCallersCostAboutAsMuchForEachCallAsFew) {
    constexpr int FEW = 8;
    constexpr int MANY = 384;
    const TestBackend server;
    Crowd crowd(server, MANY, false);
    crowd.measure(MANY, 300ms);
    // The most calls and the fewest switches measured: a shared machine gives few and many differing luck.
    Crowd::Figures few{0, 1e9};
    Crowd::Figures many{0, 1e9};
    for (int trial = 0; trial < NUM_TRIALS; ++trial) {
        for (auto [numPlayers, kept] : {std::pair(FEW, &few), std::pair(MANY, &many)}) {
            const Crowd::Figures measured = crowd.measure(numPlayers, TRIAL_TIME);
            kept->callsPerSecond = std::max(kept->callsPerSecond, measured.callsPerSecond);
            kept->contextSwitchesPerCall = std::min(kept->contextSwitchesPerCall, measured.contextSwitchesPerCall);
        }
    }
    EXPECT_LT(many.contextSwitchesPerCall, 4 * few.contextSwitchesPerCall)
        << few.contextSwitchesPerCall << " for each of " << FEW << "'s calls; " << few.callsPerSecond << " calls/s of "
        << FEW << ", " << many.callsPerSecond << " of " << MANY;
}

/// A login that the gate refuses untried takes no turn, and its refusal waits, so that guessers who ask again at once
/// neither stand in the players' line nor take the machine's time from them.
TEST(BackendTurns, PasswordGuessersLeavePlayersMostOfTheirCalls) {
    constexpr int NUM_GUESSERS = 256;
    const TestBackend server;
    server.client().call("accounts/register",
                         {{"username", "Victim"}, {"email", "victim@example.org"}, {"password", "right"}});
    Crowd crowd(server, 8);
    std::atomic<bool> areGuessing = false;
    std::atomic<bool> isOver = false;
    std::vector<std::jthread> guessers;
    for (int index = 0; index < NUM_GUESSERS; ++index)
        guessers.emplace_back([&] {
            BackendClient guesser = server.client();
            while (!isOver) {
                if (areGuessing)
                    EXPECT_THAT(
                        guesser.errorOf("users/login", {{"email", "victim@example.org"}, {"password", "wrong"}}),
                        testing::AnyOf("304", std::string(backend::code::TRY_LATER)));
                else
                    std::this_thread::sleep_for(10ms);
            }
        });
    double alone = 0;
    double beside = 0;
    for (int trial = 0; trial < NUM_TRIALS; ++trial) {
        alone = std::max(alone, crowd.callsPerSecond(8, TRIAL_TIME));
        areGuessing = true;
        std::this_thread::sleep_for(300ms);
        beside = std::max(beside, crowd.callsPerSecond(8, TRIAL_TIME));
        areGuessing = false;
    }
    isOver = true;
    guessers.clear();
    // The bench holds them to a third; a machine crowded by other tests leaves them less.
    EXPECT_GT(beside, alone / 8) << alone << " calls/s alone";
}

} // namespace
} // namespace velkaro
