/*
 * Moves one client's bytes over a non-blocking socket, plain or TLS, and turns a call that would
 * block into a poll with a deadline. What arrives goes through `_buffer`: `readHead` fills it and
 * measures the request, then `read` hands out the same bytes from `_start` on, head included.
 * `beginRequest` has to come before `secure`, `readHead` and `read`, since it sets the deadline
 * they wait against; a reply has a timeout of its own, which starts anew with each `write`. Bytes
 * moved add up in `_unreported` until `report` passes them on.
 */
#include "backend/ClientStream.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <poll.h>
#include <string_view>
#include <utility>

namespace velkaro::backend {

using namespace std::chrono_literals;

namespace {

using Clock = ClientStream::Clock;

// A video player reads no faster than it plays.
constexpr std::chrono::seconds WRITE_TIMEOUT = 30s;
constexpr std::size_t READ_BUFFER_BYTES = 4096;
// A request's head beyond this is refused: the game's are a few hundred bytes.
constexpr std::size_t MAX_HEAD_BYTES = 64U << 10U;
// A connection keeps no more than this of what a large head needed.
constexpr std::size_t KEPT_BUFFER_BYTES = 2 * READ_BUFFER_BYTES;
// How long a refused client may go on sending before the connection is closed under it.
constexpr std::chrono::milliseconds REFUSAL_LINGER = 500ms;
// What a reply queues beyond what the client's window takes: so what the socket has taken tells how fast the client
// reads, and a slow reader holds little of the system's memory.
constexpr int UNSENT_BYTES = 16 << 10;

using AddressGetter = int (*)(int, sockaddr*, socklen_t*);

// The numeric flags keep `getnameinfo` from looking names up. When either call fails, `ip` and
// `port` stay as the caller had them.
void readAddress(AddressGetter get, int socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (get(socket, generic, &length) == 0 && ::getnameinfo(generic, length, host.data(), host.size(), service.data(),
                                                            service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

/// The length of the body that the head announces; nothing when it does not say plainly, or names a transfer encoding.
std::optional<std::size_t> bodyLengthIn(std::string_view head) {
    // Zero, not nothing: a head that names no length announces no body. Nothing means unknown, and
    // the request then counts as received only when the reply begins.
    std::optional<std::size_t> length = 0;
    bool named = false;
    for (std::size_t end = head.find("\r\n"); end != std::string_view::npos; end = head.find("\r\n")) {
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(end + 2);
        const std::size_t colon = line.find(':');
        // `name` has to be in lower case, as only the head's letters are folded. A line without a
        // colon gives `npos`, which equals no name's length.
        const auto isNamed = [&](std::string_view name) {
            return colon == name.size() && std::ranges::equal(line.substr(0, colon), name, [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == b;
                   });
        };
        if (isNamed("transfer-encoding"))
            return std::nullopt;
        if (!isNamed("content-length"))
            continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
        std::size_t number = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole value has to be one number: "12, 12" stops at the comma and is refused, as are
        // an empty value, one too large for `size_t`, and a second length, even an equal one.
        if (error != std::errc() || rest != value.data() + value.size() || value.empty() || named)
            return std::nullopt;
        length = number;
        named = true;
    }
    return length;
}

bool isBlocked() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

// Without `O_NONBLOCK`, a receive or send could sleep past its deadline. The socket and the
// session stay the caller's: nothing here closes or frees them.
ClientStream::ClientStream(int socket, SSL* tls, std::function<bool(bool isWaiting)> waiting,
                           std::function<void(std::size_t bytes)> moved)
    : _socket(socket), _tls(tls), _waiting(std::move(waiting)), _moved(std::move(moved)) {
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    ::setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_BYTES, sizeof UNSENT_BYTES);
}

// The buffer is asked first, because bytes already taken from the socket, such as a request sent
// right behind the last one, would not wake `poll`.
bool ClientStream::awaitRequest(Clock::duration idle) const {
    return hasBuffered() || await(POLLIN, Clock::now() + idle);
}

void ClientStream::beginRequest(Clock::time_point deadline, std::function<bool()> received) {
    _deadline = deadline;
    _received = std::move(received);
    _isReceived = false;
    // What the last reply sent belongs to it.
    _unreported = 0;
    // Drops what was handed out and keeps what came beyond it: with `_start` at 300 and 350 bytes
    // held, the last 50 move to the front.
    _buffer.erase(0, _start);
    _start = 0;
    if (_buffer.capacity() > KEPT_BUFFER_BYTES)
        _buffer.shrink_to_fit();
}

bool ClientStream::secure() {
    while (true) {
        // `SSL_get_error` also looks at the thread's error queue, so an old entry left there could
        // make a mere need to wait look like a failure.
        ERR_clear_error();
        const int result = SSL_accept(_tls);
        if (result == 1)
            return true;
        if (!awaitTls(result, _deadline))
            return false;
    }
}

Head ClientStream::readHead() {
    // What is already buffered is searched before anything is received, so a head that came with
    // the last request needs no wait.
    std::size_t searched = _start;
    while (true) {
        // A line of its own ends the head: after the request line, after a header, or after one that the library
        // skips for its bare line feed.
        const std::size_t end = _buffer.find("\n\r\n", searched);
        if (end != std::string::npos) {
            // The three bytes of the match belong to the head: "GET / HTTP/1.1" and its two line
            // ends match at 15, which makes 18 bytes.
            const std::string_view head = std::string_view(_buffer).substr(_start, end + 3 - _start);
            const std::optional<std::size_t> body = bodyLengthIn(head);
            // The head counts too, since `read` hands it out again: 18 bytes of head and a length
            // of 5 leave 23.
            _requestBytesLeft = body ? std::optional(head.size() + *body) : std::nullopt;
            return Head::Whole;
        }
        const std::size_t buffered = _buffer.size() - _start;
        if (buffered > MAX_HEAD_BYTES)
            return Head::TooLarge;
        // The end may be split between two receives, so the search resumes two bytes back: at 98
        // after 100 bytes. Taking the maximum first keeps it from falling before `_start`.
        searched = std::max(_buffer.size(), _start + 2) - 2;
        // One byte past the bound may come in, or the check above could not see that it was
        // passed: with 65530 bytes held, 7 are wanted.
        const std::size_t wanted = std::min(READ_BUFFER_BYTES, MAX_HEAD_BYTES + 1 - buffered);
        const std::size_t size = _buffer.size();
        _buffer.resize(size + wanted);
        const ssize_t received = receive(&_buffer[size], wanted);
        // Cuts the room made above back to what came; after a failure the buffer is as before.
        _buffer.resize(size + static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
        if (received <= 0)
            return Head::Broken;
    }
}

void ClientStream::refuseHead() {
    constexpr std::string_view REPLY = "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n"
                                       "Connection: close\r\n\r\n";
    // Set here so that `write` does not run `_received` for a request that was never taken whole.
    _isReceived = true;
    if (write(REPLY.data(), REPLY.size()) != static_cast<ssize_t>(REPLY.size()))
        return;
    // Has to precede the shutdown of the sending side, after which the TLS farewell could no
    // longer go out.
    sayGoodbye();
    ::shutdown(_socket, SHUT_WR);
    const Clock::time_point end = std::min(_deadline, Clock::now() + REFUSAL_LINGER);
    std::array<char, READ_BUFFER_BYTES> dropped{};
    // Read straight from the socket even under TLS, as the bytes are only dropped. `end` is fixed
    // beforehand, so a client that keeps sending does not prolong this.
    while (await(POLLIN, end) && ::recv(_socket, dropped.data(), dropped.size(), 0) > 0) {
    }
}

void ClientStream::sayGoodbye() {
    // The flag is exchanged last, so a call before the handshake is finished does not use up the
    // one farewell.
    if (_tls != nullptr && SSL_is_init_finished(_tls) == 1 && !std::exchange(_saidGoodbye, true))
        SSL_shutdown(_tls);
}

bool ClientStream::is_readable() const {
    if (hasBuffered())
        return true;
    report();
    return await(POLLIN, _deadline);
}

bool ClientStream::is_writable() const {
    return awaitClient(POLLOUT, Clock::now() + WRITE_TIMEOUT);
}

ssize_t ClientStream::read(char* bytes, std::size_t size) {
    // Refilled only once used up, so nothing unread is overwritten and `_start` can return to
    // zero.
    if (_start == _buffer.size()) {
        _buffer.resize(READ_BUFFER_BYTES);
        const ssize_t received = receive(_buffer.data(), _buffer.size());
        _buffer.resize(static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
        _start = 0;
        if (received <= 0)
            return received;
    }
    const std::size_t count = std::min(size, _buffer.size() - _start);
    // The count stops at zero, since the buffer may hold bytes of the next request as well. When
    // `_received` declines, `read` fails and these bytes are not handed out.
    if (_requestBytesLeft) {
        *_requestBytesLeft -= std::min(*_requestBytesLeft, count);
        if (*_requestBytesLeft == 0 && !markReceived())
            return -1;
    }
    std::memcpy(bytes, &_buffer.at(_start), count);
    _start += count;
    return static_cast<ssize_t>(count);
}

// May send less than `size`; the result tells how much. "HTTP/1.1 100 Continue" leaves the request
// open, while "HTTP/1.1 200 OK" marks it received.
ssize_t ClientStream::write(const char* bytes, std::size_t size) {
    // An interim reply asks for the body, which is still to come.
    if (!std::string_view(bytes, size).starts_with("HTTP/1.1 1") && !markReceived())
        return -1;
    const Clock::time_point deadline = Clock::now() + WRITE_TIMEOUT;
    // `SSL_write` takes an `int`. The count stays the same through the loop, as OpenSSL expects a
    // write that had to wait to be repeated with the same arguments.
    const int count = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    while (true) {
        if (_tls != nullptr) {
            ERR_clear_error();
            const int sent = SSL_write(_tls, bytes, count);
            if (sent > 0) {
                _unreported += static_cast<std::size_t>(sent);
                return sent;
            }
            if (!awaitTls(sent, deadline, true))
                return -1;
            continue;
        }
        // Without `MSG_NOSIGNAL`, sending to a client that has gone would raise `SIGPIPE`, which
        // by default ends the process.
        const ssize_t sent = ::send(_socket, bytes, static_cast<std::size_t>(count), MSG_NOSIGNAL);
        if (sent >= 0) {
            _unreported += static_cast<std::size_t>(sent);
            return sent;
        }
        if (errno != EINTR && !(isBlocked() && awaitClient(POLLOUT, deadline)))
            return -1;
    }
}

void ClientStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    readAddress(::getpeername, _socket, ip, port);
}

void ClientStream::get_local_ip_and_port(std::string& ip, int& port) const {
    readAddress(::getsockname, _socket, ip, port);
}

bool ClientStream::hasBuffered() const {
    // Bytes that the TLS session has already decrypted are invisible to `poll`; waiting for the
    // socket could miss them.
    return _start < _buffer.size() || (_tls != nullptr && SSL_pending(_tls) > 0);
}

void ClientStream::report() const {
    if (_unreported > 0 && _moved)
        _moved(std::exchange(_unreported, 0));
}

bool ClientStream::markReceived() {
    if (_isReceived)
        return true;
    // Set before the callback, so that it runs at most once for a request; later calls give true
    // without asking again.
    _isReceived = true;
    return !_received || _received();
}

bool ClientStream::await(short events, Clock::time_point deadline) const {
    while (true) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of returning early. A deadline in the
        // past becomes 0, a single look, where a negative number would make `poll` wait without
        // end. After a signal the time left is worked out anew.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd watched{.fd = _socket, .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

bool ClientStream::awaitTls(int result, Clock::time_point deadline, bool isReply) const {
    // Asked before `report`, whose callback might change the error state that this reads.
    const int error = SSL_get_error(_tls, result);
    if (!isReply)
        report();
    switch (error) {
    case SSL_ERROR_WANT_READ:
        // TLS may need to receive in order to send, so a reply can wait for input too.
        return isReply ? awaitClient(POLLIN, deadline) : await(POLLIN, deadline);
    case SSL_ERROR_WANT_WRITE:
        return isReply ? awaitClient(POLLOUT, deadline) : await(POLLOUT, deadline);
    default:
        return false;
    }
}

bool ClientStream::awaitClient(short events, Clock::time_point deadline) const {
    // A deadline of now only looks: a socket that is ready causes neither a report nor a call of
    // `_waiting`.
    if (await(events, Clock::now()))
        return true;
    // Before the request has arrived whole, a reply is an interim one, and the connection is still receiving.
    report();
    if (!_isReceived || !_waiting)
        return await(events, deadline);
    // `_waiting(false)` runs only when the client took more in time; after a timeout the stream
    // just gives false.
    return _waiting(true) && await(events, deadline) && _waiting(false);
}

// Gives the number of bytes, 0 when the client ended its side, and -1 on failure or once the
// request's deadline has passed.
ssize_t ClientStream::receive(char* bytes, std::size_t size) {
    const int count = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    while (true) {
        if (_tls != nullptr) {
            ERR_clear_error();
            const int received = SSL_read(_tls, bytes, count);
            if (received > 0) {
                _unreported += static_cast<std::size_t>(received);
                return received;
            }
            // The client's TLS farewell is an orderly end, given as 0 just as `recv` does for a
            // plain socket.
            if (SSL_get_error(_tls, received) == SSL_ERROR_ZERO_RETURN)
                return 0;
            if (!awaitTls(received, _deadline))
                return -1;
            continue;
        }
        const ssize_t received = ::recv(_socket, bytes, static_cast<std::size_t>(count), 0);
        if (received >= 0) {
            _unreported += static_cast<std::size_t>(received);
            return received;
        }
        if (errno == EINTR)
            continue;
        if (!isBlocked())
            return -1;
        report();
        if (!await(POLLIN, _deadline))
            return -1;
    }
}

} // namespace velkaro::backend
