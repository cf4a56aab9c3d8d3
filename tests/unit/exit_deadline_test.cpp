// The bound on the teardown after the game has ended: a teardown that hangs ends the process
// with the game's status, one that returns in time disarms it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/exit_deadline.h"

namespace {

using namespace std::chrono_literals;

class ExitDeadlineTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ExitDeadlineTest, AHangingTeardownEndsWithTheGamesStatusAndSaysSo) {
    EXPECT_EXIT(
        {
            platform::ExitDeadline teardown;
            teardown.arm(3, 200ms);
            std::this_thread::sleep_for(60s);  // a library that never lets go
        },
        ::testing::ExitedWithCode(3), "teardown did not end within 200 ms");
}

TEST_F(ExitDeadlineTest, ATeardownThatEndsInTimeLeavesTheExitToTheProgram) {
    EXPECT_EXIT(
        {
            {
                platform::ExitDeadline teardown;
                teardown.arm(3, 200ms);
                teardown.arm(4, 1ms);  // armed once: the second count is ignored
                std::this_thread::sleep_for(50ms);
            }
            std::this_thread::sleep_for(400ms);  // past both allowances: neither fires
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
