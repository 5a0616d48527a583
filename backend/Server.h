#pragma once

#include "platform/core/Settings.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velkaro::backend {

struct HttpReply {
    int status = 200;
    std::string body;
};

enum class RequestStage { Arrived, Applied };

/// Sees a call by its name ("game/resolveGame") at both stages, and a file by its path as it arrives, on the thread of
/// the connection. A reply that it returns is sent instead of the real one; at `Arrived` the call is then not applied.
using Interceptor = std::function<std::optional<HttpReply>(const std::string& request, RequestStage stage)>;

struct ServerOptions {
    /// The baked host folder: configuration, event packs and video.
    std::filesystem::path contentFolder;
    /// A folder of the server's own, which it claims while it runs; created when missing.
    std::filesystem::path dataFolder;
    /// When empty, a random key is made on the first run and kept in the data folder.
    std::string signingKey;

    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// With both files the server speaks HTTPS.
    std::filesystem::path certificateFile;
    std::filesystem::path privateKeyFile;
    /// A request's head and body, and over HTTPS the handshake before the first, must arrive within this time.
    std::chrono::milliseconds requestTime{10'000};
    /// Beyond these, or the room that the limit of open files leaves, the connection that has been idle longest is
    /// closed for a new one, or else the new one waits.
    std::size_t maxConnections = 2048;

    /// Milliseconds since 1970 in UTC, asked from the server's threads. The system's clock when empty.
    std::function<double()> clock;
    /// Decides packets, rivals and surprises; never tokens or keys. Random when empty.
    std::optional<std::uint64_t> seed;
    /// For a player's own server: a damaged database is set aside, with its log, and the server starts on a new one.
    /// Otherwise the start is refused, since an operator restores it from a backup.
    bool setAsideDamagedDatabase = false;
    bool logCalls = false;
    Interceptor interceptor;
};

/// The disk has no room to open or make the database.
class NoRoomError : public StartError {
public:
    NoRoomError(const std::string& what, std::optional<std::filesystem::path> setAside)
        : StartError(what), setAside(std::move(setAside)) {}

    /// Where a damaged database was moved before, with `setAsideDamagedDatabase`.
    std::optional<std::filesystem::path> setAside;
};

/// The backend and the file host, serving on their own threads for as long as this object lives.
class Server {
public:
    /// Accepts connections once it returns. Throws `StartError` when the content, the database or the address cannot be
    /// used, naming a damaged database as such, and `NoRoomError` when the disk has no room for the database.
    explicit Server(const ServerOptions& options);
    /// Lets the calls in hand finish and does not wait for idle connections.
    ~Server();

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Such as "http://127.0.0.1:40123", without a final slash.
    [[nodiscard]] const std::string& baseUrl() const;
    [[nodiscard]] int port() const;
    [[nodiscard]] const std::string& signingKey() const;
    /// Where a damaged database was moved at the start, with `setAsideDamagedDatabase`.
    [[nodiscard]] const std::optional<std::filesystem::path>& setAsideDatabase() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace velkaro::backend
