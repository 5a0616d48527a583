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

namespace velkaro {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds NAP = 20ms;
constexpr const char* CALL_HEAD = "POST /api/zerbalu/v1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                  "Content-Type: application/x-www-form-urlencoded\r\n";
constexpr const char* FILE_REQUEST = "GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
    if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0)
            ::close(socket);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    return socket;
}

} // namespace

SlowClients::SlowClients(int port, Counts counts, std::chrono::milliseconds interval) {
    try {
        open(port, Kind::TricklingHead, counts.tricklingHeads);
        open(port, Kind::TricklingBody, counts.tricklingBodies);
        open(port, Kind::Silent, counts.silent);
        open(port, Kind::KeptAlive, counts.keptAlive);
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
    for (const auto& connection : _connections)
        ::close(connection->socket);
}

SlowClients::Counts SlowClients::closedByServer() const {
    Counts closed;
    for (const auto& connection : _connections) {
        if (!connection->closed)
            continue;
        switch (connection->kind) {
        case Kind::TricklingHead:
            ++closed.tricklingHeads;
            break;
        case Kind::TricklingBody:
            ++closed.tricklingBodies;
            break;
        case Kind::Silent:
            ++closed.silent;
            break;
        case Kind::KeptAlive:
            ++closed.keptAlive;
            break;
        }
    }
    return closed;
}

void SlowClients::open(int port, Kind kind, int count) {
    for (int index = 0; index < count; ++index) {
        auto& connection = _connections.emplace_back(std::make_unique<Connection>());
        connection->socket = connectTo(port);
        connection->kind = kind;
        // The first byte goes at once, so that the server never takes it for an idle connection.
        if (kind == Kind::TricklingHead) {
            connection->bytes = fmt::format("{}Content-Length: 12\r\n\r\ndata=&hash=0", CALL_HEAD);
            connection->sent = ::send(connection->socket, CALL_HEAD, 1, MSG_NOSIGNAL) == 1 ? 1 : 0;
        }
        if (kind == Kind::TricklingBody) {
            const std::string head = fmt::format("{}Content-Length: 1000000\r\n\r\n", CALL_HEAD);
            ::send(connection->socket, head.data(), head.size(), MSG_NOSIGNAL);
            connection->bytes = "data=" + std::string(1'000'000 - 5, 'x');
        }
        if (kind == Kind::KeptAlive)
            ::send(connection->socket, FILE_REQUEST, std::char_traits<char>::length(FILE_REQUEST), MSG_NOSIGNAL);
    }
}

void SlowClients::trickle(std::chrono::milliseconds interval) {
    auto nextByte = std::chrono::steady_clock::now();
    while (!_stopping) {
        const bool isTime = std::chrono::steady_clock::now() >= nextByte;
        for (const auto& connection : _connections) {
            if (connection->closed)
                continue;
            if (hasEnded(*connection)) {
                connection->closed = true;
                continue;
            }
            if (isTime && connection->sent < connection->bytes.size() &&
                ::send(connection->socket, &connection->bytes[connection->sent], 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
                ++connection->sent;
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
