// The small windows against a fake of what they see of the main window: they place
// themselves by the host, return what the player chose, clear its tiles, and leave a game that
// may not enter the top five out of it.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <tuple>

#include "board/main_window_layout.h"
#include "dialogs/dialog_host.h"
#include "dialogs/name_entry.h"
#include "dialogs/name_entry_layout.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/new_bitmap_layout.h"
#include "dialogs/notice_bars.h"
#include "dialogs/notice_bars_layout.h"
#include "platform/twips.h"
#include "support/modal_driver.h"
#include "support/scratch.h"

namespace {

using testing_support::clickWidget;

class FakeHost : public dialogs::DialogHost {
public:
    rules::GameState& state() override { return state_; }
    QWidget& hostWindow() override { return window_; }
    double leftTwips() const override { return 1500; }
    double topTwips() const override { return 300; }
    double outerWidthTwips() const override { return outerWidth; }
    double givenWidthTwips() const override { return board::layout::kOuterWidthPixels * 15; }
    double desktopOffsetTwips() const override { return offset; }
    void clearTileDrawings() override { ++clears; }
    bool mayEnterTopFive() const override { return topFive; }

    rules::GameState state_;
    QWidget window_;
    int clears = 0;
    bool topFive = true;
    // The main window as the desktop shows it: lower than on the classic desktop, and wider.
    double offset = 0;
    double outerWidth = board::layout::kOuterWidthPixels * 15;
};

// The parts of the shared state, to check that a dialog left them as they were.
auto sharedState(const rules::GameState& s) { return std::tie(s.IniFile, s.NoBestTimesFileTold); }

// A game of Numbers solved in 1 minute and 5 seconds.
dialogs::SolvedGame solvedGame() {
    rules::Clock clock;
    clock.readMinutes(" 1");
    clock.readSeconds(" 5");
    return {clock, rules::Face::Numbers};
}

TEST(DialogHost, NewBitmapPlacesItselfByTheHostAndReturnsTheChoiceOfOk) {
    FakeHost host;
    host.state_.IniFile = "/nowhere/tilewarp.INI";
    const rules::GameState before = host.state_;
    testing_support::ModalDriver driver;
    QRect placed;
    driver.onShow<dialogs::NewBitmapDialog>([&placed](dialogs::NewBitmapDialog& dialog) {
        placed = dialog.frameGeometry();
        clickWidget(dialog.faceOption(rules::Face::Santa));
        clickWidget(dialog.sizeOption(false));
        clickWidget(dialog.okButton());
    });
    const std::optional<rules::BitmapChoice> choice =
        dialogs::showNewBitmapDialog(host, {rules::Face::Numbers, rules::BoardSize::FourByFour});
    EXPECT_EQ(placed,
              QRect(100, dialogs::new_bitmap_layout::kTopPixels, board::layout::kOuterWidthPixels,
                    dialogs::new_bitmap_layout::kOuterHeightPixels));
    EXPECT_EQ(choice, (rules::BitmapChoice{rules::Face::Santa, rules::BoardSize::FiveByFive}));
    EXPECT_EQ(host.clears, 1);
    EXPECT_TRUE(sharedState(host.state_) == sharedState(before));
}

TEST(DialogHost, NewBitmapClosedWithoutOkReturnsNothingAndClearsNoTile) {
    for (const bool byTheWindowManager : {false, true}) {
        SCOPED_TRACE(byTheWindowManager ? "closed" : "cancelled");
        FakeHost host;
        testing_support::ModalDriver driver;
        driver.onShow<dialogs::NewBitmapDialog>([&](dialogs::NewBitmapDialog& dialog) {
            // Another face is picked first, so that leaving without Ok has a choice to discard.
            clickWidget(dialog.faceOption(rules::Face::Bolts));
            if (byTheWindowManager) {
                dialog.close();
            } else {
                clickWidget(dialog.cancelButton());
            }
        });
        const std::optional<rules::BitmapChoice> choice = dialogs::showNewBitmapDialog(
            host, {rules::Face::Letters, rules::BoardSize::FiveByFive});
        EXPECT_EQ(choice, std::nullopt);
        EXPECT_EQ(host.clears, 0);
    }
}

TEST(DialogHost, TheCongratulationsBarAsksNoNameWhenTheGameMayNotEnterTheTopFive) {
    for (const bool topFive : {true, false}) {
        SCOPED_TRACE(topFive ? "may enter" : "had help");
        FakeHost host;
        host.topFive = topFive;
        host.state_.IniFile = testing_support::scratchFolder("host") + "/tilewarp.INI";
        testing_support::ModalDriver driver;
        driver.onShow<dialogs::CongratulationsBar>(
            [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
        // An empty name: the entry closes without writing anything.
        driver.onShow<dialogs::NameEntry>(
            [](dialogs::NameEntry& entry) { clickWidget(entry.okButton()); });
        dialogs::showCongratulations(host, solvedGame());
        EXPECT_EQ(driver.allActionsUsed(), topFive);
    }
}

// The place each small window takes, opened over the host and closed by its button.
template <typename Window>
QRect placeOf(FakeHost& host, const std::function<void(dialogs::DialogHost&)>& show,
              QPushButton& (Window::*ok)()) {
    testing_support::ModalDriver driver;
    QRect placed;
    driver.onShow<Window>([&placed, ok](Window& window) {
        placed = window.frameGeometry();
        clickWidget((window.*ok)());
    });
    show(host);
    EXPECT_TRUE(driver.allActionsUsed());
    return placed;
}

void showNewBitmap(dialogs::DialogHost& host) {
    dialogs::showNewBitmapDialog(host, {rules::Face::Numbers, rules::BoardSize::FourByFour});
}

void showNameEntry(dialogs::DialogHost& host) { dialogs::showNameEntry(host, solvedGame()); }

void showCongratulations(dialogs::DialogHost& host) {
    dialogs::showCongratulations(host, solvedGame());
}

// On a desktop that puts the main window's inside lower than the classic desktop (mutter's
// taller title bar, GNOME Shell's top panel), the windows the game places from the top of the
// screen stand as much lower: a bar stays right under the board.
TEST(DialogHost, TheWindowsPlacedFromTheTopOfTheScreenStandAsMuchLowerAsTheMainWindow) {
    namespace bars = dialogs::notice_bars_layout;
    const int width = board::layout::kOuterWidthPixels;
    for (const int lower : {0, 15, 47}) {
        SCOPED_TRACE(lower);
        FakeHost host;
        host.offset = lower * 15;
        EXPECT_EQ(placeOf(host, dialogs::showSolutionNotice, &dialogs::NoticeBar::okButton),
                  QRect(102, bars::kTopPixels + lower, width - 4, bars::kHeightPixels));
        EXPECT_EQ(placeOf(host, showNewBitmap, &dialogs::NewBitmapDialog::cancelButton),
                  QRect(100, dialogs::new_bitmap_layout::kTopPixels + lower, width,
                        dialogs::new_bitmap_layout::kOuterHeightPixels));
        EXPECT_EQ(placeOf(host, showNameEntry, &dialogs::NameEntry::okButton),
                  QRect(100, dialogs::name_entry_layout::kTopPixels + lower, width,
                        dialogs::name_entry_layout::kOuterHeightPixels));
    }
}

// xfwm4 draws a 5-pixel border where the classic one has 3: the main window is 410 pixels
// wide on the screen. A bar keeps the width the game gave the main window, less its insets,
// centred on it.
TEST(DialogHost, ABarIsAsWideAsTheMainWindowTheGameGaveLessItsInsetsAndCentredOnAWiderFrame) {
    FakeHost host;
    host.topFive = false;  // the bar's Ok then opens nothing more
    host.outerWidth = (board::layout::kOuterWidthPixels + 4) * 15;
    EXPECT_EQ(
        placeOf(host, showCongratulations, &dialogs::NoticeBar::okButton),
        QRect(102, dialogs::notice_bars_layout::kTopPixels, board::layout::kOuterWidthPixels - 4,
              dialogs::notice_bars_layout::kHeightPixels));
}

}  // namespace
