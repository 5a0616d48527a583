/*
 * Keeps accounts in four tables: users, tokens, identities and passwords, tied together by the
 * user's id. Each method runs one or two SQL statements with bound parameters and keeps no state
 * of its own. The finders give nullopt when no row matches, while the plain getters fall back to
 * an empty value.
 */
#include "backend/Users.h"

#include "backend/Database.h"
#include "backend/Secrets.h"
#include "platform/core/Crypto.h"

namespace velkaro::backend {

namespace {

std::optional<UserId> firstUser(Rows rows) {
    return rows.next() ? std::optional(rows.integer64(0)) : std::nullopt;
}

} // namespace

UserId Users::create(Origin origin, Time now) {
    // A guest is stored as 1 and a registered user as 0; the creation time counts as the first
    // login.
    return _database.insert("INSERT INTO users (display_name, is_guest, last_login) VALUES ('', ?, ?)",
                            origin == Origin::Guest ? 1 : 0, now.time_since_epoch().count());
}

std::string Users::displayName(UserId user) {
    Rows rows = _database.query("SELECT display_name FROM users WHERE id = ?", user);
    // An unknown user and one without a name both give "".
    return rows.next() ? rows.text(0) : "";
}

void Users::setDisplayName(UserId user, const std::string& name) {
    _database.execute("UPDATE users SET display_name = ? WHERE id = ?", name, user);
}

std::vector<std::string> Users::providers(UserId user) {
    std::vector<std::string> names;
    // Nothing in this class clears the guest flag, so a guest who links an identity has both
    // providers, and a user with only a password has neither.
    if (_database.exists("SELECT 1 FROM users WHERE id = ? AND is_guest", user))
        names.emplace_back(GUEST_PROVIDER);
    if (_database.exists("SELECT 1 FROM identities WHERE user_id = ?", user))
        names.emplace_back(SOCIAL_PROVIDER);
    return names;
}

Time Users::lastLogin(UserId user) {
    Rows rows = _database.query("SELECT last_login FROM users WHERE id = ?", user);
    // An unknown user gives the start of 1970.
    return Time(std::chrono::milliseconds(rows.next() ? rows.integer64(0) : 0));
}

std::string Users::logIn(UserId user, Time now) {
    std::string token = makeSecret();
    // The plain token leaves only through the return value; the table cannot give it back.
    _database.execute("INSERT INTO tokens VALUES (?, ?)", crypto::sha256Hex(token), user);
    _database.execute("UPDATE users SET last_login = ? WHERE id = ?", now.time_since_epoch().count(), user);
    return token;
}

std::optional<UserId> Users::findByToken(const std::string& token) {
    // Hashes the token as logIn did, so that the digests can be compared in the query.
    return firstUser(_database.query("SELECT user_id FROM tokens WHERE digest = ?", crypto::sha256Hex(token)));
}

void Users::linkIdentity(UserId user, const std::string& identity) {
    _database.execute("INSERT OR REPLACE INTO identities VALUES (?, ?)", identity, user);
}

std::optional<UserId> Users::findByIdentity(const std::string& identity) {
    return firstUser(_database.query("SELECT user_id FROM identities WHERE identity = ?", identity));
}

bool Users::isTaken(const std::string& username, const std::string& email) {
    return _database.exists("SELECT 1 FROM passwords WHERE username = ? OR email = ?", username, email);
}

void Users::setCredentials(UserId user, const std::string& username, const std::string& email,
                           const std::string& passwordDigest) {
    // The values follow the order of the table's columns, with the address before the name, unlike
    // the parameters.
    _database.execute("INSERT INTO passwords VALUES (?, ?, ?, ?)", email, username, passwordDigest, user);
}

std::optional<std::string> Users::passwordDigest(const std::string& email) {
    Rows rows = _database.query("SELECT digest FROM passwords WHERE email = ?", email);
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

std::optional<UserId> Users::findByPassword(const std::string& email, const std::string& matchedDigest) {
    Rows rows = _database.query("SELECT user_id, digest FROM passwords WHERE email = ?", email);
    // The password was matched outside the turn, so the digest is compared again: if it has been
    // replaced since, nobody is found.
    if (rows.next() && rows.text(1) == matchedDigest)
        return rows.integer64(0);
    return std::nullopt;
}

} // namespace velkaro::backend
