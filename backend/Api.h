#pragma once

#include "backend/Call.h"
#include "backend/Turns.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace velkaro::backend {

/// The part of a call that is worked out before its turn: the digest of a password.
enum class Hashing { None, CheckPassword, NewPassword };

/// Applies calls one at a time, each in a transaction: those of one account in the order of their arrival, in the line
/// of that account, and those of nobody yet in the line of their address (`Turns`). What the request alone refuses is
/// refused at once, without a turn. Safe on any thread.
class Api {
public:
    /// The catalog and the database must outlive it, and nothing else may use the database meanwhile.
    Api(const Catalog& catalog, Database& database, std::string signingKey, std::uint64_t seed,
        std::function<double()> clock);

    static bool knows(const std::string& callName);

    /// Gives the payload once its changes are on the disk. Whatever it throws, nothing has changed.
    Reply apply(const Envelope& envelope);

private:
    /// Hashes a call's password outside the turn of calls, and reads what it is checked against in a turn of its own.
    /// Throws the refusal of a login that is not tried or whose password does not match, and of a registration beyond
    /// what one address may make, which need no turn.
    Groundwork hash(Hashing hashing, const Envelope& envelope);
    /// A player's call is applied once for each request id that it carries.
    Reply applyInTurn(Reply (*action)(Call&), bool isPlayersCall, const Envelope& envelope,
                      const Groundwork& groundwork);
    /// The line of turns in which the call waits: its account's, or its address's when it names none.
    std::string lineOf(const Envelope& envelope);

    void checkpointNowAndThen(Time now);

    World _world;
    std::function<double()> _clock;
    Time _lastCheckpoint;
    // The lines of the tokens used lately, by a hash of each, so that the tokens themselves are not kept; empty for a
    // token of nobody.
    std::mutex _linesMutex;
    std::unordered_map<std::size_t, std::string> _lineOfToken;
    // Last, so that its thread ends before what it uses.
    Turns _turns;
};

} // namespace velkaro::backend
