// Start-up: the window, its controls and the solved board the player sees first.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/main_window_layout.h"
#include "dialogs/notice_bars.h"
#include "platform/system.h"
#include "rules/geometry.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"

using testing_support::GameFixture;
namespace layout = board::layout;

namespace {

// One screen to start up on. Each expected mainLeft is half of what the screen's width leaves over
// beside 400 pixels, in twips: 1024 pixels at 15 make 15360, less 6000 is 9360, and half of that
// is 4680.
struct ScreenCase {
    int widthPixels;
    double twipsPerPixel;  // across, and down too unless twipsPerPixelDown is given
    int16_t mainLeft;
    // Zero stands for "the same as across", so square-pixel cases can leave it out.
    double twipsPerPixelDown = 0;

    double down() const { return twipsPerPixelDown > 0 ? twipsPerPixelDown : twipsPerPixel; }
    // Becomes part of the test's name, where gtest takes letters, digits and underscores and
    // refuses duplicates. The casts drop the decimal point that to_string would write for a
    // double, and the "x12" suffix keeps the case 1024 at 15 by 12 apart from 1024 at 15.
    std::string name() const {
        std::string text = std::to_string(widthPixels) + "px_at_" +
                           std::to_string(static_cast<int>(twipsPerPixel));
        if (down() != twipsPerPixel) text += 'x' + std::to_string(static_cast<int>(down()));
        return text;
    }
};

// gtest finds this by argument-dependent lookup and prints the case's name in messages instead of
// the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name(); }

class StartupOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// Across and down, each in its own scale: the window and the tiles keep their sizes in pixels,
// the tiles and the buttons their places.
TEST_P(StartupOnScreen, PlacesTheWindowAtTheTopLeftOfCentre) {
    const ScreenCase screen = GetParam();
    GameFixture game(
        testing_support::FakeScreen(screen.widthPixels, screen.twipsPerPixel, screen.down()));
    game.start();
    const int across = static_cast<int>(screen.twipsPerPixel);
    const int down = static_cast<int>(screen.down());
    EXPECT_EQ(game.form->leftTwips(), screen.mainLeft);
    EXPECT_EQ(game.form->topTwips(), 0);
    EXPECT_EQ(game.form->outerWidthTwips(), layout::kOuterWidthPixels * across);
    EXPECT_EQ(game.form->outerHeightTwips(), layout::kOuterHeightPixels * down);
    // The same pixel size in each case: the twips checked above change with the scale, the window
    // on the screen does not.
    EXPECT_EQ(game.form->frameGeometry().size(),
              QSize(layout::kOuterWidthPixels, layout::kOuterHeightPixels));
    const rules::TwipsSize size = game.tileSize();
    EXPECT_EQ(size.height, 100 * down);
    for (int k = 0; k < game.form->board().tileCount(); ++k) {
        const auto& tile = game.form->tile(k);
        // The board is scrambled by now, so a tile's index does not tell its cell. The cell is
        // worked out from the tile's own twips and must agree with its pixels: at 15 twips per
        // pixel a left of 3000 divided by a width of 1500 is column 2, which must be drawn at x =
        // 200.
        const int column = static_cast<int>(tile.left()) / size.width;
        const int row = static_cast<int>(tile.top()) / size.height;
        EXPECT_EQ(tile.geometry(), QRect(column * 100, row * 100, 100, 100)) << "tile " << k;
    }
    EXPECT_EQ(game.form->resetButton().pos(),
              QPoint(layout::kResetLeftPixels, layout::kButtonsTopPixels));
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupOnScreen,
                         ::testing::Values(ScreenCase{640, 15, 1800}, ScreenCase{800, 15, 3000},
                                           ScreenCase{1024, 15, 4680}, ScreenCase{640, 12, 1440},
                                           ScreenCase{1024, 12, 3744},
                                           ScreenCase{1024, 15, 4680, 12},
                                           ScreenCase{1024, 12, 3744, 15}),
                         [](const auto& test) { return test.param.name(); });

TEST(Startup, ShowsTheNoticeOverTheSolvedBoardThenScrambles) {
    GameFixture game;
    std::vector<std::pair<int, int>> underNotice;
    // Runs while the notice is open, the one moment at which the solved board can be read.
    // Clicking OK lets the start-up go on to the scramble.
    game.driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        for (int k = 0; k < 15; ++k) underNotice.push_back({game.tileAt(k % 4, k / 4), k});
        testing_support::saveScreenshot(testing_support::grabWindows({game.form.get(), &notice}),
                                        "startup-solution-notice");
        testing_support::clickWidget(notice.okButton());
    });
    // Has to be queued before the window is shown, because the scramble takes place inside
    // showModeless, as soon as the notice has been closed.
    game.random.draws.push_back(testing_support::drawForStartIndex(0, true));
    game.form->showModeless();
    // In the solved order tile k lies in column k % 4 of row k / 4, so tile 6 belongs in column 2
    // of row 1.
    for (auto [tile, cell] : underNotice) EXPECT_EQ(tile, cell);
    // Start index 0: tile 0 on (100, 200) pixels.
    EXPECT_EQ(game.form->tile(0).left(), 1500);
    EXPECT_EQ(game.form->tile(0).top(), 3000);
    testing_support::saveScreenshot(testing_support::grabWindows({game.form.get()}),
                                    "startup-scrambled");
}

}  // namespace

namespace {

TEST(Startup, SetsTheBestTimesFileTheFaceTheBoardAndTheClock) {
    GameFixture game;
    // The 3 is the start tile: it receives the first entry of the start table, (1500, 3000) twips,
    // which is where tile 0 goes when the start index is 0.
    game.start(3);
    const rules::GameState& s = game.state;
    EXPECT_EQ(s.IniFile, game.executable.path() + ".INI");
    EXPECT_FALSE(s.NoBestTimesFileTold);
    EXPECT_EQ(game.faceName(), "Numbers");
    EXPECT_EQ(game.form->bitmapInPlay(),
              (rules::BitmapChoice{rules::Face::Numbers, rules::BoardSize::FourByFour}));
    EXPECT_EQ(platform::twipsPerPixelX(), 15);
    EXPECT_EQ(platform::twipsPerPixelY(), 15);
    // The same left as in the 1024-pixel case at 15 twips per pixel above.
    EXPECT_EQ(game.form->leftTwips(), 4680);
    EXPECT_FALSE(game.form->clock().running());
    EXPECT_EQ(game.tileSize().width, 1500);
    EXPECT_EQ(game.tileSize().height, 1500);
    const rules::Board& board = game.form->board();
    ASSERT_EQ(board.tileCount(), 15);
    // Homes are the solved cells and stay put when the tiles are scrambled: tile 14 keeps column 2
    // of row 3, next to the blank's home in the corner.
    for (int k = 0; k < 15; ++k) EXPECT_EQ(board.homeOf(k), (rules::BoardCell{k % 4, k / 4})) << k;
    EXPECT_EQ(board.blankCell(), (rules::BoardCell{3, 3}));
    EXPECT_EQ(game.form->tile(3).left(), 1500) << "entry 0 of the start table goes to start tile 3";
    EXPECT_EQ(game.form->tile(3).top(), 3000);
    EXPECT_EQ(game.minutes(), "0");
    EXPECT_EQ(game.seconds(), "0");
}

TEST(Startup, PlacesEveryControlAndKeepsEveryCaptionInside) {
    GameFixture game;
    game.start();
    struct Expected {
        QWidget* control;
        QRect pixels;
    };
    board::MainWindow& form = *game.form;
    // The clock's labels are looked up by their caption, with null when no label bears it. Both
    // returns are cast to QWidget* because a lambda without a declared return type needs the same
    // type from each.
    auto labelWith = [&](const char* caption) {
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->text() == caption) return static_cast<QWidget*>(label);
        return static_cast<QWidget*>(nullptr);
    };
    // At its place in pixels, with its size in twips (15 to the pixel).
    const auto at = [](int left, int top, const platform::TwipsRect& asMade) {
        return QRect(left, top, asMade.width / 15, asMade.height / 15);
    };
    const std::vector<Expected> expected{
        {&form.exitButton(),
         at(layout::kExitLeftPixels, layout::kButtonsTopPixels, layout::kExitButtonAsMade)},
        {&form.newBitmapButton(), at(layout::kNewBitmapLeftPixels, layout::kButtonsTopPixels,
                                     layout::kNewBitmapButtonAsMade)},
        {&form.resetButton(),
         at(layout::kResetLeftPixels, layout::kButtonsTopPixels, layout::kResetButtonAsMade)},
        {&form.minutesBox(), at(layout::kMinutesBoxLeftPixels, layout::kClockBoxesTopPixels,
                                layout::kMinutesBoxAsMade)},
        {&form.secondsBox(), at(layout::kSecondsBoxLeftPixels, layout::kClockBoxesTopPixels,
                                layout::kSecondsBoxAsMade)},
        {labelWith("Min:"), at(layout::kMinutesLabelLeftPixels, layout::kClockLabelsTopPixels,
                               layout::kMinutesLabelAsMade)},
        {labelWith("Sec:"), at(layout::kSecondsLabelLeftPixels, layout::kClockLabelsTopPixels,
                               layout::kSecondsLabelAsMade)},
    };
    for (const Expected& e : expected) {
        // Stops the test at a caption that was not found, so neither the next line nor the label
        // loop further down goes through a null pointer.
        ASSERT_NE(e.control, nullptr);
        EXPECT_EQ(e.control->geometry(), e.pixels) << e.control->metaObject()->className();
    }
    for (QPushButton* button : {&form.exitButton(), &form.newBitmapButton(), &form.resetButton()}) {
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        // The 8 pixels leave room for the button's border beside its bold caption.
        EXPECT_LT(textWidth, button->width() - 8) << button->text().toStdString();
        EXPECT_TRUE(button->font().bold());
    }
    for (const char* caption : {"Min:", "Sec:"}) {
        QWidget* label = labelWith(caption);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(caption), label->width()) << caption;
    }
    EXPECT_GE(form.geometry().width(), 400) << "the board fits the client area";
    EXPECT_GE(form.geometry().height(), 440) << "every control fits the client area";
}

TEST(Startup, ShowsTheFifteenTilesInPlayOnlyAndTheFocusOnTheFirstTile) {
    GameFixture game;
    game.start();
    // Fatal on a mismatch, since the loop below asks for tiles 0 to 14 by index.
    ASSERT_EQ(game.form->loadedTiles(), 15);
    for (int k = 0; k < 15; ++k) EXPECT_TRUE(game.form->tile(k).isVisible()) << k;
    // For a top-level window, focusWidget names the child that has the focus or would get it on
    // activation, so the check does not depend on the window being active.
    EXPECT_EQ(game.form->focusWidget(), &game.form->tile(0));
    EXPECT_EQ(game.form->windowTitle(), "Tilewarp for Windows95");
    EXPECT_FALSE(game.form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(Startup, TakesNoClickOnTheBoardWhileTheNoticeIsOpen) {
    GameFixture game;
    // A value that differs from the expected 11, so the check at the end also fails if the notice
    // never opens.
    int tileAbove = -2;
    game.driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        // Column 3 of row 2 is right above the blank corner, so this is a tile that has a free
        // cell to slide into; a click elsewhere could be ignored for another reason.
        tileAbove = game.tileAt(3, 2);
        const QPoint centre = game.form->tile(tileAbove).geometry().center();
        // Sent to the native window rather than to the tile's widget, so Qt routes the click as it
        // does real mouse input, including the blocking by a modal dialog.
        QTest::mouseClick(game.form->windowHandle(), Qt::LeftButton, {}, centre);
        QTest::mouseClick(game.form->windowHandle(), Qt::LeftButton, {}, centre);
        testing_support::clickWidget(notice.okButton());
    });
    game.random.draws.push_back(testing_support::drawForStartIndex(0, true));
    game.form->showModeless();
    // 2 * 4 + 3 = 11: the board is still solved while the notice is open.
    EXPECT_EQ(tileAbove, 11);
    EXPECT_FALSE(game.form->clock().running());
    EXPECT_TRUE(game.sound.played.empty());
}

// The order in which the main window is first painted and the notice is first shown. With
// `paints` false the main window is never painted, as when it never comes to the screen.
class FirstPaintAndNotice : public QObject {
public:
    FirstPaintAndNotice(QWidget& main, bool paints) : main_(main), paints_(paints) {
        // A filter on the application sees an event before the widget it is meant for, whichever
        // widget that is. It must be in place before the window is shown, or the first paint would
        // be missed.
        qApp->installEventFilter(this);
    }
    ~FirstPaintAndNotice() override { qApp->removeEventFilter(this); }
    std::vector<std::string> order;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Notes just the first time something happens, so repaints do not lengthen the list.
        const auto note = [this](const char* what) {
            if (std::find(order.begin(), order.end(), what) == order.end()) order.push_back(what);
        };
        if (event->type() == QEvent::Paint && watched == &main_) {
            // Returning true swallows the event: the main window never gets to paint, and nothing
            // is noted.
            if (!paints_) return true;
            note("main window painted");
        }
        // Show events reach many objects; the cast gives null for those that are not the notice.
        if (event->type() == QEvent::Show && qobject_cast<dialogs::SolutionNotice*>(watched))
            note("notice shown");
        return false;
    }

private:
    QWidget& main_;
    bool paints_;
};

// The notice opens once the solved board is on the screen, not in the way of its first paint;
// over a main window that never comes to the screen it opens all the same, a moment later.
TEST(Startup, OpensTheNoticeOnceTheMainWindowHasBeenPainted) {
    for (const bool onScreen : {true, false}) {
        GameFixture game;
        // Declared after the game, so it is destroyed first and stops filtering before the window
        // it refers to goes away.
        FirstPaintAndNotice events(*game.form, onScreen);
        game.start();
        EXPECT_TRUE(game.driver.allActionsUsed()) << "on screen: " << onScreen;
        const std::vector<std::string> expected =
            onScreen ? std::vector<std::string>{"main window painted", "notice shown"}
                     : std::vector<std::string>{"notice shown"};
        EXPECT_EQ(events.order, expected);
        // Tile 0 lies at left 0 on the solved board, so another left shows that the scramble
        // followed the notice.
        EXPECT_NE(game.form->tile(0).left(), 0) << "not scrambled; on screen: " << onScreen;
    }
}

// The limits on red and green rule out white and the greys of the tile, whose three channels are
// equal; the slack allows for smoothed edges of the digits.
bool isBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 90 && qGreen(pixel) < 90; }

// The first column of tile k's face that holds a blue pixel.
int firstBlueColumn(const QImage& board, int k) {
    // QRect's right() and bottom() are the last pixels inside, hence the <= in the loops. Going
    // column by column makes the first hit the leftmost one. Without a hit the result is -1, which
    // fails the caller's lower bound.
    const QRect cell(k % 4 * 100, k / 4 * 100, 100, 100);
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (isBlue(board.pixel(x, y))) return x - cell.left();
    return -1;
}

TEST(Startup, DrawsTheSolvedBoardOfNumberedGreyTilesOverTheWhiteBox) {
    GameFixture game;
    QImage board;
    game.driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        // Grabbed while the notice is open, because the tiles are scrambled once it closes. grab()
        // renders the widget itself, so the notice does not cover the picture.
        board = game.form->grab().toImage();
        testing_support::clickWidget(notice.okButton());
    });
    game.random.draws.push_back(0.0f);
    game.form->showModeless();
    ASSERT_FALSE(board.isNull());
    testing_support::saveScreenshot(board, "startup-solved-board");

    // The blank cell shows the white box, which ends one row short of the board's foot.
    const int right = layout::kBoardSidePixels;
    // The last white row, not the first one after it: row foot must be white and row foot + 1 must
    // not.
    const int foot = layout::kWhiteBoxHeightPixels;
    for (QPoint p :
         {QPoint(300, 300), QPoint(350, 350), QPoint(right - 1, foot), QPoint(right, foot)})
        EXPECT_EQ(board.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    EXPECT_NE(board.pixelColor(350, foot + 1), QColor(Qt::white));
    for (int k = 0; k < 15; ++k) {
        const QPoint origin(k % 4 * 100, k / 4 * 100);
        // Across a tile's edge at mid-height: a black line at column 0, the white highlight at
        // column 1 and the dark shadow at column 98. The face colour is read at row 8, above the
        // digits.
        EXPECT_EQ(board.pixelColor(origin + QPoint(0, 50)), QColor(Qt::black)) << k;
        EXPECT_EQ(board.pixelColor(origin + QPoint(1, 50)), QColor(Qt::white)) << k;
        EXPECT_EQ(board.pixelColor(origin + QPoint(98, 50)), QColor(128, 128, 128)) << k;
        EXPECT_EQ(board.pixelColor(origin + QPoint(50, 8)), QColor(192, 192, 192)) << k;
        // " 1" to " 9" start a third of the way across, " 10" to " 15" a fifth: the blank
        // comes first, so the digits begin a little further right.
        const int textStart = k < 9 ? 33 : 20;
        const int firstBlue = firstBlueColumn(board, k);
        // For tile 0 the first blue column must be 34 to 52, for tile 9, which shows " 10", 21 to
        // 39.
        EXPECT_GT(firstBlue, textStart) << "tile " << k;
        EXPECT_LT(firstBlue, textStart + 20) << "tile " << k;
    }
}

}  // namespace

namespace {

// A service or a root shell without a login has no HOME: the folder comes from the password
// database, never from the root of the file system.
TEST(Startup, WithoutHomeTheDataFolderComesFromTheAccount) {
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied before the variables are removed, since unsetenv may invalidate the text getenv
    // points to. Afterwards the pointers are merely tested for null, which tells a variable that
    // was unset from one that was empty.
    const std::string savedHome = home ? home : "";
    const std::string savedDataHome = dataHome ? dataHome : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    const std::string folder = platform::playerDataFolderPath();
    // Put back before the first assertion: a fatal failure leaves the test at once and would
    // otherwise leave later tests in this process without HOME.
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
    if (dataHome) ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);

    const struct passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(folder, std::string(account->pw_dir) + "/.local/share/tilewarp");
    // rfind from position 0 can match at the very start alone, so this refuses a path that begins
    // with "/.local", as an empty home folder would give.
    EXPECT_NE(folder.rfind("/.local", 0), 0u);
}

}  // namespace
