// A modal window of the game holds the main window by itself: whatever input the window
// system lets through to the main window (a window manager that never shows the modal one),
// and a screen reader's actions, change nothing there.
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
#include <string>
#include <vector>

#include "dialogs/notice_bars.h"
#include "platform/form.h"
#include "support/game_fixture.h"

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

}  // namespace
