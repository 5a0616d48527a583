/*
 * Limits how many digests are worked out at once and slows down networks and accounts that ask too
 * often. A login passes `admit`, which derives its wait from earlier failures, then `matches`, and
 * its outcome comes back through `failed` or `succeeded`. Registrations and guests book their turn
 * through `reserve`, each kind in its own allowance. One mutex guards all counts and maps, and it
 * is released while a thread hashes or sleeps. It is not recursive, so the private helpers count
 * on the caller holding it.
 */
#include "backend/Passwords.h"

#include "backend/Secrets.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace velkaro::backend {

namespace {

// The e-mail column compares without regard to the case of ASCII letters, and so do these keys.
std::string accountKey(std::string_view email) {
    // The prefixes here and in `addressKey` keep the two kinds of key apart in the one `_failures`
    // map, so an e-mail that reads like an address does not share its count.
    std::string key = "account ";
    std::ranges::transform(email, std::back_inserter(key), [](unsigned char letter) {
        return static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    });
    return key;
}

std::string addressKey(std::string_view address) {
    return "address " + networkOf(address);
}

} // namespace

std::string networkOf(std::string_view address) {
    // A link-local address names its interface after a per cent sign, which says nothing of the network.
    const std::string text(address.substr(0, address.find('%')));
    std::array<unsigned char, 16> bytes{};
    // A dotted IPv4 address does not parse as IPv6 and so returns here whole, like any other text
    // that is no IPv6 address.
    if (::inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1)
        return std::string(address);
    constexpr std::array<unsigned char, 12> MAPPED_IPV4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    std::array<char, INET6_ADDRSTRLEN> written{};
    // Behind this prefix the last four bytes are the IPv4 address; written in dotted form, they
    // give the same key as the plain spelling.
    if (std::ranges::equal(MAPPED_IPV4, std::span(bytes).first<MAPPED_IPV4.size()>()))
        return ::inet_ntop(AF_INET, &bytes[MAPPED_IPV4.size()], written.data(), written.size());
    // Clearing the lower 8 of 16 bytes gives all hosts of one /64 the same text.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return std::string(::inet_ntop(AF_INET6, bytes.data(), written.data(), written.size())) + "/64";
}

/// One of the few places for a digest, waited for in line with the other callers. A registration waits while a login
/// does, and while registrations hold their share of the places.
class PasswordGate::Slot {
public:
    // The lock lasts only as long as the constructor, so the digests themselves run side by side.
    Slot(PasswordGate& gate, bool isRegistration) : _gate(gate), _isRegistration(isRegistration) {
        std::unique_lock lock(_gate._mutex);
        if (_isRegistration) {
            _gate._registrationSlotFreed.wait(lock, [&] {
                return _gate._freeSlots > 0 && _gate._loginsWaitingForSlot == 0 &&
                       _gate._registrationsHashing < _gate._maxRegistrationsHashing;
            });
            ++_gate._registrationsHashing;
        } else {
            // Counted before the wait, so that registrations see a login in line and hold back
            // even when a place comes free.
            ++_gate._loginsWaitingForSlot;
            _gate._slotFreed.wait(lock, [&] { return _gate._freeSlots > 0; });
            --_gate._loginsWaitingForSlot;
        }
        --_gate._freeSlots;
        // A place that is still free now goes to a registration that waited for the logins.
        if (_gate._freeSlots > 0 && _gate._loginsWaitingForSlot == 0)
            _gate._registrationSlotFreed.notify_one();
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    ~Slot() {
        const std::scoped_lock lock(_gate._mutex);
        ++_gate._freeSlots;
        if (_isRegistration)
            --_gate._registrationsHashing;
        // A waiting login is woken first. Once it has its place, the constructor passes on any
        // place still free to a registration.
        if (_gate._loginsWaitingForSlot > 0)
            _gate._slotFreed.notify_one();
        else
            _gate._registrationSlotFreed.notify_one();
    }

private:
    PasswordGate& _gate;
    bool _isRegistration;
};

// `hardware_concurrency` may give 0 when the number is unknown, which the lower bound of 2 covers;
// 16 gives 4 places.
PasswordGate::PasswordGate() : PasswordGate(std::max(2, static_cast<int>(std::thread::hardware_concurrency() / 4))) {}

// Five places let 2 registrations hash at once, and a single place still lets 1. Both allowances
// start from a copy of `_freeWaits`, so logins, registrations and guests each have their own
// waiting places; this needs `_freeWaits` declared ahead of them.
PasswordGate::PasswordGate(int maxHashing, int maxWaiting)
    : _freeSlots(std::max(maxHashing, 1)), _maxRegistrationsHashing(std::max(maxHashing / 2, 1)),
      _freeWaits(std::max(maxWaiting, 0)), _registrations{FREE_REGISTRATIONS, REGISTRATION_INTERVAL, _freeWaits, {}},
      _guests{FREE_GUESTS, GUEST_INTERVAL, _freeWaits, {}} {}

PasswordGate::Attempt::Attempt(PasswordGate* gate, std::string network, std::chrono::milliseconds wait)
    : _gate(gate), _network(std::move(network)), _wait(wait) {}

// Emptying the other's gate makes its destructor do nothing, so the place is given back once.
PasswordGate::Attempt::Attempt(Attempt&& other) noexcept
    : _gate(std::exchange(other._gate, nullptr)), _network(std::move(other._network)), _wait(other._wait) {}

// Takes the mutex, so an attempt that holds a place must not end on a thread that has it locked,
// nor outlive the gate. Networks that reach zero are erased, which keeps the map to those with
// attempts waiting.
PasswordGate::Attempt::~Attempt() {
    if (!_gate)
        return;
    const std::scoped_lock lock(_gate->_mutex);
    ++_gate->_freeWaits;
    if (const auto found = _gate->_waitingByNetwork.find(_network); found != _gate->_waitingByNetwork.end())
        if (--found->second == 0)
            _gate->_waitingByNetwork.erase(found);
}

void PasswordGate::Attempt::sitOut() const {
    std::this_thread::sleep_for(_wait);
}

std::string PasswordGate::hash(std::string_view password) {
    // Held until the function is left, so the place is given back even if the hashing throws.
    const Slot slot(*this, true);
    return hashPassword(password);
}

bool PasswordGate::matches(std::string_view password, std::string_view hashed) {
    const Slot slot(*this, false);
    return matchesPassword(password, hashed);
}

std::chrono::milliseconds PasswordGate::waitBeforeTrying(std::string_view email, std::string_view address,
                                                         Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    // The worse of the two counts decides, so changing the account does not shed the network's
    // failures, nor changing the network the account's.
    const int failures = std::max(recentFailures(accountKey(email), now), recentFailures(addressKey(address), now));
    if (failures < FREE_FAILURES)
        return {};
    // Doubles with each failure beyond the free ones, which the shift keeps from overflowing.
    const int doublings = std::min(failures - FREE_FAILURES, 16);
    // 5 failures give 250 ms, 6 give 500, 7 give 1000, and from 9 on it stays at 4000.
    return std::min(FIRST_WAIT * (1 << doublings), LONGEST_WAIT);
}

std::optional<PasswordGate::Attempt> PasswordGate::admit(std::string_view email, std::string_view address) {
    // Must come before the lock below, because `waitBeforeTrying` locks the same mutex.
    const std::chrono::milliseconds wait = waitBeforeTrying(email, address, Clock::now());
    // Without a wait no place is taken, and the null gate tells the destructor that there is none
    // to give back.
    if (wait == std::chrono::milliseconds::zero())
        return Attempt(nullptr, {}, wait);
    std::unique_lock lock(_mutex);
    std::string network = addressKey(address);
    const auto found = _waitingByNetwork.find(network);
    if (_freeWaits == 0 || (found != _waitingByNetwork.end() && found->second >= MAX_WAITING_PER_NETWORK)) {
        refuseAfterAWait(lock);
        return std::nullopt;
    }
    // `~Attempt` undoes both counts.
    --_freeWaits;
    ++_waitingByNetwork[network];
    return Attempt(this, std::move(network), wait);
}

void PasswordGate::failed(std::string_view email, std::string_view address, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    for (const std::string& key : {accountKey(email), addressKey(address)}) {
        // A count that has lapsed reads as 0, so it starts again at 1; each new failure also
        // renews the time from which forgetting is measured.
        const int count = recentFailures(key, now) + 1;
        _failures[key] = {count, now};
    }
    if (_failures.size() > MAX_REMEMBERED)
        forgetOldest(now);
}

void PasswordGate::succeeded(std::string_view email) {
    const std::scoped_lock lock(_mutex);
    _failures.erase(accountKey(email));
}

std::optional<std::chrono::milliseconds> PasswordGate::reserveRegistration(std::string_view address,
                                                                           Clock::time_point now, bool mayWait) {
    const std::scoped_lock lock(_mutex);
    return reserve(_registrations, address, now, mayWait);
}

bool PasswordGate::awaitTurnToRegister(std::string_view address) {
    return awaitTurnToMake(_registrations, address);
}

bool PasswordGate::awaitTurnForGuest(std::string_view address) {
    return awaitTurnToMake(_guests, address);
}

bool PasswordGate::awaitTurnToMake(Allowance& allowance, std::string_view address) {
    std::unique_lock lock(_mutex);
    // The turn is booked before sleeping, so callers that arrive together get different due times.
    // Whether a waiting place is free is read under the same lock that takes it below, so the
    // count cannot drop under zero.
    const std::optional<std::chrono::milliseconds> wait =
        reserve(allowance, address, Clock::now(), allowance.freeWaits > 0);
    if (!wait)
        return refuseAfterAWait(lock);
    if (*wait == std::chrono::milliseconds::zero())
        return true;
    --allowance.freeWaits;
    lock.unlock();
    std::this_thread::sleep_for(*wait);
    lock.lock();
    ++allowance.freeWaits;
    return true;
}

// Expects the lock held and returns with it held, but lets go of it while sleeping, so state read
// before the call may have changed afterwards.
bool PasswordGate::refuseAfterAWait(std::unique_lock<std::mutex>& lock) {
    if (_freeRefusalWaits == 0)
        return false;
    --_freeRefusalWaits;
    lock.unlock();
    std::this_thread::sleep_for(REFUSAL_WAIT);
    lock.lock();
    ++_freeRefusalWaits;
    return false;
}

// Each one made moves the network's next one an interval on from when it was due, or from now when that is past; one
// that would be due more than the free ones' intervals ahead waits for the difference.
std::optional<std::chrono::milliseconds> PasswordGate::reserve(Allowance& allowance, std::string_view address,
                                                               Clock::time_point now, bool mayWait) {
    std::string key = networkOf(address);
    const auto found = allowance.due.find(key);
    const Clock::time_point due = found == allowance.due.end() ? now : std::max(found->second, now);
    // With 5 free and 12 s between, five at once move `due` to 60 s ahead; the sixth would wait 60
    // - 48 = 12 s, which is over the longest wait. Eight seconds later it would wait 4 s and is
    // let through. Rounding up keeps a fraction of a millisecond from counting as no wait.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
        std::max(due - now - (allowance.free - 1) * allowance.interval, Clock::duration::zero()));
    // Leaves before `due` is touched, so refused tries do not push the network's turn further
    // back.
    if (wait > LONGEST_WAIT || (wait > std::chrono::milliseconds::zero() && !mayWait))
        return std::nullopt;
    allowance.due[std::move(key)] = due + allowance.interval;
    if (allowance.due.size() > MAX_REMEMBERED)
        forgetDue(allowance, now);
    return wait;
}

int PasswordGate::recentFailures(const std::string& key, Clock::time_point now) const {
    const auto found = _failures.find(key);
    // A lapsed entry may still be in the map until `forgetOldest` runs, so its age is checked here
    // too.
    return found == _failures.end() || now - found->second.last > FORGET_AFTER ? 0 : found->second.count;
}

void PasswordGate::forgetOldest(Clock::time_point now) {
    std::erase_if(_failures, [&](const auto& entry) { return now - entry.second.last > FORGET_AFTER; });
    if (_failures.size() <= MAX_REMEMBERED)
        return;
    std::vector<Clock::time_point> times;
    times.reserve(_failures.size());
    for (const auto& [key, failures] : _failures)
        times.push_back(failures.last);
    // Down to three quarters, so that this sorting comes seldom.
    const auto kept = times.end() - static_cast<std::ptrdiff_t>(MAX_REMEMBERED * 3 / 4);
    // Puts in place only the element at `kept`, with nothing later before it. Of 10,001 entries,
    // 2,501 lie ahead of it and 7,500 remain; entries with the same time as the oldest kept stay
    // as well.
    std::ranges::nth_element(times, kept);
    const Clock::time_point oldestKept = *kept;
    std::erase_if(_failures, [&](const auto& entry) { return entry.second.last < oldestKept; });
}

void PasswordGate::forgetDue(Allowance& allowance, Clock::time_point now) {
    // Dropping these changes nothing, since `reserve` treats a past due time like a missing one.
    std::erase_if(allowance.due, [&](const auto& entry) { return entry.second <= now; });
    if (allowance.due.size() <= MAX_REMEMBERED)
        return;
    // Those due soonest are the nearest to being forgotten; down to three quarters, so that this sorting comes seldom.
    std::vector<Clock::time_point> times;
    times.reserve(allowance.due.size());
    for (const auto& [key, due] : allowance.due)
        times.push_back(due);
    const auto kept = times.begin() + static_cast<std::ptrdiff_t>(times.size() - MAX_REMEMBERED * 3 / 4);
    std::ranges::nth_element(times, kept);
    const Clock::time_point soonestKept = *kept;
    // A network dropped here before its time is up starts afresh with its free ones.
    std::erase_if(allowance.due, [&](const auto& entry) { return entry.second < soonestKept; });
}

} // namespace velkaro::backend
