#include "backend/Api.h"

#include "backend/Database.h"
#include "backend/actions/Actions.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

// A quiet server's log would otherwise hold everything until it reached SQLite's own threshold of 4 MB.
constexpr std::chrono::minutes CHECKPOINT_INTERVAL{1};

struct Route {
    std::string_view name;
    Reply (*action)(Call&);
    Hashing hashing = Hashing::None;
};

constexpr auto ROUTES = std::to_array<Route>({
    {"users/newAnonymousUser", actions::newAnonymousUser},
    {"users/me", actions::me},
    {"users/setDisplayName", actions::setDisplayName},
    {"users/login", actions::login, Hashing::CheckPassword},
    {"accounts/register", actions::registerAccount, Hashing::NewPassword},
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

const Route* routeOf(const std::string& callName) {
    const auto* found = std::ranges::find(ROUTES, callName, &Route::name);
    return found == ROUTES.end() ? nullptr : found;
}

/// A parameter as the call will read it; nothing when the call will refuse it.
std::optional<std::string> textParam(const Params& params, std::string_view key) {
    try {
        return params.text(key, code::NO_PARAMS);
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

} // namespace

/// Waits in line, which a mutex does not: it lets a later call overtake one that is waiting.
class Api::Turn {
public:
    explicit Turn(Api& api) : _api(api) {
        std::unique_lock lock(_api._queueMutex);
        const std::uint64_t ticket = _api._nextTicket++;
        _api._queueMoved.wait(lock, [&] { return _api._nowServing == ticket; });
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    ~Turn() {
        const std::scoped_lock lock(_api._queueMutex);
        ++_api._nowServing;
        _api._queueMoved.notify_all();
    }

private:
    Api& _api;
};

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

    const Groundwork groundwork = route->hashing == Hashing::None ? Groundwork() : hash(route->hashing, envelope);
    const Turn turn(*this);
    const Time now = toTime(_clock());
    std::optional<Reply> payload;
    try {
        SQLite::Transaction transaction = _world.database.transaction();
        Call call(_world, envelope, now, groundwork);
        payload = route->action(call);
        call.finish();
        transaction.commit();
        _world.scoreboard.committed();
    } catch (...) {
        _world.scoreboard.rolledBack();
        throw;
    }
    checkpointNowAndThen(now);
    return std::move(payload.value());
}

// A social login has no password, and a call that lacks one is refused in its turn.
Groundwork Api::hash(Hashing hashing, const Envelope& envelope) {
    const Params params(*envelope.params);
    const std::optional<std::string> email = textParam(params, "email");
    const std::optional<std::string> password = textParam(params, "password");
    if (!email || !password || params.has("provider"))
        return {};
    PasswordGate& gate = _world.passwords;
    if (hashing == Hashing::NewPassword)
        return {gate.hash(*password)};

    // Without a digest the login is refused in its turn, as a wrong password is.
    if (!gate.awaitTurnToTry(*email, envelope.peer))
        return {};
    std::optional<std::string> stored;
    {
        const Turn turn(*this);
        stored = _world.users.passwordDigest(*email);
    }
    if (stored && gate.matches(*password, *stored)) {
        gate.succeeded(*email);
        return {std::move(stored)};
    }
    gate.failed(*email, envelope.peer, PasswordGate::Clock::now());
    return {};
}

void Api::checkpointNowAndThen(Time now) {
    // A clock that was set back starts the interval again.
    if (now >= _lastCheckpoint && now - _lastCheckpoint < CHECKPOINT_INTERVAL)
        return;
    _lastCheckpoint = now;
    try {
        _world.database.checkpoint();
    } catch (const SQLite::Exception& failure) {
        // The call is on the disk all the same, in the log.
        log::warning("Backend: cannot checkpoint the database: {}", failure.what());
    }
}

} // namespace velkaro::backend
