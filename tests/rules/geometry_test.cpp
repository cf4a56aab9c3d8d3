// The board's geometry: home cells, the screen-derived values and the best-times path.
#include <gtest/gtest.h>

#include <vector>

#include "rules/game_state.h"
#include "rules/geometry.h"

using namespace rules;

namespace {

struct LayoutCase {
    int twipsPerPixel;
    int tilePixels;
    int tileCount;
    std::vector<int> edges;  // the cells' left (and top) edges of one row, in twips
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.tileCount << " tiles at " << c.twipsPerPixel << " twips per pixel";
}

class HomeLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HomeLayout, LaysTheCellsOutInReadingOrderWithTheBlankBottomRight) {
    const LayoutCase c = GetParam();
    GameState state;
    state.TileWidth = state.TileHeight = static_cast<int16_t>(c.tilePixels * c.twipsPerPixel);
    state.TileCount = static_cast<int16_t>(c.tileCount);
    state.HomeX.fill(-1);
    state.HomeY.fill(-1);
    std::vector<int> visited;
    layOutHomeCells(state, 406.0 * c.twipsPerPixel, [&](int k) { visited.push_back(k); });

    const int n = static_cast<int>(c.edges.size());
    for (int k = 0; k <= c.tileCount; ++k) {
        EXPECT_EQ(state.HomeX[k], c.edges[k % n]) << "cell " << k;
        EXPECT_EQ(state.HomeY[k], c.edges[k / n]) << "cell " << k;
    }
    EXPECT_EQ(visited.size(), static_cast<size_t>(c.tileCount));
    EXPECT_EQ(state.HomeX[25], -1) << "slot 25 is never touched";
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
                             return std::to_string(test.param.tileCount) + "_tiles_at_" +
                                    std::to_string(test.param.twipsPerPixel);
                         });

TEST(NextCell, KeepsACellThatEndsExactlyAtTheWindowEdgeInTheRow) {
    EXPECT_EQ(nextCell({0, 0}, 100, 100, 200).x, 100);
    EXPECT_EQ(nextCell({100, 0}, 100, 100, 200).x, 0);
    EXPECT_EQ(nextCell({100, 0}, 100, 100, 200).y, 100);
}

TEST(NextCell, SaturatesInsteadOfWrappingPastSixteenBits) {
    const Cell next = nextCell({32000, 32000}, 8000, 8000, 1e9);
    EXPECT_EQ(next.x, 32767);
    EXPECT_EQ(next.y, 32000);
}

TEST(TwipsPerPixel, RoundsToEvenAndStaysWhereTheLayoutFitsSixteenBits) {
    const std::vector<std::pair<double, int>> cases{{15.0, 15}, {12.0, 12}, {14.4, 14}, {14.5, 14},
                                                    {15.5, 16}, {0.2, 1},   {200.0, 69}};
    for (auto [value, expected] : cases) EXPECT_EQ(roundTwipsPerPixel(value), expected) << value;
    EXPECT_LE(470 * roundTwipsPerPixel(1e6), 32767);
}

TEST(MainWindowLeft, CentresTheWindowAndSaturatesOnHugeScreens) {
    EXPECT_EQ(mainWindowLeft(640 * 15, 15), 1800);
    EXPECT_EQ(mainWindowLeft(800 * 15, 15), 3000);
    EXPECT_EQ(mainWindowLeft(1024 * 15, 15), 4680);
    EXPECT_EQ(mainWindowLeft(1024 * 12, 12), 3744);
    // 200 times the screen's own value, not the rounded one.
    EXPECT_EQ(mainWindowLeft(1000 * 14.4, 14.4), 7200 - 2880);
    // A 5120-pixel screen at 15 twips would need 35400 twips.
    EXPECT_EQ(mainWindowLeft(5120 * 15, 15), 32767);
}

TEST(BestTimesPath, FollowsTheExecutableOrFallsBackToTheDataFolder) {
    struct Case {
        const char* executable;
        bool writable;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"/home/p/games/tilewarp", true, "/home/p/games/tilewarp.INI"},
        {"/home/p/GAMES/PUZZLE.EXE", true, "/home/p/GAMES/PUZZLE.INI"},
        {"/home/p/puzzle.bin", true, "/home/p/puzzle.INI"},
        {"/home/p/v1.2/tilewarp", true, "/home/p/v1.2/tilewarp.INI"},
        {"/home/p/tile.warp", true, "/home/p/tile.warp.INI"},
        {"/usr/bin/tilewarp", false, "/data/tilewarp/tilewarp.INI"},
        {"/opt/PUZZLE.EXE", false, "/data/tilewarp/PUZZLE.INI"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bestTimesPath(c.executable, c.writable, "/data/tilewarp"), c.expected)
            << c.executable;
    EXPECT_EQ(bestTimesPath("/usr/bin/tilewarp", false, ""), "")
        << "with no data folder there is no file";
    EXPECT_EQ(bestTimesPath("/home/ann/tilewarp", true, ""), "/home/ann/tilewarp.INI");
}

}  // namespace
