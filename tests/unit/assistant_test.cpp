// Hint and Solve on the real main window: the blinking tile, following the hints home, Solve
// played to the end or stopped by a click, answers for a board that has moved on, and a game
// with help kept out of the top five.
#include <gtest/gtest.h>
#include <QAction>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <vector>

#include "dialogs/name_entry.h"
#include "dialogs/notice_bars.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"
#include "support/solver.h"

using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

constexpr int kAnswerMs = 20000;  // generous: the sanitizer build searches slowly

// The tile shown inverted, or -1 once no tile is.
int invertedTile(GameFixture& game) {
    for (int k = 0; k < game.state.TileCount; ++k)
        if (game.form->tile(k).shownInverted()) return k;
    return -1;
}

// Asks for a hint and gives the tile that blinks.
int hintedTile(GameFixture& game) {
    game.form->hintAction().trigger();
    int tile = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (tile = invertedTile(game)) >= 0; }, kAnswerMs));
    return tile;
}

bool besideTheBlank(GameFixture& game, int tile) {
    const auto& box = game.form->tile(tile);
    const int16_t bx = game.state.HomeX[game.state.TileCount];
    const int16_t by = game.state.HomeY[game.state.TileCount];
    const double dx = std::abs(box.left() - bx) / game.state.TileWidth;
    const double dy = std::abs(box.top() - by) / game.state.TileHeight;
    return dx + dy == 1;
}

bool solved(GameFixture& game) {
    const std::vector<int> cells = game.form->arrangement();
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        if (cells[i] != static_cast<int>(i) + 1) return false;
    return true;
}

// Plays all but the last `left` moves of a solution, so that few remain.
void bringNearHome(GameFixture& game, size_t left) {
    const int n = game.state.TileCount == 15 ? 4 : 5;
    std::vector<int> clicks = testing_support::solvingClicks(game.cells(), n);
    ASSERT_GT(clicks.size(), left);
    clicks.resize(clicks.size() - left);
    for (int k : clicks) game.click(k);
}

TEST(Hint, BlinksAMovableTileThreeTimesAndRestoresItExactly) {
    GameFixture game;
    game.start(4);
    const std::vector<int> before = game.form->arrangement();
    const int tile = hintedTile(game);
    ASSERT_GE(tile, 0);
    EXPECT_TRUE(besideTheBlank(game, tile));
    const QImage drawing = game.form->tile(tile).keptDrawing();
    testing_support::saveScreenshot(testing_support::grabWindows({game.form.get()}), "hint-blink");
    int phases = 1;
    bool wasInverted = true;
    (void)QTest::qWaitFor(
        [&] {
            const bool inverted = game.form->tile(tile).shownInverted();
            if (inverted != wasInverted) ++phases;
            wasInverted = inverted;
            return phases >= 6 && !inverted;
        },
        3000);
    EXPECT_EQ(phases, 6) << "three times inverted, three times as it is";
    EXPECT_FALSE(game.form->tile(tile).shownInverted());
    EXPECT_EQ(game.form->tile(tile).keptDrawing(), drawing);
    EXPECT_EQ(game.form->arrangement(), before) << "a hint moves nothing";
    EXPECT_EQ(game.state.Running, 0) << "nor starts the clock";
    EXPECT_EQ(hintedTile(game), tile) << "the same arrangement, the same hint";
}

TEST(Hint, FollowedFromAStartReachesTheSolvedBoardAndTheTimeIsNotRecorded) {
    {
        GameFixture game;
        game.start(9);
        game.driver.onShow<dialogs::CongratulationsBar>(
            [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
        int moves = 0;
        while (!solved(game) && moves < 200) {
            const int tile = hintedTile(game);
            ASSERT_GE(tile, 0);
            ASSERT_TRUE(besideTheBlank(game, tile));
            game.click(tile);
            ++moves;
        }
        EXPECT_TRUE(solved(game));
        EXPECT_EQ(game.driver.shown,
                  (std::vector<std::string>{"board::MainWindow", "dialogs::SolutionNotice",
                                            "dialogs::CongratulationsBar"}))
            << "no name entry: the qualification check is skipped";
        EXPECT_FALSE(std::filesystem::exists(game.state.IniFile));
    }
}

TEST(Solve, PlaysTheLastMovesThroughTheClickAndAnnouncesTheSolution) {
    GameFixture game;
    game.start(2);
    bringNearHome(game, 4);
    game.sound.played.clear();
    game.driver.onShow<dialogs::CongratulationsBar>(
        [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
    game.form->solveAction().trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !game.form->assistant().solving(); }, kAnswerMs));
    EXPECT_TRUE(solved(game));
    EXPECT_EQ(game.state.Running, 0);
    EXPECT_EQ(game.sound.played, (std::vector<std::string>{"slide.wav", "slide.wav", "slide.wav",
                                                           "slide.wav", "tada.wav"}));
    EXPECT_EQ(game.driver.shown.back(), "dialogs::CongratulationsBar")
        << "the bar, and no name entry after it";
}

// A click or an arrow key of the player's ends a Solve at once.
TEST(Solve, StopsAtOnceWhenThePlayerClicksOrPressesAnArrow) {
    const std::vector<std::function<void(GameFixture&)>> interruptions = {
        [](GameFixture& game) { game.click(game.tileAt(0, 0)); },
        [](GameFixture& game) { QTest::keyClick(game.form.get(), Qt::Key_Down); },
    };
    for (size_t i = 0; i < interruptions.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "a click" : "an arrow key");
        GameFixture game;
        game.start(5);
        game.form->solveAction().trigger();
        // Wait for the first move the solve makes, then interrupt it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !game.sound.played.empty(); }, kAnswerMs));
        interruptions[i](game);
        EXPECT_FALSE(game.form->assistant().solving());
        const std::vector<int> afterInterruption = game.form->arrangement();
        QTest::qWait(3 * board::Assistant::kSolveStepMs);
        EXPECT_EQ(game.form->arrangement(), afterInterruption) << "no move after it";
        EXPECT_FALSE(solved(game));
    }
}

TEST(Hint, AnAnswerForABoardThatHasMovedOnIsDropped) {
    GameFixture game;
    game.start(7);
    // Ask, and move before the answer can have come (the answer needs the event loop).
    game.form->hintAction().trigger();
    const int blank = game.tileAt(3, 2);  // the tile above the blank moves down
    game.click(blank);
    const std::vector<int> moved = game.form->arrangement();
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.form->assistant().idle(); }, kAnswerMs));
    QTest::qWait(50);
    EXPECT_EQ(invertedTile(game), -1) << "the old answer shows nothing";
    // A hint asked now answers for the board as it stands.
    const int tile = hintedTile(game);
    ASSERT_GE(tile, 0);
    EXPECT_TRUE(besideTheBlank(game, tile));
    EXPECT_EQ(game.form->arrangement(), moved);
}

TEST(Hint, AskedAgainWhileTheSearchStillRunsGivesOneAnswer) {
    GameFixture game;
    game.start(11);
    game.form->hintAction().trigger();
    game.form->hintAction().trigger();
    const int tile = hintedTile(game);
    ASSERT_GE(tile, 0);
    EXPECT_TRUE(besideTheBlank(game, tile));
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.form->assistant().idle(); }, kAnswerMs));
}

TEST(Hint, AResetGameCountsForTheTopFiveAgain) {
    GameFixture game;
    game.start(1);
    hintedTile(game);
    EXPECT_FALSE(game.form->mayEnterTopFive());
    game.random.draws.push_back(testing_support::drawForStartIndex(1, true));
    game.confirmNextNotice();
    clickWidget(game.form->resetButton());
    EXPECT_TRUE(game.form->mayEnterTopFive());
}

}  // namespace
