// The bound on the teardown after the game has ended: a teardown that hangs ends the process
// with the game's status, one that returns in time disarms it.
#include <gtest/gtest.h>
#include <unistd.h>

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

// Disarming ends the watch at once, however long the allowance: a game whose teardown went
// well exits then, not once the allowance has run out. (A day's allowance against a watchdog
// of 20 s: only a watch left to run out reaches it.)
TEST_F(ExitDeadlineTest, DisarmingEndsTheWatchAtOnceWhateverTheAllowance) {
    EXPECT_EXIT(
        {
            alarm(20);
            {
                platform::ExitDeadline teardown;
                teardown.arm(3, std::chrono::hours(24));
                std::this_thread::sleep_for(200ms);  // the teardown, while the watch waits
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
