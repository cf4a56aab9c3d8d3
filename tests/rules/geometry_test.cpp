// The board's geometry: the screen-derived values and the best-times path.
#include <gtest/gtest.h>

#include <vector>

#include "rules/geometry.h"

using namespace rules;

namespace {

TEST(TwipsPerPixel, RoundsToEvenAndStaysWhereTheLayoutFitsSixteenBits) {
    // Ties go to the even neighbour, so 14.5 gives 14 but 15.5 gives 16. Results are held between
    // 1 and 69.
    const std::vector<std::pair<double, int>> cases{{15.0, 15}, {12.0, 12}, {14.4, 14}, {14.5, 14},
                                                    {15.5, 16}, {0.2, 1},   {200.0, 69}};
    for (auto [value, expected] : cases) EXPECT_EQ(roundTwipsPerPixel(value), expected) << value;
    // 470 * 69 is 32430, while 470 * 70 would be 32900 and overflow 16 bits.
    EXPECT_LE(470 * roundTwipsPerPixel(1e6), 32767);
}

TEST(MainWindowLeft, CentresTheWindowAndSaturatesOnHugeScreens) {
    // Half the screen's width less 200 pixels in twips: 9600 / 2 - 200 * 15 = 1800.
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
    // With a writable folder the file sits beside the executable. The endings .EXE and .bin give
    // way to .INI, whereas .warp is kept and .INI added after it. The dot in the folder v1.2 is
    // not taken for an ending.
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
    // An empty result tells the caller there is no place for the file, rather than giving a path
    // at the root.
    EXPECT_EQ(bestTimesPath("/usr/bin/tilewarp", false, ""), "")
        << "with no data folder there is no file";
    // The data folder matters only when the executable's own folder cannot be written.
    EXPECT_EQ(bestTimesPath("/home/ann/tilewarp", true, ""), "/home/ann/tilewarp.INI");
}

}  // namespace
