// The small windows against a fake of what they see of the main window: they place
// themselves by the host, return what the player chose, clear its tiles, and leave a game that
// may not enter the top five out of it.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <optional>
#include <tuple>

#include "board/main_window_layout.h"
#include "dialogs/dialog_host.h"
#include "dialogs/name_entry.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/new_bitmap_layout.h"
#include "dialogs/notice_bars.h"
#include "platform/twips.h"
#include "support/modal_driver.h"
#include "support/scratch.h"

namespace {

using testing_support::clickWidget;

// The fake owns its state and window, so every test starts from a fresh host. Its place is fixed
// in twips, 15 to a pixel: the left of 1500 becomes pixel 100 in the placement check, and the
// width comes back to kOuterWidthPixels. A test sets topFive before it opens a window and reads
// clears after.
class FakeHost : public dialogs::DialogHost {
public:
    rules::GameState& state() override { return state_; }
    QWidget& hostWindow() override { return window_; }
    double leftTwips() const override { return 1500; }
    double topTwips() const override { return 300; }
    double outerWidthTwips() const override { return board::layout::kOuterWidthPixels * 15; }
    std::string minutesText() const override { return " 1"; }
    std::string secondsText() const override { return " 5"; }
    void clearTileDrawings() override { ++clears; }
    bool mayEnterTopFive() const override { return topFive; }

    rules::GameState state_;
    QWidget window_;
    int clears = 0;
    bool topFive = true;
};

// The parts of the shared state, to check that a dialog left them as they were.
auto sharedState(const rules::GameState& s) {
    // std::tie holds references, not values, so both states must outlive the comparison.
    return std::tie(s.IniFile, s.NoBestTimesFileTold, s.ClockRunning, s.BitmapName, s.MainLeft,
                    s.PlayerName);
}

TEST(DialogHost, NewBitmapPlacesItselfByTheHostAndReturnsTheChoiceOfOk) {
    FakeHost host;
    host.state_.BitmapName = "Numbers";
    host.state_.ClockRunning = true;
    // This has to be a copy: a reference would make the last check compare the host's state with
    // itself.
    const rules::GameState before = host.state_;
    testing_support::ModalDriver driver;
    QRect placed;
    // The action is registered before the dialog opens, because showNewBitmapDialog comes back
    // only with the player's answer.
    driver.onShow<dialogs::NewBitmapDialog>([&placed](dialogs::NewBitmapDialog& dialog) {
        placed = dialog.frameGeometry();
        clickWidget(dialog.faceOption(rules::Face::Santa));
        // False stands for the five by five board. Face and size both differ from the ones the
        // dialog opens with, so the starting choice handed back unchanged would not pass.
        clickWidget(dialog.sizeOption(false));
        clickWidget(dialog.okButton());
    });
    const std::optional<rules::BitmapChoice> choice =
        dialogs::showNewBitmapDialog(host, {rules::Face::Numbers, rules::BoardSize::FourByFour});
    // Left and width follow the host, while the top is the layout's own constant and not the
    // host's 300 twips.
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
        host.state_.BitmapName = "Numbers";
        // The score file is pointed into a scratch folder, which keeps the test away from a
        // player's own file.
        host.state_.IniFile = testing_support::scratchFolder("host") + "/tilewarp.INI";
        testing_support::ModalDriver driver;
        driver.onShow<dialogs::CongratulationsBar>(
            [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
        // An empty name: the entry closes without writing anything.
        driver.onShow<dialogs::NameEntry>(
            [](dialogs::NameEntry& entry) { clickWidget(entry.okButton()); });
        dialogs::showCongratulations(host);
        // All actions are used only if both windows opened. With topFive false the name entry's
        // action stays waiting, so the expected answer is false.
        EXPECT_EQ(driver.allActionsUsed(), topFive);
    }
}

}  // namespace
