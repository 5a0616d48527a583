#pragma once

#include "platform/core/Json.h"

#include <map>
#include <memory>
#include <string>

namespace httplib {
class Client;
}

namespace velkaro {

/// Speaks the backend's protocol over real HTTP without the game, waiting for each reply.
class BackendClient {
public:
    struct Reply {
        /// The HTTP status; 0 when nothing came back.
        int status = 0;
        std::string body;
    };

    BackendClient(const std::string& baseUrl, std::string signingKey);
    BackendClient(BackendClient&&) noexcept;
    ~BackendClient();

    /// Sent with every call. A reply that holds a token replaces it.
    std::string accessToken;
    /// Sent as the form field "access_token".
    std::string providerToken;
    /// Added to the parameters of every call that does not name one.
    std::string savegameId;

    /// The payload of a call such as "game/resolveGame". Throws when the call fails.
    Json call(const std::string& name, const Json& params = json::null());
    /// The error code of a call; empty when it succeeds.
    std::string errorOf(const std::string& name, const Json& params = json::null());

    /// Sends from this loopback address, such as "127.0.0.2", from the next connection on, so that the server takes
    /// the client for another machine.
    void comeFrom(const std::string& address);

    /// Becomes a new guest with a savegame, and gives its document.
    Json signUp();

    /// The form that a call sends, for a client that sends it its own way.
    std::string formOf(const std::string& name, const Json& params = json::null()) const;

    Reply post(const std::string& path, const std::string& form);
    Reply get(const std::string& path, const std::multimap<std::string, std::string>& headers = {});

private:
    Json exchange(const std::string& name, const Json& params);

    std::unique_ptr<httplib::Client> _http;
    std::string _signingKey;
};

/// What the desktop's stand-ins hand to the backend.
std::string socialToken(const std::string& signingKey, const std::string& identity, const std::string& name);
std::string storeReceipt(const std::string& signingKey, const std::string& sku, const std::string& orderId);

} // namespace velkaro
