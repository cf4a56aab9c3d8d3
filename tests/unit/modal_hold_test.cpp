// A modal window of the game holds the main window by itself: whatever input the window
// system lets through to the main window (a window manager that never shows the modal one),
// and a screen reader's actions, change nothing there. And no window manager's frame
// shrinks a window below the client it was designed with.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "board/main_window_layout.h"
#include "dialogs/name_entry_layout.h"
#include "dialogs/new_bitmap_layout.h"
#include "dialogs/notice_bars.h"
#include "dialogs/notice_bars_layout.h"
#include "platform/form.h"
#include "support/game_fixture.h"

using platform::FormBorder;
using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

void pressThroughReader(QObject& object) {
    QAccessible::queryAccessibleInterface(&object)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

// Everything that reaches the main window's widgets directly rather than through Qt's
// blocking of windows below a modal one; returns once the game has taken each of them.
void tryEveryInputOnTheMainWindow(board::MainWindow& main, int tileBesideTheBlank) {
    QWidget& tile = main.tile(tileBesideTheBlank);
    QTest::mouseClick(&tile, Qt::LeftButton);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &right);
    pressThroughReader(tile);
    // The reader's button press is an animated click, which lands 100 ms later: each button's
    // click is waited for, and by then the game's own handler of it has run.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* button : {&main.resetButton(), &main.newBitmapButton(), &main.exitButton()}) {
        clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        pressThroughReader(*button);
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(clicks.begin(), clicks.end(),
                               [](const auto& spy) { return spy->count() == 1; });
        },
        10000))
        << "a reader's press never clicked its button";
    // And what the tile's press may have queued.
    QCoreApplication::processEvents();
}

class ReaderOn : public ::testing::Test {
protected:
    void SetUp() override { QAccessible::setActive(true); }
    void TearDown() override { QAccessible::setActive(false); }
};

TEST_F(ReaderOn, WhileANoticeBarIsOpenNoInputReachesTheMainWindow) {
    GameFixture game;
    game.random.draws.push_back(testing_support::drawForStartIndex(0, true));
    std::vector<int> boardUnderTheNotice;
    game.driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        const std::vector<int> before = game.cells();
        tryEveryInputOnTheMainWindow(*game.form, game.tileAt(2, 3));
        boardUnderTheNotice = game.cells();
        EXPECT_EQ(boardUnderTheNotice, before);
        EXPECT_FALSE(game.form->clock().running()) << "the clock started under the notice";
        EXPECT_TRUE(game.sound.played.empty());
        EXPECT_TRUE(notice.isVisible());
        clickWidget(notice.okButton());
    });
    game.form->showModeless();

    EXPECT_TRUE(game.driver.allActionsUsed());
    EXPECT_EQ(game.driver.shown,
              (std::vector<std::string>{"board::MainWindow", "dialogs::SolutionNotice"}))
        << "Reset Puzzle or New Bitmap ran under the notice";
    EXPECT_TRUE(game.form->isVisible()) << "Exit ran under the notice";
    EXPECT_FALSE(game.form->isUnloaded());

    // Once the notice is gone the main window takes the same input again.
    const int tile = game.tileAt(2, 3);
    pressThroughReader(game.form->tile(tile));
    QApplication::processEvents();
    EXPECT_EQ(game.tileAt(3, 3), tile);
}

struct FrameCase {
    const char* name;
    FormBorder border;
    QSize outer;
    QMargins frame;
    QSize minimum;
    QSize client;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class ClientInsideAFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ClientInsideAFrame, IsTheOuterSizeLessTheFrameButNeverBelowTheDesign) {
    const FrameCase c = GetParam();
    EXPECT_EQ(platform::clientSize(c.border, c.outer, c.frame, c.minimum), c.client);
}

// Frames as window managers draw them: none; openbox's thin one; XWayland's window manager
// of weston, whose frame includes a 32-pixel shadow on every side.
const QMargins kNoFrame;
const QMargins kOpenbox(1, 20, 1, 1);
const QMargins kWestonTitled(38, 59, 38, 38);
const QMargins kWestonShadow(32, 32, 32, 32);

// The game's windows' outer sizes, and the main window's smallest client.
const QSize kMainOuter(board::layout::kOuterWidthPixels, board::layout::kOuterHeightPixels);
const QSize kMainMinimum(board::layout::kMinimumClientWidthPixels,
                         board::layout::kMinimumClientHeightPixels);
const QSize kBarOuter(board::layout::kOuterWidthPixels -
                          2 * dialogs::notice_bars_layout::kSideInsetTwips / 15,
                      dialogs::notice_bars_layout::kHeightPixels);
const QSize kNameEntryOuter(board::layout::kOuterWidthPixels,
                            dialogs::name_entry_layout::kOuterHeightPixels);
const QSize kNewBitmapOuter(board::layout::kOuterWidthPixels,
                            dialogs::new_bitmap_layout::kOuterHeightPixels);

INSTANTIATE_TEST_SUITE_P(
    WindowManagers, ClientInsideAFrame,
    ::testing::Values(
        FrameCase{"bar_alone", FormBorder::None, kBarOuter, kNoFrame, {}, kBarOuter},
        FrameCase{"bar_in_a_shadow", FormBorder::None, kBarOuter, kWestonShadow, {}, kBarOuter},
        FrameCase{"main_alone", FormBorder::FixedWithMinimize, kMainOuter, kNoFrame, kMainMinimum,
                  kMainOuter},
        FrameCase{"main_in_openbox",
                  FormBorder::FixedWithMinimize,
                  kMainOuter,
                  kOpenbox,
                  kMainMinimum,
                  {404, 449}},
        FrameCase{"main_in_weston",
                  FormBorder::FixedWithMinimize,
                  kMainOuter,
                  kWestonTitled,
                  kMainMinimum,
                  {400, 445}},
        FrameCase{"name_entry_in_weston",
                  FormBorder::FixedNoControls,
                  kNameEntryOuter,
                  kWestonTitled,
                  {},
                  {400, 275}},
        FrameCase{"sizable_in_weston",
                  FormBorder::SizableNoControls,
                  kNewBitmapOuter,
                  kWestonTitled,
                  {},
                  {398, 123}},
        FrameCase{"sizable_with_a_larger_minimum",
                  FormBorder::SizableNoControls,
                  kNewBitmapOuter,
                  kWestonTitled,
                  {402, 130},
                  {402, 130}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
