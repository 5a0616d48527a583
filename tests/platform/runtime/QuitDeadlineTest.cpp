#include "platform/runtime/QuitDeadline.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace velkaro {
namespace {

// A frame that never ends is cut short, and the process says that it ended as it was asked to.
TEST(QuitDeadlineDeathTest, AFrameThatGoesOnEndsTheProcessSoonWithTheStatusOfAnOrdinaryEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QuitDeadline::install();
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(20));
            std::_Exit(3);
        },
        testing::ExitedWithCode(QuitDeadline::STATUS), "had not ended");
}

} // namespace
} // namespace velkaro
