#pragma once

#include "backend/Call.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace velkaro::backend {

/// The part of a call that is worked out before its turn: the digest of a password.
enum class Hashing { None, CheckPassword, NewPassword };

/// Applies calls one at a time, in the order of their arrival and each in a transaction. Safe on any thread.
class Api {
public:
    /// The catalog and the database must outlive it, and nothing else may use the database meanwhile.
    Api(const Catalog& catalog, Database& database, std::string signingKey, std::uint64_t seed,
        std::function<double()> clock);

    static bool knows(const std::string& callName);

    /// Gives the payload once its changes are on the disk. Whatever it throws, nothing has changed.
    Reply apply(const Envelope& envelope);

private:
    class Turn;

    /// Hashes a call's password outside the turn of calls, and reads what it is checked against in a turn of its own.
    Groundwork hash(Hashing hashing, const Envelope& envelope);

    void checkpointNowAndThen(Time now);

    World _world;
    std::function<double()> _clock;
    Time _lastCheckpoint;
    std::mutex _queueMutex;
    std::condition_variable _queueMoved;
    std::uint64_t _nextTicket = 0;
    std::uint64_t _nowServing = 0;
};

} // namespace velkaro::backend
