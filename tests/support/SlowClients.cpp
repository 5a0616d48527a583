#include "support/SlowClients.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace velkaro {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds NAP = 20ms;
constexpr const char* CALL_HEAD = "POST /api/zerbalu/v1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                  "Content-Type: application/x-www-form-urlencoded\r\n";
constexpr const char* FILE_REQUEST = "GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr const char* VIDEO_REQUEST = "GET /nubrix/videos/Intro.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
// A slow reader's window, as small as the system allows, so that the server soon finds it full.
constexpr int READER_BUFFER_BYTES = 4096;

/// A socket from the loopback address `from` connected to the port, or only connecting when `wait` is false; -1 when
/// that fails without `wait`. A slow reader's takes little at a time.
int connectTo(int port, const std::string& from, bool wait, bool readsSlowly) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0);
    if (socket >= 0 && readsSlowly)
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &READER_BUFFER_BYTES, sizeof READER_BUFFER_BYTES);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
    if (socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        ::close(socket);
        if (!wait)
            return -1;
        throw std::runtime_error("cannot send from " + from);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
    if (socket < 0 || (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
                       (wait || errno != EINPROGRESS))) {
        if (socket >= 0)
            ::close(socket);
        if (!wait)
            return -1;
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    return socket;
}

} // namespace

SlowClients::SlowClients(int port, Counts counts, std::chrono::milliseconds interval, Return comingBack,
                         std::chrono::milliseconds hangUpAfter, std::string from)
    : _port(port), _from(std::move(from)), _comingBack(comingBack), _hangUpAfter(hangUpAfter) {
    try {
        open(port, Kind::TricklingHead, counts.tricklingHeads);
        open(port, Kind::TricklingBody, counts.tricklingBodies);
        open(port, Kind::Silent, counts.silent);
        open(port, Kind::KeptAlive, counts.keptAlive);
        open(port, Kind::SlowReader, counts.slowReaders);
    } catch (...) {
        for (const auto& connection : _connections)
            ::close(connection->socket);
        throw;
    }
    _trickler = std::thread([this, interval] { trickle(interval); });
}

SlowClients::~SlowClients() {
    _stopping = true;
    _trickler.join();
    for (const auto& connection : _connections) {
        if (connection->socket >= 0)
            ::close(connection->socket);
    }
}

SlowClients::Counts SlowClients::closedByServer() const {
    Counts closed;
    for (const auto& connection : _connections) {
        const int times = connection->numClosed;
        switch (connection->kind) {
        case Kind::TricklingHead:
            closed.tricklingHeads += times;
            break;
        case Kind::TricklingBody:
            closed.tricklingBodies += times;
            break;
        case Kind::Silent:
            closed.silent += times;
            break;
        case Kind::KeptAlive:
            closed.keptAlive += times;
            break;
        case Kind::SlowReader:
            closed.slowReaders += times;
            break;
        }
    }
    return closed;
}

void SlowClients::open(int port, Kind kind, int count) {
    for (int index = 0; index < count; ++index) {
        auto& connection = _connections.emplace_back(std::make_unique<Connection>());
        connection->kind = kind;
        // The first byte goes at once, so that the server never takes it for an idle connection.
        if (kind == Kind::TricklingHead) {
            connection->bytes = fmt::format("{}Content-Length: 12\r\n\r\ndata=&hash=0", CALL_HEAD);
            connection->atOnce = 1;
        }
        if (kind == Kind::TricklingBody) {
            const std::string head = fmt::format("{}Content-Length: 1000000\r\n\r\n", CALL_HEAD);
            connection->bytes = head + "data=" + std::string(1'000'000 - 5, 'x');
            connection->atOnce = head.size();
        }
        if (kind == Kind::KeptAlive || kind == Kind::SlowReader) {
            connection->bytes = kind == Kind::KeptAlive ? FILE_REQUEST : VIDEO_REQUEST;
            connection->atOnce = connection->bytes.size();
        }
        connection->socket = connectTo(port, _from, true, kind == Kind::SlowReader);
        begin(*connection, false);
    }
}

void SlowClients::begin(Connection& connection, bool isBack) const {
    connection.sent = 0;
    connection.hasEnded = false;
    connection.connectedAt = std::chrono::steady_clock::now();
    if (isBack)
        connection.socket = connectTo(_port, _from, false, connection.kind == Kind::SlowReader);
    if (connection.socket < 0 || connection.atOnce == 0)
        return;
    const ssize_t sent = ::send(connection.socket, connection.bytes.data(), connection.atOnce,
                                MSG_NOSIGNAL | (isBack ? MSG_DONTWAIT : 0));
    connection.sent = static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
}

void SlowClients::trickle(std::chrono::milliseconds interval) {
    auto nextByte = std::chrono::steady_clock::now();
    while (!_stopping) {
        const auto now = std::chrono::steady_clock::now();
        const bool isTime = now >= nextByte;
        for (const auto& connection : _connections) {
            const bool isOver = _hangUpAfter.count() > 0 && now - connection->connectedAt >= _hangUpAfter;
            if (connection->socket >= 0 && isOver)
                ::close(std::exchange(connection->socket, -1));
            if (connection->socket < 0) {
                begin(*connection, true);
                continue;
            }
            if (connection->hasEnded)
                continue;
            const bool hasAsked = connection->sent == connection->bytes.size();
            if (connection->kind == Kind::SlowReader ? hasAsked && readSome(*connection, isTime)
                                                     : hasEnded(*connection)) {
                ++connection->numClosed;
                connection->hasEnded = true;
                if (_comingBack == Return::AtOnce) {
                    ::close(connection->socket);
                    begin(*connection, true);
                }
                continue;
            }
            // What goes at once waits only for the connection to be made.
            const std::size_t upTo = connection->sent < connection->atOnce ? connection->atOnce
                                     : isTime                              ? connection->sent + 1
                                                                           : connection->sent;
            const std::size_t count = std::min(upTo, connection->bytes.size()) - connection->sent;
            const ssize_t sent = count == 0 ? 0
                                            : ::send(connection->socket, &connection->bytes[connection->sent], count,
                                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            connection->sent += static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
        }
        if (isTime)
            nextByte += interval;
        std::this_thread::sleep_for(NAP);
    }
}

bool SlowClients::hasEnded(const Connection& connection) {
    pollfd watched{.fd = connection.socket, .events = POLLIN | POLLRDHUP, .revents = 0};
    if (::poll(&watched, 1, 0) <= 0)
        return false;
    std::array<char, 4096> answer{};
    while (true) {
        const ssize_t received = ::recv(connection.socket, answer.data(), answer.size(), MSG_DONTWAIT);
        if (received < 0)
            return errno != EAGAIN && errno != EWOULDBLOCK;
        if (received == 0)
            return true;
    }
}

bool SlowClients::readSome(const Connection& connection, bool isTime) {
    // A reset, or the end of the reply, ends it at once, however much of the reply is still unread.
    pollfd watched{.fd = connection.socket, .events = POLLRDHUP, .revents = 0};
    if (::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLERR | POLLHUP | POLLRDHUP)) != 0)
        return true;
    if (!isTime)
        return false;
    std::array<char, READ_BYTES> answer{};
    const ssize_t received = ::recv(connection.socket, answer.data(), answer.size(), MSG_DONTWAIT);
    return received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

bool allowOpenFiles(int wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    const auto needed = static_cast<rlim_t>(wanted);
    if (limit.rlim_cur >= needed)
        return true;
    if (limit.rlim_max < needed)
        return false;
    limit.rlim_cur = needed;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

} // namespace velkaro
