#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace velkaro::backend {

/// The places of the open connections, and who gives one up when every place is taken: a newcomer takes the place of
/// the connection that has been idle longest or, when none is idle, of the one that has waited longest for its client,
/// whose request has been arriving or whose reply has found the socket full for longest, unless it has only just become
/// so; when none may go, it waits until one does or ends. So a reply whose reader waits for seconds between what it
/// takes holds its place only while places are free. A connection given up this way is shut at once and closed by its
/// thread; a few of those may still hold their sockets beside the capacity, so that a newcomer never waits for a thread
/// to wake.
class Connections {
public:
    using Clock = std::chrono::steady_clock;

    /// A connection waits for a request, receives one, has it answered, waits for the client to take more of the reply,
    /// or is to be closed.
    enum class State { Idle, Receiving, Busy, Stalled, Closing };

    /// Open files that are not connections: the database and its log, the files being streamed, the library's own.
    static constexpr std::size_t RESERVED_FILES = 128;

    /// At most `wanted` places, fewer when the limit of open files leaves less room.
    explicit Connections(std::size_t wanted);

    /// On the accepting thread, before a new connection is served.
    void admit();
    /// Once a connection that was admitted has been closed.
    void release();
    /// False once the connection is to end: the server is stopping, or it was closed to make room.
    bool mark(int socket, State state);
    void close(int socket);
    /// Connections that are not being answered end at once; the others get a moment to answer.
    void hangUp();

private:
    struct Entry {
        State state = State::Busy;
        Clock::time_point since;
    };

    /// Those that may make room, by when they came to be so, the first first.
    using Queue = std::set<std::pair<Clock::time_point, int>>;

    bool giveUpOne();
    std::optional<Clock::time_point> soonestWaiting() const;
    bool giveUpFirst(Queue& queue, Clock::time_point settled);
    /// The queue that a connection in this state belongs to; none while it is answered or closing.
    Queue* queueOf(State state);
    void unlist(int socket, const Entry& entry);

    const std::size_t _capacity;
    std::size_t _numOpen = 0;
    std::size_t _numClosing = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<int, Entry> _sockets;
    // The idle, and those that wait for their clients: whose requests are arriving, or whose replies are not taken.
    Queue _idle;
    Queue _waiting;
    // Whether a newcomer waits for a connection to become idle or to wait for its client.
    bool _awaitsWaiting = false;
    bool _stopping = false;
};

} // namespace velkaro::backend
