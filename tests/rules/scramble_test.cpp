// The start arrangements: every one covers the board, is solvable and is not solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "rules/board.h"
#include "rules/scramble.h"

using namespace rules;

namespace {

// The cell index (row * n + column) each tile starts on.
std::vector<int> startCells(const Board& board) {
    std::vector<int> cells;
    for (int t = 0; t < board.tileCount(); ++t) {
        const BoardCell cell = board.cellOf(t);
        cells.push_back(cell.row * board.side() + cell.column);
    }
    return cells;
}

// Sorts its own copy by sending each value to the index it names and counts the swaps. {1, 2, 0}
// becomes {2, 1, 0} and then {0, 1, 2}: two swaps, so even. The values must be exactly 0 to size -
// 1 with no repeats, since a repeated value would never settle and the loop would not end.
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
    // Upper limit on the tiles that may start on their own cells; a solved board would have n * n
    // - 1 of them.
    int mostTilesHome;
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.n << "x" << c.n; }

class EveryStartArrangement : public ::testing::TestWithParam<BoardCase> {};

TEST_P(EveryStartArrangement, IsSolvableAndLeavesOnlyTheBottomRightCellFree) {
    const BoardCase c = GetParam();
    for (int start : c.startIndices) {
        const Board board =
            Board::atStart(c.n == 4 ? BoardSize::FourByFour : BoardSize::FiveByFive, start);
        const std::vector<int> cells = startCells(board);
        const std::set<int> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct.size(), cells.size()) << "start " << start;
        // The last cell is the bottom right one. With it free and all tiles on distinct cells, the
        // tiles must cover the whole rest of the board.
        EXPECT_EQ(distinct.count(c.n * c.n - 1), 0u) << "start " << start;
        // The blank is already in its home corner, so the board can be solved exactly when the
        // permutation of the tiles is even.
        EXPECT_TRUE(isEvenPermutation(cells)) << "start " << start;
        int home = 0;
        for (size_t t = 0; t < cells.size(); ++t) home += cells[t] == static_cast<int>(t);
        EXPECT_LE(home, c.mostTilesHome) << "start " << start;
        EXPECT_EQ(board.blankCell(), (BoardCell{c.n - 1, c.n - 1})) << "start " << start;
    }
}

// Both ends are included when the step meets them: range(1, 23, 2) gives 1, 3, and so on up to 23.
// The step must be positive or the loop does not end.
std::vector<int> range(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; v <= to; v += step) values.push_back(v);
    return values;
}

// The large board is tried with odd starts only, the same values that startIndex is expected to
// return for it below.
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
        // Half a step below d puts r in the middle of its share: for d = 3, r is 2.5 / 15 and 15 x
        // r + 1 is 3.5, whose integer part is 3.
        const float r = (static_cast<float>(d) - 0.5f) / 15;
        EXPECT_EQ(startIndex(r, true), d == 15 ? 0 : d) << "draw " << d;
    }
    for (int d = 1; d <= 24; ++d) {
        const float r = (static_cast<float>(d) - 0.5f) / 24;
        // An even draw steps down to the odd number before it, so 1 and 2 both give 1, and 24
        // gives 23.
        EXPECT_EQ(startIndex(r, false), d % 2 == 0 ? d - 1 : d) << "draw " << d;
    }
    EXPECT_EQ(startIndex(0.0f, true), 1);
    // This is the largest float below 1. 15 x r + 1 stays just under 16, so the draw is still 15
    // and maps to 0.
    EXPECT_EQ(startIndex(0.99999994f, true), 0);
    EXPECT_EQ(startIndex(0.99999994f, false), 23);
}

TEST(StartArrangement, HandsEntryZeroToTheStartTile) {
    const Board four = Board::atStart(BoardSize::FourByFour, 0);
    // Cells are written column first and are the entry's pixels divided by the tile size: (100,
    // 200) / 100 is column 1, row 2. The large board divides by 80.
    EXPECT_EQ(four.cellOf(0), (BoardCell{1, 2}));  // entry 0, (100, 200)
    EXPECT_EQ(four.cellOf(1), (BoardCell{0, 1}));
    EXPECT_EQ(four.cellOf(14), (BoardCell{0, 2}));

    const Board fourFromOne = Board::atStart(BoardSize::FourByFour, 1);
    EXPECT_EQ(fourFromOne.cellOf(1), (BoardCell{1, 2}));  // entry 0, (100, 200)
    EXPECT_EQ(fourFromOne.cellOf(0), (BoardCell{0, 2}));  // entry 14, (0, 200)

    const Board five = Board::atStart(BoardSize::FiveByFive, 1);
    EXPECT_EQ(five.cellOf(1), (BoardCell{1, 2}));  // entry 0, (80, 160)
    EXPECT_EQ(five.cellOf(0), (BoardCell{4, 0}));  // entry 23, (320, 0)
}

// Three tiles home is exactly the limit given for the 4 x 4 board above, so that limit cannot be
// lowered.
TEST(StartArrangement, StartNineOnTheSmallBoardLeavesTilesTwoEightAndNineHome) {
    const std::vector<int> cells = startCells(Board::atStart(BoardSize::FourByFour, 9));
    std::vector<int> home;
    for (int t = 0; t < 15; ++t)
        if (cells[static_cast<size_t>(t)] == t) home.push_back(t);
    EXPECT_EQ(home, (std::vector<int>{2, 8, 9}));
}

}  // namespace
