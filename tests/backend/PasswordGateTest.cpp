#include "backend/Passwords.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace velkaro::backend {
namespace {

using std::chrono::milliseconds;

constexpr auto START = PasswordGate::Clock::time_point() + std::chrono::hours(1);

TEST(PasswordGate, RepeatedFailuresForOneAccountOrFromOneAddressWaitLongerAndLonger) {
    struct Case {
        const char* name;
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
        const auto now = START + std::chrono::seconds(tried.failures) + tried.later;
        EXPECT_EQ(gate.waitBeforeTrying(tried.email, tried.address, now), tried.wait) << tried.name;
    }
}

TEST(PasswordGate, ASuccessForgetsTheAccountsFailuresButNotTheAddresss) {
    PasswordGate gate(1);
    for (int failure = 0; failure < 6; ++failure)
        gate.failed("ana@example.org", "10.0.0.1", START);
    gate.succeeded("Ana@example.org");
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

TEST(PasswordGate, AnAttemptThatMustWaitIsRefusedAtOnceWhileTheMostWaitAlready) {
    using Clock = PasswordGate::Clock;
    PasswordGate gate(1, 1);
    // Two seconds to wait, far longer than a refusal takes.
    for (int failure = 0; failure < 8; ++failure)
        gate.failed("ana@example.org", "10.0.0.1", Clock::now());

    auto waiting = std::async(std::launch::async, [&] { return gate.awaitTurnToTry("ana@example.org", "10.0.0.1"); });
    std::this_thread::sleep_for(milliseconds(300));
    const Clock::time_point asked = Clock::now();
    EXPECT_FALSE(gate.awaitTurnToTry("ana@example.org", "10.0.0.2"));
    EXPECT_LT(Clock::now() - asked, milliseconds(1000));
    // One that has nothing to wait for is tried all the same.
    EXPECT_TRUE(gate.awaitTurnToTry("bo@example.org", "10.0.0.2"));

    EXPECT_TRUE(waiting.get());
}

TEST(PasswordGate, AnAddressRegistersAFewAtOnceThenOneEachIntervalWaitingForOneThatIsDueSoon) {
    using std::chrono::seconds;
    constexpr auto INTERVAL = PasswordGate::REGISTRATION_INTERVAL;
    PasswordGate gate(1);
    for (int registration = 0; registration < PasswordGate::FREE_REGISTRATIONS; ++registration)
        EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START), milliseconds(0)) << registration;
    // The next is due an interval on; only one within the longest wait waits for it, and one that does not may not.
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START), std::nullopt);
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + INTERVAL - seconds(3), false), std::nullopt);
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + INTERVAL - seconds(3)), milliseconds(3000));
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + INTERVAL + seconds(1)), std::nullopt);
    EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + 2 * INTERVAL), milliseconds(0));
    // Another address is not held back, and the first makes its free ones again once it has made none for long.
    EXPECT_EQ(gate.reserveRegistration("10.0.0.2", START), milliseconds(0));
    for (int registration = 0; registration < PasswordGate::FREE_REGISTRATIONS; ++registration)
        EXPECT_EQ(gate.reserveRegistration("10.0.0.1", START + 8 * INTERVAL), milliseconds(0)) << registration;
}

} // namespace
} // namespace velkaro::backend
