#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace velkaro {

/// Loopback connections that hold a server's attention without ever finishing a request or reading a reply: some send a
/// request's head, or its body, a byte at a time; others say nothing, from the start or after one answered request; and
/// some ask for the intro video and read a little of it at a time.
class SlowClients {
public:
    struct Counts {
        int tricklingHeads = 0;
        int tricklingBodies = 0;
        int silent = 0;
        int keptAlive = 0;
        int slowReaders = 0;

        [[nodiscard]] int total() const { return tricklingHeads + tricklingBodies + silent + keptAlive + slowReaders; }
        bool operator==(const Counts&) const = default;
    };

    /// What a slow reader takes of its reply every interval.
    static constexpr std::size_t READ_BYTES = 100;

    /// Whether one that the server hangs up on connects again, as the same kind, and begins anew.
    enum class Return { Never, AtOnce };

    /// Connects them all to the port before it returns, and then trickles a byte on each every `interval`, or reads
    /// `READ_BYTES` of the reply. Each uses a file descriptor here, and one in the server. With `hangUpAfter`, each
    /// hangs up so long after it connected, and connects again as the same kind. All come from the loopback address
    /// `from`.
    SlowClients(int port, Counts counts, std::chrono::milliseconds interval, Return comingBack = Return::Never,
                std::chrono::milliseconds hangUpAfter = {}, std::string from = "127.0.0.1");
    ~SlowClients();

    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    /// Those that the server has hung up on so far; when they come back, how often it did.
    [[nodiscard]] Counts closedByServer() const;

private:
    enum class Kind { TricklingHead, TricklingBody, Silent, KeptAlive, SlowReader };

    struct Connection {
        int socket = -1;
        Kind kind = Kind::Silent;
        std::string bytes;
        // Those of the bytes that go as soon as it is connected.
        std::size_t atOnce = 0;
        std::size_t sent = 0;
        bool hasEnded = false;
        std::chrono::steady_clock::time_point connectedAt;
        std::atomic<int> numClosed = 0;
    };

    void open(int port, Kind kind, int count);
    /// Connects it and sends what goes at once; without waiting for the server when `isBack`.
    void begin(Connection& connection, bool isBack) const;
    void trickle(std::chrono::milliseconds interval);
    /// True once the server has closed it; whatever it answered is dropped.
    static bool hasEnded(const Connection& connection);
    /// Reads a little of the reply when it is time; true once the server has closed it.
    static bool readSome(const Connection& connection, bool isTime);

    int _port;
    std::string _from;
    Return _comingBack;
    std::chrono::milliseconds _hangUpAfter;
    std::vector<std::unique_ptr<Connection>> _connections;
    std::atomic<bool> _stopping = false;
    std::thread _trickler;
};

/// Raises this process's limit of open files to `wanted` where the hard limit allows; gives whether it does.
bool allowOpenFiles(int wanted);

} // namespace velkaro
