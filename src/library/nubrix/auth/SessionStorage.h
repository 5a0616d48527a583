#pragma once

#include <optional>
#include <string>

namespace velkaro {

/// The session's access token, kept across runs in a record that only its owner can read.
class SessionStorage {
public:
    static constexpr const char* ACCESS_TOKEN = "access_token";

    explicit SessionStorage(std::string name);

    const std::optional<std::string>& accessToken() const { return _accessToken; }
    /// Writes at once. If the device refuses, the session still lasts for this run.
    void setAccessToken(std::optional<std::string> token);
    bool hasSession() const { return _accessToken.has_value(); }
    void clear();

private:
    std::string _name;
    std::optional<std::string> _accessToken;
};

} // namespace velkaro
