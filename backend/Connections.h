#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace velkaro::backend {

/// The places of the open connections, and who gives one up when every place is taken. A connection that is idle, or
/// whose request is arriving or whose reply waits for its client, may go once it has been so for a moment, and the one
/// that goes is the one that others need least:
/// - one that does not move bytes at a network's pace (idle, or slower than `NETWORK_PACE` of late, a reply since it
///   first waited for its client) before one that does, which goes only when none that does not is about to be free
///   to go in its stead;
/// - then one of an address that holds more than its share of the places, so that one address cannot take the places
///   that others need, while players behind one router keep theirs;
/// - then the idle before the others, the slowest of those of late, and the one that has been so longest.
/// When none may go yet, a newcomer waits until one may or ends. A connection given up this way is shut at once and
/// closed by its thread; a few of those may still hold their sockets beside the capacity, so that a newcomer never
/// waits for a thread to wake.
class Connections {
public:
    using Clock = std::chrono::steady_clock;

    /// A connection waits for a request, receives one, has it answered, waits for the client to take more of the reply,
    /// or is to be closed.
    enum class State { Idle, Receiving, Busy, Stalled, Closing };

    /// Open files that are not connections: the database and its log, the files being streamed, the library's own.
    static constexpr std::size_t RESERVED_FILES = 128;
    /// Bytes a second: slower than any network that a player may use.
    static constexpr double NETWORK_PACE = 2048;

    /// At most `wanted` places, fewer when the limit of open files leaves less room.
    explicit Connections(std::size_t wanted, std::function<Clock::time_point()> clock = Clock::now);

    /// The network of a connected socket's peer, as places are counted (`networkOf`).
    static std::string networkOf(int socket);

    /// On the accepting thread, before a new connection is served.
    void admit();
    /// Once a connection that was admitted has been closed.
    void release();
    /// As a connection's thread begins to serve it.
    void open(int socket, const std::string& network);
    /// False once the connection is to end: the server is stopping, or it was closed to make room.
    bool mark(int socket, State state);
    /// Bytes of the request received, or of the reply taken by the socket, since the last count.
    void moved(int socket, std::size_t bytes);
    void close(int socket);
    /// Connections that are not being answered end at once; the others get a moment to answer.
    void hangUp();

private:
    /// The bytes that a request or a reply moved of late, in two windows of time, the last still filling.
    struct Pace {
        Clock::time_point start;
        std::uint64_t previous = 0;
        std::uint64_t current = 0;
        bool isWhole = false;

        void begin(Clock::time_point now);
        void add(std::size_t bytes, Clock::time_point now);
        [[nodiscard]] double bytesPerSecond(Clock::time_point now) const;
    };

    struct Entry {
        State state = State::Busy;
        Clock::time_point since;
        // Of all its bytes, and of those since it first waited for its client: what a reply sent before went to fill
        // the buffers on the way, whatever the client's pace.
        Pace pace;
        Pace steadyPace;
        bool hasWaited = false;
        std::string network;
        // The places that its network holds, counted in `_placesByNetwork`.
        const std::size_t* places = nullptr;
    };

    /// Gives up the connection that others need least of those that may go; otherwise gives when one may.
    bool giveUpOne(std::optional<Clock::time_point>& soonest);
    void giveUp(int socket, Entry& entry);

    const std::size_t _capacity;
    // More than this many places held by one network count as more than its share.
    const std::size_t _share;
    std::function<Clock::time_point()> _clock;
    std::size_t _numOpen = 0;
    std::size_t _numClosing = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<int, Entry> _sockets;
    // Its elements stay where they are while others come and go.
    std::unordered_map<std::string, std::size_t> _placesByNetwork;
    // Whether a newcomer waits for a connection to become one that may go.
    bool _awaitsCandidate = false;
    bool _stopping = false;
};

} // namespace velkaro::backend
