#include "backend/HttpListener.h"

#include "backend/ClientStream.h"
#include "backend/Connections.h"
#include "platform/core/Settings.h"

#include <condition_variable>
#include <csignal>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <openssl/ssl.h>
#include <utility>

namespace velkaro::backend {

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds KEEP_ALIVE = 15s;

// Whether the reply being written on this thread says "Connection: close".
thread_local bool replyCloses = false;

/// Starts a thread whenever none is free, so that kept connections never starve a new one; the admission of
/// connections bounds their number.
class GrowingPool final : public httplib::TaskQueue {
public:
    explicit GrowingPool(Connections& connections) : _connections(connections) {}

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

    Connections& _connections;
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
    HttpServer(Connections& connections, std::chrono::milliseconds requestTime, Arguments&&... arguments)
        : Library(std::forward<Arguments>(arguments)...), _connections(connections), _requestTime(requestTime) {}

private:
    using State = Connections::State;

    bool process_and_close_socket(int socket) override {
        std::unique_ptr<SSL, decltype(&SSL_free)> tls(nullptr, SSL_free);
        if constexpr (IS_TLS) {
            tls.reset(SSL_new(this->ssl_context()));
            if (tls)
                SSL_set_fd(tls.get(), socket);
        }
        _connections.open(socket, Connections::networkOf(socket));
        if (!IS_TLS || tls) {
            ClientStream connection(
                socket, tls.get(),
                [this, socket](bool isWaiting) {
                    return _connections.mark(socket, isWaiting ? State::Stalled : State::Busy);
                },
                [this, socket](std::size_t bytes) { _connections.moved(socket, bytes); });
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
    bool serveRequest(ClientStream& connection) {
        replyCloses = false;
        bool closed = false;
        const bool served = this->process_request(connection, false, closed, nullptr);
        return served && !closed && !replyCloses;
    }

    Connections& _connections;
    std::chrono::milliseconds _requestTime;
};

} // namespace

HttpListener::HttpListener(const ServerOptions& options, const std::function<void(httplib::Server&)>& addRoutes)
    : _connections(std::make_unique<Connections>(options.maxConnections)) {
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
