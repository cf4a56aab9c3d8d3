// The start arrangements: every one covers the board, is solvable and is not solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "rules/game_state.h"
#include "rules/scramble.h"

using namespace rules;

namespace {

GameState boardOf(int n, int twipsPerPixel = 15) {
    GameState state;
    const int pixels = n == 4 ? 100 : 80;
    state.TileWidth = state.TileHeight = static_cast<int16_t>(pixels * twipsPerPixel);
    state.TileCount = static_cast<int16_t>(n * n - 1);
    return state;
}

// The cell index (row * n + column) each tile starts on.
std::vector<int> startCells(const GameState& state, int n) {
    std::vector<int> cells;
    for (int t = 0; t < state.TileCount; ++t)
        cells.push_back(state.StartY[t] / state.TileHeight * n + state.StartX[t] / state.TileWidth);
    return cells;
}

bool isEvenPermutation(std::vector<int> cells) {
    int swaps = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        while (cells[i] != static_cast<int>(i)) {
            std::swap(cells[i], cells[static_cast<size_t>(cells[i])]);
            ++swaps;
        }
    }
    return swaps % 2 == 0;
}

struct BoardCase {
    int n;
    std::vector<int> startIndices;
    int mostTilesHome;
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.n << "x" << c.n; }

class EveryStartArrangement : public ::testing::TestWithParam<BoardCase> {};

TEST_P(EveryStartArrangement, IsSolvableAndLeavesOnlyTheBottomRightCellFree) {
    const BoardCase c = GetParam();
    for (int start : c.startIndices) {
        GameState state = boardOf(c.n);
        state.StartX.fill(-1);
        state.StartY.fill(-1);
        fillStartCells(state, start, {15, 15});
        const std::vector<int> cells = startCells(state, c.n);
        const std::set<int> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct.size(), cells.size()) << "start " << start;
        EXPECT_EQ(distinct.count(c.n * c.n - 1), 0u) << "start " << start;
        EXPECT_TRUE(isEvenPermutation(cells)) << "start " << start;
        int home = 0;
        for (size_t t = 0; t < cells.size(); ++t) home += cells[t] == static_cast<int>(t);
        EXPECT_LE(home, c.mostTilesHome) << "start " << start;
        EXPECT_EQ(state.StartX[state.TileCount], -1) << "slots past the tiles stay untouched";
    }
}

std::vector<int> range(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; v <= to; v += step) values.push_back(v);
    return values;
}

INSTANTIATE_TEST_SUITE_P(BothBoards, EveryStartArrangement,
                         ::testing::Values(BoardCase{4, range(0, 14, 1), 3},
                                           BoardCase{5, range(1, 23, 2), 2}),
                         [](const auto& test) {
                             return std::to_string(test.param.n) + "x" +
                                    std::to_string(test.param.n);
                         });

TEST(StartIndex, MapsTheDrawsOfBothBoards) {
    // d = integer part of N x r + 1, for the middle of each d's draws and its edges.
    for (int d = 1; d <= 15; ++d) {
        const float r = (static_cast<float>(d) - 0.5f) / 15;
        EXPECT_EQ(startIndex(r, true), d == 15 ? 0 : d) << "draw " << d;
    }
    for (int d = 1; d <= 24; ++d) {
        const float r = (static_cast<float>(d) - 0.5f) / 24;
        EXPECT_EQ(startIndex(r, false), d % 2 == 0 ? d - 1 : d) << "draw " << d;
    }
    EXPECT_EQ(startIndex(0.0f, true), 1);
    EXPECT_EQ(startIndex(0.99999994f, true), 0);
    EXPECT_EQ(startIndex(0.99999994f, false), 23);
}

TEST(FillStartCells, HandsEntryZeroToTheStartTile) {
    GameState four = boardOf(4);
    fillStartCells(four, 0, {15, 15});
    EXPECT_EQ(four.StartX[0], 1500);
    EXPECT_EQ(four.StartY[0], 3000);
    EXPECT_EQ(four.StartX[1], 0);
    EXPECT_EQ(four.StartY[1], 1500);
    EXPECT_EQ(four.StartX[14], 0);
    EXPECT_EQ(four.StartY[14], 3000);

    fillStartCells(four, 1, {15, 15});
    EXPECT_EQ(four.StartX[1], 1500);  // entry 0, (100, 200)
    EXPECT_EQ(four.StartY[1], 3000);
    EXPECT_EQ(four.StartX[0], 0);  // entry 14, (0, 200)
    EXPECT_EQ(four.StartY[0], 3000);

    GameState five = boardOf(5, 12);
    fillStartCells(five, 1, {12, 12});
    EXPECT_EQ(five.StartX[1], 80 * 12);  // entry 0, (80, 160)
    EXPECT_EQ(five.StartY[1], 160 * 12);
    EXPECT_EQ(five.StartX[0], 320 * 12);  // entry 23, (320, 0)
    EXPECT_EQ(five.StartY[0], 0);
}

TEST(FillStartCells, StartNineOnTheSmallBoardLeavesTilesTwoEightAndNineHome) {
    GameState state = boardOf(4);
    fillStartCells(state, 9, {15, 15});
    const std::vector<int> cells = startCells(state, 4);
    std::vector<int> home;
    for (int t = 0; t < 15; ++t)
        if (cells[static_cast<size_t>(t)] == t) home.push_back(t);
    EXPECT_EQ(home, (std::vector<int>{2, 8, 9}));
}

}  // namespace
