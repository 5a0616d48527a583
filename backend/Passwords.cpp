#include "backend/Passwords.h"

#include "backend/Secrets.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace velkaro::backend {

namespace {

// The e-mail column compares without regard to the case of ASCII letters, and so do these keys.
std::string accountKey(std::string_view email) {
    std::string key = "account ";
    std::ranges::transform(email, std::back_inserter(key), [](unsigned char letter) {
        return static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    });
    return key;
}

std::string addressKey(std::string_view address) {
    return "address " + std::string(address);
}

} // namespace

/// One of the few places for a digest, waited for in line with the other callers.
class PasswordGate::Slot {
public:
    explicit Slot(PasswordGate& gate) : _gate(gate) {
        std::unique_lock lock(_gate._mutex);
        _gate._slotFreed.wait(lock, [&] { return _gate._freeSlots > 0; });
        --_gate._freeSlots;
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    ~Slot() {
        {
            const std::scoped_lock lock(_gate._mutex);
            ++_gate._freeSlots;
        }
        _gate._slotFreed.notify_one();
    }

private:
    PasswordGate& _gate;
};

PasswordGate::PasswordGate() : PasswordGate(std::max(2, static_cast<int>(std::thread::hardware_concurrency() / 4))) {}

PasswordGate::PasswordGate(int maxHashing, int maxWaiting)
    : _freeSlots(std::max(maxHashing, 1)), _freeWaits(std::max(maxWaiting, 0)) {}

std::string PasswordGate::hash(std::string_view password) {
    const Slot slot(*this);
    return hashPassword(password);
}

bool PasswordGate::matches(std::string_view password, std::string_view hashed) {
    const Slot slot(*this);
    return matchesPassword(password, hashed);
}

std::chrono::milliseconds PasswordGate::waitBeforeTrying(std::string_view email, std::string_view address,
                                                         Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    const int failures = std::max(recentFailures(accountKey(email), now), recentFailures(addressKey(address), now));
    if (failures < FREE_FAILURES)
        return {};
    // Doubles with each failure beyond the free ones, which the shift keeps from overflowing.
    const int doublings = std::min(failures - FREE_FAILURES, 16);
    return std::min(FIRST_WAIT * (1 << doublings), LONGEST_WAIT);
}

bool PasswordGate::awaitTurnToTry(std::string_view email, std::string_view address) {
    const std::chrono::milliseconds wait = waitBeforeTrying(email, address, Clock::now());
    if (wait == std::chrono::milliseconds::zero())
        return true;
    {
        const std::scoped_lock lock(_mutex);
        if (_freeWaits == 0)
            return false;
        --_freeWaits;
    }
    std::this_thread::sleep_for(wait);
    const std::scoped_lock lock(_mutex);
    ++_freeWaits;
    return true;
}

void PasswordGate::failed(std::string_view email, std::string_view address, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    for (const std::string& key : {accountKey(email), addressKey(address)}) {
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

int PasswordGate::recentFailures(const std::string& key, Clock::time_point now) const {
    const auto found = _failures.find(key);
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
    std::ranges::nth_element(times, kept);
    const Clock::time_point oldestKept = *kept;
    std::erase_if(_failures, [&](const auto& entry) { return entry.second.last < oldestKept; });
}

} // namespace velkaro::backend
