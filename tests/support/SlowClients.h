#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace velkaro {

/// Loopback connections that hold a server's attention without ever finishing a request: some send a request's head,
/// or its body, a byte at a time; others say nothing, from the start or after one answered request.
class SlowClients {
public:
    struct Counts {
        int tricklingHeads = 0;
        int tricklingBodies = 0;
        int silent = 0;
        int keptAlive = 0;

        [[nodiscard]] int total() const { return tricklingHeads + tricklingBodies + silent + keptAlive; }
        bool operator==(const Counts&) const = default;
    };

    /// Connects them all to the port before it returns, and then trickles a byte on each every `interval`. Each uses a
    /// file descriptor here, and one in the server.
    SlowClients(int port, Counts counts, std::chrono::milliseconds interval);
    ~SlowClients();

    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    /// Those that the server has hung up on so far.
    [[nodiscard]] Counts closedByServer() const;

private:
    enum class Kind { TricklingHead, TricklingBody, Silent, KeptAlive };

    struct Connection {
        int socket = -1;
        Kind kind = Kind::Silent;
        std::string bytes;
        std::size_t sent = 0;
        std::atomic<bool> closed = false;
    };

    void open(int port, Kind kind, int count);
    void trickle(std::chrono::milliseconds interval);
    /// True once the server has closed it; whatever it answered is dropped.
    static bool hasEnded(const Connection& connection);

    std::vector<std::unique_ptr<Connection>> _connections;
    std::atomic<bool> _stopping = false;
    std::thread _trickler;
};

/// Raises this process's limit of open files to `wanted` where the hard limit allows; gives whether it does.
bool allowOpenFiles(int wanted);

} // namespace velkaro
