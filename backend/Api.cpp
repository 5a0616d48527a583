/*
 * Finds a call's action by name in a fixed table, refuses what the envelope alone rules out, does
 * the password work, and then runs the action in the line of its account or address. A call may
 * take up to three turns: one to read a login's digest, one to find whose token it carries, and
 * one for the action. They follow one another and are never nested. The action's turn wraps one
 * database transaction, and the scoreboard is told how that ended. `_linesMutex` guards only the
 * map of tokens, while `_lastCheckpoint` relies on the turns instead.
 */
#include "backend/Api.h"

#include "backend/Database.h"
#include "backend/Replies.h"
#include "backend/actions/Actions.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

// A quiet server's log would otherwise hold everything until it reached SQLite's own threshold of 4 MB.
constexpr std::chrono::minutes CHECKPOINT_INTERVAL{1};
// The tokens whose accounts are known without a turn to look them up.
constexpr std::size_t MAX_KNOWN_TOKENS = 1U << 16U;

// The rows below fill these fields by position, so their order matters. A row with only a name and
// an action is a player's call that needs a token and no hashing.
struct Route {
    std::string_view name;
    Reply (*action)(Call&);
    Hashing hashing = Hashing::None;
    /// Whether the call is refused without a token. Those that are not, the logins and the registration, ignore a
    /// request id: they are no player's calls, and what they answer, a token, is never stored.
    bool needsUser = true;
    /// Whether one network may make only so many a while.
    bool makesGuest = false;
};

constexpr auto ROUTES = std::to_array<Route>({
    {"users/newAnonymousUser", actions::newAnonymousUser, Hashing::None, false, true},
    {"users/me", actions::me},
    {"users/setDisplayName", actions::setDisplayName},
    {"users/login", actions::login, Hashing::CheckPassword, false},
    {"accounts/register", actions::registerAccount, Hashing::NewPassword, false},
    {"savegames/createSavegame", actions::createSavegame},
    {"savegames/get", actions::getSavegame},
    {"savegames/update", actions::updateSavegame},
    {"savegames/consumeRewards", actions::consumeRewards},
    {"game/consumeItem", actions::consumeItem},
    {"game/refillItem", actions::refillItem},
    {"game/consumePacket", actions::consumePacket},
    {"game/levelUpHero", actions::levelUpHero},
    {"game/upgradeHero", actions::upgradeHero},
    {"game/sellHero", actions::sellHero},
    {"game/sellHeroes", actions::sellHeroes},
    {"game/getPVPEventRival", actions::getPVPEventRival},
    {"game/resolveGame", actions::resolveGame},
    {"purchases/purchase", actions::purchase},
    {"purchases/purchaseInApp", actions::purchaseInApp},
    {"rankings/rankingWithTarget", actions::rankingWithTarget},
    {"leaderboards/ranking", actions::leaderboard},
});

// The result points into the static table, so it stays valid for good; null means that no row has
// the name.
const Route* routeOf(const std::string& callName) {
    const auto* found = std::ranges::find(ROUTES, callName, &Route::name);
    return found == ROUTES.end() ? nullptr : found;
}

} // namespace

// `_clock` is declared before `_lastCheckpoint`, whose initializer already calls it. Counting from
// construction, the first checkpoint is due a minute later.
Api::Api(const Catalog& catalog, Database& database, std::string signingKey, std::uint64_t seed,
         std::function<double()> clock)
    : _world{catalog, database, std::move(signingKey), seed}, _clock(std::move(clock)),
      _lastCheckpoint(toTime(_clock())) {}

bool Api::knows(const std::string& callName) {
    return routeOf(callName) != nullptr;
}

Reply Api::apply(const Envelope& envelope) {
    const Route* route = routeOf(envelope.name);
    if (!route)
        throw Refusal(code::NO_PARAMS, "Unknown call");
    // This catches only a missing token. One that names nobody gets past here and is refused once
    // the action asks `Call` for its user.
    if (route->needsUser && envelope.accessToken.empty())
        throw notLoggedIn();
    if (route->makesGuest && !_world.passwords.awaitTurnForGuest(envelope.peer))
        throw Refusal(code::TRY_LATER, "Too many guests are being made from here: try again later");

    // Hashing comes before the turn because it is slow and would hold up the other calls. The
    // result lives here while the lambda, which refers to it, runs.
    const Groundwork groundwork = route->hashing == Hashing::None ? Groundwork() : hash(route->hashing, envelope);
    return _turns.take(lineOf(envelope),
                       [&] { return applyInTurn(route->action, route->needsUser, envelope, groundwork); });
}

// The prefixes keep the two kinds of line apart: account 42 waits in "u42", a network in "@" and
// its name.
std::string Api::lineOf(const Envelope& envelope) {
    std::string ofAddress = "@" + networkOf(envelope.peer);
    if (envelope.accessToken.empty())
        return ofAddress;
    // The hash only chooses a line. `Call` looks the user up by the token itself, so two tokens
    // with one hash would share a line but not an account.
    const std::size_t token = std::hash<std::string>()(envelope.accessToken);
    {
        // The lock ends with this block, so that no thread holds it while it waits for the turn
        // below.
        const std::scoped_lock lock(_linesMutex);
        if (const auto known = _lineOfToken.find(token); known != _lineOfToken.end())
            return known->second.empty() ? ofAddress : known->second;
    }
    // A token names the same account for ever, and one that names none never comes to name one.
    const std::optional<UserId> user =
        _turns.take(ofAddress, [&] { return _world.users.findByToken(envelope.accessToken); });
    std::string ofAccount = user ? "u" + std::to_string(*user) : "";
    const std::scoped_lock lock(_linesMutex);
    // At 65536 entries the whole map is dropped, which costs no more than looking the tokens up
    // again.
    if (_lineOfToken.size() >= MAX_KNOWN_TOKENS)
        _lineOfToken.clear();
    // Two threads may have looked up the same token at once; the second `emplace` then changes
    // nothing, and both have the same line.
    _lineOfToken.emplace(token, ofAccount);
    return ofAccount.empty() ? ofAddress : ofAccount;
}

Reply Api::applyInTurn(Reply (*action)(Call&), bool isPlayersCall, const Envelope& envelope,
                       const Groundwork& groundwork) {
    // The time is read once, inside the turn, so that everything in the call sees the same moment.
    const Time now = toTime(_clock());
    std::optional<Reply> payload;
    try {
        // Declared inside the `try`, so that an exception destroys it, and thereby rolls back,
        // before the handler runs.
        SQLite::Transaction transaction = _world.database.transaction();
        Call call(_world, envelope, now, groundwork);
        payload = isPlayersCall ? applyOnce(call, action) : action(call);
        // The savegame must be stored before the commit, or its changes would miss this
        // transaction.
        call.finish();
        transaction.commit();
        // Told only after the commit has succeeded; a commit that throws leads to `rolledBack`
        // instead.
        _world.scoreboard.committed();
    } catch (...) {
        _world.scoreboard.rolledBack();
        throw;
    }
    // The transaction has ended by now, which a checkpoint needs: SQLite refuses one inside a
    // write transaction on the same connection.
    checkpointNowAndThen(now);
    return std::move(payload.value());
}

Groundwork Api::hash(Hashing hashing, const Envelope& envelope) {
    const Params params(*envelope.params);
    PasswordGate& gate = _world.passwords;
    if (hashing == Hashing::NewPassword) {
        const actions::Credentials credentials = actions::registrationCredentials(params);
        if (!gate.awaitTurnToRegister(envelope.peer))
            throw Refusal(code::TRY_LATER, "Too many accounts are being registered from here: try again later");
        // The gate was asked first, so a registration that it turns away costs no hashing.
        return {gate.hash(credentials.password)};
    }

    // A social login has no password.
    if (params.has("provider"))
        return {};
    const actions::Credentials credentials = actions::loginCredentials(params);
    const std::optional<PasswordGate::Attempt> attempt = gate.admit(credentials.email, envelope.peer);
    if (!attempt)
        throw Refusal(code::TRY_LATER, "Too many attempts to log in are waiting: try again in a moment");
    // The caller has proved nothing yet, so this read waits in the line of the address and not in
    // that of the account.
    std::optional<std::string> stored =
        _turns.take("@" + networkOf(envelope.peer), [&] { return _world.users.passwordDigest(credentials.email); });
    // An email without a digest and a wrong password take the same path below and end in the same
    // refusal.
    if (stored && gate.matches(credentials.password, *stored)) {
        gate.succeeded(credentials.email);
        return {std::move(stored)};
    }
    gate.failed(credentials.email, envelope.peer, PasswordGate::Clock::now());
    // The wait happens outside any turn, so it delays this caller and not the line.
    attempt->sitOut();
    throw actions::wrongPassword();
}

void Api::checkpointNowAndThen(Time now) {
    // A clock that was set back starts the interval again.
    if (now >= _lastCheckpoint && now - _lastCheckpoint < CHECKPOINT_INTERVAL)
        return;
    // Noted before the attempt, so that a failing checkpoint is also tried again only after the
    // interval and not at every call.
    _lastCheckpoint = now;
    try {
        _world.database.checkpoint();
    } catch (const SQLite::Exception& failure) {
        // The call is on the disk all the same, in the log.
        log::warning("Backend: cannot checkpoint the database: {}", failure.what());
    }
}

} // namespace velkaro::backend
