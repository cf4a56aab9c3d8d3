// Which tiles may slide into the blank, and when the board counts as solved.
#include <gtest/gtest.h>

#include <vector>

#include "rules/moves.h"

using namespace rules;

namespace {

constexpr int16_t kTile = 1500;

TEST(TouchesBlank, AcceptsExactlyTheFourCellsBesideTheBlank) {
    // The blank on cell (1, 1) of the 4 x 4 board; every other cell of the board.
    const int16_t blank = kTile;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int distance = std::abs(column - 1) + std::abs(row - 1);
            const bool expected = distance == 1;
            EXPECT_EQ(touchesBlank(column * kTile, row * kTile, blank, blank, kTile, kTile),
                      expected)
                << "cell " << column << "," << row;
        }
    }
}

TEST(TouchesBlank, RefusesTheRowAboveInAnotherColumnWhenTheBlankIsAtTheLeftEdge) {
    // Blank at (0, 2); the last tile of the row above, (3, 1), meets it through no edge of
    // its column, and (1, 1) is diagonal.
    EXPECT_FALSE(touchesBlank(3 * kTile, 1 * kTile, 0, 2 * kTile, kTile, kTile));
    EXPECT_FALSE(touchesBlank(1 * kTile, 1 * kTile, 0, 2 * kTile, kTile, kTile));
    EXPECT_TRUE(touchesBlank(0, 1 * kTile, 0, 2 * kTile, kTile, kTile));
    EXPECT_TRUE(touchesBlank(1 * kTile, 2 * kTile, 0, 2 * kTile, kTile, kTile));
    EXPECT_FALSE(touchesBlank(2 * kTile, 2 * kTile, 0, 2 * kTile, kTile, kTile));
}

TEST(IsSolved, ChecksEveryTileAgainstItsHomeCellAndWrapsRowsByTheWindowWidth) {
    for (int n : {4, 5}) {
        const int16_t size = static_cast<int16_t>(n == 4 ? 1500 : 1200);
        std::vector<TilePosition> tiles;
        for (int k = 0; k < n * n - 1; ++k)
            tiles.push_back({static_cast<double>(k % n * size), static_cast<double>(k / n * size)});
        const double width = 406.0 * 15;
        EXPECT_TRUE(isSolved(tiles, size, size, width)) << n;
        std::swap(tiles[0], tiles[1]);
        EXPECT_FALSE(isSolved(tiles, size, size, width)) << n;
        std::swap(tiles[0], tiles[1]);
        std::swap(tiles[static_cast<size_t>(n * n - 3)], tiles[static_cast<size_t>(n * n - 2)]);
        EXPECT_FALSE(isSolved(tiles, size, size, width)) << "the last two tiles swapped, " << n;
        // A narrower window wraps the rows sooner: the same positions are no longer home.
        EXPECT_FALSE(isSolved(tiles, size, size, (n - 1) * size)) << n;
    }
}

}  // namespace
