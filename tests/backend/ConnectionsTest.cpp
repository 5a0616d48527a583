/*
 * Checks which connection gives way when a newcomer asks a full `Connections` for a place.
 * `Places` drives it with sockets of its own: `connect` goes through `admit`, `open` and `mark`,
 * the tests then report states and bytes with `mark` and `moved`, and a connection that was shut
 * shows at the far end of its pair. The clock moves by `advance` alone, so paces are exact and
 * nine seconds pass at once. The second test runs `admit` on another thread, since it blocks while
 * nobody may go.
 */
#include "backend/Connections.h"

#include <array>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace velkaro {
namespace {

using namespace std::chrono_literals;
using backend::Connections;
using State = Connections::State;

/// Places on a clock of its own, each connection a socket pair whose far end tells whether it was given up.
class Places {
public:
    explicit Places(std::size_t capacity) : connections(capacity, [this] { return now(); }) {}

    // The near end goes back through `connections`, which was given it by `open`; the far end was
    // kept from it and is closed here.
    ~Places() {
        for (const auto& [near, far] : _pairs) {
            connections.close(near);
            ::close(far);
        }
    }

    // The clock handed to `connections` holds the address of this object, and a copy would also
    // close the same sockets again.
    Places(const Places&) = delete;
    Places& operator=(const Places&) = delete;

    Connections::Clock::time_point now() const { return _start + std::chrono::nanoseconds(_elapsed.load()); }
    void advance(std::chrono::nanoseconds time) { _elapsed += time.count(); }

    /// Admits a connection from the network, which becomes idle.
    int connect(const std::string& network) {
        connections.admit();
        std::array<int, 2> pair{};
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()), 0);
        _pairs.emplace_back(pair[0], pair[1]);
        connections.open(pair[0], network);
        connections.mark(pair[0], State::Idle);
        return pair[0];
    }

    /// Whether the connection was shut to make room.
    bool isGivenUp(int socket) const {
        for (const auto& [near, far] : _pairs)
            if (near == socket) {
                // Nothing is written to the pairs, so an event at the far end means that the near
                // end was shut. The timeout of 0 asks without waiting.
                pollfd watched{.fd = far, .events = POLLIN, .revents = 0};
                return ::poll(&watched, 1, 0) > 0;
            }
        return false;
    }

    Connections connections;

private:
    const Connections::Clock::time_point _start = Connections::Clock::now();
    // Atomic because `admit` may read the clock on another thread while the test advances it.
    std::atomic<std::int64_t> _elapsed = 0;
    std::vector<std::pair<int, int>> _pairs;
};

struct Peer {
    std::string network;
    State state = State::Receiving;
    /// What it moves each second, after what a reply sends before it first waits for its client.
    std::size_t bytesPerSecond = 0;
};

TEST(Connections, ANewcomerTakesThePlaceThatOthersNeedLeast) {
    constexpr std::size_t SLOW = 1;
    constexpr std::size_t NETWORK = 50'000;
    struct Case {
        const char* name;
        std::size_t capacity;
        std::vector<Peer> peers;
        std::size_t givenUp;
    };
    const std::vector<Peer> crowd(14, {"10.0.0.1", State::Receiving, SLOW});
    std::vector<Peer> beyondItsShare = {{"10.0.0.2", State::Receiving, SLOW}, {"10.0.0.2", State::Receiving, SLOW}};
    beyondItsShare.insert(beyondItsShare.end(), crowd.begin(), crowd.end());
    const std::vector<Case> cases = {
        {"a request that trickles, before one that began earlier at a network's pace",
         2,
         {{"10.0.0.1", State::Receiving, NETWORK}, {"10.0.0.2", State::Receiving, SLOW}},
         1},
        {"a reply whose client stopped taking it, however much it took at first, before one taken steadily",
         2,
         {{"10.0.0.1", State::Stalled, NETWORK}, {"10.0.0.2", State::Stalled, 0}},
         1},
        {"of those as slow, the first of an address that holds more than its share", 16, beyondItsShare, 2},
        {"of those as slow, the idle", 2, {{"10.0.0.1", State::Receiving, SLOW}, {"10.0.0.1", State::Idle}}, 1},
        {"when all move at a network's pace, the slowest",
         2,
         {{"10.0.0.1", State::Receiving, 10 * NETWORK}, {"10.0.0.2", State::Receiving, NETWORK}},
         1},
    };
    for (const Case& trial : cases) {
        Places places(trial.capacity);
        std::vector<int> sockets;
        for (const Peer& peer : trial.peers) {
            sockets.push_back(places.connect(peer.network));
            // Sets the beginnings 10 ms apart, so that the peer with the lower index is the older.
            places.advance(10ms);
            places.connections.mark(sockets.back(), State::Receiving);
            if (peer.state == State::Stalled) {
                // A reply fills the buffers on the way at once.
                places.connections.mark(sockets.back(), State::Busy);
                // This mebibyte comes before the stall and must not count as pace, or a client
                // that takes nothing afterwards would look quick.
                places.connections.moved(sockets.back(), 1U << 20U);
                places.connections.mark(sockets.back(), State::Stalled);
            }
            if (peer.state == State::Idle)
                places.connections.mark(sockets.back(), State::Idle);
        }
        for (int step = 0; step < 90; ++step) {
            places.advance(100ms);
            for (std::size_t index = 0; index < sockets.size(); ++index) {
                const std::size_t perSecond = trial.peers[index].bytesPerSecond;
                // At 50,000 a second, a step of 100 ms moves 5,000 bytes. A rate below 10 would
                // round down to 0, so it comes whole in one step of ten: 1 a second gives 9 bytes
                // over the 90 steps.
                const std::size_t bytes = perSecond >= 10 ? perSecond / 10 : step % 10 == 0 ? perSecond : 0;
                if (trial.peers[index].state != State::Idle && bytes > 0)
                    places.connections.moved(sockets[index], bytes);
            }
        }

        places.connect("10.0.0.3");
        for (std::size_t index = 0; index < sockets.size(); ++index)
            EXPECT_EQ(places.isGivenUp(sockets[index]), index == trial.givenUp) << trial.name << ": " << index;
    }
}

TEST(Connections, OneThatMovesBytesAtANetworksPaceGoesOnlyWhenNoneThatDoesNotIsAboutToBeFreeToGo) {
    Places places(2);
    const int quick = places.connect("10.0.0.1");
    places.connections.mark(quick, State::Receiving);
    for (int step = 0; step < 10; ++step) {
        places.advance(100ms);
        places.connections.moved(quick, 10'000);
    }
    const int trickling = places.connect("10.0.0.2");
    places.connections.mark(trickling, State::Receiving);
    places.connections.moved(trickling, 1);

    std::future<void> newcomer = std::async(std::launch::async, [&] { places.connections.admit(); });
    // The clock stands still here, so the trickling one stays too new to be given up, and `admit`
    // waits rather than shut the quick one.
    EXPECT_EQ(newcomer.wait_for(100ms), std::future_status::timeout);
    EXPECT_FALSE(places.isGivenUp(quick));
    // Nothing is notified of the new time; `admit` has to look at the clock again by itself.
    places.advance(300ms);
    newcomer.get();
    EXPECT_TRUE(places.isGivenUp(trickling));
    EXPECT_FALSE(places.isGivenUp(quick));
}

} // namespace
} // namespace velkaro
