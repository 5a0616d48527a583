#include "backend/HttpListener.h"

#include "platform/core/Settings.h"

#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <map>
#include <mutex>
#include <poll.h>

namespace velkaro::backend {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t MAX_THREADS = 256;
constexpr std::chrono::seconds KEEP_ALIVE = 15s;
// Over TLS the library keeps the connections, and a stop has to wait this long for the idle ones.
constexpr std::chrono::seconds TLS_KEEP_ALIVE = 1s;
// A video player reads no faster than it plays.
constexpr std::chrono::seconds WRITE_TIMEOUT = 30s;
constexpr std::chrono::milliseconds STOP_GRACE = 100ms;

/// Starts a thread whenever none is free, so that kept connections never starve a new one.
class GrowingPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_tasks.size() > _numWaiting && _threads.size() < MAX_THREADS)
            _threads.emplace_back([this] { work(); });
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
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _numWaiting = 0;
    bool _stopping = false;
};

bool awaitRequest(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    int ready = 0;
    do
        ready = ::poll(&watched, 1, std::chrono::milliseconds(KEEP_ALIVE).count());
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

/// The open plain connections. The library's own loop polls an idle connection a hundred times a second and makes a
/// stop wait for it; this one sleeps, and can be hung up.
class HttpListener::Connections {
public:
    class PlainServer final : public httplib::Server {
    public:
        explicit PlainServer(Connections& connections) : _connections(connections) {}

    private:
        bool process_and_close_socket(int socket) override {
            while (_connections.mark(socket, State::Idle) && awaitRequest(socket) &&
                   _connections.mark(socket, State::Busy) && serveRequest(socket)) {
            }
            _connections.close(socket);
            return true;
        }

        bool serveRequest(int socket) {
            bool closed = false;
            const bool served = httplib::detail::process_client_socket(
                socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
                [&](httplib::Stream& stream) { return process_request(stream, false, closed, nullptr); });
            return served && !closed;
        }

        Connections& _connections;
    };

    /// Idle connections end at once; busy ones get a moment to answer.
    void hangUp() {
        std::unique_lock lock(_mutex);
        _stopping = true;
        for (const auto& [socket, state] : _sockets) {
            if (state == State::Idle)
                ::shutdown(socket, SHUT_RDWR);
        }
        _closed.wait_for(lock, STOP_GRACE, [this] { return _sockets.empty(); });
        for (const auto& [socket, state] : _sockets)
            ::shutdown(socket, SHUT_RDWR);
    }

private:
    enum class State { Idle, Busy };

    /// False once the server is stopping.
    bool mark(int socket, State state) {
        const std::scoped_lock lock(_mutex);
        _sockets[socket] = state;
        return !_stopping;
    }

    void close(int socket) {
        const std::scoped_lock lock(_mutex);
        _sockets.erase(socket);
        ::close(socket);
        _closed.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _closed;
    std::map<int, State> _sockets;
    bool _stopping = false;
};

HttpListener::HttpListener(const ServerOptions& options, const std::function<void(httplib::Server&)>& addRoutes)
    : _connections(std::make_unique<Connections>()) {
    if (options.certificateFile.empty()) {
        _http = std::make_unique<Connections::PlainServer>(*_connections);
        _http->set_keep_alive_timeout(KEEP_ALIVE.count());
    } else {
        _http = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.privateKeyFile.c_str());
        _http->set_keep_alive_timeout(TLS_KEEP_ALIVE.count());
        if (!_http->is_valid())
            throw StartError("cannot use the certificate " + options.certificateFile.string() + " with its key");
    }
    _http->new_task_queue = [] { return std::make_unique<GrowingPool>().release(); };
    _http->set_keep_alive_max_count(std::numeric_limits<int>::max());
    _http->set_write_timeout(WRITE_TIMEOUT);
    _http->set_tcp_nodelay(true);

    // The library's default, SO_REUSEPORT, would let a second server silently share the port.
    auto listening = std::make_shared<int>(-1);
    _http->set_socket_options([listening](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    addRoutes(*_http);

    if (options.port == 0)
        _port = _http->bind_to_any_port(options.host);
    else if (_http->bind_to_port(options.host, options.port))
        _port = options.port;
    if (_port <= 0)
        throw StartError("cannot listen on " + options.host + ":" + std::to_string(options.port));
    // The library's backlog of five makes a burst of new connections wait a second.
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
