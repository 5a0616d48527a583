/*
 * Checks the waits that `PasswordGate` imposes on password attempts and on registrations. `failed`
 * and `succeeded` feed its memory of accounts and networks, `waitBeforeTrying` reads it, and
 * `admit` also takes a place among those waiting, which the `Attempt` holds until it is destroyed.
 * Most tests pass times in, so minutes go by without sleeping; `admit` takes none, and its test
 * uses the present time instead.
 */
#include "backend/Passwords.h"

#include <gtest/gtest.h>
#include <vector>

namespace velkaro::backend {
namespace {

using std::chrono::milliseconds;

// A fixed point rather than the present, so the waits do not depend on when the tests run.
constexpr auto START = PasswordGate::Clock::time_point() + std::chrono::hours(1);

TEST(PasswordGate, RepeatedFailuresForOneAccountOrFromOneAddressWaitLongerAndLonger) {
    struct Case {
        const char* name;
        // Four are free; the fifth costs 250 ms and further ones double that, 500 at six and 1,000
        // at seven, until 4,000 is reached and kept.
        int failures;
        const char* email;
        const char* address;
        PasswordGate::Clock::duration later;
        milliseconds wait;
    };
    // The failures are of "ana@example.org" from "10.0.0.1", a second apart.
    const Case cases[] = {
        {"the free ones", 4, "ana@example.org", "10.0.0.1", {}, milliseconds(0)},
        {"the first beyond them", 5, "ana@example.org", "10.0.0.1", {}, milliseconds(250)},
        {"doubling", 7, "ana@example.org", "10.0.0.1", {}, milliseconds(1000)},
        {"up to the longest", 60, "ana@example.org", "10.0.0.1", {}, milliseconds(4000)},
        {"the account from elsewhere", 6, "ANA@example.org", "10.0.0.2", {}, milliseconds(500)},
        {"another account from the address", 6, "bo@example.org", "10.0.0.1", {}, milliseconds(500)},
        {"neither", 60, "bo@example.org", "10.0.0.2", {}, milliseconds(0)},
        {"forgotten in time", 60, "ana@example.org", "10.0.0.1", std::chrono::minutes(16), milliseconds(0)},
    };
    for (const Case& tried : cases) {
        PasswordGate gate(1);
        for (int failure = 0; failure < tried.failures; ++failure)
            gate.failed("ana@example.org", "10.0.0.1", START + std::chrono::seconds(failure));
        // One second after the last failure, plus `later`. That second is already longer than 250
        // ms, yet the whole wait is expected: it counts from the attempt, not from the failure.
        const auto now = START + std::chrono::seconds(tried.failures) + tried.later;
        EXPECT_EQ(gate.waitBeforeTrying(tried.email, tried.address, now), tried.wait) << tried.name;
    }
}

TEST(PasswordGate, ASuccessForgetsTheAccountsFailuresButNotTheAddresss) {
    PasswordGate gate(1);
    for (int failure = 0; failure < 6; ++failure)
        gate.failed("ana@example.org", "10.0.0.1", START);
    gate.succeeded("Ana@example.org");
    // An address without failures shows the account's part alone; the next check does the reverse
    // with an account that has none.
    EXPECT_EQ(gate.waitBeforeTrying("ana@example.org", "10.0.0.2", START), milliseconds(0));
    EXPECT_EQ(gate.waitBeforeTrying("bo@example.org", "10.0.0.1", START), milliseconds(500));
}

TEST(PasswordGate, TheOldestAreForgottenFirstWhenTooManyAreRemembered) {
    PasswordGate gate(1);
    for (int failure = 0; failure < 6; ++failure)
        gate.failed("ana@example.org", "10.0.0.1", START);
    for (std::size_t other = 0; other < PasswordGate::MAX_REMEMBERED; ++other)
        gate.failed("bo" + std::to_string(other), "10.0.0.2", START + std::chrono::seconds(1));
    EXPECT_EQ(gate.waitBeforeTrying("ana@example.org", "10.0.0.3", START), milliseconds(0));
    EXPECT_GT(gate.waitBeforeTrying("bo@example.org", "10.0.0.2", START), milliseconds(0));
}

TEST(PasswordGate, AnAttemptThatOwesAWaitIsRefusedAtOnceWhileTheMostOrItsNetworksMostWaitAlready) {
    using Clock = PasswordGate::Clock;
    // One place more in all than a network may hold, so that the two bounds can be reached one
    // after the other.
    PasswordGate gate(1, PasswordGate::MAX_WAITING_PER_NETWORK + 1);
    // The address owes two seconds, far longer than a refusal takes.
    for (int failure = 0; failure < 8; ++failure)
        gate.failed("guess@example.org", "10.0.0.1", Clock::now());

    // Keeping the attempts keeps their places taken; destroying one gives its place back.
    std::vector<PasswordGate::Attempt> waiting;
    for (int attempt = 0; attempt < PasswordGate::MAX_WAITING_PER_NETWORK; ++attempt)
        waiting.push_back(gate.admit("other" + std::to_string(attempt), "10.0.0.1").value());
    EXPECT_EQ(waiting.front().owedWait(), std::chrono::milliseconds(2000));
    // A second is half of the two that are owed, so an answer within it did not sit the wait out.
    const auto refusedQuickly = [&](const char* email, const char* address) {
        const Clock::time_point asked = Clock::now();
        const bool isRefused = !gate.admit(email, address);
        return isRefused && Clock::now() - asked < milliseconds(1000);
    };
    EXPECT_TRUE(refusedQuickly("other", "10.0.0.1"));

    // Another network takes the place that is left, and then nobody may wait.
    for (int failure = 0; failure < 8; ++failure)
        gate.failed("ana@example.org", "10.0.0.9", Clock::now());
    std::optional<PasswordGate::Attempt> elsewhere = gate.admit("ana@example.org", "10.0.0.2");
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(refusedQuickly("ana@example.org", "10.0.0.3"));
    // One that owes nothing is tried all the same, and a place given back is taken again.
    EXPECT_TRUE(gate.admit("bo@example.org", "10.0.0.2"));
    elsewhere.reset();
    EXPECT_TRUE(gate.admit("ana@example.org", "10.0.0.3"));
    waiting.pop_back();
    EXPECT_TRUE(gate.admit("other", "10.0.0.1"));
}

TEST(PasswordGate, AddressesCountByTheirNetwork) {
    // IPv6 addresses shrink to their first 64 bits and lose a zone such as eth0, an IPv4 address
    // mapped into IPv6 becomes the IPv4 one, and text that is no address stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"10.0.0.1", "10.0.0.1"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"fe80::1%eth0", "fe80::/64"},
        {"::ffff:10.0.0.1", "10.0.0.1"},
        {"::1", "::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, network] : cases)
        EXPECT_EQ(networkOf(address), network) << address;

    // So one line's addresses share the bounds of one.
    PasswordGate gate(1);
    for (int registration = 0; registration < PasswordGate::FREE_REGISTRATIONS; ++registration)
        EXPECT_EQ(gate.reserveRegistration("2001:db8:1:2::" + std::to_string(registration + 1), START),
                  milliseconds(0));
    EXPECT_EQ(gate.reserveRegistration("2001:db8:1:2:ffff::1", START), std::nullopt);
    EXPECT_EQ(gate.reserveRegistration("2001:db8:1:3::1", START), milliseconds(0));
    // Six failures from one address cost another of its network 500 ms, as six cost a single
    // address above.
    for (int failure = 0; failure < 6; ++failure)
        gate.failed("ana@example.org", "2001:db8:1:2::1", START);
    EXPECT_EQ(gate.waitBeforeTrying("bo@example.org", "2001:db8:1:2::2", START), milliseconds(500));
}

TEST(PasswordGate, AnAddressRegistersAFewAtOnceThenOneEachIntervalWaitingForOneThatIsDueSoon) {
    using std::chrono::seconds;
    constexpr auto INTERVAL = PasswordGate::REGISTRATION_INTERVAL;
    PasswordGate gate(1);
    for (int registration = 0; registration < PasswordGate::FREE_REGISTRATIONS; ++registration)
        EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START), milliseconds(0)) << registration;
    // The next is due an interval on; only one within the longest wait waits for it, and one that does not may not.
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START), std::nullopt);
    // Refused without using up the turn: the next line still gets it.
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + INTERVAL - seconds(3), false), std::nullopt);
    // Asked 3 seconds before it is due, within the longest wait of 4. The reservation moves the
    // next turn to two intervals after `START`.
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + INTERVAL - seconds(3)), milliseconds(3000));
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + INTERVAL + seconds(1)), std::nullopt);
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + 2 * INTERVAL), milliseconds(0));
    // Another address is not held back, and the first makes its free ones again once it has made none for long.
    EXPECT_EQ(gate.reserveRegistration("10.0.0.2", START), milliseconds(0));
    // By now six intervals have gone by since the last registration.
    for (int registration = 0; registration < PasswordGate::FREE_REGISTRATIONS; ++registration)
        EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + 8 * INTERVAL), milliseconds(0)) << registration;
}

} // namespace
} // namespace velkaro::backend
