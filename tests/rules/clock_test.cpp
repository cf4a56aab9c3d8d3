// The clock's rules: reading a box, the text a box shows and one tick.
#include <gtest/gtest.h>

#include <optional>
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

}  // namespace
