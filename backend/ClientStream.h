#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <httplib.h>
#include <openssl/ssl.h>
#include <optional>
#include <string>

namespace velkaro::backend {

/// What became of a request's head.
enum class Head { Whole, TooLarge, Broken };

/// One client's socket, over TLS when it has a session. A request must arrive whole before its deadline, however
/// slowly its bytes come, and what arrives beyond it waits for the next one. The head is read here, within its bound,
/// before the library sees any of it; the request counts as received once the library has read all that the head
/// announces, or begins the reply. While a reply waits for the client to take more of it, the stream says so, and
/// before it waits for more of a request or for the client to take more of a reply, it tells how many bytes moved since
/// it last did.
class ClientStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// `waiting` runs with true when a reply finds the socket full, and with false once it takes more; it tells
    /// whether to go on with the reply. `moved` is given the bytes received or sent since it last ran.
    ClientStream(int socket, SSL* tls, std::function<bool(bool isWaiting)> waiting,
                 std::function<void(std::size_t bytes)> moved = {});

    /// Whether a request begins within `idle`.
    bool awaitRequest(Clock::duration idle) const;
    /// `received` runs once the request has arrived whole, and tells whether to go on with it.
    void beginRequest(Clock::time_point deadline, std::function<bool()> received);
    /// Completes the TLS handshake before the request's deadline.
    bool secure();
    /// Receives the request's head, up to the empty line that ends it, before the deadline.
    Head readHead();
    /// Answers a head beyond the bound and hangs up; what the client still sends meanwhile is read and dropped, so
    /// that the answer is not lost to a reset.
    void refuseHead();
    /// Tells the client that nothing more comes, when it is still there to hear it.
    void sayGoodbye();

    [[nodiscard]] bool is_readable() const override;
    [[nodiscard]] bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    [[nodiscard]] int socket() const override { return _socket; }

private:
    [[nodiscard]] bool hasBuffered() const;
    /// Before the stream waits: the bytes that moved since it last waited.
    void report() const;
    bool markReceived();
    /// Whether the socket is ready before the deadline; a hang-up counts as ready, and the next read or write tells.
    [[nodiscard]] bool await(short events, Clock::time_point deadline) const;
    /// After a TLS operation that gave `result`: waits for what it needs, or gives false when it failed.
    [[nodiscard]] bool awaitTls(int result, Clock::time_point deadline, bool isReply = false) const;
    /// As `await`, for a reply: says that it waits while the client does not take it, and false when the reply is to
    /// end.
    [[nodiscard]] bool awaitClient(short events, Clock::time_point deadline) const;
    ssize_t receive(char* bytes, std::size_t size);

    int _socket;
    SSL* _tls;
    std::function<bool(bool)> _waiting;
    std::function<void(std::size_t)> _moved;
    mutable std::size_t _unreported = 0;
    Clock::time_point _deadline;
    std::function<bool()> _received;
    bool _isReceived = false;
    bool _saidGoodbye = false;
    // The bytes of the head and body that the library has still to read; nothing when the head does not say.
    std::optional<std::size_t> _requestBytesLeft;
    std::string _buffer;
    std::size_t _start = 0;
};

} // namespace velkaro::backend
