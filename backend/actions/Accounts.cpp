/*
 * Handles the calls that make accounts, log in and show or rename a player. Parameters are checked
 * first, and a bad one ends the call with a Refusal before anything is written. A login goes
 * either by a signed identity from the provider or by a password, whose digest was worked out
 * before the turn and arrives in the call's groundwork. Both ways end in loggedIn, which makes a
 * new access token; registering gives none.
 */
#include "backend/Secrets.h"
#include "backend/actions/Actions.h"
#include "platform/core/Crypto.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro::backend::actions {

namespace {

constexpr int MAX_NAME_LENGTH = 18;
// The one ASCII control character that lies above the space, so a test for bytes below ' ' misses
// it.
constexpr unsigned char DELETE = 0x7f;
// The game asks for a name while the player's still begins with this.
constexpr const char* UNNAMED_PREFIX = "Anonymous";

struct Identity {
    std::string id;
    std::string name;
};

// A name of blanks alone is refused whatever its length. Bytes are compared as unsigned, since the
// bytes of UTF-8 letters beyond ASCII would be negative in a signed char and count as below ' '.
bool isFitName(const std::string& name) {
    return !text::trimmed(name).empty() && text::length(name) <= MAX_NAME_LENGTH &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

std::string nameParam(const Params& params, std::string_view key) {
    std::string name = params.text(key, code::NO_USERNAME);
    if (!isFitName(name))
        throw Refusal(code::NO_USERNAME, "A name has 1 to 18 characters");
    return name;
}

bool hasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == DELETE; });
}

/// scrypt pads a short password with zero bytes, so "key" and "key" followed by a NUL would match the same digest.
/// A password that holds a control character is refused as `unusable`.
Credentials credentialsParams(const Params& params, const Refusal& unusable) {
    // Braces evaluate from left to right, so a call that lacks both fields is refused for its
    // address.
    Credentials credentials{params.text("email", code::NO_EMAIL), params.text("password", code::NO_PASSWORD)};
    if (hasControlCharacter(credentials.password))
        throw unusable;
    return credentials;
}

// Also moves the user's last login to the time of the call.
Json loggedIn(Call& call, UserId user) {
    return {{"accessToken", call.world.users.logIn(user, call.now)}};
}

/// The provider's token is the identity in base64, a full stop, and the signature of that base64.
Identity verifiedIdentity(const Call& call) {
    const std::string& token = call.providerToken();
    const std::size_t stop = token.find('.');
    const std::string encoded = token.substr(0, stop);
    // For "abc.def", "abc" is the signed part and "def" its signature. The test for a missing stop
    // comes first, because npos + 1 wraps to 0 and would take the whole token as the signature.
    if (stop == std::string::npos || !isSigned(encoded, token.substr(stop + 1), call.world.signingKey))
        throw Refusal(code::INVALID_PROVIDER_ACCESS_TOKEN, "Invalid provider access token");
    // Decoded only after the signature has matched. Text that is not base64 or not JSON becomes a
    // null value, which has no "id" to give.
    const Json identity = parseBounded(crypto::fromBase64(encoded).value_or("")).value_or(Json());
    // A missing name becomes "" and a long one is cut to 18 characters, so neither stops the
    // login; linkAndLogIn decides whether the name is used.
    return {Params(identity).text("id", code::INVALID_PROVIDER_ACCESS_TOKEN),
            text::cut(json::text(identity, "name").value_or(""), 0, MAX_NAME_LENGTH)};
}

Json linkAndLogIn(Call& call, UserId user, const Identity& identity) {
    Users& users = call.world.users;
    users.linkIdentity(user, identity.id);
    // A name that the player chose stays; only an empty one or one such as "Anonymous123456" is
    // replaced.
    if (const std::string name = users.displayName(user); name.empty() || name.starts_with(UNNAMED_PREFIX)) {
        const bool isUsable = isFitName(identity.name) && !identity.name.starts_with(UNNAMED_PREFIX);
        // User 42 becomes "Player42" when the provider's name is blank or itself begins with the
        // prefix, which would have the game ask for a name again.
        users.setDisplayName(user, isUsable ? identity.name : "Player" + std::to_string(user));
    }
    return loggedIn(call, user);
}

// Depends on who calls and who owns the identity. Without an owner, the identity is linked to the
// caller, or to a new account when nobody is logged in. With an owner, a caller who is that owner
// or is not logged in gets the owner's account. When two different accounts meet, the player has
// to choose.
Json socialLogin(Call& call) {
    if (call.params.text("provider", code::NO_PROVIDER) != SOCIAL_PROVIDER)
        throw Refusal(code::NO_PROVIDER, "Unknown provider");
    const Identity identity = verifiedIdentity(call);
    const std::optional<UserId> caller = call.optionalUser();
    const std::optional<UserId> owner = call.world.users.findByIdentity(identity.id);
    if (!owner)
        return linkAndLogIn(call, caller ? *caller : call.world.users.create(Users::Origin::Registered, call.now),
                            identity);
    if (!caller || caller == owner)
        return loggedIn(call, *owner);

    // The first attempt carries no choice and is refused with a code of its own; the call can then
    // be repeated with "chosenAccount".
    if (!call.params.has("chosenAccount"))
        throw Refusal(code::DUPLICATED_FACEBOOK_USER, "This account belongs to another player");
    const std::string chosen = call.params.text("chosenAccount", code::INVALID_TYPE_ACCOUNT);
    // The caller's own account stays as it is, without the identity.
    if (chosen == SOCIAL_PROVIDER)
        return loggedIn(call, *owner);
    // The identity moves to the caller's account, and the former owner can no longer be found by
    // it.
    if (chosen == GUEST_PROVIDER)
        return linkAndLogIn(call, *caller, identity);
    throw Refusal(code::INVALID_TYPE_ACCOUNT, "Unknown kind of account");
}

} // namespace

Credentials loginCredentials(const Params& params) {
    // A password that cannot be used gets the same refusal as a wrong one, so the reply does not
    // tell them apart.
    return credentialsParams(params, wrongPassword());
}

Credentials registrationCredentials(const Params& params) {
    // Called only for its refusal; registerAccount reads the name again.
    nameParam(params, "username");
    Credentials credentials =
        credentialsParams(params, Refusal(code::NO_PASSWORD, "A password holds no control characters"));
    // An address that differs from another by a character that nobody sees would be a second account for it. Those
    // registered before this check can still log in.
    if (hasControlCharacter(credentials.email))
        throw Refusal(code::NO_EMAIL, "An e-mail address holds no control characters");
    return credentials;
}

Refusal wrongPassword() {
    return {code::USER_NOT_FOUND, "Wrong e-mail address or password"};
}

Reply newAnonymousUser(Call& call) {
    const UserId user = call.world.users.create(Users::Origin::Guest, call.now);
    // Six digits after the nine letters of the prefix make 15 characters, within the limit for
    // names.
    const int digits = Dice(call.world.seed, "name of " + std::to_string(user)).within({100'000, 999'999});
    call.world.users.setDisplayName(user, UNNAMED_PREFIX + std::to_string(digits));
    return loggedIn(call, user);
}

// A "device" parameter is not kept: this server sends no push messages.
Reply me(Call& call) {
    Users& users = call.world.users;
    const UserId user = call.user();
    Json savegames = Json::array();
    // A player without a savegame gets an empty list, and the document is not asked for.
    if (call.ownSavegame())
        savegames.push_back(*call.document());
    return Json{{"user", {{"displayName", users.displayName(user)}, {"providers", users.providers(user)}}},
                {"lastLogin", toIso(users.lastLogin(user))},
                {"savegames", std::move(savegames)}};
}

Reply setDisplayName(Call& call) {
    const UserId user = call.user();
    const std::string name = nameParam(call.params, "displayName");
    call.world.users.setDisplayName(user, name);
    return Json{{"displayName", name}};
}

Reply login(Call& call) {
    if (call.params.has("provider"))
        return socialLogin(call);
    const Credentials credentials = loginCredentials(call.params);
    const std::optional<std::string>& matched = call.groundwork.passwordDigest;
    // An absent digest skips the lookup. That case, an unknown address and a digest replaced in
    // the meantime all end in the same refusal below.
    if (const auto user = matched ? call.world.users.findByPassword(credentials.email, *matched) : std::nullopt)
        return loggedIn(call, *user);
    throw wrongPassword();
}

Reply registerAccount(Call& call) {
    Users& users = call.world.users;
    const std::string username = nameParam(call.params, "username");
    const Credentials credentials = registrationCredentials(call.params);
    // Comes before the user is created, so a duplicate leaves no account without credentials.
    if (users.isTaken(username, credentials.email))
        throw Refusal(code::DUPLICATED_USER, "This name or e-mail address is already registered");
    const UserId user = users.create(Users::Origin::Registered, call.now);
    users.setDisplayName(user, username);
    // Hashed before the turn; the check above and the insertion are in one turn, so an address gets one account.
    users.setCredentials(user, username, credentials.email, call.groundwork.passwordDigest.value());
    return true;
}

} // namespace velkaro::backend::actions
