// What a screen reader reads of the game through Qt's accessibility: the tiles by face and
// cell, the press action, the clock boxes, the board's count of tiles home, every window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "dialogs/name_entry.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/notice_bars.h"
#include "dialogs/top_five.h"
#include "platform/reader.h"
#include "rules/spoken.h"
#include "support/game_fixture.h"
#include "support/solver.h"

using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

// Games are started through GameFixture, driven by clicks, keys or accessibility actions, and what
// Qt's accessible interfaces then return is compared with the board. Two shared lists gather what
// is sent out: one takes the object and type of accessibility events, the other takes spoken
// words. The ReaderListening fixture empties both, installs their listeners and turns
// accessibility on, then takes the listeners away and turns it off. Tests empty a list again once
// the game has started, so that start-up traffic does not count. Windows are answered by callbacks
// given to the game's driver, which have to be registered before the call that opens the window.
std::vector<std::pair<QObject*, QAccessible::Event>> heard;
std::vector<QString> announced;

// The event is valid only during the call, so its object and type are copied out. The object
// pointer is later compared but not followed.
void hear(QAccessibleEvent* event) { heard.emplace_back(event->object(), event->type()); }
void hearAnnouncement(const QString& words) { announced.push_back(words); }

// Matches the whole text and ignores order and repeats; tests that care how often or when
// something is said check the list's size or an index instead.
bool wasAnnounced(const QString& words) {
    return std::find(announced.begin(), announced.end(), words) != announced.end();
}

// Object and type must match in the same entry: a NameChanged on a tile does not satisfy a check
// for its DescriptionChanged, nor does the same event on another tile.
bool wasHeard(QObject* object, QAccessible::Event type) {
    return std::find(heard.begin(), heard.end(), std::make_pair(object, type)) != heard.end();
}

// Asks Qt for the name at the moment of the call, so it gives the present text whether or not an
// event was sent. The object must have an accessible interface, as the result is used at once.
QString readName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// The description carries what a move changes: a tile's cell, or the form's count of tiles home.
// The name of a tile stays with its face.
QString readDescription(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// A screen reader is listening: accessibility is on and its events are recorded.
class ReaderListening : public ::testing::Test {
protected:
    // The lists are emptied and the listeners installed before accessibility goes on, so anything
    // sent by turning it on is recorded and nothing is left over from an earlier test.
    void SetUp() override {
        heard.clear();
        announced.clear();
        platform::listenToReaderChanges(hear);
        platform::listenToAnnouncements(hearAnnouncement);
        QAccessible::setActive(true);
    }
    // The listeners and the active flag are global to the process. They are put back here because
    // the clock box test expects accessibility to be off when it begins.
    void TearDown() override {
        QAccessible::setActive(false);
        platform::listenToReaderChanges(nullptr);
        platform::listenToAnnouncements(nullptr);
    }
};

// One board to read. The three names must stand in the order the test asks for them. Tile numbers
// start at 0, so tile 6 reads "7" or "G", and the last tile is 14 on a 4x4 board ("15", "O") and
// 23 on a 5x5 board ("24", "X").
struct FaceCase {
    const char* name;
    rules::Face kind;
    bool fourByFour;
    std::vector<QString> someNames;  // tiles 0, 6 and the last one
};

// GoogleTest finds this by argument type, so it must share a namespace with FaceCase. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.name; }

// ReaderListening already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TileReadsItsFace : public ReaderListening, public ::testing::WithParamInterface<FaceCase> {};

// Takes the column first, counted from 0, but says the row first, counted from 1: cellText(3, 2)
// gives "row 3, column 4".
QString cellText(int column, int row) {
    return QString("row %1, column %2").arg(row + 1).arg(column + 1);
}

TEST_P(TileReadsItsFace, AndItsCellBeforeAndAfterAMove) {
    const FaceCase c = GetParam();
    GameFixture game;
    game.start(0);
    // The started game already shows Numbers on a 4x4 board, so that one case needs no new bitmap.
    if (c.kind != rules::Face::Numbers || !c.fourByFour) game.newBitmap(c.kind, c.fourByFour);
    // The blank is not counted as a tile: a 4x4 board has 15 tiles, which makes 14 the last index.
    const int last = game.form->board().tileCount() - 1;
    const std::vector<int> someTiles{0, 6, last};
    for (size_t i = 0; i < someTiles.size(); ++i) {
        QAccessibleInterface* tile =
            QAccessible::queryAccessibleInterface(&game.form->tile(someTiles[i]));
        EXPECT_EQ(tile->text(QAccessible::Name), c.someNames[i]);
        EXPECT_EQ(tile->role(), QAccessible::Button);
    }
    const int side = c.fourByFour ? 4 : 5;
    // Cells are counted row by row, so on a 4x4 board cell 7 is column 3, row 1 and must read "row
    // 2, column 4". A negative tile number marks the blank, which has no tile to ask.
    for (int cell = 0; cell < side * side; ++cell) {
        const int k = game.tileAt(cell % side, cell / side);
        if (k < 0) continue;
        EXPECT_EQ(readDescription(&game.form->tile(k)), cellText(cell % side, cell / side));
    }

    // The tile above the blank slides down; its name stays, its cell changes and is told.
    const int moving = game.tileAt(side - 1, side - 2);
    const QString name = readName(&game.form->tile(moving));
    // Drops the events of starting the game and drawing the face, so that the three checks below
    // can be met only by the move.
    heard.clear();
    game.click(moving);
    EXPECT_EQ(readName(&game.form->tile(moving)), name);
    // The blank starts in the bottom right corner, so on a 4x4 board the tile goes from "row 3,
    // column 4" to "row 4, column 4".
    EXPECT_EQ(readDescription(&game.form->tile(moving)), cellText(side - 1, side - 1));
    EXPECT_TRUE(wasHeard(&game.form->tile(moving), QAccessible::DescriptionChanged));
    EXPECT_TRUE(wasHeard(&game.form->tile(moving), QAccessible::LocationChanged));
    EXPECT_TRUE(wasHeard(game.form.get(), QAccessible::DescriptionChanged));
}

// The last argument turns each case's name into the test's suffix. Those names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faces, TileReadsItsFace,
    ::testing::Values(FaceCase{"numbers_4x4", rules::Face::Numbers, true, {"1", "7", "15"}},
                      FaceCase{"numbers_5x5", rules::Face::Numbers, false, {"1", "7", "24"}},
                      FaceCase{"letters_4x4", rules::Face::Letters, true, {"A", "G", "O"}},
                      FaceCase{"letters_5x5", rules::Face::Letters, false, {"A", "G", "X"}},
                      FaceCase{"bolts_4x4",
                               rules::Face::Bolts,
                               true,
                               {"Bolts, piece 1", "Bolts, piece 7", "Bolts, piece 15"}},
                      FaceCase{"santa_5x5",
                               rules::Face::Santa,
                               false,
                               {"Santa, piece 1", "Santa, piece 7", "Santa, piece 24"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ReaderListening, TheNewFaceIsToldByNameWhenNewBitmapRedrawsTheTiles) {
    GameFixture game;
    game.start(0);
    heard.clear();
    game.newBitmap(rules::Face::Santa, true);
    EXPECT_EQ(readName(&game.form->tile(6)), "Santa, piece 7");
    // The name is looked up when asked for, so the check above would pass without any event. The
    // event is what lets a reader that remembers the old name know it has changed.
    EXPECT_TRUE(wasHeard(&game.form->tile(6), QAccessible::NameChanged));
}

TEST_F(ReaderListening, PressingATileThroughItsActionIsAClick) {
    GameFixture game;
    game.start(0);
    const int above = game.tileAt(3, 2);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(&game.form->tile(above))->actionInterface();
    // These two are fatal checks because the call that follows would go through a null pointer, or
    // would ask for an action the tile does not offer.
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Lets queued work run before the board is read, in case the press is carried out from the
    // event loop.
    QApplication::processEvents();
    EXPECT_EQ(game.tileAt(3, 3), above);
    EXPECT_TRUE(game.form->clock().running());
    // Comparing the whole list also shows that the press made one move: a press handled twice
    // could not leave exactly one slide sound.
    EXPECT_EQ(game.sound.played, std::vector<std::string>{"slide.wav"});
}

TEST_F(ReaderListening, TheBoardSaysHowManyTilesAreHome) {
    GameFixture game;
    game.start(0);
    const auto home = [&] {
        int count = 0;
        // Tile k belongs at column k % 4, row k / 4, so tile 6 is home at column 2, row 1. Each
        // comparison adds 0 or 1, and the blank's negative number never equals k.
        for (int k = 0; k < 15; ++k) count += game.tileAt(k % 4, k / 4) == k;
        return count;
    };
    EXPECT_EQ(readDescription(game.form.get()), QString("%1 of 15 tiles home").arg(home()));
    EXPECT_EQ(readName(game.form.get()), "Tilewarp for Windows95");
    QString underBar;
    // The callback runs inside game.solve(), while the bar is up over the solved board. That is
    // why the description is read here and kept for the check afterwards.
    game.driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        underBar = readDescription(game.form.get());
        clickWidget(bar.okButton());
    });
    game.driver.onShow<dialogs::NameEntry>(
        [](dialogs::NameEntry& entry) { clickWidget(entry.okButton()); });
    game.solve();
    EXPECT_EQ(underBar, "15 of 15 tiles home");
}

// The object a reader finds on the blank cell.
QAccessibleInterface* blankSpot(GameFixture& game) {
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(game.form.get());
    // The blank is looked for among the form's accessible children by the start of its name, since
    // the name goes on with its cell. Null means that no child matched, so callers check before
    // use.
    for (int i = 0; i < main->childCount(); ++i) {
        QAccessibleInterface* child = main->child(i);
        if (child && child->text(QAccessible::Name).startsWith("blank")) return child;
    }
    return nullptr;
}

TEST_F(ReaderListening, TheTilesHomeAreHeardAsTheGameBegins) {
    GameFixture game;
    game.start(0);
    // The announcement list is not emptied after the start here, because what was said during the
    // start is the very thing under test.
    const QString count = readDescription(game.form.get());
    EXPECT_TRUE(count.endsWith(" of 15 tiles home")) << count.toStdString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 reads a window's name alone as it comes back: the count is announced.
    EXPECT_EQ(announced, std::vector<QString>{count});
#else
    // Orca 43 reads the window's description as it comes back: the change is told.
    EXPECT_TRUE(wasHeard(game.form.get(), QAccessible::DescriptionChanged));
    // On this Qt the description change carries the count, so an announcement as well would have
    // it said twice.
    EXPECT_TRUE(announced.empty());
#endif
}

TEST_F(ReaderListening, EveryMoveIsToldWithTheTileItsCellAndTheTilesHome) {
    GameFixture game;
    game.start(0);
    // The start may have announced the count. With that gone, announced[0] is the first move,
    // announced[1] the second, and so on.
    announced.clear();
    QAccessibleInterface* blank = blankSpot(game);
    ASSERT_NE(blank, nullptr) << "the blank cell reads as \"blank\"";
    EXPECT_EQ(blank->text(QAccessible::Description), cellText(3, 3));
    // The blank must cover as much of the screen as a tile does.
    EXPECT_EQ(blank->rect().size(),
              QAccessible::queryAccessibleInterface(&game.form->tile(0))->rect().size());
    EXPECT_EQ(game.form->focusWidget(), &game.form->tile(0)) << "the blank takes no focus";

    // A click, an arrow key and Space on a focused tile each make a move that is told.
    const int above = game.tileAt(3, 2);
    game.click(above);
    ASSERT_EQ(announced.size(), 1u);
    // Only the beginning is compared, as the words that follow depend on the board.
    EXPECT_TRUE(announced[0].startsWith(readName(&game.form->tile(above)) + " to row 4, column 4"))
        << announced[0].toStdString();
    // The interface fetched before the move is asked again, so it has to answer from the present
    // board and not from the cell it was found on.
    EXPECT_EQ(blank->text(QAccessible::Description), cellText(3, 2));
    EXPECT_EQ(blank->text(QAccessible::Name), "blank, " + cellText(3, 2)) << "as review reads it";

    // The blank is now at column 3, row 2. The right arrow pushes the tile on its left into it,
    // which is why the words say row 3, column 4.
    const int left = game.tileAt(2, 2);
    QTest::keyClick(game.form.get(), Qt::Key_Right);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_TRUE(announced[1].startsWith(readName(&game.form->tile(left)) + " to row 3, column 4"));

    // The blank is at column 2, row 2, so the tile under it can slide up.
    const int below = game.tileAt(2, 3);
    game.form->tile(below).setFocus();
    QTest::keyClick(&game.form->tile(below), Qt::Key_Space);
    EXPECT_EQ(game.tileAt(2, 2), below) << "Space slides the focused tile";
    // The blank has dropped to column 2, row 3. The corner tile slides left into it, which brings
    // the blank back to the bottom right, where the last check expects it.
    const int beside = game.tileAt(3, 3);
    game.form->tile(beside).setFocus();
    QTest::keyClick(&game.form->tile(beside), Qt::Key_Return);
    EXPECT_EQ(game.tileAt(2, 3), beside) << "Enter slides the focused tile";
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(blank->text(QAccessible::Description), cellText(3, 3));
}

// A key that moves nothing says why, to a reader alone: the arrow with no tile on its side,
// Enter or a press on a tile away from the blank.
TEST_F(ReaderListening, AKeyThatMovesNothingSaysWhy) {
    GameFixture game;
    game.start(0);
    announced.clear();
    const std::vector<rules::BoardCell> before{game.form->board().blankCell()};
    QTest::keyClick(game.form.get(), Qt::Key_Left);  // the blank stands at the right edge
    QTest::keyClick(game.form.get(), Qt::Key_Up);    // and at the bottom
    // The top left tile is far from the blank in the bottom right corner, so neither the key nor
    // the press can move it.
    const int corner = game.tileAt(0, 0);
    game.form->tile(corner).setFocus();
    // This is the keypad's Enter; the test of moves uses Return, so both keys are covered.
    QTest::keyClick(&game.form->tile(corner), Qt::Key_Enter);
    QAccessible::queryAccessibleInterface(&game.form->tile(corner))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    const QString name = readName(&game.form->tile(corner));
    // The whole list is compared, which fixes the order and rules out extra words. The key and the
    // press must give the same sentence, so it appears twice.
    EXPECT_EQ(announced,
              (std::vector<QString>{"No tile right of the blank", "No tile below the blank",
                                    name + " is not beside the blank",
                                    name + " is not beside the blank"}));
    EXPECT_EQ(game.form->board().blankCell(), before[0]) << "nothing moved";

    // Without a reader the game stays silent, as it always was.
    platform::listenToAnnouncements(nullptr);
    QAccessible::setActive(false);
    platform::listenToReaderChanges(nullptr);
    QTest::keyClick(game.form.get(), Qt::Key_Left);
    EXPECT_EQ(announced.size(), 4u);
}

// B reads the blank's cell and the board row by row, whenever it is asked.
TEST_F(ReaderListening, TheBoardIsReadRowByRowWhenAsked) {
    GameFixture game;
    game.start(0);
    // Moves the blank to the end of row 3, so that it is read inside a row together with tiles.
    game.click(game.tileAt(3, 2));
    announced.clear();
    game.form->activateWindow();  // the key is the window's shortcut
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.form.get()));
    QTest::keyClick(game.form.get(), Qt::Key_B);
    ASSERT_EQ(announced.size(), 1u);
    QString row3;
    for (int column = 0; column < 4; ++column) {
        const int k = game.tileAt(column, 2);
        // The comma goes before every column but the first. With the blank in the last column the
        // row becomes three tile names and then "blank".
        row3 += (column ? ", " : "") + (k < 0 ? QString("blank") : readName(&game.form->tile(k)));
    }
    EXPECT_TRUE(announced[0].startsWith("Blank at row 3, column 4. Row 1: "))
        << announced[0].toStdString();
    EXPECT_TRUE(announced[0].contains(" Row 3: " + row3 + ". Row 4: "))
        << announced[0].toStdString();
    // The reading closes with the same count of tiles home that describes the form.
    EXPECT_TRUE(announced[0].endsWith(" " + readDescription(game.form.get())));
}

TEST_F(ReaderListening, HintAndSolveAreToldAndSoIsTheTopFiveTheyCost) {
    GameFixture game;
    game.start(0);
    announced.clear();
    game.form->hintAction().trigger();
    // The hint is worked out while the event loop runs, so the test waits for its words, up to 20
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return !announced.empty(); }, 20000));
    EXPECT_TRUE(announced[0].startsWith("Hint: slide ")) << announced[0].toStdString();
    EXPECT_TRUE(announced[0].endsWith(". This game will not enter the top five"));
    game.form->solveAction().trigger();
    // No wait is needed here, because Solve can use the plan that the hint already made.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_TRUE(announced[1].startsWith("Solving, ")) << announced[1].toStdString();
    EXPECT_TRUE(announced[1].endsWith(" moves")) << "the hint's plan gives its length; the cost "
                                                    "is told once a game";
    // Solve moves faster than a reader speaks: its moves are not told one by one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.sound.played.size() >= 3; }, 20000));
    // At least three sounds have been played by now, yet the list still holds just the hint and
    // the start of solving.
    EXPECT_EQ(announced.size(), 2u);
    // Escape stops it, as an arrow key does, and a reader hears so.
    QTest::keyClick(game.form.get(), Qt::Key_Escape);
    EXPECT_FALSE(game.form->assistant().solving());
    EXPECT_EQ(announced.back(), "Solve stopped");

    // The congratulations of a helped game say that it stays out of the top five.
    QString okSays;
    game.driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        QAccessible::setActive(true);  // as a reader would: the kept words are given
        okSays = readDescription(&bar.okButton());
        clickWidget(bar.okButton());
    });
    // The test finishes the game itself after Solve was stopped; the help taken earlier still
    // counts.
    game.solve();
    EXPECT_TRUE(okSays.endsWith(" With Hint or Solve, this game does not enter the top five."))
        << okSays.toStdString();
}

TEST_F(ReaderListening, TheNameEntryAndTopFiveReadTheFaceThePromptAndOnePlaceALine) {
    GameFixture game;
    game.start(0);
    // These are filled by the callbacks during game.solve() and checked after it. They start
    // empty, so a window that never opened makes the checks fail.
    QString introRead, boxLabel, rowRead, emptyRead, clearedRead;
    bool columnsHidden = true;
    QString barTime, introWanted;
    game.driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        const QString time =
            QString::fromStdString(rules::spokenDuration(game.form->clock().value()));
        // The message labels the Ok, the time describes it (an unhelped game: no more).
        QAccessible::setActive(true);
        barTime = readDescription(&bar.okButton());
        EXPECT_EQ(barTime, "In " + time + ".");
        QString label;
        // The relation is followed from the button to whatever labels it. With no such relation
        // the label stays empty and the check below fails.
        for (const auto& [labelling, relation] :
             QAccessible::queryAccessibleInterface(&bar.okButton())->relations(QAccessible::Label))
            label = labelling->text(QAccessible::Name);
        EXPECT_EQ(label, "Congratulations!!  You solved it!!");
        introWanted =
            "Your solving time, " + time + ", is one of the five best for the bitmap: Numbers";
        clickWidget(bar.okButton());
    });
    game.driver.onShow<dialogs::NameEntry>([&](dialogs::NameEntry& entry) {
        QAccessible::setActive(true);  // as a reader would: the kept names are given
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(&entry.nameBox())->relations(QAccessible::Label))
            boxLabel = label->text(QAccessible::Name);
        // The label is found by the text on the screen, while the name kept is the one a reader
        // gets, which is compared with the full sentence.
        for (QLabel* label : entry.findChildren<QLabel*>())
            if (label->text().startsWith("Your solving time")) introRead = readName(label);
        entry.nameBox().setText("Ann");
        clickWidget(entry.okButton());
    });
    game.driver.onShow<dialogs::TopFiveTable>([&](dialogs::TopFiveTable& table) {
        QAccessible::setActive(true);
        // Places count from 0, so 0 is read as "1st" and 4 as "5th".
        rowRead = readName(&table.placeName(0));
        emptyRead = readName(&table.placeName(4));
        // The casts give the three different widget types one common type, which the list in the
        // loop needs.
        for (QWidget* column :
             {static_cast<QWidget*>(&table.placeTime(0)), static_cast<QWidget*>(&table.ordinals()),
              static_cast<QWidget*>(&table.bitmapLabel())}) {
            const bool hidden = QAccessible::queryAccessibleInterface(column)->state().invisible;
            EXPECT_TRUE(hidden) << column->metaObject()->className();
            // Starts true and stays so only if all three columns are hidden from readers.
            columnsHidden &= hidden;
        }
        clickWidget(table.clearButton());
        QAccessible::setActive(true);
        // The same label is read again in the open table, so its name must follow the clearing
        // without a new window.
        clearedRead = readName(&table.placeName(0));
        clickWidget(table.okButton());
    });
    game.solve();
    EXPECT_EQ(boxLabel, "Please enter your name:");
    EXPECT_EQ(introRead, introWanted);
    // The end of the line is left out because it depends on how long the game took.
    EXPECT_TRUE(rowRead.startsWith("1st, Ann, ")) << rowRead.toStdString();
    EXPECT_EQ(emptyRead, "5th, empty, no time.");
    EXPECT_TRUE(columnsHidden) << "the times, ordinals and face are read with the rows";
    EXPECT_EQ(clearedRead, "1st, empty, no time.");
    EXPECT_TRUE(wasAnnounced("The table is empty: every place is free"));
}

// Uses no fixture, since ReaderListening would have turned accessibility on before the first
// check.
TEST(Reader, NamesTheClockBoxesOnceAReaderTurnsAccessibilityOn) {
    GameFixture game;
    game.start(0);
    EXPECT_FALSE(QAccessible::isActive()) << "nothing turns accessibility on by itself";
    // Reads the widget's own property; readName would query an interface and so load the
    // accessibility this check wants untouched.
    EXPECT_TRUE(game.form->minutesBox().accessibleName().isEmpty())
        << "naming a widget loads Qt's accessibility: not before a reader asks";
    QAccessible::setActive(true);
    EXPECT_EQ(readName(&game.form->minutesBox()), "Minutes");
    EXPECT_EQ(readName(&game.form->secondsBox()), "Seconds");
    // Turned off by hand, as there is no TearDown here to do it for the tests that follow.
    QAccessible::setActive(false);
}

// Every label and button of the window reads as its caption on the screen.
std::vector<std::string> misread(QWidget& window) {
    std::vector<std::string> wrong;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(child)) shown = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(child)) shown = button->text();
        // Qt marks the shortcut letter of a caption with an ampersand, which is not seen on the
        // screen: "&Ok" is shown as "Ok".
        shown.remove('&');
        // A child that is neither label nor button has left the text empty and drops out here, as
        // do widgets not on the screen.
        if (shown.isEmpty() || !child->isVisible()) continue;
        // Its text is read elsewhere, with more words (the places of the top five).
        if (QAccessible::queryAccessibleInterface(child)->state().invisible) continue;
        // Mismatches are collected as text and not just counted, so a failed comparison with the
        // empty list shows each wrong caption next to what was read.
        if (readName(child) != shown)
            wrong.push_back((shown + " read as " + readName(child)).toStdString());
    }
    return wrong;
}

TEST_F(ReaderListening, EveryWindowReadsItsTitleLabelsAndButtonsAsShown) {
    GameFixture game;
    std::vector<std::string> titles;
    // Each window adds its title as it opens, so the list at the end also records the order of the
    // windows.
    const auto check = [&](platform::Form& window) {
        titles.push_back(readName(&window).toStdString());
        EXPECT_EQ(misread(window), std::vector<std::string>{}) << window.metaObject()->className();
    };
    // This test shows the form itself instead of calling game.start, so the draw that picks the
    // starting board has to be queued before the form is shown.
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
    // A callback left over would mean that a window never opened and went unchecked.
    EXPECT_TRUE(game.driver.allActionsUsed());
    // The two empty titles belong to the solution notice, which opens before the main window is
    // checked, and to the congratulations bar.
    EXPECT_EQ(titles, (std::vector<std::string>{"", "Tilewarp for Windows95", "New Bitmap", "",
                                                "One of the Best", "Top Five Puzzlemasters"}));
}

// A focused clock box is read when asked: the text changes made while it is quiet (the
// clock's ticks) are not told, those of any other time or object are.
TEST(Reader, TextChangesOfAQuietBoxAreNotTold) {
    GameFixture game;
    game.start(0);
    QLineEdit& seconds = game.form->secondsBox();
    QLineEdit& minutes = game.form->minutesBox();
    // The events are built but not sent; passesToReaders is only asked what it would do with them.
    const QAccessibleTextInsertEvent typedInSeconds(&seconds, 0, "7");
    const QAccessibleTextInsertEvent typedInMinutes(&minutes, 0, "7");
    const QAccessibleEvent focused(&seconds, QAccessible::Focus);
    {
        // The quiet lasts as long as this object does, so the inner braces set its end and the
        // check after them sees the box heard again.
        const platform::QuietForReaders quiet{&seconds};
        EXPECT_FALSE(platform::passesToReaders(typedInSeconds));
        EXPECT_TRUE(platform::passesToReaders(typedInMinutes));
        EXPECT_TRUE(platform::passesToReaders(focused)) << "its focus is told";
    }
    EXPECT_TRUE(platform::passesToReaders(typedInSeconds)) << "quiet no longer";
}

// The ways to a reader that lean on how a Qt is made inside apply to that Qt alone.
TEST(ReaderRoutes, EachQtIsReachedTheWayWrittenForIt) {
    using platform::AnnouncementRoute;
    using platform::LateReaderRoute;
    // One Qt as the game may meet it: whether the build had the announcement event, and the
    // version text of the Qt it runs on. The late reader route depends on the running version
    // alone.
    struct Case {
        bool builtWithEvent;
        const char* running;
        AnnouncementRoute announcement;
        LateReaderRoute lateReader;
    };
    const std::vector<Case> cases{
        {false, "6.4.2", AnnouncementRoute::DescriptionChange, LateReaderRoute::GameWatches},
        {false, "6.4.0", AnnouncementRoute::DescriptionChange, LateReaderRoute::GameWatches},
        // Built on 6.4, run on a later Qt: its bridge is not the one the workarounds know.
        {false, "6.8.2", AnnouncementRoute::None, LateReaderRoute::QtWatches},
        {false, "6.6.1", AnnouncementRoute::None, LateReaderRoute::Nobody},
        {false, "6.40.0", AnnouncementRoute::None, LateReaderRoute::QtWatches},
        {false, "5.15.2", AnnouncementRoute::None, LateReaderRoute::Nobody},
        {false, "", AnnouncementRoute::None, LateReaderRoute::Nobody},
        {true, "6.8.2", AnnouncementRoute::AnnouncementEvent, LateReaderRoute::QtWatches},
        {true, "6.9.0", AnnouncementRoute::AnnouncementEvent, LateReaderRoute::QtWatches},
        {true, "7.0.0", AnnouncementRoute::AnnouncementEvent, LateReaderRoute::QtWatches},
    };
    for (const Case& c : cases) {
        // The 6.40.0 row shows that the minor version must be read as a whole number: it is later
        // than 6.8, though its text begins with "6.4". An empty version matches no known Qt and
        // gets no route.
        EXPECT_EQ(platform::announcementRoute(c.builtWithEvent, c.running), c.announcement)
            << c.running << (c.builtWithEvent ? ", built with the event" : "");
        EXPECT_EQ(platform::lateReaderRoute(c.running), c.lateReader) << c.running;
    }
    for (const char* written : {"6.4.2", "6.8.2", "6.8.0"})
        EXPECT_TRUE(platform::changeHandlerApplies(written)) << written;
    // 6.40.1 must not pass for a 6.4, and 6.9.0 is refused although it comes just after 6.8.
    for (const char* other : {"6.6.1", "6.9.0", "6.40.1", "5.15.2", ""})
        EXPECT_FALSE(platform::changeHandlerApplies(other)) << other;
}

// A move's words name the tile's cell and the tiles home; the windows around the focus are
// not told besides where the reader would speak their change too (Qt 6.8 sends its text).
TEST_F(ReaderListening, AMoveTellsTheBoardWhereTheReaderSaysNothingOfIt) {
    GameFixture game;
    game.start(0);
    game.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.form.get()));
    game.form->tile(0).setFocus();
    // The rule under test concerns windows around the focus, so the window has to be active and
    // the focus really on a tile before the move.
    ASSERT_EQ(QApplication::focusWidget(), &game.form->tile(0));
    // Activating the window and moving the focus send events of their own, which must not be taken
    // for those of the move.
    heard.clear();
    const int above = game.tileAt(3, 2);
    game.click(above);
    EXPECT_TRUE(wasHeard(&game.form->tile(above), QAccessible::DescriptionChanged));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The tile is told on either Qt; the form is left out here because this reader would speak its
    // change on top of the move's own words.
    EXPECT_FALSE(wasHeard(game.form.get(), QAccessible::DescriptionChanged));
#else
    EXPECT_TRUE(wasHeard(game.form.get(), QAccessible::DescriptionChanged));
#endif
}

}  // namespace
