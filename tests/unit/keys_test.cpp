// The arrow keys on the main window: each slides the tile beside the blank as a click would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <optional>

#include "dialogs/keys_window.h"
#include "dialogs/name_entry.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/notice_bars.h"
#include "dialogs/top_five.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"
#include "support/solver.h"

using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

using Strings = std::vector<std::string>;

// A key as the window system delivers it: to the active window, then to its focus widget;
// a window that a modal one blocks never gets it.
void pressKey(GameFixture& game, Qt::Key key) { QTest::keyClick(game.form->windowHandle(), key); }

// Starts the game with the main window active, as after the notice's Ok on a desktop.
void startActive(GameFixture& game, int startIndex) {
    // The wait matters because activation is asynchronous: until the window is active there is no
    // focus widget, and the tests below both check QApplication::focusWidget() and post events to
    // it.
    game.start(startIndex);
    game.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.form.get()));
}

// A place on the board, counted from 0 at the top left, column first. The arrangement from cells()
// is row by row, so a cell's index there is row * side + column.
struct Cell {
    int column;
    int row;
};

// One board, one place for the blank and one key. A tile moves the way the arrow points, so it
// comes from the opposite side: with the blank on {1, 1}, Right takes the tile from {0, 1} and
// Down the one from {1, 0}. Where that cell would lie off the board, slid is empty and nothing may
// move.
struct KeyCase {
    const char* name;
    bool fourByFour;
    Cell blank;
    Qt::Key key;
    std::optional<Cell> slid;  // the cell whose tile moves into the blank
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class ArrowKey : public ::testing::TestWithParam<KeyCase> {};

// Brings the blank to its place, presses one key and compares the board, the clock and the sounds
// with what the case expects. Each case builds a game of its own, so no move carries over to the
// next.
TEST_P(ArrowKey, SlidesTheTileOnTheOppositeSideOfTheBlankAsAClickDoes) {
    const KeyCase c = GetParam();
    GameFixture game;
    startActive(game, 0);
    // The game starts with 4 x 4, so a 5 x 5 case has to deal a new board before the blank is
    // placed.
    if (!c.fourByFour) game.newBitmap(rules::Face::Numbers, false);
    game.moveBlankTo(c.blank.column, c.blank.row);
    // Moving the blank into place may itself start the clock or play sounds. Both are reset here,
    // so that whatever the checks find afterwards comes from the key.
    game.form->clock().stop();
    game.sound.played.clear();
    const std::vector<int> before = game.cells();

    pressKey(game, c.key);

    if (!c.slid) {
        EXPECT_EQ(game.cells(), before) << "a key with no tile to move moves nothing";
        EXPECT_FALSE(game.form->clock().running()) << "nor starts the clock";
        EXPECT_TRUE(game.sound.played.empty());
        return;
    }
    // The index is row by row with the side of the board in play: {2, 3} on 4 x 4 is 3 * 4 + 2 =
    // 14, {3, 2} on 5 x 5 is 2 * 5 + 3 = 13. It is read from the arrangement before the key, when
    // the tile was still there.
    const int tile =
        before[static_cast<size_t>(c.slid->row * (c.fourByFour ? 4 : 5) + c.slid->column)];
    // Together the two checks say that tile and blank have changed places: the tile is where the
    // blank was, and the blank where the tile was.
    EXPECT_EQ(game.tileAt(c.blank.column, c.blank.row), tile);
    EXPECT_EQ(game.blankCell(), std::make_pair(c.slid->column, c.slid->row));
    EXPECT_TRUE(game.form->clock().running()) << "a key move starts the clock";
    EXPECT_EQ(game.sound.played, Strings{"slide.wav"});
}

// Corners and edges give the keys that must do nothing, the middle cells those that have a tile to
// move. The last argument turns each case's name into the end of the test's name, so names must be
// unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BlankPlaces, ArrowKey,
                         ::testing::Values(
                             // 4 x 4: the bottom-right corner, where the blank is dealt.
                             KeyCase{"corner4_left", true, {3, 3}, Qt::Key_Left, std::nullopt},
                             KeyCase{"corner4_right", true, {3, 3}, Qt::Key_Right, Cell{2, 3}},
                             KeyCase{"corner4_up", true, {3, 3}, Qt::Key_Up, std::nullopt},
                             KeyCase{"corner4_down", true, {3, 3}, Qt::Key_Down, Cell{3, 2}},
                             // The top-left corner.
                             KeyCase{"topleft4_left", true, {0, 0}, Qt::Key_Left, Cell{1, 0}},
                             KeyCase{"topleft4_right", true, {0, 0}, Qt::Key_Right, std::nullopt},
                             KeyCase{"topleft4_up", true, {0, 0}, Qt::Key_Up, Cell{0, 1}},
                             KeyCase{"topleft4_down", true, {0, 0}, Qt::Key_Down, std::nullopt},
                             // The left edge and the middle.
                             KeyCase{"leftedge4_right", true, {0, 2}, Qt::Key_Right, std::nullopt},
                             KeyCase{"leftedge4_down", true, {0, 2}, Qt::Key_Down, Cell{0, 1}},
                             KeyCase{"middle4_left", true, {1, 1}, Qt::Key_Left, Cell{2, 1}},
                             KeyCase{"middle4_right", true, {1, 1}, Qt::Key_Right, Cell{0, 1}},
                             KeyCase{"middle4_up", true, {1, 1}, Qt::Key_Up, Cell{1, 2}},
                             KeyCase{"middle4_down", true, {1, 1}, Qt::Key_Down, Cell{1, 0}},
                             // 5 x 5: the corner, the top edge and the middle.
                             KeyCase{"corner5_left", false, {4, 4}, Qt::Key_Left, std::nullopt},
                             KeyCase{"corner5_right", false, {4, 4}, Qt::Key_Right, Cell{3, 4}},
                             KeyCase{"corner5_up", false, {4, 4}, Qt::Key_Up, std::nullopt},
                             KeyCase{"corner5_down", false, {4, 4}, Qt::Key_Down, Cell{4, 3}},
                             KeyCase{"top5_up", false, {2, 0}, Qt::Key_Up, Cell{2, 1}},
                             KeyCase{"top5_down", false, {2, 0}, Qt::Key_Down, std::nullopt},
                             KeyCase{"middle5_left", false, {2, 2}, Qt::Key_Left, Cell{3, 2}},
                             KeyCase{"middle5_up", false, {2, 2}, Qt::Key_Up, Cell{2, 3}}),
                         [](const auto& test) { return std::string(test.param.name); });

// The widget is given as a function because the cases are registered before any window exists; the
// test calls it on its own window. The lambdas capture nothing, which is what lets them convert to
// a plain function pointer.
struct FocusCase {
    const char* name;
    QWidget& (*focus)(board::MainWindow&);
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class ArrowKeyWithTheFocusOn : public ::testing::TestWithParam<FocusCase> {};

// Moves one tile to and fro with the focus on a tile or a button, where Qt would otherwise use the
// arrows to move the focus to a neighbouring control.
TEST_P(ArrowKeyWithTheFocusOn, SlidesATileAndLeavesTheFocusWhereItWas) {
    GameFixture game;
    startActive(game, 0);
    QWidget& focus = GetParam().focus(*game.form);
    focus.setFocus();
    // Without this a widget that refused the focus would leave the case testing some other one,
    // and the later focus check would mean nothing.
    ASSERT_EQ(QApplication::focusWidget(), &focus);
    // The blank is dealt at {3, 3}, so this is the tile to its left. Right slides it into the
    // corner and leaves the blank on {2, 3}; Left then takes it back from the blank's right.
    const int left = game.tileAt(2, 3);
    pressKey(game, Qt::Key_Right);
    EXPECT_EQ(game.tileAt(3, 3), left);
    pressKey(game, Qt::Key_Left);
    EXPECT_EQ(game.tileAt(2, 3), left);
    EXPECT_EQ(QApplication::focusWidget(), &focus) << "the arrows move no focus";
    EXPECT_TRUE(game.form->isVisible());
    // Exactly one slide for each of the two keys.
    EXPECT_EQ(game.sound.played, (Strings{"slide.wav", "slide.wav"}));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ArrowKeyWithTheFocusOn,
    ::testing::Values(
        FocusCase{"first_tile", [](board::MainWindow& w) -> QWidget& { return w.tile(0); }},
        FocusCase{"tile_beside_the_blank",
                  [](board::MainWindow& w) -> QWidget& { return w.tile(14); }},
        FocusCase{"new_bitmap",
                  [](board::MainWindow& w) -> QWidget& { return w.newBitmapButton(); }},
        FocusCase{"reset", [](board::MainWindow& w) -> QWidget& { return w.resetButton(); }},
        FocusCase{"exit", [](board::MainWindow& w) -> QWidget& { return w.exitButton(); }}),
    [](const auto& test) { return std::string(test.param.name); });

// A line edit uses Left and Right for its own cursor, so the board must not take them as well. Up
// and Down have no use in a single line, yet must not reach the board either.
TEST(ArrowKeys, InAClockBoxMoveTheTextCursorAndNoTile) {
    GameFixture game;
    startActive(game, 0);
    for (QLineEdit* box : {&game.form->minutesBox(), &game.form->secondsBox()}) {
        box->setFocus();
        box->setText("12");
        // Between the two digits, so that the cursor has room both ways: Left takes it from 1 to
        // 0, and two Rights from 0 to 2.
        box->setCursorPosition(1);
        const std::vector<int> before = game.cells();
        pressKey(game, Qt::Key_Left);
        EXPECT_EQ(box->cursorPosition(), 0);
        pressKey(game, Qt::Key_Right);
        pressKey(game, Qt::Key_Right);
        EXPECT_EQ(box->cursorPosition(), 2);
        pressKey(game, Qt::Key_Down);
        pressKey(game, Qt::Key_Up);
        EXPECT_EQ(game.cells(), before);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
    EXPECT_TRUE(game.sound.played.empty());
    EXPECT_FALSE(game.form->clock().running());
}

// Every arrow key pressed at the main window while another window is open; with the blank at
// the bottom-right cell, Right and Down would each move a tile.
void pressEveryArrow(GameFixture& game) {
    // The order matters little to the check: even if all four keys got through, the board would
    // differ. The blank would go round the 2 x 2 block in the corner and come back to {3, 3}, but
    // the three tiles there would have changed places.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) pressKey(game, key);
}

TEST(ArrowKeys, DoNothingWhileANoticeTheDialogOrABestTimesWindowIsOpen) {
    GameFixture game;
    // Gets a window's name when the arrows left the board alone under it. A window that never
    // opened, or under which a tile moved, is missing from the list, so the one comparison at the
    // end covers both.
    std::vector<std::string> unchangedUnder;
    const auto tryKeys = [&](const char* window) {
        const std::vector<int> before = game.cells();
        pressEveryArrow(game);
        if (game.cells() == before) unchangedUnder.push_back(window);
    };
    // The draw and the handler are set before showModeless(), because the notice opens and is
    // closed again within that call.
    game.random.draws.push_back(testing_support::drawForStartIndex(0, true));
    game.driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        tryKeys("notice");
        clickWidget(notice.okButton());
    });
    game.form->showModeless();
    game.driver.onShow<dialogs::NewBitmapDialog>([&](dialogs::NewBitmapDialog& dialog) {
        tryKeys("dialog");
        clickWidget(dialog.cancelButton());
    });
    clickWidget(game.form->newBitmapButton());

    // Worked out after the dialog's Cancel, from the board as it then stands. The handlers for the
    // three closing windows are set before the clicks that solve the puzzle and so open them.
    const std::vector<int> clicks = testing_support::solvingClicks(game.cells(), 4);
    game.driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        tryKeys("congratulations");
        clickWidget(bar.okButton());
    });
    game.driver.onShow<dialogs::NameEntry>([&](dialogs::NameEntry& entry) {
        tryKeys("name entry");
        QTest::keyClicks(&entry.nameBox(), "Ada");
        clickWidget(entry.okButton());
    });
    game.driver.onShow<dialogs::TopFiveTable>([&](dialogs::TopFiveTable& table) {
        tryKeys("top five");
        clickWidget(table.okButton());
    });
    for (int k : clicks) game.click(k);
    EXPECT_EQ(unchangedUnder,
              (Strings{"notice", "dialog", "congratulations", "name entry", "top five"}));
    EXPECT_TRUE(game.driver.allActionsUsed());
    // One slide for each click and no more: a key that had moved a tile under one of the windows
    // would add to the count.
    EXPECT_EQ(std::count(game.sound.played.begin(), game.sound.played.end(), "slide.wav"),
              static_cast<long>(clicks.size()));
}

TEST(ArrowKeys, AKeyMoveInsideAClicksPendingEventsIsTheMoveWhoseCheckCounts) {
    GameFixture game;
    startActive(game, 5);
    std::vector<int> clicks = testing_support::solvingClicks(game.cells(), 4);
    // Two moves are taken off the list below, and pop_back() on an empty vector is undefined.
    ASSERT_GE(clicks.size(), 2u);
    clicks.pop_back();  // the last move is made by a key
    // This tile's move leaves the blank beside the corner, on the cell the tile came from. From
    // {2, 3}, the corner tile must go left to finish; otherwise it came from {3, 2} and the corner
    // tile must go up.
    const int beforeLast = clicks.back();
    clicks.pop_back();
    for (int k : clicks) game.click(k);
    // The last move brings the tile on the bottom-right cell into the blank beside it.
    const Qt::Key last = game.tileAt(2, 3) == beforeLast ? Qt::Key_Left : Qt::Key_Up;
    game.driver.onShow<dialogs::CongratulationsBar>(
        [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
    game.driver.onShow<dialogs::NameEntry>(
        [](dialogs::NameEntry& entry) { clickWidget(entry.okButton()); });

    // The key waits in the queue and runs while the click before it lets pending events
    // run, between its move and its sound.
    QCoreApplication::postEvent(QApplication::focusWidget(),
                                new QKeyEvent(QEvent::KeyPress, last, Qt::NoModifier));
    game.click(beforeLast);
    QApplication::processEvents();

    // The blank, -1, is back on the bottom-right cell, so the key's move was made.
    EXPECT_EQ(game.cells().back(), -1);
    // The key finishes the puzzle while the click's handler is still under way. When that handler
    // goes on, it finds a solved board too, and must not announce the same win a second time.
    EXPECT_EQ(std::count(game.driver.shown.begin(), game.driver.shown.end(),
                         "dialogs::CongratulationsBar"),
              1);
    EXPECT_EQ(std::count(game.sound.played.begin(), game.sound.played.end(), "tada.wav"), 1);
    EXPECT_TRUE(game.driver.allActionsUsed());
}

// F1 opens the keys window over the main window, wherever the focus is on it; its lines fit
// their places, and its Ok (or a close request) closes it, the board as it was.
TEST(Keys, F1ShowsEveryKeyInAWindowOfItsOwn) {
    for (const bool fromClockBox : {false, true}) {
        GameFixture game;
        startActive(game, 0);
        if (fromClockBox) game.form->secondsBox().setFocus();
        const std::vector<int> before = game.form->board().arrangement();
        // The checks of the window run inside the handler; if the window never opened they would
        // be passed over silently, so this flag is tested after the key.
        bool shown = false;
        game.driver.onShow<dialogs::KeysWindow>([&](dialogs::KeysWindow& keys) {
            shown = true;
            EXPECT_EQ(keys.windowTitle(), "Keys");
            EXPECT_EQ(keys.leftTwips(), game.form->leftTwips());
            EXPECT_EQ(keys.outerWidthTwips(), game.form->outerWidthTwips());
            QStringList read;
            for (QLabel* line : keys.findChildren<QLabel*>()) {
                if (line->text().isEmpty()) continue;  // the icon
                read << line->text();
                // The height the text needs when wrapped to the label's width. The 10000 is merely
                // room enough that the height does not limit the measuring.
                const QRect needs = line->fontMetrics().boundingRect(
                    QRect(0, 0, line->width(), 10000), Qt::TextWordWrap, line->text());
                EXPECT_LE(needs.height(), line->height()) << line->text().toStdString();
                EXPECT_LE(line->geometry().bottom(), keys.okButton().geometry().top())
                    << line->text().toStdString();
            }
            // Compares order as well as wording: the labels must come in the same sequence as
            // lines().
            EXPECT_EQ(read, dialogs::KeysWindow::lines());
            if (!fromClockBox)
                testing_support::saveScreenshot(
                    testing_support::grabWindows({game.form.get(), &keys}), "keys-window");
            clickWidget(keys.okButton());
        });
        pressKey(game, Qt::Key_F1);
        EXPECT_TRUE(shown) << (fromClockBox ? "from a clock box" : "from a tile");
        EXPECT_EQ(game.form->board().arrangement(), before);
    }
}

TEST(Keys, EscapeStopsSolveAndOtherwiseDoesNothing) {
    GameFixture game;
    startActive(game, 0);
    const std::vector<int> before = game.form->board().arrangement();
    pressKey(game, Qt::Key_Escape);
    EXPECT_EQ(game.form->board().arrangement(), before);
    game.form->solveAction().trigger();
    // Two sounds show that Solve is well under way, so that Escape interrupts it between moves
    // rather than before it has begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.sound.played.size() >= 2; }, 20000));
    pressKey(game, Qt::Key_Escape);
    EXPECT_FALSE(game.form->assistant().solving());
    const size_t moves = game.sound.played.size();
    // Three steps' time, in which a Solve still running would have made another move and played
    // its sound.
    QTest::qWait(3 * board::Assistant::kSolveStepMs);
    EXPECT_EQ(game.sound.played.size(), moves) << "no move after Escape";
}

}  // namespace
