// The clock's rules: reading a box, the text a box shows, one tick, and the clock itself.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "rules/clock.h"

using namespace rules;

namespace {

TEST(ClockBox, ReadsSixteenBitNumbersAndRefusesEverythingElse) {
    // Blanks around the number are accepted, blanks inside it are not. 32768 gives nullopt instead
    // of wrapping, and an empty box gives nullopt, not 0.
    const std::vector<std::pair<const char*, std::optional<int16_t>>> cases{
        {"0", 0},      {" 0", 0},        {" 59", 59},      {"-3", -3},
        {"+7", 7},     {" 12 ", 12},     {"32767", 32767}, {"-32768", -32768},
        {"32768", {}}, {"99999999", {}}, {"", {}},         {"   ", {}},
        {"abc", {}},   {"1 2", {}},      {"12abc", {}},    {"-", {}},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(parseInt16(text), expected) << '"' << text << '"';
}

// The leading blank survives a round trip, since parseInt16 accepts it.
TEST(ClockBox, WritesOneBlankBeforeValuesOfZeroAndAbove) {
    EXPECT_EQ(clockText(0), " 0");
    EXPECT_EQ(clockText(41), " 41");
    EXPECT_EQ(clockText(-5), "-5");
}

TEST(ClockTick, CountsOneSecondWithAtMostOneCarry) {
    struct Case {
        ClockValue now;
        std::optional<ClockValue> next;
    };
    // At most one 60 is taken off: 100 becomes 101, then 41 with one minute carried. 32767 passes
    // through 32768 before the carry leaves 32708, so the sum must not wrap at 16 bits.
    const std::vector<Case> cases{
        {{0, 0}, ClockValue{0, 1}},         {{0, 59}, ClockValue{1, 0}},
        {{0, 100}, ClockValue{1, 41}},      {{7, -5}, ClockValue{7, -4}},
        {{900, 58}, ClockValue{900, 59}},   {{32767, 59}, std::nullopt},
        {{0, 32767}, ClockValue{1, 32708}},
    };
    for (const Case& c : cases) {
        const auto next = tick(c.now);
        // A mismatch must end the test here, because the lines below dereference both optionals.
        ASSERT_EQ(next.has_value(), c.next.has_value()) << c.now.minutes << ":" << c.now.seconds;
        if (!next) continue;
        EXPECT_EQ(next->minutes, c.next->minutes);
        EXPECT_EQ(next->seconds, c.next->seconds);
    }
}

// A game's clock shows "0" twice until it counts; it counts only while it runs, from what the
// player typed, stands still while a box holds no number and goes on once it holds one again.
TEST(GameClock, CountsWhileRunningFromThePlayersEditsAndStandsStillOnNoNumber) {
    Clock clock;
    EXPECT_EQ(clock.minutesText(), "0");
    EXPECT_EQ(clock.secondsText(), "0");
    EXPECT_FALSE(clock.tick()) << "a stopped clock counted";
    clock.run();
    ASSERT_TRUE(clock.tick());
    EXPECT_EQ(clock.minutesText(), " 0");
    EXPECT_EQ(clock.secondsText(), " 1");

    clock.readSeconds("abc");
    EXPECT_FALSE(clock.value());
    EXPECT_FALSE(clock.tick());
    EXPECT_EQ(clock.secondsText(), "abc") << "the player's text stays";
    clock.readSeconds("59");
    ASSERT_TRUE(clock.tick());
    EXPECT_EQ(clock.minutesText(), " 1");
    EXPECT_EQ(clock.secondsText(), " 0");

    clock.readMinutes("32767");
    clock.readSeconds("59");
    EXPECT_FALSE(clock.tick()) << "the minutes left 16 bits";
    EXPECT_EQ(clock.secondsText(), "59");
    clock.stop();
    clock.readMinutes("0");
    EXPECT_FALSE(clock.tick());
    EXPECT_EQ((std::pair{clock.value()->minutes, clock.value()->seconds}),
              (std::pair<int16_t, int16_t>{0, 59}));
}

}  // namespace
