#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velkaro::backend {

/// Keeps password hashing from holding up the server: a digest costs tens of milliseconds and 16 MiB, so only a few are
/// worked out at once, each on its caller's thread and never within the turn of calls. Repeated failures for one
/// account or from one address make the next attempt wait. Safe on any thread.
class PasswordGate {
public:
    using Clock = std::chrono::steady_clock;

    /// So many failures within `FORGET_AFTER` pass without a wait.
    static constexpr int FREE_FAILURES = 5;
    static constexpr std::chrono::milliseconds FIRST_WAIT{250};
    static constexpr std::chrono::milliseconds LONGEST_WAIT{4000};
    static constexpr std::chrono::minutes FORGET_AFTER{15};
    /// Accounts and addresses remembered at most; the oldest are forgotten first.
    static constexpr std::size_t MAX_REMEMBERED = 10'000;
    /// Attempts that wait at once at most. Each holds a connection while it waits, and guessers would hold them all.
    static constexpr int MAX_WAITING = 16;

    /// With a place for a digest on every fourth core, and at least two.
    PasswordGate();
    explicit PasswordGate(int maxHashing, int maxWaiting = MAX_WAITING);

    /// A fresh salt and the digest under it, as `hashPassword` gives them.
    [[nodiscard]] std::string hash(std::string_view password);
    [[nodiscard]] bool matches(std::string_view password, std::string_view hashed);

    /// How long an attempt on this account from this address waits before it is tried.
    [[nodiscard]] std::chrono::milliseconds waitBeforeTrying(std::string_view email, std::string_view address,
                                                             Clock::time_point now);
    /// Waits as long as `waitBeforeTrying` says, and answers true; false at once, without waiting, when that long a
    /// wait is due while `MAX_WAITING` attempts wait already, so that the attempt is refused untried.
    [[nodiscard]] bool awaitTurnToTry(std::string_view email, std::string_view address);
    void failed(std::string_view email, std::string_view address, Clock::time_point now);
    /// Forgets the account's failures, not the address's.
    void succeeded(std::string_view email);

private:
    struct Failures {
        int count = 0;
        Clock::time_point last;
    };

    class Slot;

    [[nodiscard]] int recentFailures(const std::string& key, Clock::time_point now) const;
    void forgetOldest(Clock::time_point now);

    std::mutex _mutex;
    std::condition_variable _slotFreed;
    int _freeSlots;
    int _freeWaits;
    std::unordered_map<std::string, Failures> _failures;
};

} // namespace velkaro::backend
