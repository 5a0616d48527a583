#pragma once

#include "backend/Server.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace velkaro::backend {

class Connections;

/// Binds an address and serves it on a thread for each connection until it is destroyed.
class HttpListener {
public:
    /// `addRoutes` runs before the first connection is accepted. Throws when the address or the certificate is
    /// unusable.
    HttpListener(const ServerOptions& options, const std::function<void(httplib::Server&)>& addRoutes);
    ~HttpListener();

    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    [[nodiscard]] int port() const { return _port; }

private:
    std::unique_ptr<Connections> _connections;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _acceptor;
};

} // namespace velkaro::backend
