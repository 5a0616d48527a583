#include "platform/render/DecodeBudget.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <map>

namespace velkaro {
namespace {

TEST(DecodeBudget, StartsInTheOrderAskedWhatFitsOrWhatComesAlone) {
    TestRuntime test;
    constexpr std::size_t MEBIBYTE = 1 << 20;
    std::vector<int> started;
    std::map<int, DecodeBudget::Share> shares;
    const auto take = [&](int decode, std::size_t bytes) {
        DecodeBudget::take(bytes, [&, decode](const DecodeBudget::Share& share) {
            started.push_back(decode);
            shares[decode] = share;
        });
    };
    const auto release = [&](int decode) {
        shares.erase(decode);
        test.settle();
    };

    // More than the whole budget starts when nothing else is under way, and what comes next waits for it.
    take(1, 2 * DecodeBudget::BYTES);
    take(2, MEBIBYTE);
    EXPECT_EQ(started, (std::vector{1}));
    release(1);
    EXPECT_EQ(started, (std::vector{1, 2}));

    // What fits exactly starts; a small one behind a large one waits for its turn.
    take(3, DecodeBudget::BYTES - MEBIBYTE);
    take(4, 2 * MEBIBYTE);
    take(5, 0);
    EXPECT_EQ(started, (std::vector{1, 2, 3}));
    release(2);
    EXPECT_EQ(started, (std::vector{1, 2, 3}));
    release(3);
    EXPECT_EQ(started, (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(DecodeBudget::heldBytes(), 2 * MEBIBYTE);
}

} // namespace
} // namespace velkaro
