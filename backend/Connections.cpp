#include "backend/Connections.h"

#include "backend/Passwords.h"

#include <algorithm>
#include <array>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace velkaro::backend {

using namespace std::chrono_literals;

namespace {

using Seconds = std::chrono::duration<double>;

constexpr std::chrono::milliseconds STOP_GRACE = 100ms;
// Given up connections whose threads have yet to close them; their sockets come out of the files kept in reserve.
constexpr std::size_t MAX_CLOSING = Connections::RESERVED_FILES / 2;
// A connection keeps its place while it has only just become idle, begun a request or found its client's socket full:
// a newcomer's first bytes may still be on their way, a request that comes at the pace of a network has arrived well
// within it, and a client that reads at that pace has taken more of its reply.
constexpr std::chrono::milliseconds SETTLE_TIME = 250ms;
// A pace is that of what moved since the window before the last began: long enough for a reader whose client lets
// more come in bursts of a window's worth, short enough that one that was quick once and has stopped soon counts as
// stopped.
constexpr std::chrono::seconds PACE_WINDOW = 4s;
// The part of the places beyond which one network holds more than its share.
constexpr std::size_t SHARE_DIVISOR = 8;

/// As many as the limit of open files leaves room for.
std::size_t capacityFor(std::size_t wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return wanted;
    return std::min<std::size_t>(wanted, std::max<std::size_t>(limit.rlim_cur, 2 * Connections::RESERVED_FILES) -
                                             Connections::RESERVED_FILES);
}

bool mayGo(Connections::State state) {
    return state == Connections::State::Idle || state == Connections::State::Receiving ||
           state == Connections::State::Stalled;
}

} // namespace

void Connections::Pace::begin(Clock::time_point now) {
    *this = {.start = now};
}

void Connections::Pace::add(std::size_t bytes, Clock::time_point now) {
    if (const auto windows = (now - start) / PACE_WINDOW; windows > 0) {
        previous = windows == 1 ? current : 0;
        current = 0;
        start += windows * PACE_WINDOW;
        isWhole = true;
    }
    current += bytes;
}

double Connections::Pace::bytesPerSecond(Clock::time_point now) const {
    const auto windows = (now - start) / PACE_WINDOW;
    const std::uint64_t last = windows == 0 ? previous : windows == 1 ? current : 0;
    const std::uint64_t filling = windows == 0 ? current : 0;
    const Seconds intoWindow = now - (start + windows * PACE_WINDOW);
    // Since the last window began, or since the first.
    const Seconds span = intoWindow + (isWhole || windows > 0 ? PACE_WINDOW : Clock::duration());
    return static_cast<double>(last + filling) / std::max<Seconds>(span, SETTLE_TIME).count();
}

Connections::Connections(std::size_t wanted, std::function<Clock::time_point()> clock)
    : _capacity(capacityFor(wanted)), _share(std::max<std::size_t>(_capacity / SHARE_DIVISOR, 1)),
      _clock(std::move(clock)) {}

std::string Connections::networkOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    std::array<char, NI_MAXHOST> host{};
    if (::getpeername(socket, generic, &length) != 0 ||
        ::getnameinfo(generic, length, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return backend::networkOf(host.data());
}

void Connections::admit() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_numOpen - _numClosing < _capacity) {
            if (_numClosing <= MAX_CLOSING)
                break;
            _changed.wait(lock);
            continue;
        }
        std::optional<Clock::time_point> soonest;
        if (giveUpOne(soonest))
            continue;
        if (soonest) {
            _changed.wait_for(lock, *soonest - _clock());
        } else {
            // Every connection is being answered.
            _awaitsCandidate = true;
            _changed.wait(lock);
            _awaitsCandidate = false;
        }
    }
    ++_numOpen;
}

void Connections::release() {
    const std::scoped_lock lock(_mutex);
    --_numOpen;
    _changed.notify_all();
}

void Connections::open(int socket, const std::string& network) {
    const std::scoped_lock lock(_mutex);
    Entry& entry = _sockets[socket];
    entry.since = _clock();
    entry.network = network;
    entry.places = &++_placesByNetwork[network];
}

bool Connections::mark(int socket, State state) {
    const std::scoped_lock lock(_mutex);
    Entry& entry = _sockets[socket];
    if (entry.state == State::Closing)
        return false;
    const Clock::time_point now = _clock();
    // A request's pace counts from its first byte, its reply's from its arrival.
    if ((state == State::Receiving) != (entry.state == State::Receiving)) {
        entry.pace.begin(now);
        entry.steadyPace.begin(now);
        entry.hasWaited = false;
    }
    if (state == State::Stalled && !std::exchange(entry.hasWaited, true))
        entry.steadyPace.begin(now);
    entry.state = state;
    entry.since = now;
    if (mayGo(state) && _awaitsCandidate)
        _changed.notify_all();
    return !_stopping;
}

void Connections::moved(int socket, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _sockets.find(socket); found != _sockets.end()) {
        found->second.pace.add(bytes, _clock());
        found->second.steadyPace.add(bytes, _clock());
    }
}

void Connections::close(int socket) {
    {
        const std::scoped_lock lock(_mutex);
        const auto entry = _sockets.find(socket);
        if (entry != _sockets.end()) {
            if (entry->second.state == State::Closing)
                --_numClosing;
            if (const auto places = _placesByNetwork.find(entry->second.network);
                places != _placesByNetwork.end() && --places->second == 0)
                _placesByNetwork.erase(places);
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

bool Connections::giveUpOne(std::optional<Clock::time_point>& soonest) {
    // Lower goes first: whether it moves bytes at a network's pace, then whether its network holds no more than its
    // share; then the idle, the slowest and the longest so.
    struct Rank {
        int kind = 0;
        bool isActive = false;
        double pace = 0;
        Clock::time_point since;

        auto operator<=>(const Rank&) const = default;
    };
    constexpr int NUM_KINDS = 4;

    const Clock::time_point now = _clock();
    std::optional<Rank> best;
    int bestSocket = -1;
    // For each kind, when the first of those that have only just come to be so may go.
    std::array<std::optional<Clock::time_point>, NUM_KINDS> settling;
    for (const auto& [socket, entry] : _sockets) {
        if (!mayGo(entry.state))
            continue;
        const bool isActive = entry.state != State::Idle;
        const bool isMoving = isActive && entry.steadyPace.bytesPerSecond(now) >= NETWORK_PACE;
        const bool isWithinShare = entry.places == nullptr || *entry.places <= _share;
        const int kind = 2 * static_cast<int>(isMoving) + static_cast<int>(isWithinShare);
        // Of those alike, a reply that filled the buffers on the way and has taken nothing since goes before one that
        // takes more now and then, whose client's window lets more come only in bursts.
        const double pace = isActive ? entry.pace.bytesPerSecond(now) : 0;
        if (now - entry.since < SETTLE_TIME) {
            auto& first = settling.at(static_cast<std::size_t>(kind));
            first = std::min(first.value_or(Clock::time_point::max()), entry.since + SETTLE_TIME);
            continue;
        }
        const Rank rank{kind, isActive, pace, entry.since};
        if (!best || rank < *best) {
            best = rank;
            bestSocket = socket;
        }
    }
    // One that others need more goes only when none that they need less is about to be free to go instead.
    const int waitFor = best ? best->kind : NUM_KINDS;
    for (int kind = 0; kind < waitFor; ++kind)
        if (const auto& first = settling.at(static_cast<std::size_t>(kind)))
            soonest = std::min(soonest.value_or(Clock::time_point::max()), *first);
    if (!best || soonest)
        return false;
    giveUp(bestSocket, _sockets.at(bestSocket));
    return true;
}

void Connections::giveUp(int socket, Entry& entry) {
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
}

} // namespace velkaro::backend
