#pragma once

#include "backend/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velkaro::backend {

class Database;

using UserId = std::int64_t;

inline constexpr const char* GUEST_PROVIDER = "Anonymous";
inline constexpr const char* SOCIAL_PROVIDER = "facebook";

/// The accounts and the three ways into one: an access token, a social identity and a password.
class Users {
public:
    enum class Origin { Guest, Registered };

    explicit Users(Database& database) : _database(database) {}

    /// The user has no name until one is set.
    [[nodiscard]] UserId create(Origin origin, Time now);
    [[nodiscard]] std::string displayName(UserId user);
    void setDisplayName(UserId user, const std::string& name);
    [[nodiscard]] std::vector<std::string> providers(UserId user);
    [[nodiscard]] Time lastLogin(UserId user);

    /// Gives a new token, of which only a digest is kept. Earlier tokens stay valid.
    [[nodiscard]] std::string logIn(UserId user, Time now);
    [[nodiscard]] std::optional<UserId> findByToken(const std::string& token);

    /// Takes the identity from whoever had it.
    void linkIdentity(UserId user, const std::string& identity);
    [[nodiscard]] std::optional<UserId> findByIdentity(const std::string& identity);

    /// Passwords are hashed outside the turn of calls, so these take and give digests (`PasswordGate`).
    [[nodiscard]] bool isTaken(const std::string& username, const std::string& email);
    void setCredentials(UserId user, const std::string& username, const std::string& email,
                        const std::string& passwordDigest);
    [[nodiscard]] std::optional<std::string> passwordDigest(const std::string& email);
    /// The owner of the address, if its stored digest is still the one that the password was found to match.
    [[nodiscard]] std::optional<UserId> findByPassword(const std::string& email, const std::string& matchedDigest);

private:
    Database& _database;
};

} // namespace velkaro::backend
