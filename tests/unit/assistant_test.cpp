// Hint and Solve on the real main window: the blinking tile, following the hints home, Solve
// played to the end or stopped, answers for a board that has moved on, a plan not proven
// shortest giving way, searches cancelled, and a game with help kept out of the top five.
#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "dialogs/name_entry.h"
#include "dialogs/notice_bars.h"
#include "solver/solver.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"
#include "support/solver.h"

using testing_support::clickWidget;
using testing_support::GameFixture;
using namespace std::chrono_literals;

namespace {

constexpr int kAnswerMs = 20000;  // generous: the sanitizer build searches slowly

// The tile shown inverted, or -1 once no tile is.
int invertedTile(GameFixture& game) {
    for (int k = 0; k < game.form->board().tileCount(); ++k)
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
    const auto [column, row] = game.blankCell();
    const rules::TwipsSize size = game.tileSize();
    const double dx = std::abs(box.left() - column * size.width) / size.width;
    const double dy = std::abs(box.top() - row * size.height) / size.height;
    return dx + dy == 1;
}

bool solved(GameFixture& game) {
    const std::vector<int> cells = game.form->board().arrangement();
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        if (cells[i] != static_cast<int>(i) + 1) return false;
    return true;
}

// Plays all but the last `left` moves of a solution, so that few remain.
void bringNearHome(GameFixture& game, size_t left) {
    const int n = game.form->board().side();
    std::vector<int> clicks = testing_support::solvingClicks(game.cells(), n);
    ASSERT_GT(clicks.size(), left);
    clicks.resize(clicks.size() - left);
    for (int k : clicks) game.click(k);
}

TEST(Hint, BlinksAMovableTileThreeTimesAndRestoresItExactly) {
    GameFixture game;
    game.start(4);
    const std::vector<int> before = game.form->board().arrangement();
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
    EXPECT_EQ(game.form->board().arrangement(), before) << "a hint moves nothing";
    EXPECT_FALSE(game.form->clock().running()) << "nor starts the clock";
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
    EXPECT_FALSE(game.form->clock().running());
    EXPECT_EQ(game.sound.played, (std::vector<std::string>{"slide.wav", "slide.wav", "slide.wav",
                                                           "slide.wav", "tada.wav"}));
    EXPECT_EQ(game.driver.shown.back(), "dialogs::CongratulationsBar")
        << "the bar, and no name entry after it";
}

// A click or an arrow key of the player's ends a Solve at once, and so does a new game: Reset
// Puzzle's or New Bitmap's new board is the player's to solve.
TEST(Solve, StopsAtOnceWhenThePlayerClicksPressesAnArrowOrStartsANewGame) {
    struct Interruption {
        const char* name;
        std::function<void(GameFixture&)> interrupt;
    };
    const std::vector<Interruption> interruptions = {
        {"a click", [](GameFixture& game) { game.click(game.tileAt(0, 0)); }},
        {"an arrow key", [](GameFixture& game) { QTest::keyClick(game.form.get(), Qt::Key_Down); }},
        {"Reset Puzzle",
         [](GameFixture& game) {
             game.random.draws.push_back(testing_support::drawForStartIndex(3, true));
             game.confirmNextNotice();
             clickWidget(game.form->resetButton());
         }},
        {"New Bitmap", [](GameFixture& game) { game.newBitmap(rules::Face::Letters, true, 3); }},
    };
    for (const Interruption& interruption : interruptions) {
        SCOPED_TRACE(interruption.name);
        GameFixture game;
        game.start(5);
        game.form->solveAction().trigger();
        // Wait for the first move the solve makes, then interrupt it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !game.sound.played.empty(); }, kAnswerMs));
        interruption.interrupt(game);
        EXPECT_FALSE(game.form->assistant().solving());
        const std::vector<int> afterInterruption = game.form->board().arrangement();
        // What was under way has answered, and no move is left to come.
        EXPECT_TRUE(QTest::qWaitFor([&] { return game.form->assistant().idle(); }, kAnswerMs));
        QCoreApplication::processEvents();
        EXPECT_FALSE(game.form->assistant().stepScheduled()) << "a move is still due";
        EXPECT_EQ(game.form->board().arrangement(), afterInterruption) << "no move after it";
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
    const std::vector<int> moved = game.form->board().arrangement();
    // Idle once the answer has been taken: a hint it gave would be blinking by now.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.form->assistant().idle(); }, kAnswerMs));
    EXPECT_EQ(invertedTile(game), -1) << "the old answer shows nothing";
    // A hint asked now answers for the board as it stands.
    const int tile = hintedTile(game);
    ASSERT_GE(tile, 0);
    EXPECT_TRUE(besideTheBlank(game, tile));
    EXPECT_EQ(game.form->board().arrangement(), moved);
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

// The tiles beside the blank of an arrangement (tile numbers, 0 for the blank).
std::vector<int> movableTiles(const std::vector<int>& cells) {
    const int n = cells.size() == 16 ? 4 : 5;
    const int blank = static_cast<int>(std::find(cells.begin(), cells.end(), 0) - cells.begin());
    std::vector<int> tiles;
    for (int cell = 0; cell < n * n; ++cell)
        if (std::abs(cell / n - blank / n) + std::abs(cell % n - blank % n) == 1)
            tiles.push_back(cells[static_cast<size_t>(cell)]);
    return tiles;
}

std::vector<int> afterSliding(std::vector<int> cells, int tileNumber) {
    std::iter_swap(std::find(cells.begin(), cells.end(), tileNumber),
                   std::find(cells.begin(), cells.end(), 0));
    return cells;
}

// A first search that ran out of time answers with a detour, two moves longer than the
// shortest way: after the first move, a tile slides out and straight back. Every later search
// is the solver's own. Following the hints must then take the shortest number of moves.
TEST(Hint, APlanNotProvenShortestGivesWayToTheShortestAfterTheNextMove) {
    GameFixture game;
    game.start(4);
    const std::vector<int> start = game.form->board().arrangement();
    const std::vector<int> shortest = solver::solve(start, 0ms).tiles;
    ASSERT_GE(shortest.size(), 3u);
    std::vector<int> outAndBack = movableTiles(afterSliding(start, shortest[0]));
    std::erase_if(outAndBack, [&](int tile) { return tile == shortest[0] || tile == shortest[1]; });
    ASSERT_FALSE(outAndBack.empty());
    std::vector<int> detour{shortest[0], outAndBack[0], outAndBack[0]};
    detour.insert(detour.end(), shortest.begin() + 1, shortest.end());

    auto searches = std::make_shared<std::atomic<int>>(0);
    game.form->assistant().useSearch(
        [searches, detour](const std::vector<int>& cells, const std::atomic<bool>& cancel) {
            if ((*searches)++ == 0) return solver::Solution{detour, false, 0};
            return solver::solve(cells, 0ms, &cancel);
        });
    game.driver.onShow<dialogs::CongratulationsBar>(
        [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
    std::vector<int> followed;
    while (!solved(game) && followed.size() < detour.size()) {
        const int tile = hintedTile(game);
        ASSERT_GE(tile, 0);
        followed.push_back(tile + 1);
        game.click(tile);
    }
    EXPECT_TRUE(solved(game));
    EXPECT_EQ(followed.size(), shortest.size()) << "the detour was followed";
    EXPECT_EQ(followed.front(), shortest.front()) << "the first hint comes from the first plan";
    EXPECT_NE(followed[1], outAndBack[0]);
}

// A search that returns only once it is cancelled, and tells whether it was.
struct SearchUntilCancelled {
    std::atomic<bool> started{false};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> returned{false};

    static board::SearchFunction in(const std::shared_ptr<SearchUntilCancelled>& state) {
        return [state](const std::vector<int>& cells, const std::atomic<bool>& cancel) {
            state->started = true;
            const auto giveUp = std::chrono::steady_clock::now() + 10s;
            while (!cancel && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(1ms);
            state->cancelled = cancel.load();
            const solver::Solution solution = solver::solve(cells, 1ms, &cancel);
            state->returned = true;
            return solution;
        };
    }
};

// A search nobody will use any more is cancelled at once: a board that has moved on, a new
// game, or Exit (whose program would otherwise wait for the search to run out).
TEST(Hint, ASearchIsCancelledWhenTheBoardMovesANewGameStartsOrTheGameExits) {
    struct Ending {
        const char* name;
        std::function<void(GameFixture&)> end;
    };
    const std::vector<Ending> endings = {
        {"a move", [](GameFixture& game) { game.click(game.tileAt(3, 2)); }},
        {"Reset Puzzle",
         [](GameFixture& game) {
             game.random.draws.push_back(testing_support::drawForStartIndex(3, true));
             game.confirmNextNotice();
             clickWidget(game.form->resetButton());
         }},
        {"Exit",
         [](GameFixture& game) {
             clickWidget(game.form->exitButton());
             game.form.reset();
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        GameFixture game;
        game.start(6);
        auto search = std::make_shared<SearchUntilCancelled>();
        game.form->assistant().useSearch(SearchUntilCancelled::in(search));
        game.form->hintAction().trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return search->started.load(); }, kAnswerMs));
        ending.end(game);
        EXPECT_TRUE(QTest::qWaitFor([&] { return search->returned.load(); }, kAnswerMs));
        EXPECT_TRUE(search->cancelled);
    }
}

}  // namespace
