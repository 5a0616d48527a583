#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velkaro::backend {

/// The network that a peer's address stands for, by which the gates below count: an IPv4 address whole, and an IPv6
/// one by its first 64 bits, since one subscriber's line is given at least as many. An IPv4 address written as IPv6 is
/// the IPv4 address; any other text stands for itself.
[[nodiscard]] std::string networkOf(std::string_view address);

/// Keeps password hashing from holding up the server: a digest costs tens of milliseconds and 16 MiB, so only a few are
/// worked out at once, each on its caller's thread and never within the turn of calls, and registrations never take the
/// share kept for logins. Repeated failures for one account or from one network make a wrong password wait for its
/// answer, as registrations and guests from one network beyond a few do. Safe on any thread.
class PasswordGate {
public:
    using Clock = std::chrono::steady_clock;
    class Attempt;

    /// So many failures within `FORGET_AFTER` pass without a wait.
    static constexpr int FREE_FAILURES = 5;
    static constexpr std::chrono::milliseconds FIRST_WAIT{250};
    static constexpr std::chrono::milliseconds LONGEST_WAIT{4000};
    static constexpr std::chrono::minutes FORGET_AFTER{15};
    /// Accounts and addresses remembered at most; the oldest are forgotten first.
    static constexpr std::size_t MAX_REMEMBERED = 10'000;
    /// Attempts that wait at once at most. Each holds a connection while it waits, and guessers would hold them all.
    static constexpr int MAX_WAITING = 16;
    /// Of those, the attempts from one network at most, so that a guesser leaves the others' places to them.
    static constexpr int MAX_WAITING_PER_NETWORK = 4;
    /// How long an attempt or registration that is refused untried waits before its refusal, so that those who ask
    /// again at once do not take the machine's time from others, and how many wait so at once at most; beyond them the
    /// refusal comes at once.
    static constexpr std::chrono::milliseconds REFUSAL_WAIT{250};
    static constexpr int MAX_REFUSALS_WAITING = 256;
    /// Registrations from one address that pass without a wait, and the time after which each further one is due.
    static constexpr int FREE_REGISTRATIONS = 5;
    static constexpr std::chrono::seconds REGISTRATION_INTERVAL{12};
    /// Guests from one network that are made without a wait, as the devices of a class or a family start together, and
    /// the time after which each further one is due.
    static constexpr int FREE_GUESTS = 10;
    static constexpr std::chrono::seconds GUEST_INTERVAL{6};

    /// With a place for a digest on every fourth core, and at least two.
    PasswordGate();
    /// Registrations hash on at most half the places, rounded down, and at least one.
    explicit PasswordGate(int maxHashing, int maxWaiting = MAX_WAITING);

    /// For a registration: a fresh salt and the digest under it, as `hashPassword` gives them. It waits while a login
    /// waits for a place.
    [[nodiscard]] std::string hash(std::string_view password);
    /// For a login.
    [[nodiscard]] bool matches(std::string_view password, std::string_view hashed);

    /// How long an attempt on this account from this address waits before a wrong password is answered.
    [[nodiscard]] std::chrono::milliseconds waitBeforeTrying(std::string_view email, std::string_view address,
                                                             Clock::time_point now);
    /// Lets an attempt be tried now. One that owes a wait takes a place among those that wait, which it holds until it
    /// ends; nothing, after `REFUSAL_WAIT`, when `MAX_WAITING` attempts, or `MAX_WAITING_PER_NETWORK` of its network,
    /// hold them already, so that the attempt is refused untried.
    [[nodiscard]] std::optional<Attempt> admit(std::string_view email, std::string_view address);
    void failed(std::string_view email, std::string_view address, Clock::time_point now);
    /// Forgets the account's failures, not the address's.
    void succeeded(std::string_view email);

    /// How long a registration from this address waits before it is made, and counts it as made; nothing, and not
    /// counted, when it would wait longer than `LONGEST_WAIT`, or at all while `mayWait` is false.
    [[nodiscard]] std::optional<std::chrono::milliseconds>
    reserveRegistration(std::string_view address, Clock::time_point now, bool mayWait = true);
    /// Waits as long as `reserveRegistration` says, and answers true; false, after `REFUSAL_WAIT`, when the
    /// registration is not to be made, or would wait while `MAX_WAITING` registrations wait already.
    [[nodiscard]] bool awaitTurnToRegister(std::string_view address);
    /// The same for a guest, with `FREE_GUESTS` and `GUEST_INTERVAL`.
    [[nodiscard]] bool awaitTurnForGuest(std::string_view address);

private:
    struct Failures {
        int count = 0;
        Clock::time_point last;
    };

    /// What each network may make: so many at once, and then one each interval.
    struct Allowance {
        int free;
        Clock::duration interval;
        int freeWaits;
        // When each network's next one is due; once it is past, the network may make its free ones again.
        std::unordered_map<std::string, Clock::time_point> due;
    };

    class Slot;

    [[nodiscard]] int recentFailures(const std::string& key, Clock::time_point now) const;
    void forgetOldest(Clock::time_point now);
    static std::optional<std::chrono::milliseconds> reserve(Allowance& allowance, std::string_view address,
                                                            Clock::time_point now, bool mayWait);
    static void forgetDue(Allowance& allowance, Clock::time_point now);
    bool awaitTurnToMake(Allowance& allowance, std::string_view address);
    /// Waits `REFUSAL_WAIT` unless `MAX_REFUSALS_WAITING` refusals wait already, and gives false.
    bool refuseAfterAWait(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable _slotFreed;
    std::condition_variable _registrationSlotFreed;
    int _freeSlots;
    int _maxRegistrationsHashing;
    int _registrationsHashing = 0;
    int _loginsWaitingForSlot = 0;
    int _freeWaits;
    int _freeRefusalWaits = MAX_REFUSALS_WAITING;
    std::unordered_map<std::string, Failures> _failures;
    // The attempts of each network that hold a place while they wait.
    std::unordered_map<std::string, int> _waitingByNetwork;
    Allowance _registrations;
    Allowance _guests;
};

/// A login let in to be tried. One that owes a wait holds its place among those that wait until it ends, and a wrong
/// password sits the wait out before it is answered, so that a right one is answered at once: a guesser's attempt holds
/// its place for as long either way.
class PasswordGate::Attempt {
public:
    Attempt(Attempt&& other) noexcept;
    Attempt& operator=(Attempt&&) = delete;
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt();

    [[nodiscard]] std::chrono::milliseconds owedWait() const { return _wait; }
    /// For a wrong password: waits what the attempt owes, still in its place.
    void sitOut() const;

private:
    friend class PasswordGate;
    Attempt(PasswordGate* gate, std::string network, std::chrono::milliseconds wait);

    PasswordGate* _gate;
    std::string _network;
    std::chrono::milliseconds _wait;
};

} // namespace velkaro::backend
