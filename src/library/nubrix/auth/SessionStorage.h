#pragma once

#include <optional>
#include <string>

namespace velkaro {

/// The session's access token, kept across runs in a record that only its owner can read, and again in a second record
/// named with `SECOND_COPY` appended. Each holds the token's digest beside it. The first record decides while it can be
/// read; when it is damaged, altered or gone, the second holds the session, and both are written again.
class SessionStorage {
public:
    static constexpr const char* ACCESS_TOKEN = "access_token";
    static constexpr const char* DIGEST = "digest";
    static constexpr const char* SECOND_COPY = ".copy";

    explicit SessionStorage(std::string name);

    const std::optional<std::string>& accessToken() const { return _accessToken; }
    /// Writes both records at once. If the device refuses, the session still lasts for this run.
    void setAccessToken(std::optional<std::string> token);
    bool hasSession() const { return _accessToken.has_value(); }
    /// Whether a session had been stored that neither record could give back.
    bool isLost() const { return _isLost; }
    void clear();

private:
    void write(const std::string& name) const;

    std::string _name;
    std::optional<std::string> _accessToken;
    bool _isLost = false;
};

} // namespace velkaro
