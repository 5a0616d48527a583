#include "backend/HttpListener.h"

#include "platform/core/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <httplib.h>
#include <map>
#include <mutex>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/resource.h>
#include <utility>

namespace velkaro::backend {

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds KEEP_ALIVE = 15s;
// A video player reads no faster than it plays.
constexpr std::chrono::seconds WRITE_TIMEOUT = 30s;
constexpr std::chrono::milliseconds STOP_GRACE = 100ms;
// Open files that are not connections: the database and its log, the files being streamed, the library's own.
constexpr std::size_t RESERVED_FILES = 128;
constexpr std::size_t READ_BUFFER_BYTES = 4096;
// A request's head beyond this is refused: the game's are a few hundred bytes.
constexpr std::size_t MAX_HEAD_BYTES = 64U << 10U;
// A connection keeps no more than this of what a large head needed.
constexpr std::size_t KEPT_BUFFER_BYTES = 2 * READ_BUFFER_BYTES;
// How long a refused client may go on sending before the connection is closed under it.
constexpr std::chrono::milliseconds REFUSAL_LINGER = 500ms;

// Whether the reply being written on this thread says "Connection: close".
thread_local bool replyCloses = false;

/// As many as the limit of open files leaves room for.
std::size_t capacityFor(std::size_t wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return wanted;
    return std::min<std::size_t>(wanted, std::max<std::size_t>(limit.rlim_cur, 2 * RESERVED_FILES) - RESERVED_FILES);
}

using AddressGetter = int (*)(int, sockaddr*, socklen_t*);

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

/// What became of a request's head.
enum class Head { Whole, TooLarge, Broken };

/// The length of the body that the head announces; nothing when it does not say plainly, or names a transfer encoding.
std::optional<std::size_t> bodyLengthIn(std::string_view head) {
    std::optional<std::size_t> length = 0;
    bool named = false;
    for (std::size_t end = head.find("\r\n"); end != std::string_view::npos; end = head.find("\r\n")) {
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(end + 2);
        const std::size_t colon = line.find(':');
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
        if (error != std::errc() || rest != value.data() + value.size() || value.empty() || named)
            return std::nullopt;
        length = number;
        named = true;
    }
    return length;
}

/// One client's socket, over TLS when it has a session. A request must arrive whole before its deadline, however
/// slowly its bytes come, and what arrives beyond it waits for the next one. The head is read here, within its bound,
/// before the library sees any of it; the request counts as received once the library has read all that the head
/// announces, or begins the reply.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, SSL* tls) : _socket(socket), _tls(tls) {
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    }

    /// Whether a request begins within `idle`.
    bool awaitRequest(Clock::duration idle) const { return hasBuffered() || await(POLLIN, Clock::now() + idle); }

    /// `received` runs once the request has arrived whole, and tells whether to go on with it.
    void beginRequest(Clock::time_point deadline, std::function<bool()> received) {
        _deadline = deadline;
        _received = std::move(received);
        _isReceived = false;
        _buffer.erase(0, _start);
        _start = 0;
        if (_buffer.capacity() > KEPT_BUFFER_BYTES)
            _buffer.shrink_to_fit();
    }

    /// Completes the TLS handshake before the request's deadline.
    bool secure() {
        while (true) {
            ERR_clear_error();
            const int result = SSL_accept(_tls);
            if (result == 1)
                return true;
            if (!awaitTls(result, _deadline))
                return false;
        }
    }

    /// Receives the request's head, up to the empty line that ends it, before the deadline.
    Head readHead() {
        std::size_t searched = _start;
        while (true) {
            // A line of its own ends the head: after the request line, after a header, or after one that the
            // library skips for its bare line feed.
            const std::size_t end = _buffer.find("\n\r\n", searched);
            if (end != std::string::npos) {
                const std::string_view head = std::string_view(_buffer).substr(_start, end + 3 - _start);
                const std::optional<std::size_t> body = bodyLengthIn(head);
                _requestBytesLeft = body ? std::optional(head.size() + *body) : std::nullopt;
                return Head::Whole;
            }
            const std::size_t buffered = _buffer.size() - _start;
            if (buffered > MAX_HEAD_BYTES)
                return Head::TooLarge;
            searched = std::max(_buffer.size(), _start + 2) - 2;
            const std::size_t wanted = std::min(READ_BUFFER_BYTES, MAX_HEAD_BYTES + 1 - buffered);
            const std::size_t size = _buffer.size();
            _buffer.resize(size + wanted);
            const ssize_t received = receive(&_buffer[size], wanted);
            _buffer.resize(size + static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
            if (received <= 0)
                return Head::Broken;
        }
    }

    /// Answers a head beyond the bound and hangs up; what the client still sends meanwhile is read and dropped, so
    /// that the answer is not lost to a reset.
    void refuseHead() {
        constexpr std::string_view REPLY = "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n"
                                           "Connection: close\r\n\r\n";
        _isReceived = true;
        if (write(REPLY.data(), REPLY.size()) != static_cast<ssize_t>(REPLY.size()))
            return;
        sayGoodbye();
        ::shutdown(_socket, SHUT_WR);
        const Clock::time_point end = std::min(_deadline, Clock::now() + REFUSAL_LINGER);
        std::array<char, READ_BUFFER_BYTES> dropped{};
        while (await(POLLIN, end) && ::recv(_socket, dropped.data(), dropped.size(), 0) > 0) {
        }
    }

    /// Tells the client that nothing more comes, when it is still there to hear it.
    void sayGoodbye() {
        if (_tls != nullptr && SSL_is_init_finished(_tls) == 1 && !std::exchange(_saidGoodbye, true))
            SSL_shutdown(_tls);
    }

    [[nodiscard]] bool is_readable() const override { return hasBuffered() || await(POLLIN, _deadline); }
    [[nodiscard]] bool is_writable() const override { return await(POLLOUT, Clock::now() + WRITE_TIMEOUT); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (_start == _buffer.size()) {
            _buffer.resize(READ_BUFFER_BYTES);
            const ssize_t received = receive(_buffer.data(), _buffer.size());
            _buffer.resize(static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
            _start = 0;
            if (received <= 0)
                return received;
        }
        const std::size_t count = std::min(size, _buffer.size() - _start);
        if (_requestBytesLeft) {
            *_requestBytesLeft -= std::min(*_requestBytesLeft, count);
            if (*_requestBytesLeft == 0 && !markReceived())
                return -1;
        }
        std::memcpy(bytes, &_buffer.at(_start), count);
        _start += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        // An interim reply asks for the body, which is still to come.
        if (!std::string_view(bytes, size).starts_with("HTTP/1.1 1") && !markReceived())
            return -1;
        const Clock::time_point deadline = Clock::now() + WRITE_TIMEOUT;
        const int count = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
        while (true) {
            if (_tls != nullptr) {
                ERR_clear_error();
                const int sent = SSL_write(_tls, bytes, count);
                if (sent > 0)
                    return sent;
                if (!awaitTls(sent, deadline))
                    return -1;
                continue;
            }
            const ssize_t sent = ::send(_socket, bytes, static_cast<std::size_t>(count), MSG_NOSIGNAL);
            if (sent >= 0)
                return sent;
            if (errno != EINTR && !(isBlocked() && await(POLLOUT, deadline)))
                return -1;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        readAddress(::getpeername, _socket, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        readAddress(::getsockname, _socket, ip, port);
    }
    [[nodiscard]] int socket() const override { return _socket; }

private:
    [[nodiscard]] bool hasBuffered() const {
        return _start < _buffer.size() || (_tls != nullptr && SSL_pending(_tls) > 0);
    }

    bool markReceived() {
        if (_isReceived)
            return true;
        _isReceived = true;
        return !_received || _received();
    }

    static bool isBlocked() { return errno == EAGAIN || errno == EWOULDBLOCK; }

    /// Whether the socket is ready before the deadline; a hang-up counts as ready, and the next read or write tells.
    [[nodiscard]] bool await(short events, Clock::time_point deadline) const {
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd watched{.fd = _socket, .events = events, .revents = 0};
            const int ready = ::poll(&watched, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
            if (ready >= 0 || errno != EINTR)
                return ready > 0;
        }
    }

    /// After a TLS operation that gave `result`: waits for what it needs, or gives false when it failed.
    [[nodiscard]] bool awaitTls(int result, Clock::time_point deadline) const {
        switch (SSL_get_error(_tls, result)) {
        case SSL_ERROR_WANT_READ:
            return await(POLLIN, deadline);
        case SSL_ERROR_WANT_WRITE:
            return await(POLLOUT, deadline);
        default:
            return false;
        }
    }

    ssize_t receive(char* bytes, std::size_t size) {
        const int count = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
        while (true) {
            if (_tls != nullptr) {
                ERR_clear_error();
                const int received = SSL_read(_tls, bytes, count);
                if (received > 0)
                    return received;
                if (SSL_get_error(_tls, received) == SSL_ERROR_ZERO_RETURN)
                    return 0;
                if (!awaitTls(received, _deadline))
                    return -1;
                continue;
            }
            const ssize_t received = ::recv(_socket, bytes, static_cast<std::size_t>(count), 0);
            if (received >= 0)
                return received;
            if (errno != EINTR && !(isBlocked() && await(POLLIN, _deadline)))
                return -1;
        }
    }

    int _socket;
    SSL* _tls;
    Clock::time_point _deadline;
    std::function<bool()> _received;
    bool _isReceived = false;
    bool _saidGoodbye = false;
    // The bytes of the head and body that the library has still to read; nothing when the head does not say.
    std::optional<std::size_t> _requestBytesLeft;
    std::string _buffer;
    std::size_t _start = 0;
};

} // namespace

/// The open connections, each served by a thread of its own. There are never more than the capacity at work: a new one
/// takes the place of the one that has been idle longest or, when none is idle, of the one whose request has been
/// arriving longest, unless it has only just become so; when none may go, it waits until one does or ends.
/// A connection given up this way is shut at once and closed by its thread; a few of those may still hold their sockets
/// beside the capacity, so that a newcomer never waits for a thread to wake.
class HttpListener::Connections {
public:
    /// A connection waits for a request, receives one, has it answered, or is to be closed.
    enum class State { Idle, Receiving, Busy, Closing };

    explicit Connections(std::size_t capacity) : _capacity(capacity) {}

    /// On the accepting thread, before a new connection is served.
    void admit() {
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            if (_numOpen - _numClosing < _capacity) {
                if (_numClosing <= MAX_CLOSING)
                    break;
                _changed.wait(lock);
            } else if (!giveUpOne()) {
                // Every connection is being answered, or has only just become idle or begun its request.
                const std::optional<Clock::time_point> waitingSince = soonestWaiting();
                if (waitingSince)
                    _changed.wait_until(lock, *waitingSince + SETTLE_TIME);
                else
                    _changed.wait(lock);
            }
        }
        ++_numOpen;
    }

    /// Once a connection that was admitted has been closed.
    void release() {
        const std::scoped_lock lock(_mutex);
        --_numOpen;
        _changed.notify_all();
    }

    /// False once the connection is to end: the server is stopping, or it was closed to make room.
    bool mark(int socket, State state) {
        const std::scoped_lock lock(_mutex);
        Entry& entry = _sockets[socket];
        if (entry.state == State::Closing)
            return false;
        entry = {state, Clock::now()};
        if (state != State::Busy)
            _changed.notify_all();
        return !_stopping;
    }

    void close(int socket) {
        const std::scoped_lock lock(_mutex);
        const auto entry = _sockets.find(socket);
        if (entry != _sockets.end()) {
            if (entry->second.state == State::Closing)
                --_numClosing;
            _sockets.erase(entry);
        }
        ::close(socket);
        _changed.notify_all();
    }

    /// Connections that are not being answered end at once; the others get a moment to answer.
    void hangUp() {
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

private:
    // Given up connections whose threads have yet to close them; their sockets come out of the files kept in reserve.
    static constexpr std::size_t MAX_CLOSING = RESERVED_FILES / 2;
    // A connection keeps its place while it has only just become idle or begun a request: a newcomer's first bytes may
    // still be on their way, and a request that comes at the pace of a network has arrived well within it.
    static constexpr std::chrono::milliseconds SETTLE_TIME = 250ms;

    struct Entry {
        State state = State::Busy;
        Clock::time_point since;
    };

    /// Gives up the connection that has been idle longest or else the one whose request has been arriving longest,
    /// of those that have been so for longer than the settling time; false when none may go.
    bool giveUpOne() {
        const Clock::time_point settled = Clock::now() - SETTLE_TIME;
        return closeOldest([&](const Entry& entry) { return entry.state == State::Idle && entry.since <= settled; }) ||
               closeOldest(
                   [&](const Entry& entry) { return entry.state == State::Receiving && entry.since <= settled; });
    }

    /// When the connection that has been idle or receiving longest became so; nothing when every one is answered.
    std::optional<Clock::time_point> soonestWaiting() const {
        std::optional<Clock::time_point> soonest;
        for (const auto& [socket, entry] : _sockets) {
            if ((entry.state == State::Idle || entry.state == State::Receiving) && (!soonest || entry.since < *soonest))
                soonest = entry.since;
        }
        return soonest;
    }

    /// Gives up the connection that has been longest in a state that `chosen` takes; false when none is.
    bool closeOldest(const std::function<bool(const Entry&)>& chosen) {
        auto oldest = _sockets.end();
        for (auto entry = _sockets.begin(); entry != _sockets.end(); ++entry) {
            if (chosen(entry->second) && (oldest == _sockets.end() || entry->second.since < oldest->second.since))
                oldest = entry;
        }
        if (oldest == _sockets.end())
            return false;
        oldest->second.state = State::Closing;
        ++_numClosing;
        // Its thread wakes, finds it closing and closes it.
        ::shutdown(oldest->first, SHUT_RDWR);
        return true;
    }

    const std::size_t _capacity;
    std::size_t _numOpen = 0;
    std::size_t _numClosing = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<int, Entry> _sockets;
    bool _stopping = false;
};

namespace {

/// Starts a thread whenever none is free, so that kept connections never starve a new one; the admission of
/// connections bounds their number.
class GrowingPool final : public httplib::TaskQueue {
public:
    explicit GrowingPool(HttpListener::Connections& connections) : _connections(connections) {}

    void enqueue(std::function<void()> task) override {
        _connections.admit();
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_tasks.size() > _numWaiting) {
            try {
                _threads.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                // Out of threads: the connection waits for one of those there are.
                if (_threads.empty())
                    throw;
            }
        }
        _changed.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

private:
    void work() {
        // A write to a connection that the client has closed raises SIGPIPE, which would end the program unless
        // blocked; the write then fails instead. Plain sockets are written without it, TLS cannot be.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        std::unique_lock lock(_mutex);
        while (true) {
            ++_numWaiting;
            _changed.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            --_numWaiting;
            if (_tasks.empty())
                return;
            const std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
            _connections.release();
            lock.lock();
        }
    }

    HttpListener::Connections& _connections;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _numWaiting = 0;
    bool _stopping = false;
};

/// Serves each connection in a loop of its own in place of the library's, which polls an idle connection a hundred
/// times a second, cannot be hung up, and lets a request take as long as it likes while each byte comes in time.
template <class Library> class HttpServer final : public Library {
public:
    static constexpr bool IS_TLS = std::is_same_v<Library, httplib::SSLServer>;

    template <class... Arguments>
    HttpServer(HttpListener::Connections& connections, std::chrono::milliseconds requestTime, Arguments&&... arguments)
        : Library(std::forward<Arguments>(arguments)...), _connections(connections), _requestTime(requestTime) {}

private:
    using State = HttpListener::Connections::State;

    bool process_and_close_socket(int socket) override {
        std::unique_ptr<SSL, decltype(&SSL_free)> tls(nullptr, SSL_free);
        if constexpr (IS_TLS) {
            tls.reset(SSL_new(this->ssl_context()));
            if (tls)
                SSL_set_fd(tls.get(), socket);
        }
        if (!IS_TLS || tls) {
            Connection connection(socket, tls.get());
            bool isSecure = !IS_TLS;
            while (_connections.mark(socket, State::Idle) && connection.awaitRequest(KEEP_ALIVE) &&
                   _connections.mark(socket, State::Receiving)) {
                connection.beginRequest(Clock::now() + _requestTime,
                                        [this, socket] { return _connections.mark(socket, State::Busy); });
                isSecure = isSecure || connection.secure();
                const Head head = isSecure ? connection.readHead() : Head::Broken;
                if (head == Head::TooLarge)
                    connection.refuseHead();
                if (head != Head::Whole || !serveRequest(connection))
                    break;
            }
            connection.sayGoodbye();
        }
        _connections.close(socket);
        return true;
    }

    /// Whether the connection stays open for another request.
    bool serveRequest(Connection& connection) {
        replyCloses = false;
        bool closed = false;
        const bool served = this->process_request(connection, false, closed, nullptr);
        return served && !closed && !replyCloses;
    }

    HttpListener::Connections& _connections;
    std::chrono::milliseconds _requestTime;
};

} // namespace

HttpListener::HttpListener(const ServerOptions& options, const std::function<void(httplib::Server&)>& addRoutes)
    : _connections(std::make_unique<Connections>(capacityFor(options.maxConnections))) {
    if (options.certificateFile.empty()) {
        _http = std::make_unique<HttpServer<httplib::Server>>(*_connections, options.requestTime);
    } else {
        _http = std::make_unique<HttpServer<httplib::SSLServer>>(
            *_connections, options.requestTime, options.certificateFile.c_str(), options.privateKeyFile.c_str());
        if (!_http->is_valid())
            throw StartError("cannot use the certificate " + options.certificateFile.string() + " with its key");
    }
    _http->new_task_queue = [this] { return std::make_unique<GrowingPool>(*_connections).release(); };
    // Only for what the replies say.
    _http->set_keep_alive_timeout(KEEP_ALIVE.count());
    _http->set_keep_alive_max_count(std::numeric_limits<int>::max());
    _http->set_tcp_nodelay(true);

    // The library's default, SO_REUSEPORT, would let a second server silently share the port.
    auto listening = std::make_shared<int>(-1);
    _http->set_socket_options([listening](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    addRoutes(*_http);
    _http->set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        replyCloses = response.get_header_value("Connection") == "close";
    });

    if (options.port == 0)
        _port = _http->bind_to_any_port(options.host);
    else if (_http->bind_to_port(options.host, options.port))
        _port = options.port;
    if (_port <= 0)
        throw StartError("cannot listen on " + options.host + ":" + std::to_string(options.port));
    // The library's backlog of five makes a burst of new connections wait a second; those beyond the capacity wait
    // here.
    ::listen(*listening, SOMAXCONN);

    _acceptor = std::thread([this] { _http->listen_after_bind(); });
    // A stop that comes before the accepting loop has begun would be lost.
    while (!_http->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    _connections->hangUp();
    _http->stop();
    _acceptor.join();
}

} // namespace velkaro::backend
