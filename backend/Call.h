#pragma once

#include "backend/Catalog.h"
#include "backend/Envelope.h"
#include "backend/Params.h"
#include "backend/Passwords.h"
#include "backend/Savegame.h"
#include "backend/Scoreboard.h"
#include "backend/Users.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace velkaro::backend {

/// What all calls share.
struct World {
    const Catalog& catalog;
    Database& database;
    std::string signingKey;
    std::uint64_t seed = 0;
    Users users{database};
    Scoreboard scoreboard{database};
    PasswordGate passwords;
    SavegameCache savegames;
};

/// What a call answers. A savegame is shared with `SavegameCache` rather than copied while the other calls wait.
class Reply {
public:
    /// Anything that makes a document, which a reply itself does not, so that copying one copies it.
    template <typename Value, typename = std::enable_if_t<std::is_constructible_v<Json, Value&&> &&
                                                          !std::is_same_v<std::remove_cvref_t<Value>, Reply>>>
    Reply(Value&& value) : _value(std::make_shared<const Json>(std::forward<Value>(value))) {} // NOLINT(*-explicit-*)
    Reply(std::shared_ptr<const Json> document) : _value(std::move(document)) {}               // NOLINT(*-explicit-*)

    const Json& value() const { return *_value; }

private:
    std::shared_ptr<const Json> _value;
};

/// What a call worked out before its turn, where it held up nobody.
struct Groundwork {
    /// For a registration, the digest to store. For a login, the stored digest that the password matches, read in a
    /// turn of its own; the login holds only while the account still has it.
    std::optional<std::string> passwordDigest;
};

/// The refusal of a call that needs a user and names none.
inline Refusal notLoggedIn() {
    return {code::UNAUTHORIZED_USER, "Not logged in"};
}

/// One call while it is applied, inside its transaction. It is the only way to a savegame, and gives only the caller's.
class Call {
public:
    Call(World& shared, const Envelope& envelope, Time time, const Groundwork& groundwork);

    World& world;
    const Catalog& catalog;
    const Params params;
    const Time now;
    const Groundwork& groundwork;

    /// Controller and action, as in "game/resolveGame".
    const std::string& name() const { return _envelope.name; }
    const std::string& providerToken() const { return _envelope.providerToken; }

    /// For the logins, which anyone may call.
    std::optional<UserId> optionalUser() const { return _user; }
    /// Refuses the call when nobody is logged in.
    UserId user() const;

    /// The savegame that "savegameId" names. Refuses the call unless that is the caller's.
    Savegame& savegame();
    /// The caller's savegame, or null when there is none yet.
    Savegame* ownSavegame();
    void createSavegame();

    /// Rolls for the open savegame, different at each of its revisions.
    Dice& dice();

    /// The open savegame as a reply: brought up to date, and stored so that it carries its final revision.
    std::shared_ptr<const Json> document();
    /// Whether the call has given `document`.
    bool answeredWithSavegame() const { return _answeredWithSavegame; }
    /// Stores what the call has changed, and gives the savegame's revision when the call has changed it.
    std::optional<int> finish();

private:
    const Envelope& _envelope;
    std::optional<UserId> _user;
    std::optional<Savegame> _savegame;
    std::optional<Dice> _dice;
    /// The savegame's revision as the call found it; -1 for one that it made.
    int _foundRevision = -1;
    bool _answeredWithSavegame = false;
};

} // namespace velkaro::backend
