#include "backend/Connections.h"

#include <algorithm>
#include <initializer_list>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velkaro::backend {

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds STOP_GRACE = 100ms;
// Given up connections whose threads have yet to close them; their sockets come out of the files kept in reserve.
constexpr std::size_t MAX_CLOSING = Connections::RESERVED_FILES / 2;
// A connection keeps its place while it has only just become idle, begun a request or found its client's socket full:
// a newcomer's first bytes may still be on their way, a request that comes at the pace of a network has arrived well
// within it, and a client that reads at that pace has taken more of its reply.
constexpr std::chrono::milliseconds SETTLE_TIME = 250ms;

/// As many as the limit of open files leaves room for.
std::size_t capacityFor(std::size_t wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return wanted;
    return std::min<std::size_t>(wanted, std::max<std::size_t>(limit.rlim_cur, 2 * Connections::RESERVED_FILES) -
                                             Connections::RESERVED_FILES);
}

} // namespace

Connections::Connections(std::size_t wanted) : _capacity(capacityFor(wanted)) {}

void Connections::admit() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_numOpen - _numClosing < _capacity) {
            if (_numClosing <= MAX_CLOSING)
                break;
            _changed.wait(lock);
        } else if (!giveUpOne()) {
            // Every connection is being answered, or has only just become idle, begun its request or found its
            // client's socket full.
            const std::optional<Clock::time_point> waitingSince = soonestWaiting();
            if (waitingSince) {
                _changed.wait_until(lock, *waitingSince + SETTLE_TIME);
            } else {
                _awaitsWaiting = true;
                _changed.wait(lock);
                _awaitsWaiting = false;
            }
        }
    }
    ++_numOpen;
}

void Connections::release() {
    const std::scoped_lock lock(_mutex);
    --_numOpen;
    _changed.notify_all();
}

bool Connections::mark(int socket, State state) {
    const std::scoped_lock lock(_mutex);
    Entry& entry = _sockets[socket];
    if (entry.state == State::Closing)
        return false;
    unlist(socket, entry);
    entry = {state, Clock::now()};
    if (Queue* queue = queueOf(state)) {
        queue->emplace(entry.since, socket);
        // One that may come to make room matters to a newcomer only while no other may: those before it settle sooner.
        if (_awaitsWaiting)
            _changed.notify_all();
    }
    return !_stopping;
}

void Connections::close(int socket) {
    {
        const std::scoped_lock lock(_mutex);
        const auto entry = _sockets.find(socket);
        if (entry != _sockets.end()) {
            if (entry->second.state == State::Closing)
                --_numClosing;
            unlist(socket, entry->second);
            _sockets.erase(entry);
        }
        _changed.notify_all();
    }
    // Once it is no longer listed, no one else shuts it; a reset that frees what a client had not taken keeps no one
    // else waiting.
    ::close(socket);
}

void Connections::hangUp() {
    std::unique_lock lock(_mutex);
    _stopping = true;
    _changed.notify_all();
    for (const auto& [socket, entry] : _sockets) {
        if (entry.state != State::Busy)
            ::shutdown(socket, SHUT_RDWR);
    }
    _changed.wait_for(lock, STOP_GRACE, [this] { return _sockets.empty(); });
    for (const auto& [socket, entry] : _sockets)
        ::shutdown(socket, SHUT_RDWR);
}

/// Gives up the connection that has been idle longest or else the one that has waited longest for its client, of those
/// that have been so for longer than the settling time; false when none may go.
bool Connections::giveUpOne() {
    const Clock::time_point settled = Clock::now() - SETTLE_TIME;
    return giveUpFirst(_idle, settled) || giveUpFirst(_waiting, settled);
}

/// When the connection that has been idle or waiting for its client longest became so; nothing when every one is
/// answered.
std::optional<Connections::Clock::time_point> Connections::soonestWaiting() const {
    std::optional<Clock::time_point> soonest;
    for (const Queue* queue : {&_idle, &_waiting}) {
        if (!queue->empty() && (!soonest || queue->begin()->first < *soonest))
            soonest = queue->begin()->first;
    }
    return soonest;
}

/// Gives up the first of the queue when it has been there since `settled` or longer; false when it has not.
bool Connections::giveUpFirst(Queue& queue, Clock::time_point settled) {
    if (queue.empty() || queue.begin()->first > settled)
        return false;
    const int socket = queue.begin()->second;
    queue.erase(queue.begin());
    Entry& entry = _sockets.at(socket);
    // What a stalled reply's client has not taken is dropped when it closes, rather than kept by the system, which
    // would go on offering it.
    if (entry.state == State::Stalled) {
        const linger abort{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    entry.state = State::Closing;
    ++_numClosing;
    // Its thread wakes, finds it closing and closes it.
    ::shutdown(socket, SHUT_RDWR);
    return true;
}

Connections::Queue* Connections::queueOf(State state) {
    switch (state) {
    case State::Idle:
        return &_idle;
    case State::Receiving:
    case State::Stalled:
        return &_waiting;
    default:
        return nullptr;
    }
}

void Connections::unlist(int socket, const Entry& entry) {
    if (Queue* queue = queueOf(entry.state))
        queue->erase({entry.since, socket});
}

} // namespace velkaro::backend
