// The tile an arrow key slides into the blank.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/moves.h"

using namespace rules;

namespace {

struct KeyCase {
    const char* name;
    int side;
    BoardCell blank;
    SlideKey key;
    std::optional<BoardCell> slid;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class CellSlidByKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CellSlidByKey, TakesTheTileFromTheSideOppositeTheKey) {
    const KeyCase c = GetParam();
    EXPECT_EQ(cellSlidByKey(c.key, c.blank, c.side), c.slid);
}

constexpr auto L = SlideKey::Left;
constexpr auto R = SlideKey::Right;
constexpr auto U = SlideKey::Up;
constexpr auto D = SlideKey::Down;
constexpr std::optional<BoardCell> kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    BlankPlaces, CellSlidByKey,
    ::testing::Values(
        // 4 x 4, the blank at its home in the bottom-right corner: only Right and Down move.
        KeyCase{"corner4_left", 4, {3, 3}, L, kNone},
        KeyCase{"corner4_right", 4, {3, 3}, R, {{2, 3}}},
        KeyCase{"corner4_up", 4, {3, 3}, U, kNone}, KeyCase{"corner4_down", 4, {3, 3}, D, {{3, 2}}},
        // The top-left corner: only Left and Up move.
        KeyCase{"topleft4_left", 4, {0, 0}, L, {{1, 0}}},
        KeyCase{"topleft4_right", 4, {0, 0}, R, kNone},
        KeyCase{"topleft4_up", 4, {0, 0}, U, {{0, 1}}},
        KeyCase{"topleft4_down", 4, {0, 0}, D, kNone},
        // The top edge: all but Down.
        KeyCase{"top4_left", 4, {2, 0}, L, {{3, 0}}}, KeyCase{"top4_right", 4, {2, 0}, R, {{1, 0}}},
        KeyCase{"top4_up", 4, {2, 0}, U, {{2, 1}}}, KeyCase{"top4_down", 4, {2, 0}, D, kNone},
        // The middle: all four.
        KeyCase{"middle4_left", 4, {1, 2}, L, {{2, 2}}},
        KeyCase{"middle4_right", 4, {1, 2}, R, {{0, 2}}},
        KeyCase{"middle4_up", 4, {1, 2}, U, {{1, 3}}},
        KeyCase{"middle4_down", 4, {1, 2}, D, {{1, 1}}},
        // 5 x 5: the bottom-right corner is (4, 4), and (3, 3) lies in the middle.
        KeyCase{"corner5_left", 5, {4, 4}, L, kNone},
        KeyCase{"corner5_right", 5, {4, 4}, R, {{3, 4}}},
        KeyCase{"corner5_up", 5, {4, 4}, U, kNone}, KeyCase{"corner5_down", 5, {4, 4}, D, {{4, 3}}},
        KeyCase{"middle5_left", 5, {3, 3}, L, {{4, 3}}},
        KeyCase{"middle5_up", 5, {3, 3}, U, {{3, 4}}},
        KeyCase{"leftedge5_right", 5, {0, 2}, R, kNone},
        KeyCase{"leftedge5_left", 5, {0, 2}, L, {{1, 2}}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
