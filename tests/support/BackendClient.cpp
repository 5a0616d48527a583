/*
 * Builds signed form posts for the backend, sends them over a kept-alive HTTP connection and
 * unpacks the JSON replies. Each named call passes through exchange, which posts the body from
 * formOf and keeps a newly issued access token, so later calls depend on what earlier ones
 * returned.
 */
#include "support/BackendClient.h"

#include "platform/core/Crypto.h"
#include "platform/core/Text.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// A result is false when no response arrived, which gives status 0 and an empty body; an HTTP
// error such as 404 keeps its own status and body.
BackendClient::Reply toReply(const httplib::Result& result) {
    return result ? BackendClient::Reply{result->status, result->body} : BackendClient::Reply{};
}

// In a form body a bare "+" reads as a space, so "a+b=" is sent as "a%2Bb%3D".
std::string formEncoded(const std::string& base64) {
    return text::replaceAll(text::replaceAll(base64, "+", "%2B"), "=", "%3D");
}

} // namespace

BackendClient::BackendClient(const std::string& baseUrl, std::string signingKey)
    : _http(std::make_unique<httplib::Client>(baseUrl)), _signingKey(std::move(signingKey)) {
    _http->set_keep_alive(true);
    _http->set_tcp_nodelay(true);
    _http->set_read_timeout(std::chrono::seconds(25));
    _http->enable_server_certificate_verification(false);
}

// Defaulted here because httplib::Client is incomplete in the header, where unique_ptr could not
// delete it.
BackendClient::BackendClient(BackendClient&&) noexcept = default;
BackendClient::~BackendClient() = default;

Json BackendClient::call(const std::string& name, const Json& params) {
    Json reply = exchange(name, params);
    if (!reply.contains("success"))
        throw std::runtime_error(name + " failed: " + reply.dump());
    return std::move(reply["success"]);
}

std::string BackendClient::errorOf(const std::string& name, const Json& params) {
    const Json reply = exchange(name, params);
    return reply.contains("success") ? "" : json::text(json::member(reply, "error"), "code").value_or("no reply");
}

void BackendClient::comeFrom(const std::string& address) {
    // Runs when a socket is opened, so a bad address throws from a later request and not from
    // comeFrom. The port stays 0, which lets the system choose one.
    _http->set_socket_options([address](socket_t socket) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1)
            throw std::invalid_argument("Not an address: " + address);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes it so
        if (::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            throw std::runtime_error("Cannot send from " + address);
    });
    // Closes the kept-alive connection; otherwise requests would go on from the old address.
    _http->stop();
}

// The user comes first, since its reply brings the access token that creating the savegame is sent
// with.
Json BackendClient::signUp() {
    call("users/newAnonymousUser");
    Json document = call("savegames/createSavegame");
    savegameId = document.at("_id");
    return document;
}

BackendClient::Reply BackendClient::post(const std::string& path, const std::string& form) {
    return toReply(_http->Post(path, form, "application/x-www-form-urlencoded"));
}

BackendClient::Reply BackendClient::get(const std::string& path,
                                        const std::multimap<std::string, std::string>& headers) {
    return toReply(_http->Get(path, httplib::Headers(headers.begin(), headers.end())));
}

std::string BackendClient::formOf(const std::string& name, const Json& params) const {
    // The name needs a "/", or at(1) throws.
    const std::vector<std::string> parts = text::split(name, "/");
    Json data = {{"controller", parts.at(0)}, {"action", parts.at(1)}, {"params", params}};
    data["params"]["version"] = nullptr;
    data["params"]["lang"] = nullptr;
    if (!savegameId.empty() && !params.contains("savegameId"))
        data["params"]["savegameId"] = savegameId;
    if (!accessToken.empty())
        data["accessToken"] = accessToken;

    // The hash covers controller, action and token without the slash: "users/newAnonymousUser" is
    // signed as "usersnewAnonymousUser" plus the token.
    return "access_token=" + formEncoded(providerToken) + "&data=" + formEncoded(crypto::toBase64(data.dump())) +
           "&hash=" + crypto::hmacSha256Hex(_signingKey, parts[0] + parts[1] + accessToken);
}

Json BackendClient::exchange(const std::string& name, const Json& params) {
    Json reply = json::parse(post("/api/zerbalu/v1/", formOf(name, params)).body).value_or(Json());
    // A failed or unreadable reply holds no token and leaves the current one in place.
    accessToken = json::text(json::member(reply, "success"), "accessToken").value_or(accessToken);
    return reply;
}

std::string socialToken(const std::string& signingKey, const std::string& identity, const std::string& name) {
    const std::string encoded = crypto::toBase64(json::write({{"id", identity}, {"name", name}}));
    return encoded + "." + crypto::hmacSha256Hex(signingKey, encoded);
}

std::string storeReceipt(const std::string& signingKey, const std::string& sku, const std::string& orderId) {
    // Written out once, so that the signature covers exactly the text sent as signedData.
    const std::string order = json::write({{"orderId", orderId}, {"productId", sku}});
    return json::write({{"receipt", {{"signedData", order}, {"signature", crypto::hmacSha256Hex(signingKey, order)}}}});
}

} // namespace velkaro
