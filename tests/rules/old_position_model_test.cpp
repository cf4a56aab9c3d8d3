// The old position model that the board value is held to (old_position_model.h), pinned by
// its own cases: the home cells in reading order, the start cells in twips, the touch test and
// the solved check over places.
#include "old_position_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace old_position_model;

namespace {

// Checks the reference position model against numbers worked out by hand in twips. The layout
// cases run a whole position state through the home layout for each board size and pixel density,
// while the other tests call single functions on bare coordinates. Expected homes follow reading
// order, where tile k of an n-wide board belongs at column k % n and row k / n. Each test builds
// its own state, so they do not depend on the order they run in.
struct LayoutCase {
    int twipsPerPixel;
    int tilePixels;
    int tileCount;
    std::vector<int> edges;  // the cells' left (and top) edges of one row, in twips
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; without it a failing case would print as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.tileCount << " tiles at " << c.twipsPerPixel << " twips per pixel";
}

class HomeLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HomeLayout, LaysTheCellsOutInReadingOrderWithTheBlankBottomRight) {
    const LayoutCase c = GetParam();
    PositionState state;
    state.TileWidth = state.TileHeight = static_cast<int16_t>(c.tilePixels * c.twipsPerPixel);
    state.TileCount = static_cast<int16_t>(c.tileCount);
    // Zero is a real cell edge, so -1 marks the slots that the layout has not written.
    state.HomeX.fill(-1);
    state.HomeY.fill(-1);
    std::vector<int> visited;
    // The width is 406 pixels in the case's own twips. At 15 twips that is 6090, which holds four
    // tiles of 1500 (6000) but not a fifth (7500), so the rows wrap where the edges list ends.
    layOutHomeCells(state, 406.0 * c.twipsPerPixel, [&](int k) { visited.push_back(k); });

    const int n = static_cast<int>(c.edges.size());
    // The loop includes k == tileCount, the blank's home. With 15 tiles, cell 15 takes edges[3]
    // both ways, which is (4500, 4500).
    for (int k = 0; k <= c.tileCount; ++k) {
        EXPECT_EQ(state.HomeX[k], c.edges[k % n]) << "cell " << k;
        EXPECT_EQ(state.HomeY[k], c.edges[k / n]) << "cell " << k;
    }
    // One more cell is laid out than there are tiles, but the callback is expected for the tiles
    // only, not for the blank's cell.
    EXPECT_EQ(visited.size(), static_cast<size_t>(c.tileCount));
    EXPECT_EQ(state.HomeX[25], -1) << "slot 25 is never touched";
    // Slot 16 lies just past the 16 cells of the small board. On the large board it is a real
    // cell, so the check is limited to 15 tiles.
    if (c.tileCount == 15) {
        EXPECT_EQ(state.HomeX[16], -1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBoardsAtBothDensities, HomeLayout,
                         ::testing::Values(LayoutCase{15, 100, 15, {0, 1500, 3000, 4500}},
                                           LayoutCase{15, 80, 24, {0, 1200, 2400, 3600, 4800}},
                                           LayoutCase{12, 100, 15, {0, 1200, 2400, 3600}},
                                           LayoutCase{12, 80, 24, {0, 960, 1920, 2880, 3840}}),
                         [](const auto& test) {
                             // Test name suffixes must be unique and may hold only letters, digits
                             // and underscores, for example 15_tiles_at_12.
                             return std::to_string(test.param.tileCount) + "_tiles_at_" +
                                    std::to_string(test.param.twipsPerPixel);
                         });

TEST(NextCell, KeepsACellThatEndsExactlyAtTheWindowEdgeInTheRow) {
    // The next cell would span 100 to 200, which ends exactly at the width and stays. From x = 100
    // it would end at 300, so it goes to the start of the next row.
    EXPECT_EQ(nextCell({0, 0}, 100, 100, 200).x, 100);
    EXPECT_EQ(nextCell({100, 0}, 100, 100, 200).x, 0);
    EXPECT_EQ(nextCell({100, 0}, 100, 100, 200).y, 100);
}

TEST(NextCell, SaturatesInsteadOfWrappingPastSixteenBits) {
    // 32000 + 8000 is 40000, beyond the int16_t maximum of 32767; wrapping would give -25536. The
    // huge width keeps the row from ending, so y must not change.
    const Cell next = nextCell({32000, 32000}, 8000, 8000, 1e9);
    EXPECT_EQ(next.x, 32767);
    EXPECT_EQ(next.y, 32000);
}

constexpr int16_t kTile = 1500;

TEST(TouchesBlank, AcceptsExactlyTheFourCellsBesideTheBlank) {
    // The blank on cell (1, 1) of the 4 x 4 board; every other cell of the board.
    const int16_t blank = kTile;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Steps across plus steps down: 1 beside the blank, 2 for a diagonal such as (0, 0),
            // and 0 for the blank's own cell, which must be refused as well.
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
    // The same row is not enough: this tile is 3000 twips away, two tile widths.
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
        // Undoing the swap makes the list solved again, so the next check fails only because of
        // the last two tiles.
        std::swap(tiles[0], tiles[1]);
        std::swap(tiles[static_cast<size_t>(n * n - 3)], tiles[static_cast<size_t>(n * n - 2)]);
        EXPECT_FALSE(isSolved(tiles, size, size, width)) << "the last two tiles swapped, " << n;
        // A narrower window wraps the rows sooner: the same positions are no longer home.
        EXPECT_FALSE(isSolved(tiles, size, size, (n - 1) * size)) << n;
    }
}

TEST(TilesHome, CountsTheTilesOnTheirOwnCells) {
    std::vector<TilePosition> tiles;
    for (int k = 0; k < 15; ++k)
        tiles.push_back({static_cast<double>(k % 4 * kTile), static_cast<double>(k / 4 * kTile)});
    const double width = 406.0 * 15;
    EXPECT_EQ(tilesHome(tiles, kTile, kTile, width), 15);
    // A swap takes two tiles off their homes, 15 - 2 = 13. It is not undone, so the move of tile
    // 14 below brings the count to 12.
    std::swap(tiles[3], tiles[9]);
    EXPECT_EQ(tilesHome(tiles, kTile, kTile, width), 13);
    tiles[14] = {3 * kTile, 3 * kTile};  // the last tile moved into the blank's home
    EXPECT_EQ(tilesHome(tiles, kTile, kTile, width), 12);
}

TEST(FillStartCells, HandsEntryZeroToTheStartTile) {
    PositionState four;
    four.TileWidth = four.TileHeight = 1500;
    four.TileCount = 15;
    four.StartX.fill(-1);
    // The last argument gives twips per pixel for each axis, so entry 0 at pixel (100, 200)
    // becomes (1500, 3000).
    fillStartCells(four, 0, {15, 15});
    EXPECT_EQ(four.StartX[0], 1500);
    EXPECT_EQ(four.StartY[0], 3000);
    EXPECT_EQ(four.StartX[1], 0);
    EXPECT_EQ(four.StartY[1], 1500);
    EXPECT_EQ(four.StartX[14], 0);
    EXPECT_EQ(four.StartY[14], 3000);
    EXPECT_EQ(four.StartX[15], -1) << "slots past the tiles stay untouched";

    // The expected cells follow tile = (start + entry) % tiles. With start 1, entry 14 lands on
    // tile 15 % 15 = 0, and so does entry 23 of the 24 below.
    fillStartCells(four, 1, {15, 15});
    EXPECT_EQ(four.StartX[1], 1500);  // entry 0, (100, 200)
    EXPECT_EQ(four.StartY[1], 3000);
    EXPECT_EQ(four.StartX[0], 0);  // entry 14, (0, 200)
    EXPECT_EQ(four.StartY[0], 3000);

    PositionState five;
    five.TileWidth = five.TileHeight = 80 * 12;
    five.TileCount = 24;
    fillStartCells(five, 1, {12, 12});
    EXPECT_EQ(five.StartX[1], 80 * 12);  // entry 0, (80, 160)
    EXPECT_EQ(five.StartY[1], 160 * 12);
    EXPECT_EQ(five.StartX[0], 320 * 12);  // entry 23, (320, 0)
    EXPECT_EQ(five.StartY[0], 0);
}

}  // namespace
