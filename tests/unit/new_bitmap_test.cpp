// New Bitmap: the dialog that picks the face and the board size, and the command that
// draws the chosen faces on the chosen board and opens a new game.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <numeric>

#include "board/faces.h"
#include "board/main_window_layout.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/new_bitmap_layout.h"
#include "dialogs/notice_bars.h"
#include "rules/scramble.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"

using dialogs::NewBitmapDialog;
using testing_support::clickWidget;
using testing_support::drawForStartIndex;
using testing_support::GameFixture;

namespace {

constexpr QRgb kHighlight = 0xFFC0C0C0;  // light grey (192, 192, 192)

// The tests hold the size as a bool because the dialog's sizeOption and the fixture's
// drawForStartIndex both take it that way. bitmapChoice turns the pair into the rules type when a
// result has to be compared.
struct FaceAndSize {
    rules::Face kind;
    bool fourByFour;
};

rules::BoardSize boardSize(bool fourByFour) {
    return fourByFour ? rules::BoardSize::FourByFour : rules::BoardSize::FiveByFive;
}
rules::BitmapChoice bitmapChoice(FaceAndSize c) { return {c.kind, boardSize(c.fourByFour)}; }

// The order matters: the opening test collects one flag per face in this order and indexes its
// expected flags by the numeric value of the enum. The faces must therefore stand here in enum
// order, starting at value 0.
constexpr rules::Face kFaces[] = {rules::Face::Numbers, rules::Face::Letters, rules::Face::Bolts,
                                  rules::Face::Santa};

std::string nameOf(rules::Face kind) { return rules::faceName(kind); }
std::string sizeName(bool fourByFour) { return fourByFour ? "4x4" : "5x5"; }
std::string caseName(FaceAndSize c) { return nameOf(c.kind) + "_" + sizeName(c.fourByFour); }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in the same namespace
// as the type. With it a failing parameter prints as, for example, Bolts_5x5 and not as raw bytes.
void PrintTo(FaceAndSize c, std::ostream* out) { *out << caseName(c); }

const std::vector<FaceAndSize> kAllFacesAndSizes = {
    {rules::Face::Numbers, true}, {rules::Face::Letters, true},  {rules::Face::Bolts, true},
    {rules::Face::Santa, true},   {rules::Face::Numbers, false}, {rules::Face::Letters, false},
    {rules::Face::Bolts, false},  {rules::Face::Santa, false}};

// Leaves the dialog open after the two clicks, so the caller still decides how it ends.
void choose(NewBitmapDialog& dialog, FaceAndSize choice) {
    clickWidget(dialog.faceOption(choice.kind));
    clickWidget(dialog.sizeOption(choice.fourByFour));
}

// Clicks New Bitmap with `inDialog` run inside the open dialog.
void runNewBitmap(GameFixture& game, std::function<void(NewBitmapDialog&)> inDialog) {
    // The handler has to be registered before the click, since the click is what opens the dialog.
    // Each handler must also end the dialog itself. Callers read the variables their handlers
    // captured by reference as soon as this function returns, so they rely on the whole command
    // having finished by then.
    game.driver.onShow<NewBitmapDialog>(std::move(inDialog));
    clickWidget(game.form->newBitmapButton());
}

// New Bitmap with the choice confirmed by Ok; the new game starts from `startIndex`.
void newBitmapWithOk(GameFixture& game, FaceAndSize choice, int startIndex = 1) {
    // The draw is queued before the command runs, because the command deals the new game before
    // the click returns. The size is passed along since the draw that leads to a given start index
    // is worked out per board size.
    game.random.draws.push_back(drawForStartIndex(startIndex, choice.fourByFour));
    // The solution notice opens inside the same click as the dialog, so its confirmation also has
    // to be arranged beforehand.
    game.confirmNextNotice();
    runNewBitmap(game, [choice](NewBitmapDialog& dialog) {
        choose(dialog, choice);
        clickWidget(dialog.okButton());
    });
}

// The same, with `underNotice` run over the solved board while the solution notice is open.
void newBitmapWithOk(GameFixture& game, FaceAndSize choice,
                     std::function<void(dialogs::SolutionNotice&)> underNotice) {
    game.random.draws.push_back(drawForStartIndex(1, choice.fourByFour));
    // This overload handles the notice itself and so does not call confirmNextNotice. The callback
    // must not press the notice's Ok, because the handler does that right after it. The callback
    // may capture the test's locals by reference, since it runs before newBitmapWithOk returns.
    game.driver.onShow<dialogs::SolutionNotice>([underNotice](dialogs::SolutionNotice& notice) {
        underNotice(notice);
        // A failed ASSERT inside underNotice returns from that callback only, so the notice is
        // still closed here and the command can finish.
        clickWidget(notice.okButton());
    });
    runNewBitmap(game, [choice](NewBitmapDialog& dialog) {
        choose(dialog, choice);
        clickWidget(dialog.okButton());
    });
}

// Starts a game and clicks the tile above the blank, so the clock counts and the board is
// no longer as it was dealt.
void startAndMoveOnce(GameFixture& game) {
    game.start(0);
    game.click(game.tileAt(3, 2));
    // ASSERT leaves only this helper when it fails. The failure is recorded, but the calling test
    // carries on.
    ASSERT_TRUE(game.form->clock().running());
    // The clicked tile slid down into the blank at (3, 3), so the blank now lies at (3, 2), and
    // tileAt reports a blank cell as -1.
    ASSERT_EQ(game.tileAt(3, 2), -1);
}

// What the player sees of a tile.
QImage shownFace(platform::PictureBox& tile) {
    // Renders the widget as it appears, whereas keptDrawing gives the drawing the box holds. The
    // conversion matters because two QImages of different formats do not compare equal even when
    // they look the same, and the expected images are in RGB32.
    return tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool isWholly(const QImage& image, QRgb colour) {
    // Stops at the first pixel that differs. An image without pixels passes, as nothing in it
    // contradicts the colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour) return false;
    return true;
}

// ---------------------------------------------------------------------------------------
// The dialog

class NewBitmapChoice : public ::testing::TestWithParam<FaceAndSize> {};

TEST_P(NewBitmapChoice, OpensWithTheFaceAndSizeInUseSelected) {
    const FaceAndSize inUse = GetParam();
    GameFixture game;
    game.start();
    // A fresh game already uses Numbers on 4x4, so that case needs no preparation. The other seven
    // first play a complete New Bitmap command to put their choice in use.
    if (inUse.kind != rules::Face::Numbers || !inUse.fourByFour) newBitmapWithOk(game, inUse);
    std::vector<bool> faces;
    std::vector<bool> sizes;
    // The states are copied out while the dialog is open and compared after it has ended.
    runNewBitmap(game, [&](NewBitmapDialog& dialog) {
        for (rules::Face face : kFaces) faces.push_back(dialog.faceOption(face).isChecked());
        for (bool four : {true, false}) sizes.push_back(dialog.sizeOption(four).isChecked());
        clickWidget(dialog.cancelButton());
    });
    std::vector<bool> expectedFaces(4, false);
    // Santa, the last of the four, gives {false, false, false, true}. Comparing whole vectors also
    // catches a second option left selected.
    expectedFaces[static_cast<size_t>(inUse.kind)] = true;
    EXPECT_EQ(faces, expectedFaces);
    // The 4x4 option was read first, so a 5x5 board in use expects {false, true}.
    EXPECT_EQ(sizes, (std::vector<bool>{inUse.fourByFour, !inUse.fourByFour}));
}

TEST_P(NewBitmapChoice, OkReturnsTheChoiceAndClearsEveryTile) {
    const FaceAndSize choice = GetParam();
    // Runs at 12 twips per pixel, so the clearing is also checked away from the usual 15.
    GameFixture game(1024, 12);
    game.start();
    const int loaded = game.form->loadedTiles();
    // Marks the tiles with a red diagonal so that clearing them makes a visible difference. At 12
    // twips per pixel, 600 twips reach 50 pixels across and down.
    for (int i = 0; i < loaded; ++i)
        game.form->tile(i).line(0, 0, 600, 600, platform::rgb(255, 0, 0));
    const rules::Board board = game.form->board();
    const std::string name = game.faceName();
    game.driver.onShow<NewBitmapDialog>([choice](NewBitmapDialog& dialog) {
        choose(dialog, choice);
        clickWidget(dialog.okButton());
    });
    std::optional<rules::BitmapChoice> returned;
    {
        // Opens the dialog directly and not through the main window's button, so the command never
        // gets to act on the choice. What changes here is the work of the dialog alone.
        NewBitmapDialog dialog(*game.form, game.form->bitmapInPlay());
        dialog.showModal();
        // The choice is read after the dialog has ended but before its object goes out of scope.
        returned = dialog.choice();
    }
    // An empty optional never equals a value, so this also fails if Ok returned no choice.
    EXPECT_EQ(returned, bitmapChoice(choice));
    const QRgb backColour = platform::toQColor(game.form->tile(0).backColour()).rgb();
    ASSERT_EQ(game.form->loadedTiles(), loaded);
    for (int i = 0; i < loaded; ++i)
        EXPECT_TRUE(isWholly(game.form->tile(i).keptDrawing(), backColour)) << "tile " << i;
    EXPECT_TRUE(game.form->board() == board) << "the command applies the choice, not the dialog";
    EXPECT_EQ(game.faceName(), name);
    EXPECT_EQ(game.form->bitmapInPlay(),
              (rules::BitmapChoice{rules::Face::Numbers, rules::BoardSize::FourByFour}));
}

INSTANTIATE_TEST_SUITE_P(Choices, NewBitmapChoice, ::testing::ValuesIn(kAllFacesAndSizes),
                         [](const auto& test) { return caseName(test.param); });

TEST(NewBitmapDialog, HasTheCaptionsFontsAndNoSelectionAsDesigned) {
    GameFixture game;
    game.start();
    // The dialog is built but never shown. Although it is given the bitmap in play, no option is
    // selected yet; the selection appears when it opens, which
    // OpensWithTheFaceAndSizeInUseSelected checks.
    NewBitmapDialog dialog(*game.form, game.form->bitmapInPlay());
    EXPECT_EQ(dialog.windowTitle(), "New Bitmap");
    EXPECT_EQ(dialog.bitmapFrame().title(), "Bitmap");
    EXPECT_EQ(dialog.sizeFrame().title(), "Puzzle Size");
    EXPECT_EQ(dialog.okButton().text(), "Ok");
    EXPECT_EQ(dialog.cancelButton().text(), "Cancel");
    for (QGroupBox* frame : {&dialog.bitmapFrame(), &dialog.sizeFrame()}) {
        EXPECT_FALSE(frame->font().bold()) << frame->title().toStdString();
        EXPECT_EQ(frame->focusPolicy(), Qt::NoFocus);
    }
    const std::vector<std::pair<QRadioButton*, QString>> options = {
        {&dialog.faceOption(rules::Face::Numbers), "Numbers"},
        {&dialog.faceOption(rules::Face::Letters), "Letters"},
        {&dialog.faceOption(rules::Face::Bolts), "Bolts"},
        {&dialog.faceOption(rules::Face::Santa), "Santa"},
        {&dialog.sizeOption(true), "4 x 4"},
        {&dialog.sizeOption(false), "5 x 5"}};
    for (auto [option, caption] : options) {
        EXPECT_EQ(option->text(), caption);
        EXPECT_TRUE(option->font().bold()) << caption.toStdString();
        EXPECT_FALSE(option->isChecked()) << caption.toStdString() << " is selected before load";
    }
}

TEST(NewBitmapDialog, EveryCaptionFitsItsControlAndEveryControlTheWindow) {
    GameFixture game;
    game.start();
    runNewBitmap(game, [&](NewBitmapDialog& dialog) {
        QWidget* controls[] = {&dialog.faceOption(rules::Face::Numbers),
                               &dialog.faceOption(rules::Face::Letters),
                               &dialog.faceOption(rules::Face::Bolts),
                               &dialog.faceOption(rules::Face::Santa),
                               &dialog.sizeOption(true),
                               &dialog.sizeOption(false),
                               &dialog.okButton(),
                               &dialog.cancelButton(),
                               &dialog.bitmapFrame(),
                               &dialog.sizeFrame()};
        for (QWidget* control : controls) {
            const std::string name = control->metaObject()->className();
            // expandedTo takes the larger width and the larger height separately, so hints of
            // 60x20 and 55x24 give 60x24. Only the width is held to this; the height merely has to
            // take one line of the control's font.
            const QSize needed = control->minimumSizeHint().expandedTo(control->sizeHint());
            EXPECT_LE(needed.width(), control->width()) << name;
            EXPECT_LE(control->fontMetrics().height(), control->height()) << name;
            // A control's own position is relative to its parent, which may be a frame. mapTo
            // converts it to dialog coordinates before it is compared with the dialog's area.
            const QRect inWindow(control->mapTo(&dialog, QPoint(0, 0)), control->size());
            EXPECT_TRUE(dialog.rect().contains(inWindow)) << name;
        }
        testing_support::saveScreenshot(testing_support::grabWindows({game.form.get(), &dialog}),
                                        "new-bitmap-dialog");
        clickWidget(dialog.cancelButton());
    });
}

TEST(NewBitmapDialog, OpensBelowTheTopOfTheScreenAtTheMainWindowsLeftAndWidth) {
    GameFixture game;
    game.start();
    // Where the game put the main window, then where the player dragged it.
    for (QPoint mainAt : {QPoint(312, 0), QPoint(40, 90)}) {
        game.form->move(mainAt);
        QRect dialogAt;
        // The position is read while the dialog is open and kept in twips, cut down to whole
        // numbers so that it fits a QRect.
        runNewBitmap(game, [&](NewBitmapDialog& dialog) {
            dialogAt =
                QRect(static_cast<int>(dialog.leftTwips()), static_cast<int>(dialog.topTwips()),
                      static_cast<int>(dialog.outerWidthTwips()),
                      static_cast<int>(dialog.outerHeightTwips()));
            clickWidget(dialog.cancelButton());
        });
        namespace layout = dialogs::new_bitmap_layout;
        // At 15 twips per pixel a main window at x = 312 puts the dialog's left at 4680, and one
        // at x = 40 puts it at 600. The top comes from a constant and not from mainAt.y(), so
        // dragging the main window down to 90 must not move it.
        EXPECT_EQ(dialogAt,
                  QRect(mainAt.x() * 15, layout::kTopPixels * 15,
                        board::layout::kOuterWidthPixels * 15, layout::kOuterHeightPixels * 15))
            << "main window at " << mainAt.x() << ", " << mainAt.y();
    }
}

struct TabCase {
    const char* name;
    FaceAndSize inUse;
    // Tab stops at the selected option of each frame only, in the designed order: Numbers,
    // Letters and Bolts, then the size frame, then Santa.
    bool sizeBeforeFace;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class NewBitmapDialogTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(NewBitmapDialogTabs, OpenWithTheFocusOnCancelAndTabInTheDesignedOrder) {
    const TabCase c = GetParam();
    GameFixture game;
    game.start();
    if (c.inUse.kind != rules::Face::Numbers || !c.inUse.fourByFour) newBitmapWithOk(game, c.inUse);
    std::vector<QWidget*> focusOrder;
    std::vector<QWidget*> expected;
    runNewBitmap(game, [&](NewBitmapDialog& dialog) {
        QWidget* face = &dialog.faceOption(c.inUse.kind);
        QWidget* size = &dialog.sizeOption(c.inUse.fourByFour);
        // The expected list starts with the focus on opening and ends where the Tab cycle closes,
        // back on Cancel. For santa_4x4 it reads Cancel, Ok, 4 x 4, Santa, Cancel.
        expected = {&dialog.cancelButton(), &dialog.okButton()};
        if (c.sizeBeforeFace) {
            expected.insert(expected.end(), {size, face});
        } else {
            expected.insert(expected.end(), {face, size});
        }
        expected.push_back(&dialog.cancelButton());
        // QApplication::focusWidget() returns null until one of the application's windows is
        // active, so the test waits for activation before it reads the focus or sends keys.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        focusOrder.push_back(QApplication::focusWidget());
        // Starts at 1 because entry 0 is the focus on opening, reached without a key. Five
        // expected entries therefore take four Tabs.
        for (size_t i = 1; i < expected.size(); ++i) {
            // The key goes to the native window and not to a named widget, so Qt routes it to
            // whichever control has the focus, as it does for a real key press.
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
            focusOrder.push_back(QApplication::focusWidget());
        }
        clickWidget(dialog.cancelButton());
    });
    // Only addresses are compared. The dialog has ended by now, so these pointers must not be
    // followed.
    EXPECT_EQ(focusOrder, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, NewBitmapDialogTabs,
    ::testing::Values(TabCase{"numbers_4x4", {rules::Face::Numbers, true}, false},
                      TabCase{"bolts_5x5", {rules::Face::Bolts, false}, false},
                      TabCase{"santa_4x4", {rules::Face::Santa, true}, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(NewBitmapDialog, EscapeDoesNothing) {
    GameFixture game;
    game.start();
    bool openAfterEscape = false;
    runNewBitmap(game, [&](NewBitmapDialog& dialog) {
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        // Lets events that the key may have queued run first, so that a delayed close would be
        // noticed as well.
        QApplication::processEvents();
        openAfterEscape = dialog.isVisible() && !dialog.isUnloaded();
        clickWidget(dialog.cancelButton());
    });
    EXPECT_TRUE(openAfterEscape);
}

TEST(NewBitmapDialog, ShownAgainAfterBeingMinimisedKeepsTheFocusThePlayerGaveIt) {
    GameFixture game;
    game.start();
    // This test ends the dialog with Ok, so the command goes on to a new game and its solution
    // notice has to be answered.
    game.confirmNextNotice();
    bool okKeptTheFocus = false;
    runNewBitmap(game, [&](NewBitmapDialog& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);  // from Cancel to Ok
        ASSERT_EQ(dialog.focusWidget(), &dialog.okButton());
        // Hidden and shown again, as when the window manager minimises and restores it.
        dialog.hide();
        dialog.show();
        // QWidget::focusWidget() names the control that holds or would get the focus within this
        // window, even while the window is inactive. There is thus no need to wait for activation
        // after show().
        okKeptTheFocus = dialog.focusWidget() == &dialog.okButton();
        clickWidget(dialog.okButton());
    });
    EXPECT_TRUE(okKeptTheFocus) << "Enter would press Cancel, not the Ok the player chose";
}

// ---------------------------------------------------------------------------------------
// Closing the dialog other than with Ok

enum class Ending { CancelButton, EnterOnOpening, WindowManagerClose };

struct EndingCase {
    const char* name;
    Ending ending;
};

void endWithout(NewBitmapDialog& dialog, Ending ending) {
    switch (ending) {
        case Ending::CancelButton:
            clickWidget(dialog.cancelButton());
            break;
        // Return presses whichever button has the focus, which is Cancel on opening. This ending
        // works only while the focus has not been moved, so the test changes the options with
        // setChecked and not with clicks.
        case Ending::EnterOnOpening:
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
            break;
        // close() delivers a QCloseEvent, the same event Qt sends when the window system asks for
        // a window to be closed.
        case Ending::WindowManagerClose:
            dialog.close();
            break;
    }
}

struct TileSnapshot {
    double left;
    double top;
    bool visible;
    QImage drawing;
    // The default comparison goes member by member. Exact comparison of the doubles is right here,
    // since the tiles must not have moved at all, and the images are compared by their pixels.
    bool operator==(const TileSnapshot&) const = default;
};

std::vector<TileSnapshot> snapshotTiles(GameFixture& game) {
    std::vector<TileSnapshot> tiles;
    for (int i = 0; i < game.form->loadedTiles(); ++i) {
        platform::PictureBox& tile = game.form->tile(i);
        // isVisibleTo tells whether the tile would show if the form did, so the snapshot does not
        // depend on whether the form itself is visible at that moment.
        tiles.push_back(
            {tile.left(), tile.top(), tile.isVisibleTo(game.form.get()), tile.keptDrawing()});
    }
    return tiles;
}

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class NewBitmapEndWithoutOk : public ::testing::TestWithParam<EndingCase> {};

TEST_P(NewBitmapEndWithoutOk, ChangesNothingAndShowsNoNotice) {
    GameFixture game;
    startAndMoveOnce(game);
    const std::string faceBefore = game.faceName();
    const rules::Board boardBefore = game.form->board();
    const std::vector<TileSnapshot> tilesBefore = snapshotTiles(game);
    const std::string minutes = game.minutes();
    const rules::BitmapChoice inPlay = game.form->bitmapInPlay();
    // Drops what starting the game may have recorded, so the list compared below holds only the
    // windows this command showed.
    game.driver.shown.clear();
    const Ending ending = GetParam().ending;
    // Starts as true so that the test fails if the handler never runs.
    bool chose = true;
    runNewBitmap(game, [ending, &chose](NewBitmapDialog& dialog) {
        // A changed selection, made without moving the focus away from Cancel.
        dialog.faceOption(rules::Face::Santa).setChecked(true);
        dialog.sizeOption(false).setChecked(true);
        endWithout(dialog, ending);
        chose = dialog.choice().has_value();
    });
    // The exact list does two jobs: the dialog did open, and no solution notice followed it.
    EXPECT_EQ(game.driver.shown, std::vector<std::string>{"dialogs::NewBitmapDialog"});
    EXPECT_FALSE(chose) << "the dialog returned a choice";
    EXPECT_EQ(game.faceName(), faceBefore);
    EXPECT_EQ(game.form->bitmapInPlay(), inPlay);
    EXPECT_TRUE(game.form->board() == boardBefore);
    EXPECT_TRUE(game.form->clock().running()) << "the clock goes on counting";
    // Only the minutes are compared. The clock keeps running, so the seconds may move on during
    // the test.
    EXPECT_EQ(game.minutes(), minutes);
    EXPECT_TRUE(snapshotTiles(game) == tilesBefore) << "a tile moved, changed or was hidden";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, NewBitmapEndWithoutOk,
    ::testing::Values(EndingCase{"cancel_button", Ending::CancelButton},
                      EndingCase{"enter_presses_the_focused_cancel", Ending::EnterOnOpening},
                      EndingCase{"window_manager_close", Ending::WindowManagerClose}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(NewBitmapCommand, TheClockCountsOnWhileTheDialogIsOpen) {
    GameFixture game;
    startAndMoveOnce(game);
    bool ticked = false;
    // qWaitFor keeps processing events while it waits, so the timer can fire. It returns true at
    // the first reading other than "0" and gives up with false after 10,000 milliseconds.
    runNewBitmap(game, [&](NewBitmapDialog& dialog) {
        // Waits for the next tick of the one-second timer, however long the machine takes.
        ticked = QTest::qWaitFor([&] { return game.seconds() != "0"; }, 10000);
        clickWidget(dialog.cancelButton());
    });
    EXPECT_TRUE(ticked) << "the clock stood still while the dialog was open";
    EXPECT_TRUE(game.form->clock().running());
}

// ---------------------------------------------------------------------------------------
// The command with Ok

TEST(NewBitmapCommand, OkWithoutAChangeRedrawsTheFacesAndStartsANewGame) {
    GameFixture game;
    game.start(0);
    // The face is saved before the red line below spoils it. The two images can only be equal at
    // the end if the command draws the tile afresh.
    const QImage dealtFace = game.form->tile(3).keptDrawing();
    game.form->tile(3).line(0, 0, 1500, 1500, platform::rgb(255, 0, 0));
    // Moves the blank away from its home and starts the clock, so the checks for a blank at (3, 3)
    // and a stopped clock cannot pass merely because nothing happened.
    game.click(game.tileAt(3, 2));
    // The clock fields get values other than zero for the same reason: the reset to "0" has to be
    // seen.
    game.form->minutesBox().setText(" 2");
    game.form->secondsBox().setText(" 7");
    const int seedsBefore = game.random.seeds;

    game.random.draws.push_back(drawForStartIndex(5, true));
    game.confirmNextNotice();
    game.driver.shown.clear();
    runNewBitmap(game, [](NewBitmapDialog& dialog) { clickWidget(dialog.okButton()); });

    EXPECT_EQ(game.driver.shown,
              (std::vector<std::string>{"dialogs::NewBitmapDialog", "dialogs::SolutionNotice"}));
    EXPECT_EQ(game.form->tile(3).keptDrawing(), dealtFace) << "tile 3 was not drawn again";
    EXPECT_EQ(game.form->loadedTiles(), 15);
    EXPECT_FALSE(game.form->clock().running());
    EXPECT_EQ(game.minutes(), "0");
    EXPECT_EQ(game.seconds(), "0");
    EXPECT_EQ(game.faceName(), "Numbers");
    // The blank is home again, and the new deal starts with entry 0 of the table at tile 5.
    EXPECT_EQ(game.blankCell(), std::make_pair(3, 3));
    // The command must reseed the random source exactly once.
    EXPECT_EQ(game.random.seeds, seedsBefore + 1);
    // The start table is in pixels while a tile's position is in twips, hence the factor 15: a
    // table value of 100 would stand for 1500 twips.
    EXPECT_EQ(game.form->tile(5).left(), rules::kStartTable4x4[0].x * 15);
    EXPECT_EQ(game.form->tile(5).top(), rules::kStartTable4x4[0].y * 15);
    EXPECT_TRUE(game.form->isVisible());
}

struct SizeChange {
    const char* name;
    bool fromFourByFour;
    bool toFourByFour;
    int tilesInPlay;
};

void PrintTo(const SizeChange& c, std::ostream* out) { *out << c.name; }

class NewBitmapSize : public ::testing::TestWithParam<SizeChange> {};

// A board of either size has exactly its tiles: a screen reader's cache would miss tiles
// that were hidden when it first read the window and shown later.
TEST_P(NewBitmapSize, MakesTheTilesInPlayOnTheirHomeCellsAndNoOthers) {
    const SizeChange change = GetParam();
    GameFixture game;
    game.start();
    // A fresh game is 4x4, so the cases that start from 5x5 first play one command to get there.
    // For five_to_five the command under test is therefore the second one.
    if (!change.fromFourByFour) newBitmapWithOk(game, {rules::Face::Numbers, false});
    ASSERT_EQ(game.form->board().tileCount(), change.fromFourByFour ? 15 : 24);

    const int n = change.toFourByFour ? 4 : 5;
    // The cell's side in twips, 1500 on 4x4 and 1200 on 5x5. Both boards come to the same total,
    // since 4 x 100 and 5 x 80 are both 400 pixels.
    const int cell = (change.toFourByFour ? 100 : 80) * 15;
    std::vector<int> visibleUnderNotice;
    std::vector<int> offHome;
    // The check runs under the notice because the board is shown solved only then. Once the notice
    // is confirmed, the new deal moves the tiles off their home cells.
    newBitmapWithOk(game, {rules::Face::Letters, change.toFourByFour},
                    [&](dialogs::SolutionNotice&) {
                        for (int i = 0; i < game.form->loadedTiles(); ++i) {
                            platform::PictureBox& tile = game.form->tile(i);
                            // Hidden tiles are left out of the list, so a missing tile and an
                            // extra one both show up when it is compared with inPlay.
                            if (!tile.isVisible()) continue;
                            visibleUnderNotice.push_back(i);
                            // The operators group from the left, so this is (i % n) * cell and (i
                            // / n) * cell. On 5x5 tile 7 belongs in column 2 and row 1, at 2400
                            // twips across and 1200 down.
                            if (tile.left() != i % n * cell || tile.top() != i / n * cell ||
                                tile.boxWidth() != cell || tile.boxHeight() != cell)
                                offHome.push_back(i);
                        }
                    });
    std::vector<int> inPlay(static_cast<size_t>(change.tilesInPlay));
    std::iota(inPlay.begin(), inPlay.end(), 0);
    EXPECT_EQ(visibleUnderNotice, inPlay);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(offHome.empty()) << "tile " << offHome.front() << " is not on its home cell";
    EXPECT_EQ(game.form->board().tileCount(), change.tilesInPlay);
    EXPECT_EQ(game.blankCell(), std::make_pair(n - 1, n - 1)) << "the blank's home";
    // Beyond being hidden, surplus tiles must be gone: going from 5x5 to 4x4 leaves 15 loaded out
    // of 24.
    EXPECT_EQ(game.form->loadedTiles(), change.tilesInPlay);
}

INSTANTIATE_TEST_SUITE_P(Changes, NewBitmapSize,
                         ::testing::Values(SizeChange{"five_to_four", false, true, 15},
                                           SizeChange{"four_to_five", true, false, 24},
                                           SizeChange{"five_to_five", false, false, 24}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------
// Text faces

struct TextFaceCase {
    rules::Face kind;
    bool fourByFour;
    int tileCount;
    int across;             // the tile's width divided by this: where the text starts across
    // Index 9 is the first number with two digits, " 10", and a larger divisor starts it further
    // left. On 4x4 the numbers move from 1500 / 3 = 500 twips to 1500 / 5 = 300. Letters use the
    // same divisor throughout.
    int acrossFromTileTen;  // the same from the tenth tile on
    // The tile's side divided by this gives where the text starts down, for all the tiles of the
    // case.
    int down;
};

std::string textCaseName(const TextFaceCase& c) {
    return nameOf(c.kind) + "_" + sizeName(c.fourByFour);
}

// Both kinds of text begin with a space: tile 0 is " 1" or " A". The string holds 24 letters, so
// the last valid index is 23, " X", the last tile of a 5x5 board.
QString expectedText(rules::Face kind, int tile) {
    static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWX";
    return kind == rules::Face::Numbers ? QString(" %1").arg(tile + 1)
                                        : QString(" ") + letters[tile];
}

// Greys and white have equal red and blue, giving 0, while pure blue gives 255. The threshold of
// 40 also leaves out faint blends at the edges of the strokes.
bool isText(QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 40; }

// The first column and row holding any of the blue text, within the tile's size.
QPoint textStart(const QImage& drawing, QSize size) {
    // Begins just outside the area, so a drawing without text returns the size itself, a point no
    // text pixel can have. The column and the row are minimised separately and may come from
    // different pixels.
    QPoint start(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (isText(drawing.pixel(x, y)))
                start = QPoint(std::min(start.x(), x), std::min(start.y(), y));
    return start;
}

// A box like the tiles, to print the expected face on.
std::unique_ptr<platform::PictureBox> boxLike(platform::PictureBox& tile) {
    // The box has no Qt parent, so the unique_ptr is its only owner.
    auto box = std::make_unique<platform::PictureBox>(nullptr, 0);
    box->copySettingsFrom(tile);
    box->moveTo(0, 0, tile.boxWidth(), tile.boxHeight());
    return box;
}

void PrintTo(const TextFaceCase& c, std::ostream* out) { *out << textCaseName(c); }

class NewBitmapTextFaces : public ::testing::TestWithParam<TextFaceCase> {};

TEST_P(NewBitmapTextFaces, PrintTheTilesTextFromTheTablesFractionOfTheTile) {
    const TextFaceCase c = GetParam();
    GameFixture game;
    game.start();
    const QImage background(c.fourByFour ? ":/blank_tile_100.bmp" : ":/blank_tile_80.bmp");
    // A double, because the divisors do not always go in evenly: 1200 / 7 is about 171.4 twips.
    const double side = (c.fourByFour ? 100 : 80) * 15;
    int checked = 0;
    newBitmapWithOk(game, {c.kind, c.fourByFour}, [&](dialogs::SolutionNotice& notice) {
        for (int i = 0; i < c.tileCount; ++i) {
            platform::PictureBox& tile = game.form->tile(i);
            const QString text = expectedText(c.kind, i);
            const double x = side / (i >= 9 ? c.acrossFromTileTen : c.across);
            const double y = side / c.down;
            // Where the same text starts when printed at the tile's corner, on white.
            auto plain = boxLike(tile);
            // White has equal red and blue, so isText picks out nothing but the printed text.
            plain->setBackColour(platform::rgb(255, 255, 255));
            board::printFaceText(*plain, text, 0, 0);
            // Measures how far the leading space and the shape of the first character push the
            // visible text away from the point where printing starts. Adding this to x / 15 and y
            // / 15 gives the pixel to expect on the tile.
            const QPoint offset = textStart(plain->keptDrawing(), tile.size());
            const QPoint start = textStart(tile.keptDrawing(), tile.size());
            // One pixel of tolerance covers the rounding, as 500 twips come to 33.3 pixels. The
            // whole-image comparison below is exact.
            EXPECT_NEAR(start.x(), x / 15 + offset.x(), 1) << "tile " << i;
            EXPECT_NEAR(start.y(), y / 15 + offset.y(), 1) << "tile " << i;
            // And the face is that text over the blank raised tile, with no edge lines.
            auto expected = boxLike(tile);
            expected->paintPicture(background, 0, 0);
            board::printFaceText(*expected, text, x, y);
            EXPECT_EQ(shownFace(tile), expected->keptDrawing().copy(tile.rect()))
                << "tile " << i << " does not show \"" << text.toStdString() << "\"";
            // Counts the tiles examined, so the test fails below if the handler never ran or
            // stopped early.
            ++checked;
        }
        testing_support::saveScreenshot(testing_support::grabWindows({game.form.get(), &notice}),
                                        QString::fromStdString("new-bitmap-" + textCaseName(c)));
    });
    EXPECT_EQ(checked, c.tileCount);
    EXPECT_EQ(game.faceName(), nameOf(c.kind));
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewBitmapTextFaces,
                         ::testing::Values(TextFaceCase{rules::Face::Numbers, true, 15, 3, 5, 3},
                                           TextFaceCase{rules::Face::Letters, true, 15, 3, 3, 3},
                                           TextFaceCase{rules::Face::Numbers, false, 24, 4, 7, 4},
                                           TextFaceCase{rules::Face::Letters, false, 24, 4, 4, 4}),
                         [](const auto& test) { return textCaseName(test.param); });

// The numbers drawn at start-up take the text's place across from the tile's height and down
// from its width; those New Bitmap draws the other way round. On pixels that are not square
// the two differ, and each stays where it has always been.
TEST(TextFaces, StartUpAndNewBitmapEachKeepTheirTextPlaceOnPixelsThatAreNotSquare) {
    // Tries pixels that differ in both directions, 15 twips across by 12 down and the reverse.
    for (const auto& [across, down] : {std::pair{15, 12}, std::pair{12, 15}}) {
        const std::string scale = std::to_string(across) + "x" + std::to_string(down);
        SCOPED_TRACE(scale);
        GameFixture game(testing_support::FakeScreen(1024, across, down));
        const QImage background(":/blank_tile_100.bmp");
        const double width = 100.0 * across;
        const double height = 100.0 * down;
        // The faces the tiles must show, drawn from (x, y) twips for tile i.
        const auto expectFaces = [&](const char* when, auto placeOf) {
            for (int i = 0; i < 15; ++i) {
                platform::PictureBox& tile = game.form->tile(i);
                auto expected = boxLike(tile);
                expected->paintPicture(background, 0, 0);
                // The divisor goes to placeOf so that each caller can decide which side it
                // divides. At 15x12 the tile is 1500 twips wide and 1200 high: at start-up tile
                // 0's text starts at (400, 500), and after New Bitmap at (500, 400).
                const QPointF place = placeOf(i >= 9 ? 5 : 3);
                board::printFaceText(*expected, board::numberText(i), place.x(), place.y());
                EXPECT_EQ(shownFace(tile), expected->keptDrawing().copy(tile.rect()))
                    << when << ", tile " << i;
            }
        };
        game.start();
        const QImage startFace = shownFace(game.form->tile(0));
        expectFaces("at start-up",
                    [&](int divisor) { return QPointF(height / divisor, width / 3); });
        newBitmapWithOk(game, {rules::Face::Numbers, true}, [&](dialogs::SolutionNotice& notice) {
            expectFaces("after New Bitmap",
                        [&](int divisor) { return QPointF(width / divisor, height / 3); });
            // Confirms that the two places really give different pictures; otherwise both
            // expectations could be met by a single rule.
            EXPECT_NE(shownFace(game.form->tile(0)), startFace);
            testing_support::saveScreenshot(
                testing_support::grabWindows({game.form.get(), &notice}),
                QString::fromStdString("new-bitmap-Numbers_4x4_at_" + scale));
        });
    }
}

// ---------------------------------------------------------------------------------------
// Picture faces

struct PictureFaceCase {
    rules::Face kind;
    bool fourByFour;
    int twipsPerPixel;
};

std::string pictureCaseName(const PictureFaceCase& c) {
    return nameOf(c.kind) + "_" + sizeName(c.fourByFour) + "_at_" + std::to_string(c.twipsPerPixel);
}

// Tile (column, row) as it must look: the picture's square under its home cell, with the
// light-grey highlight along its left and top edges.
QImage expectedPictureFace(const QImage& picture, int column, int row, int side) {
    // Column 2 and row 1 at side 80 copy the square that starts at pixel (160, 80).
    QImage face =
        picture.copy(column * side, row * side, side, side).convertToFormat(QImage::Format_RGB32);
    // Both edges are one pixel wide and lie inside the square, so they cover its first column and
    // row and leave its size unchanged.
    for (int k = 0; k < side; ++k) {
        face.setPixel(0, k, kHighlight);
        face.setPixel(k, 0, kHighlight);
    }
    return face;
}

void PrintTo(const PictureFaceCase& c, std::ostream* out) { *out << pictureCaseName(c); }

class NewBitmapPictureFaces : public ::testing::TestWithParam<PictureFaceCase> {};

TEST_P(NewBitmapPictureFaces, ShowThePicturesSquareUnderEachHomeCell) {
    const PictureFaceCase c = GetParam();
    GameFixture game(1024, c.twipsPerPixel);
    game.start();
    const QImage& picture =
        c.kind == rules::Face::Bolts ? game.form->boltsPicture() : game.form->santaPicture();
    // The side is in pixels and stays the same at 12 and at 15 twips per pixel, so the expected
    // face needs no scaling.
    const int side = c.fourByFour ? 100 : 80;
    const int n = c.fourByFour ? 4 : 5;
    int checked = 0;
    newBitmapWithOk(game, {c.kind, c.fourByFour}, [&](dialogs::SolutionNotice& notice) {
        for (int i = 0; i < game.form->board().tileCount(); ++i) {
            platform::PictureBox& tile = game.form->tile(i);
            // On a wrong size only this callback is left. The notice is still confirmed, and the
            // count below then falls short too.
            ASSERT_EQ(tile.size(), QSize(side, side));
            EXPECT_EQ(shownFace(tile), expectedPictureFace(picture, i % n, i / n, side))
                << "tile " << i;
            ++checked;
        }
        // The file name does not contain the scale, so a screenshot at 12 twips per pixel would
        // take the name of the one at 15.
        if (c.twipsPerPixel == 15) {
            testing_support::saveScreenshot(
                testing_support::grabWindows({game.form.get(), &notice}),
                QString::fromStdString("new-bitmap-" + nameOf(c.kind) + "_" +
                                       sizeName(c.fourByFour)));
        }
    });
    EXPECT_EQ(checked, n * n - 1);
    EXPECT_EQ(game.faceName(), nameOf(c.kind));
}

INSTANTIATE_TEST_SUITE_P(Pictures, NewBitmapPictureFaces,
                         ::testing::Values(PictureFaceCase{rules::Face::Bolts, true, 15},
                                           PictureFaceCase{rules::Face::Santa, true, 15},
                                           PictureFaceCase{rules::Face::Bolts, false, 15},
                                           PictureFaceCase{rules::Face::Santa, false, 15},
                                           PictureFaceCase{rules::Face::Bolts, true, 12},
                                           PictureFaceCase{rules::Face::Santa, false, 12}),
                         [](const auto& test) { return pictureCaseName(test.param); });

// A picture whose every pixel tells where it lies, so that a square from the wrong place
// or at the wrong scale cannot pass for the right one.
QImage coordinatePicture() {
    // Matches the board's 400 pixels. Red and green repeat after 256, so blue records which part a
    // pixel is in: x = 44 and x = 300 both have red 44, but in the top row their blues are 1 and
    // 65. Blue takes only the values 1, 65, 129 and 193, so no pixel has the highlight's 192 and a
    // missing highlight always shows.
    QImage picture(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 64 * (x / 256) + 128 * (y / 256) + 1));
    return picture;
}

struct PictureSquare {
    int column;
    int row;
    int side;  // pixels
};

std::string squareName(const PictureSquare& s) {
    return "column" + std::to_string(s.column) + "_row" + std::to_string(s.row) + "_of_" +
           std::to_string(s.side);
}
void PrintTo(const PictureSquare& s, std::ostream* out) { *out << squareName(s); }

class NewBitmapPictureSquare : public ::testing::TestWithParam<PictureSquare> {};

TEST_P(NewBitmapPictureSquare, CopiesTheSquareAtItsOwnScaleUnderTheHighlight) {
    const PictureSquare square = GetParam();
    // There is no GameFixture in this test, so it sets the scale itself and does not depend on
    // what an earlier test left.
    platform::setTwipsPerPixel(15, 15);
    platform::PictureBox tile(nullptr, 0);
    const double side = square.side * 15;
    tile.moveTo(0, 0, side, side);
    const QImage picture = coordinatePicture();
    // The place in the picture is given in twips like the size. Column 2 and row 3 at side 100
    // become 3000 and 4500, which is pixel (200, 300).
    board::drawPictureFace(tile, picture, square.column * side, square.row * side, side, side);
    EXPECT_EQ(tile.keptDrawing().copy(tile.rect()),
              expectedPictureFace(picture, square.column, square.row, square.side));
}

// Apart from the corner, the squares have unequal column and row, so swapping the two would fetch
// the wrong part. The one at column 2, row 3 also spans x and y = 256, where the picture's red and
// green start again from 0.
INSTANTIATE_TEST_SUITE_P(Squares, NewBitmapPictureSquare,
                         ::testing::Values(PictureSquare{0, 0, 100}, PictureSquare{2, 3, 100},
                                           PictureSquare{3, 2, 100}, PictureSquare{4, 3, 80},
                                           PictureSquare{1, 4, 80}),
                         [](const auto& test) { return squareName(test.param); });

}  // namespace
