// What a screen reader reads of the game through Qt's accessibility: the tiles by face and
// cell, the press action, the clock boxes, the board's count of tiles home, every window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "dialogs/name_entry.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/notice_bars.h"
#include "dialogs/top_five.h"
#include "platform/reader.h"
#include "support/game_fixture.h"
#include "support/solver.h"

using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

std::vector<std::pair<QObject*, QAccessible::Event>> heard;

void hear(QAccessibleEvent* event) { heard.emplace_back(event->object(), event->type()); }

bool wasHeard(QObject* object, QAccessible::Event type) {
    return std::find(heard.begin(), heard.end(), std::make_pair(object, type)) != heard.end();
}

QString readName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString readDescription(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// A screen reader is listening: accessibility is on and its events are recorded.
class ReaderListening : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        platform::listenToReaderChanges(hear);
        QAccessible::setActive(true);
    }
    void TearDown() override {
        QAccessible::setActive(false);
        platform::listenToReaderChanges(nullptr);
    }
};

struct FaceCase {
    const char* name;
    int16_t kind;
    bool fourByFour;
    std::vector<QString> someNames;  // tiles 0, 6 and the last one
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.name; }

class TileReadsItsFace : public ReaderListening, public ::testing::WithParamInterface<FaceCase> {};

QString cellText(int column, int row) {
    return QString("row %1, column %2").arg(row + 1).arg(column + 1);
}

TEST_P(TileReadsItsFace, AndItsCellBeforeAndAfterAMove) {
    const FaceCase c = GetParam();
    GameFixture game;
    game.start(0);
    if (c.kind != rules::kNumbers || !c.fourByFour) game.newBitmap(c.kind, c.fourByFour);
    const int last = game.state.TileCount - 1;
    const std::vector<int> someTiles{0, 6, last};
    for (size_t i = 0; i < someTiles.size(); ++i) {
        QAccessibleInterface* tile =
            QAccessible::queryAccessibleInterface(&game.form->tile(someTiles[i]));
        EXPECT_EQ(tile->text(QAccessible::Name), c.someNames[i]);
        EXPECT_EQ(tile->role(), QAccessible::Button);
    }
    const int side = c.fourByFour ? 4 : 5;
    for (int cell = 0; cell < side * side; ++cell) {
        const int k = game.tileAt(cell % side, cell / side);
        if (k < 0) continue;
        EXPECT_EQ(readDescription(&game.form->tile(k)), cellText(cell % side, cell / side));
    }

    // The tile above the blank slides down; its name stays, its cell changes and is told.
    const int moving = game.tileAt(side - 1, side - 2);
    const QString name = readName(&game.form->tile(moving));
    heard.clear();
    game.click(moving);
    EXPECT_EQ(readName(&game.form->tile(moving)), name);
    EXPECT_EQ(readDescription(&game.form->tile(moving)), cellText(side - 1, side - 1));
    EXPECT_TRUE(wasHeard(&game.form->tile(moving), QAccessible::DescriptionChanged));
    EXPECT_TRUE(wasHeard(&game.form->tile(moving), QAccessible::LocationChanged));
    EXPECT_TRUE(wasHeard(game.form.get(), QAccessible::DescriptionChanged));
}

INSTANTIATE_TEST_SUITE_P(
    Faces, TileReadsItsFace,
    ::testing::Values(FaceCase{"numbers_4x4", rules::kNumbers, true, {"1", "7", "15"}},
                      FaceCase{"numbers_5x5", rules::kNumbers, false, {"1", "7", "24"}},
                      FaceCase{"letters_4x4", rules::kLetters, true, {"A", "G", "O"}},
                      FaceCase{"letters_5x5", rules::kLetters, false, {"A", "G", "X"}},
                      FaceCase{"bolts_4x4",
                               rules::kBolts,
                               true,
                               {"Bolts, piece 1", "Bolts, piece 7", "Bolts, piece 15"}},
                      FaceCase{"santa_5x5",
                               rules::kSanta,
                               false,
                               {"Santa, piece 1", "Santa, piece 7", "Santa, piece 24"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ReaderListening, TheNewFaceIsToldByNameWhenNewBitmapRedrawsTheTiles) {
    GameFixture game;
    game.start(0);
    heard.clear();
    game.newBitmap(rules::kSanta, true);
    EXPECT_EQ(readName(&game.form->tile(6)), "Santa, piece 7");
    EXPECT_TRUE(wasHeard(&game.form->tile(6), QAccessible::NameChanged));
}

TEST_F(ReaderListening, PressingATileThroughItsActionIsAClick) {
    GameFixture game;
    game.start(0);
    const int above = game.tileAt(3, 2);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(&game.form->tile(above))->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(game.tileAt(3, 3), above);
    EXPECT_EQ(game.state.Running, 1);
    EXPECT_EQ(game.sound.played, std::vector<std::string>{"slide.wav"});
}

TEST_F(ReaderListening, TheBoardSaysHowManyTilesAreHome) {
    GameFixture game;
    game.start(0);
    const auto home = [&] {
        int count = 0;
        for (int k = 0; k < 15; ++k) count += game.tileAt(k % 4, k / 4) == k;
        return count;
    };
    EXPECT_EQ(readDescription(game.form.get()), QString("%1 of 15 tiles home").arg(home()));
    EXPECT_EQ(readName(game.form.get()), "Tilewarp for Windows95");
    QString underBar;
    game.driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        underBar = readDescription(game.form.get());
        clickWidget(bar.okButton());
    });
    game.driver.onShow<dialogs::NameEntry>(
        [](dialogs::NameEntry& entry) { clickWidget(entry.okButton()); });
    game.solve();
    EXPECT_EQ(underBar, "15 of 15 tiles home");
}

TEST(Reader, NamesTheClockBoxesOnceAReaderTurnsAccessibilityOn) {
    GameFixture game;
    game.start(0);
    EXPECT_FALSE(QAccessible::isActive()) << "nothing turns accessibility on by itself";
    EXPECT_TRUE(game.form->minutesBox().accessibleName().isEmpty())
        << "naming a widget loads Qt's accessibility: not before a reader asks";
    QAccessible::setActive(true);
    EXPECT_EQ(readName(&game.form->minutesBox()), "Minutes");
    EXPECT_EQ(readName(&game.form->secondsBox()), "Seconds");
    QAccessible::setActive(false);
}

// Every label and button of the window reads as its caption on the screen.
std::vector<std::string> misread(QWidget& window) {
    std::vector<std::string> wrong;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(child)) shown = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(child)) shown = button->text();
        shown.remove('&');
        if (shown.isEmpty() || !child->isVisible()) continue;
        if (readName(child) != shown)
            wrong.push_back((shown + " read as " + readName(child)).toStdString());
    }
    return wrong;
}

TEST_F(ReaderListening, EveryWindowReadsItsTitleLabelsAndButtonsAsShown) {
    GameFixture game;
    std::vector<std::string> titles;
    const auto check = [&](platform::Form& window) {
        titles.push_back(readName(&window).toStdString());
        EXPECT_EQ(misread(window), std::vector<std::string>{}) << window.metaObject()->className();
    };
    game.random.draws.push_back(testing_support::drawForStartIndex(0, true));
    game.driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        check(notice);
        clickWidget(notice.okButton());
    });
    game.form->showModeless();
    check(*game.form);
    game.driver.onShow<dialogs::NewBitmapDialog>([&](dialogs::NewBitmapDialog& dialog) {
        check(dialog);
        clickWidget(dialog.cancelButton());
    });
    clickWidget(game.form->newBitmapButton());
    game.driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        check(bar);
        clickWidget(bar.okButton());
    });
    game.driver.onShow<dialogs::NameEntry>([&](dialogs::NameEntry& entry) {
        check(entry);
        entry.nameBox().setText("Ada");
        clickWidget(entry.okButton());
    });
    game.driver.onShow<dialogs::TopFiveTable>([&](dialogs::TopFiveTable& table) {
        check(table);
        clickWidget(table.okButton());
    });
    game.solve();
    EXPECT_TRUE(game.driver.allActionsUsed());
    EXPECT_EQ(titles, (std::vector<std::string>{"", "Tilewarp for Windows95", "New Bitmap", "",
                                                "One of the Best", "Top Five Puzzlemasters"}));
}

}  // namespace
