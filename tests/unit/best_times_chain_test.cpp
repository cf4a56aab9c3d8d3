// The windows that follow a solve on the real game: the congratulations bar's Ok, the
// qualification check, the name entry and the top-five table, down to the best-times file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "board/main_window_layout.h"
#include "dialogs/best_times_warning.h"
#include "dialogs/name_entry.h"
#include "dialogs/name_entry_layout.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/notice_bars.h"
#include "dialogs/top_five.h"
#include "rules/sound.h"
#include "support/file_locks.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"

using dialogs::BestTimesWarning;
using dialogs::CongratulationsBar;
using dialogs::NameEntry;
using dialogs::TopFiveTable;
using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

namespace fs = std::filesystem;

// A start whose solve takes few clicks.
constexpr int kQuickStart = 7;

// Yields an empty string for a file that cannot be opened, so absent and empty files read alike;
// tests that need to tell them apart also ask fs::exists. Binary mode keeps the \r\n line ends for
// byte-for-byte comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces whatever the file held. The stream is a temporary, destroyed at the end of the
// statement, so the bytes are flushed and the file closed before the call returns.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The file's sections with their keys and raw values, blanks kept.
using Sections = std::map<std::string, std::map<std::string, std::string>>;

// Reads the file by itself rather than through the game's own reader, so a test sees what was
// really written. Repeated sections merge and a repeated key keeps its last value; lines ahead of
// the first header land under the empty section name.
Sections sectionsOf(const std::string& path) {
    Sections sections;
    std::istringstream in(readFile(path));
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        // getline takes off the \n alone, so the \r of a \r\n line end would otherwise stay at the
        // end of the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            // For "[Numbers]" the closing bracket is at index 8, so 7 characters from index 1 give
            // "Numbers".
            section = line.substr(1, line.find(']') - 1);
            // Indexing creates the entry, so a header with no keys beneath it still counts as a
            // section.
            sections[section];
            continue;
        }
        // The first equals sign splits the line, so a value may hold further ones. A line without
        // one becomes a key with an empty value, which makes a stray line show up in a comparison
        // instead of vanishing.
        const size_t equals = line.find('=');
        sections[section][line.substr(0, equals)] =
            equals == std::string::npos ? "" : line.substr(equals + 1);
    }
    return sections;
}

// All five places are taken, the slowest at 500 seconds, which is 8 minutes 20 seconds. A solve
// has to beat that to enter, and the clock cases below probe both sides of it.
const std::string kFullTable =
    "[Numbers]\r\n1=100\r\nName1=Ann\r\n2=200\r\nName2=Ben\r\n3=300\r\nName3=Cat\r\n"
    "4=400\r\nName4=Dan\r\n5=500\r\nName5=Eve\r\n";

// What a top-five table showed while it was open.
struct TableSeen {
    // Stays false unless seeTable fills the record, which is how a test tells that no table
    // opened.
    bool shown = false;
    std::string bitmap;
    std::array<std::string, 5> names;
    std::array<std::string, 5> times;
};

// Copies the texts out while the table is open, so that they can be compared after its Ok has
// closed it. A row without a time shows a single blank as its time, not an empty text.
TableSeen seeTable(TopFiveTable& table) {
    TableSeen seen{true, table.bitmapLabel().text().toStdString(), {}, {}};
    for (int row = 0; row < 5; ++row) {
        seen.names[static_cast<size_t>(row)] = table.placeName(row).text().toStdString();
        seen.times[static_cast<size_t>(row)] = table.placeTime(row).text().toStdString();
    }
    return seen;
}

// Types the text as key presses, letters beyond ASCII included.
void typeText(QWidget& widget, const QString& text) {
    // The box inserts the text that the key event carries, so the key code may stay unknown. That
    // is what lets letters such as Å through without a key of their own.
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A game whose best-times file lies in a scratch folder of its own.
struct ChainGame {
    // The game is given a program path inside the scratch folder, and its best-times file is
    // expected beside that path. Each test passes a name of its own, so tests do not read one
    // another's times.
    explicit ChainGame(const std::string& name)
        : folder(testing_support::scratchFolder("chain-" + name)),
          game(1024, 15, folder + "/tilewarp") {}

    std::string iniPath() const { return folder + "/tilewarp.INI"; }

    // The file has to be in place before the game starts. An empty string means no file at all,
    // not an empty one.
    void start(const std::string& bestTimes = "") {
        if (!bestTimes.empty()) writeFile(iniPath(), bestTimes);
        game.start(kQuickStart);
        // The tests write, read and compare the file at iniPath(), which proves nothing unless the
        // game uses that same path.
        ASSERT_EQ(game.state.IniFile, iniPath());
    }

    // Solves the board with the clock boxes showing the given texts as the clock stops, and
    // presses the congratulations bar's Ok.
    void solveWithClock(const std::string& minutes, const std::string& seconds) {
        // The fanfare plays once the clock has stopped, before the bar is shown.
        game.sound.whilePlaying = [this, minutes, seconds](const std::string& file) {
            // The hook is called with the file of the sound being played. Texts set at another
            // sound could still be overwritten by the running clock, so the others are passed
            // over.
            if (file != rules::soundFileOf(rules::Sound::Fanfare)) return;
            game.form->minutesBox().setText(QString::fromStdString(minutes));
            game.form->secondsBox().setText(QString::fromStdString(seconds));
        };
        // The windows open and are answered while solve() runs, so their answers must be
        // registered first. For the same reason tests call answerName and readTable before
        // solveWithClock, and may look at the results as soon as it returns.
        game.driver.onShow<CongratulationsBar>(
            [](CongratulationsBar& bar) { clickWidget(bar.okButton()); });
        game.solve();
        // Dropped so that a fanfare in a later solve cannot put these texts back into the clock
        // boxes.
        game.sound.whilePlaying = {};
    }

    // The next name entry gets this name typed in and its Ok pressed.
    void answerName(const QString& name) {
        // An answer serves one window and is then used up. One left over stays pending in the
        // driver, which some tests count to show that a window did not open.
        game.driver.onShow<NameEntry>([name](NameEntry& entry) {
            typeText(entry.nameBox(), name);
            clickWidget(entry.okButton());
        });
    }

    // The next top-five table is read and closed with its Ok.
    void readTable(TableSeen& seen) {
        // The record is held by reference, so it must outlive the solve that fills it.
        game.driver.onShow<TopFiveTable>([&seen](TopFiveTable& table) {
            seen = seeTable(table);
            clickWidget(table.okButton());
        });
    }

    // Goes on in the same running game, keeping the face and the best-times file.
    void newGame(int startIndex) {
        // The draw and the answer to the notice are queued before the click, because the reset
        // uses both while the click is being handled. The true stands for the 4 x 4 board, as it
        // does for sizeOption in chooseFace.
        game.random.draws.push_back(testing_support::drawForStartIndex(startIndex, true));
        game.confirmNextNotice();
        clickWidget(game.form->resetButton());
    }

    // Chooses the face through New Bitmap, keeping the 4 x 4 board and the quick start.
    void chooseFace(rules::Face face) {
        game.random.draws.push_back(testing_support::drawForStartIndex(kQuickStart, true));
        game.confirmNextNotice();
        // Registered before the New Bitmap button is clicked, since the dialog is answered while
        // that click is still being handled.
        game.driver.onShow<dialogs::NewBitmapDialog>([face](dialogs::NewBitmapDialog& dialog) {
            clickWidget(dialog.faceOption(face));
            clickWidget(dialog.sizeOption(true));
            clickWidget(dialog.okButton());
        });
        clickWidget(game.form->newBitmapButton());
    }

    // Looks through all windows shown since the game was made, earlier solves included. The name
    // must carry its namespace, as in "dialogs::NameEntry"; a misspelt one simply gives false.
    bool wasShown(const std::string& className) const {
        const auto& shown = game.driver.shown;
        return std::find(shown.begin(), shown.end(), className) != shown.end();
    }

    // Must stay ahead of the game: members are built in the order they are declared, and the
    // game's path is made from this folder.
    std::string folder;
    GameFixture game;
};

// topLevelWidgets() also lists hidden windows, hence the visibility check. inherits() compares
// with the class name Qt's meta-object holds, namespace included, and an unknown name gives false
// without complaint.
bool anyVisible(const char* className) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits(className)) return true;
    }
    return false;
}

// Walks the whole chain once in its ordinary form: 2 minutes 30 seconds with no file yet, a typed
// name, the table, and the file that results. The later tests each vary one link of it.
TEST(BestTimesChain, ANamedSolveIsAskedForThenRecordedAndShown) {
    ChainGame chain("named-solve");
    chain.start();
    // The name entry keeps to the top of the screen; the table follows the main window.
    chain.game.form->moveOuter(3000, 900, board::layout::kOuterWidthPixels * 15,
                               board::layout::kOuterHeightPixels * 15);
    // Expectations on the open window have to run inside this handler, since the entry is gone by
    // the time the solve returns.
    chain.game.driver.onShow<NameEntry>([&](NameEntry& entry) {
        EXPECT_FALSE(anyVisible("dialogs::CongratulationsBar"))
            << "the bar is gone before the entry opens";
        EXPECT_EQ(entry.windowTitle(), "One of the Best");
        EXPECT_EQ(entry.bitmapLabel().text(), "Numbers");
        // The left edge and the width are those of the main window, placed at 3000 above. The top
        // comes from the entry's own layout and not from the main window's 900. Pixels become
        // twips by a factor of 15.
        EXPECT_EQ(QRectF(entry.leftTwips(), entry.topTwips(), entry.outerWidthTwips(),
                         entry.outerHeightTwips()),
                  QRectF(3000, dialogs::name_entry_layout::kTopPixels * 15,
                         board::layout::kOuterWidthPixels * 15,
                         dialogs::name_entry_layout::kOuterHeightPixels * 15));
        // Qt reports a focus widget only for the active window, so the focus check would be a race
        // without this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&entry));
        EXPECT_EQ(QApplication::focusWidget(), &entry.nameBox());
        QTest::keyClicks(&entry.nameBox(), "Ada Lovelace");
        // Neither key has a meaning of its own, and the window manager cannot close it.
        QTest::keyClick(&entry.nameBox(), Qt::Key_Return);
        QTest::keyClick(&entry.nameBox(), Qt::Key_Escape);
        entry.close();
        EXPECT_TRUE(entry.isVisible());
        EXPECT_FALSE(entry.isUnloaded());
        EXPECT_EQ(entry.nameBox().text(), "Ada Lovelace");
        // Sent to the window and not to the box, so that Qt hands the key to whichever widget has
        // the focus, as it does with a real one.
        QTest::keyClick(entry.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &entry.okButton());
        testing_support::saveScreenshot(
            testing_support::grabWindows({chain.game.form.get(), &entry}), "chain-name-entry");
        clickWidget(entry.okButton());
    });
    TableSeen seen;
    // Checks that the entry is gone before the table opens, and reads the rows before pressing Ok.
    chain.game.driver.onShow<TopFiveTable>([&](TopFiveTable& table) {
        EXPECT_FALSE(anyVisible("dialogs::NameEntry"));
        EXPECT_EQ(table.windowTitle(), "Top Five Puzzlemasters");
        // The top left corner is the main window's, 3000 by 900. The size is 406 by 250 pixels, or
        // 6090 by 3750 twips at 15 to the pixel.
        EXPECT_EQ(QRectF(table.leftTwips(), table.topTwips(), table.outerWidthTwips(),
                         table.outerHeightTwips()),
                  QRectF(3000, 900, 6090, 3750));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&table));
        EXPECT_EQ(QApplication::focusWidget(), &table.okButton());
        QTest::keyClick(table.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &table.clearButton());
        // As with the name entry, a close from outside is refused; the table goes by its own Ok.
        table.close();
        EXPECT_TRUE(table.isVisible());
        seen = seeTable(table);
        clickWidget(table.okButton());
    });
    chain.solveWithClock(" 2", " 30");

    // Comparing the full list fixes the order of the windows and also shows that no other one
    // opened.
    EXPECT_EQ(chain.game.driver.shown,
              (std::vector<std::string>{"board::MainWindow", "dialogs::SolutionNotice",
                                        "dialogs::CongratulationsBar", "dialogs::NameEntry",
                                        "dialogs::TopFiveTable"}));
    EXPECT_TRUE(chain.game.driver.allActionsUsed());
    EXPECT_EQ(seen.bitmap, "Numbers");
    // Rows without a time have an empty name but a single blank as their time, a difference the
    // other tests rely on too.
    EXPECT_EQ(seen.names, (std::array<std::string, 5>{"Ada Lovelace", "", "", "", ""}));
    EXPECT_EQ(seen.times, (std::array<std::string, 5>{"2   30", " ", " ", " ", " "}));
    // The time is stored in seconds: 2 x 60 + 30 = 150. Places that are still free leave no keys
    // in the file.
    EXPECT_EQ(sectionsOf(chain.iniPath()),
              (Sections{{"Numbers", {{"1", "150"}, {"Name1", "Ada Lovelace"}}}}));
}

struct NameCase {
    // Goes into both the scratch folder's name and the test's name, so it keeps to letters, digits
    // and underscores, which GoogleTest requires of test names.
    const char* label;
    QString typed;
    bool recorded;
};

// GoogleTest finds this by the parameter's type when it prints a failing case, so it has to stand
// in the same namespace as the struct. Without it the parameter would be printed as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class NameEntered : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameEntered, RecordsAnyNameButAnEmptyOne) {
    const NameCase c = GetParam();
    ChainGame chain(std::string("name-") + c.label);
    chain.start();
    chain.answerName(c.typed);
    TableSeen seen;
    chain.readTable(seen);
    chain.solveWithClock(" 1", " 35");

    const std::string typed = c.typed.toStdString();
    EXPECT_EQ(seen.shown, c.recorded);
    if (c.recorded) {
        EXPECT_EQ(seen.names[0], typed);
        EXPECT_EQ(seen.times[0], "1   35");
        // The time is 60 + 35 = 95 seconds. sectionsOf trims nothing, so the blanks around " Bo "
        // must be in the file exactly as typed.
        EXPECT_EQ(sectionsOf(chain.iniPath()),
                  (Sections{{"Numbers", {{"1", "95"}, {"Name1", typed}}}}));
    } else {
        EXPECT_FALSE(fs::exists(chain.iniPath())) << "an empty name writes nothing";
    }
}

// A name of three blanks is recorded like any other: what counts as no name is a text of length
// zero.
INSTANTIATE_TEST_SUITE_P(
    BestTimesChain, NameEntered,
    ::testing::Values(NameCase{"empty", "", false}, NameCase{"blanks_only", "   ", true},
                      NameCase{"accented", QString::fromUtf8("Zoë Ångström"), true},
                      NameCase{"blanks_around", " Bo ", true}),
    [](const auto& test) { return std::string(test.param.label); });

struct ClockCase {
    const char* label;
    const char* minutes;
    const char* seconds;
    // A pointer, so that having no file differs from having some particular content. It is
    // followed only when the test runs.
    const std::string* bestTimes;  // nullptr: no file
    bool asked;
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.label; }

class ClockAtTheEnd : public ::testing::TestWithParam<ClockCase> {};

// Looks at the qualification check by itself. Whether or not the entry opens, the empty answer
// keeps the table from opening and the file from changing.
TEST_P(ClockAtTheEnd, AsksForANameOnlyForATimeThatEntersTheTopFive) {
    const ClockCase c = GetParam();
    ChainGame chain(std::string("clock-") + c.label);
    chain.start(c.bestTimes ? *c.bestTimes : "");
    const std::string before = readFile(chain.iniPath());
    // An empty name, so that an entry shown by mistake ends the chain at once.
    chain.answerName("");
    chain.solveWithClock(c.minutes, c.seconds);

    EXPECT_EQ(chain.wasShown("dialogs::NameEntry"), c.asked);
    EXPECT_FALSE(chain.wasShown("dialogs::TopFiveTable"));
    // The comparison of contents below cannot tell an absent file from an empty one, so existence
    // is checked separately.
    EXPECT_EQ(fs::exists(chain.iniPath()), c.bestTimes != nullptr);
    EXPECT_EQ(readFile(chain.iniPath()), before);
}

// The longest time that qualifies is 546 x 60 + 7 = 32767 seconds; 547 minutes make 32820 and are
// turned down. Against the full table 8:20 is 500 seconds, a tie with fifth place that does not
// enter, while 8:19 is 499 and does. Texts that are not plain numbers, an emptied box and a
// negative value ask for no name, though a time of zero does.
INSTANTIATE_TEST_SUITE_P(
    BestTimesChain, ClockAtTheEnd,
    ::testing::Values(ClockCase{"no_file_any_time", " 9", " 59", nullptr, true},
                      ClockCase{"zero_time", " 0", " 0", nullptr, true},
                      ClockCase{"longest_time", " 546", " 7", nullptr, true},
                      ClockCase{"minutes_547", " 547", " 0", nullptr, false},
                      ClockCase{"minutes_garbage", "x1", " 5", nullptr, false},
                      ClockCase{"seconds_emptied", " 1", "", nullptr, false},
                      ClockCase{"negative_minutes", "-1", " 5", nullptr, false},
                      ClockCase{"equal_to_fifth", " 8", " 20", &kFullTable, false},
                      ClockCase{"a_second_short_of_fifth", " 8", " 19", &kFullTable, true}),
    [](const auto& test) { return std::string(test.param.label); });

// Rows as they stand after one more solve on a table of long names.
struct LongNamesCase {
    const char* label;
    std::string bestTimes;
    const char* minutes;
    const char* seconds;
    const char* name;
    std::array<std::string, 5> names;
    std::array<std::string, 5> times;
};

void PrintTo(const LongNamesCase& c, std::ostream* out) { *out << c.label; }

// Used both as the typed name and in the expected rows, so the two cannot drift apart.
const char* const kNewcomer = "Frederick Wellington";

class LongNames : public ::testing::TestWithParam<LongNamesCase> {};

// The first row of the picture, within the rectangle, that holds dark ink.
std::optional<int> firstInkRow(const QImage& picture, const QRect& area) {
    // The bounds are inclusive because QRect's bottom() and right() are the last row and column
    // inside the rectangle.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // qGray runs from 0 for black to 255 for white. The threshold leaves out the paler
            // pixels that smoothing puts at the edge of a letter.
            if (qGray(picture.pixel(x, y)) < 96) return y;
        }
    }
    // A result of its own for an area without ink, since 0 is a valid row.
    return std::nullopt;
}

// Checks the rows in two ways: by font metrics, that each name fits the width of its label, and by
// the painted picture, that the ordinal and the name of a row start at the same height.
TEST_P(LongNames, FitTheirRowsWithEachOrdinalBesideItsRow) {
    const LongNamesCase c = GetParam();
    ChainGame chain(std::string("long-names-") + c.label);
    chain.start(c.bestTimes);
    chain.answerName(c.name);
    TableSeen seen;
    chain.game.driver.onShow<TopFiveTable>([&](TopFiveTable& table) {
        seen = seeTable(table);
        const QImage picture = table.grab().toImage();
        // The ordinals share one label while the names have a label per row, so nothing but the
        // painted result shows whether the two line up.
        const QLabel& ordinals = table.ordinals();
        for (int row = 0; row < 5; ++row) {
            const QLabel& name = table.placeName(row);
            EXPECT_LE(name.fontMetrics().horizontalAdvance(name.text()), name.width())
                << "row " << row;
            // A free row has no name to compare with its ordinal. In the two-place case this
            // passes over the last three rows.
            if (name.text().isEmpty()) continue;
            // Ordinals and names begin with figures and capitals of one height.
            const QRect band(0, name.y(), 1, name.height());
            // The band is one pixel wide at column 0 and has the height of the row. Moving its
            // edges stretches it over the label: at x 20 and width 50 it covers columns 20 to 69.
            const auto ordinalTop = firstInkRow(
                picture, band.adjusted(ordinals.x(), 0, ordinals.x() + ordinals.width() - 1, 0));
            const auto nameTop =
                firstInkRow(picture, band.adjusted(name.x(), 0, name.x() + name.width() - 1, 0));
            // Asks whether ink was found in both areas, not whether the rows differ from zero: an
            // optional holding 0 is still true.
            ASSERT_TRUE(ordinalTop && nameTop) << "row " << row;
            EXPECT_EQ(*ordinalTop, *nameTop) << "row " << row;
        }
        testing_support::saveScreenshot(
            testing_support::grabWindows({chain.game.form.get(), &table}),
            QString("chain-top-five-") + c.label);
        clickWidget(table.okButton());
    });
    chain.solveWithClock(c.minutes, c.seconds);

    EXPECT_EQ(seen.names, c.names);
    EXPECT_EQ(seen.times, c.times);
}

// In the first case 59:58 is 3598 seconds, which goes between 125 and 3599 and fills the fifth
// place without pushing anyone out. In the second 1:39 is 99 seconds, one less than the 100
// already there. The stored 61 shows as "1   1" and 32767 as "546   7", with no leading zeros.
INSTANTIATE_TEST_SUITE_P(
    BestTimesChain, LongNames,
    ::testing::Values(
        LongNamesCase{"five_places",
                      "[Numbers]\r\n1=61\r\nName1=Bartholomew Jackson\r\n2=125\r\n"
                      "Name2=Maximilian Rosemary\r\n3=3599\r\nName3=Penelope Hutchinson\r\n"
                      "4=32767\r\nName4=Christopher Hamlyn\r\n",
                      " 59",
                      " 58",
                      kNewcomer,
                      {"Bartholomew Jackson", "Maximilian Rosemary", kNewcomer,
                       "Penelope Hutchinson", "Christopher Hamlyn"},
                      {"1   1", "2   5", "59   58", "59   59", "546   7"}},
        LongNamesCase{"two_places",
                      "[Numbers]\r\n1=100\r\nName1=Alexandra Pemberton\r\n",
                      " 1",
                      " 39",
                      kNewcomer,
                      {kNewcomer, "Alexandra Pemberton", "", "", ""},
                      {"1   39", "1   40", " ", " ", " "}}),
    [](const auto& test) { return std::string(test.param.label); });

// Uses the same darkness threshold as firstInkRow, here for one column of pixels from top up to
// but not including top + height.
bool inkInColumn(const QImage& picture, int x, int top, int height) {
    for (int y = top; y < top + height; ++y) {
        if (qGray(picture.pixel(x, y)) < 96) return true;
    }
    return false;
}

// The label keeps the full text, so the shortening exists only in what is painted. The test
// therefore looks at pixels: clear columns at both edges mean that no letter is cut through.
TEST(BestTimesChain, ANameTooWideForItsRowEndsInAnEllipsisInsteadOfBeingCut) {
    ChainGame chain("wide-name");
    chain.start();
    const QString wide(20, QChar('W'));
    chain.answerName(wide);
    chain.game.driver.onShow<TopFiveTable>([&](TopFiveTable& table) {
        const QLabel& name = table.placeName(0);
        // Makes sure the name really is too wide in the font in use; with a narrower font the
        // checks below would pass without proving anything.
        ASSERT_GT(name.fontMetrics().horizontalAdvance(wide), name.width());
        const QImage picture = table.grab().toImage();
        EXPECT_EQ(name.text(), wide) << "the row holds the whole name";
        EXPECT_EQ(name.toolTip(), wide);
        EXPECT_FALSE(inkInColumn(picture, name.x(), name.y(), name.height()));
        EXPECT_FALSE(inkInColumn(picture, name.x() + name.width() - 1, name.y(), name.height()));
        // Ink in the middle rules out a label that passes the two edge checks merely by being
        // blank.
        EXPECT_TRUE(inkInColumn(picture, name.x() + name.width() / 2, name.y(), name.height()));
        testing_support::saveScreenshot(testing_support::grabWindows({&table}),
                                        "chain-top-five-wide-name");
        clickWidget(table.okButton());
    });
    chain.solveWithClock(" 3", " 3");
    // Shortening is a matter of display: the file gets all twenty letters.
    EXPECT_EQ(sectionsOf(chain.iniPath()).at("Numbers").at("Name1"), wide.toStdString());
}

// Solves twice in one running game: first into a full table that is then cleared, then with a time
// that the old table would have turned down.
TEST(BestTimesChain, ClearTimesEmptiesTheFacesTableAndTheNextSolveQualifies) {
    ChainGame chain("clear-times");
    const std::string letters = "[Letters]\r\n1=77\r\nName1=Lia\r\n";
    chain.start(kFullTable + letters);
    chain.answerName("Quick");
    TableSeen beforeClear;
    TableSeen afterClear;
    // Pressing Clear leaves the table open, so one handler can read the rows before and after it.
    chain.game.driver.onShow<TopFiveTable>([&](TopFiveTable& table) {
        beforeClear = seeTable(table);
        clickWidget(table.clearButton());
        EXPECT_TRUE(table.isVisible());
        afterClear = seeTable(table);
        clickWidget(table.okButton());
    });
    chain.solveWithClock(" 0", " 50");

    // 50 seconds beats Ann's 100, so the newcomer goes in first, everyone moves down one place and
    // Eve drops out.
    EXPECT_EQ(beforeClear.names, (std::array<std::string, 5>{"Quick", "Ann", "Ben", "Cat", "Dan"}));
    EXPECT_EQ(beforeClear.times,
              (std::array<std::string, 5>{"0   50", "1   40", "3   20", "5   0", "6   40"}));
    EXPECT_EQ(afterClear.bitmap, "Numbers");
    // Cleared rows show a single blank as their name, unlike rows that were never filled, whose
    // name is empty.
    EXPECT_EQ(afterClear.names, (std::array<std::string, 5>{" ", " ", " ", " ", " "}));
    EXPECT_EQ(afterClear.times, (std::array<std::string, 5>{" ", " ", " ", " ", " "}));
    const Sections cleared = sectionsOf(chain.iniPath());
    // Clearing does not remove the keys. A time and a name for each of five places make ten, and
    // the loop below checks that their values hold nothing but blanks.
    ASSERT_EQ(cleared.at("Numbers").size(), 10u);
    for (const auto& [key, value] : cleared.at("Numbers")) {
        EXPECT_EQ(value.find_first_not_of(' '), std::string::npos) << key << "=" << value;
    }
    // The other face's section has to come through the clearing untouched.
    EXPECT_EQ(cleared.at("Letters"),
              (std::map<std::string, std::string>{{"1", "77"}, {"Name1", "Lia"}}));

    chain.newGame(kQuickStart);
    chain.answerName("Slow");
    TableSeen next;
    chain.readTable(next);
    // Ten minutes is 600 seconds, slower than the 500 that stood fifth before, so this name is
    // asked for only if the check really sees the cleared table.
    chain.solveWithClock(" 10", " 0");
    // The free rows are back to empty names: the blanks that clearing left do not count as places
    // beneath the new time.
    EXPECT_EQ(next.names, (std::array<std::string, 5>{"Slow", "", "", "", ""}));
    EXPECT_EQ(next.times, (std::array<std::string, 5>{"10   0", " ", " ", " ", " "}));
}

TEST(BestTimesChain, AFaceQualifiesAgainstItsOwnTableAlone) {
    // Five places of 1 to 5 seconds, which the 50 seconds used below cannot beat. That time
    // qualifies only when the full table belongs to the other face.
    const std::string fast =
        "1=1\r\nName1=A\r\n2=2\r\nName2=B\r\n3=3\r\nName3=C\r\n"
        "4=4\r\nName4=D\r\n5=5\r\nName5=E\r\n";
    const struct {
        const char* label;
        std::string bestTimes;
        bool asked;
    } cases[] = {
        {"numbers_full", "[Numbers]\r\n" + fast, true},
        {"letters_full", "[Letters]\r\n" + fast, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ChainGame chain(std::string("own-table-") + c.label);
        chain.start(c.bestTimes);
        chain.chooseFace(rules::Face::Letters);
        // Without this check a failed change of face would let the cases measure the wrong table.
        ASSERT_EQ(chain.game.faceName(), "Letters");
        chain.answerName("");
        chain.solveWithClock(" 0", " 50");
        EXPECT_EQ(chain.wasShown("dialogs::NameEntry"), c.asked);
        // The name is left empty, so the file must stay the same byte for byte even in the case
        // where the entry opens.
        EXPECT_EQ(readFile(chain.iniPath()), c.bestTimes);
    }
}

// Another copy of the game records times between this one's qualifying and its table: the
// table is built on the file as it is then.
TEST(BestTimesChain, TimesRecordedMeanwhileByAnotherCopyAreKept) {
    // In the first case the 50 seconds still goes ahead of Ann's 100 and fills the fifth place. In
    // the second the slowest of five times is 45, so the solve that qualified a moment ago no
    // longer enters.
    const struct {
        const char* label;
        std::string meanwhile;
        std::array<std::string, 5> names;
        bool beaten;
    } cases[] = {
        {"one_more_time",
         "[Numbers]\r\n1=100\r\nName1=Ann\r\n2=200\r\nName2=Ben\r\n3=300\r\nName3=Cat\r\n"
         "4=400\r\nName4=Dan\r\n",
         {"New", "Ann", "Ben", "Cat", "Dan"},
         false},
        {"five_faster_times",
         "[Numbers]\r\n1=10\r\nName1=Ann\r\n2=20\r\nName2=Ben\r\n3=30\r\nName3=Cat\r\n"
         "4=40\r\nName4=Dan\r\n5=45\r\nName5=Eve\r\n",
         {"Ann", "Ben", "Cat", "Dan", "Eve"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ChainGame chain(std::string("meanwhile-") + c.label);
        // With just two places taken, 50 seconds qualifies and the entry opens in both cases.
        chain.start("[Numbers]\r\n1=100\r\nName1=Ann\r\n2=200\r\nName2=Ben\r\n");
        chain.game.driver.onShow<NameEntry>([&](NameEntry& entry) {
            // The entry is open now, so qualification is already decided and nothing has been
            // recorded yet. This is the moment at which the other copy's times must not be lost.
            writeFile(chain.iniPath(), c.meanwhile);
            typeText(entry.nameBox(), "New");
            clickWidget(entry.okButton());
        });
        TableSeen seen;
        bool beatenShown = false;
        chain.game.driver.onShow<TopFiveTable>([&](TopFiveTable& table) {
            seen = seeTable(table);
            // Has to be read before Ok is pressed, because widgets inside a closed window no
            // longer count as visible.
            beatenShown = table.beatenLine().isVisible();
            if (c.beaten) {
                testing_support::saveScreenshot(testing_support::grabWindows({&table}),
                                                "chain-top-five-beaten-meanwhile");
            }
            clickWidget(table.okButton());
        });
        chain.solveWithClock(" 0", " 50");

        EXPECT_EQ(seen.names, c.names);
        EXPECT_EQ(beatenShown, c.beaten);
        const auto numbers = sectionsOf(chain.iniPath()).at("Numbers");
        EXPECT_EQ(numbers.at("Name5"), c.names[4]);
        if (c.beaten) {
            // A beaten time leaves the other copy's file exactly as it was, byte for byte.
            EXPECT_EQ(readFile(chain.iniPath()), c.meanwhile);
        } else {
            EXPECT_EQ(numbers.at("1"), "50");
        }
    }
}

// Another copy of the game in the middle of a write: it holds the lock of the temporary file
// until it is let go, then records its own table and lets go of the lock. Should the test
// never let it go, it goes on by itself after a while, so that a game that stands still while
// it waits fails the test rather than hanging it.
class OtherCopyWriting {
public:
    // Returns only once the thread holds the lock, so the game cannot reach the temporary file
    // first.
    OtherCopyWriting(std::string file, std::string table)
        : file_(std::move(file)), table_(std::move(table)) {
        std::promise<void> locked;
        std::future<void> holding = locked.get_future();
        // Started in the body and not in the initializer list, because the thread uses the mutex,
        // the condition variable and the flag, which are all built by then.
        thread_ = std::thread([this, &locked] { write(locked); });
        holding.wait();
    }
    // Lets go before joining; otherwise a test that ended early would sit out the full wait. A
    // second letGo() just sets the flag again.
    ~OtherCopyWriting() {
        letGo();
        thread_.join();
    }
    // The thread works on this very object through its this pointer, so a copy would have no
    // thread of its own to answer to.
    OtherCopyWriting(const OtherCopyWriting&) = delete;
    OtherCopyWriting& operator=(const OtherCopyWriting&) = delete;

    // The lock keeps the game out only if both use the same temporary name, so this must match the
    // name the game writes to.
    std::string temporary() const { return file_ + ".new"; }
    void letGo() {
        {
            // The flag changes under the mutex, so the change cannot slip in between the thread's
            // look at the flag and its going to sleep, which would lose the wake-up.
            std::lock_guard lock(mutex_);
            letGo_ = true;
        }
        wake_.notify_one();
    }

private:
    void write(std::promise<void>& locked) {
        const int fd = ::open(temporary().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A flock lock belongs to the opened file and not to the process. A thread that opens the
        // file for itself therefore shuts out the game in the same process, just as another
        // program would.
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        locked.set_value();
        {
            std::unique_lock lock(mutex_);
            // The predicate covers a letGo() that came before the wait as well as a chance
            // wake-up. After 20 seconds the thread goes on in the same way as if it had been let
            // go.
            wake_.wait_for(lock, std::chrono::seconds(20), [this] { return letGo_; });
        }
        EXPECT_EQ(::write(fd, table_.data(), table_.size()), ssize_t(table_.size()));
        // The finished table takes the place of the real file while the lock is still held;
        // closing the descriptor afterwards releases it. Whoever gets the lock next therefore
        // finds the new times in place.
        EXPECT_EQ(::rename(temporary().c_str(), file_.c_str()), 0);
        ::close(fd);
    }

    std::string file_;
    std::string table_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Read and written under mutex_.
    bool letGo_ = false;
    std::thread thread_;
};

// Another copy of the game is writing the file when the table comes to record the time: the
// game waits for that copy as long as it takes, its windows going on meanwhile and the main
// window taking no input, and then records the time on top of the other copy's.
TEST(BestTimesChain, WhileAnotherCopyWritesTheWindowsGoOnAndBothTimesAreKept) {
    ChainGame chain("another-copy-writing");
    chain.start("[Numbers]\r\n1=100\r\nName1=Ann\r\n");
    // Made after start-up and before the solve, so the lock is already held when the game comes to
    // record. The other copy's table adds a 40 second time ahead of Ann's.
    OtherCopyWriting otherCopy(chain.iniPath(),
                               "[Numbers]\r\n1=40\r\nName1=Other\r\n2=100\r\nName2=Ann\r\n");
    bool ranWhileWaiting = false;
    chain.game.driver.onShow<NameEntry>([&](NameEntry& entry) {
        typeText(entry.nameBox(), "New");
        // The first thing the program does after the Ok, unless it stands still meanwhile.
        QTimer::singleShot(0, chain.game.form.get(), [&] {
            ranWhileWaiting = true;
            // Waits until the game really stands at the lock. Letting go earlier could let it
            // through without any waiting, and the test would prove nothing.
            EXPECT_TRUE(testing_support::waitUntilSomeoneWaitsToLock(otherCopy.temporary()));
            EXPECT_FALSE(anyVisible("dialogs::TopFiveTable")) << "the table came first";
            // The cells are kept for comparison, because a click that got through to the main
            // window would show up as a moved tile.
            const std::vector<int> board = chain.game.cells();
            clickWidget(chain.game.form->tile(chain.game.tileAt(3, 2)));
            EXPECT_EQ(chain.game.cells(), board) << "the main window took a click meanwhile";
            otherCopy.letGo();
        });
        // Pressed after the timer is queued: the click leads on to the recording, and the timer
        // can fire only if the program still handles events while it waits.
        clickWidget(entry.okButton());
    });
    TableSeen seen;
    chain.readTable(seen);
    chain.solveWithClock(" 0", " 50");

    EXPECT_TRUE(ranWhileWaiting) << "the program stood still while it waited";
    // 50 seconds goes between the other copy's 40 and Ann's 100. Had the game built its table
    // before it got the lock, Other would be lost.
    EXPECT_EQ(seen.names, (std::array<std::string, 5>{"Other", "New", "Ann", "", ""}));
    EXPECT_FALSE(chain.wasShown("dialogs::BestTimesWarning"));
    const auto numbers = sectionsOf(chain.iniPath()).at("Numbers");
    EXPECT_EQ(numbers.at("2"), "50");
    EXPECT_EQ(numbers.at("Name2"), "New");
    EXPECT_EQ(numbers.at("Name3"), "Ann");
}

// Plays one game at each board size in the same face and expects both times in a single section.
TEST(BestTimesChain, FourByFourAndFiveByFiveGamesOfOneFaceShareItsTable) {
    ChainGame chain("board-sizes");
    chain.start();
    chain.answerName("Four");
    TableSeen first;
    chain.readTable(first);
    chain.solveWithClock(" 3", " 0");

    // The false stands for the 5 x 5 board, for the draw here as for the size option below.
    chain.game.random.draws.push_back(testing_support::drawForStartIndex(15, false));
    chain.game.confirmNextNotice();
    chain.game.driver.onShow<dialogs::NewBitmapDialog>([](dialogs::NewBitmapDialog& dialog) {
        clickWidget(dialog.faceOption(rules::Face::Numbers));
        clickWidget(dialog.sizeOption(false));
        clickWidget(dialog.okButton());
    });
    clickWidget(chain.game.form->newBitmapButton());
    // A 5 x 5 board has 25 cells, one of them empty. Checking this first shows that the second
    // solve is not just another 4 x 4 game.
    ASSERT_EQ(chain.game.form->board().tileCount(), 24);
    chain.answerName("Five");
    TableSeen second;
    chain.readTable(second);
    chain.solveWithClock(" 2", " 0");

    EXPECT_EQ(second.names, (std::array<std::string, 5>{"Five", "Four", "", "", ""}));
    // 2:00 is 120 seconds and 3:00 is 180, so the later solve goes ahead of the earlier one.
    EXPECT_EQ(sectionsOf(chain.iniPath()),
              (Sections{{"Numbers",
                         {{"1", "120"}, {"Name1", "Five"}, {"2", "180"}, {"Name2", "Four"}}}}));
}

struct PastedCase {
    const char* label;
    QString pasted;
};

void PrintTo(const PastedCase& c, std::ostream* out) { *out << c.label; }

class PastedName : public ::testing::TestWithParam<PastedCase> {};

// A line end that reached the file as it is would turn the rest of the name into a line of its
// own, read back as another key or section.
TEST_P(PastedName, WithLineEndsAddsNoKeysOrSections) {
    ChainGame chain(std::string("pasted-") + GetParam().label);
    chain.start();
    const QString pasted = GetParam().pasted;
    chain.game.driver.onShow<NameEntry>([pasted](NameEntry& entry) {
        // Goes by way of the clipboard because that is how a text with line ends gets into a
        // one-line box.
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&entry.nameBox(), Qt::Key_V, Qt::ControlModifier);
        clickWidget(entry.okButton());
    });
    TableSeen seen;
    chain.readTable(seen);
    chain.solveWithClock(" 4", " 0");

    ASSERT_TRUE(seen.shown);
    const Sections sections = sectionsOf(chain.iniPath());
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections.count("Numbers"), 1u);
    // One time and one name; a pasted Name2 would make a third key.
    EXPECT_EQ(sections.at("Numbers").size(), 2u);
    EXPECT_EQ(sections.at("Numbers").at("1"), "240");
    // rfind from position 0 asks whether the name begins with "Eve". What becomes of the line end
    // and the text after it is left open.
    EXPECT_EQ(sections.at("Numbers").at("Name1").rfind("Eve", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(BestTimesChain, PastedName,
                         ::testing::Values(PastedCase{"lf_and_a_key", "Eve\nName2=Mallory"},
                                           PastedCase{"crlf_and_a_section",
                                                      "Eve\r\n[Letters]\r\n5=1"}),
                         [](const auto& test) { return std::string(test.param.label); });

// What a best-times warning said, and above which window it stood.
struct WarningSeen {
    std::string text;
    // Empty when the warning has no parent window.
    std::string parentClass;
    bool parentVisible = false;
};

struct StorageCase {
    const char* label;
    // Runs after start-up with the game's best-times path.
    std::function<void(ChainGame&)> spoil;
    // The message must hold this text between "Reason: " and a full stop.
    const char* reason;
    // Whether the game can still read the file's place 1 ("Old", 100 s) afterwards.
    bool placeOneReadable;
};

void PrintTo(const StorageCase& c, std::ostream* out) { *out << c.label; }

// Runs two tests over every way of spoiling the storage: recording a time and clearing the table.
// GoogleTest makes a new fixture object for each test, so the list of warnings starts out empty.
class UnwritableBestTimes : public ::testing::TestWithParam<StorageCase> {
protected:
    // Every best-times warning shown is read and answered with its Ok, after `whileShown`.
    void answerWarnings(ChainGame& chain, int count, std::function<void()> whileShown = {}) {
        // An answer serves one warning, so callers ask for one more than they expect and then
        // check that exactly one is left over. A second warning would use it up and be noticed.
        for (int i = 0; i < count; ++i) {
            chain.game.driver.onShow<BestTimesWarning>([this,
                                                        whileShown](BestTimesWarning& warning) {
                // Runs while the warning is still open, which lets a test read the table as it
                // stands beneath it.
                if (whileShown) whileShown();
                QWidget* parent = warning.parentWidget();
                warnings.push_back({warning.text().toStdString(),
                                    parent ? parent->metaObject()->className() : "",
                                    parent && parent->isVisible()});
                EXPECT_FALSE(warning.windowIcon().isNull());
                testing_support::saveScreenshot(testing_support::grabWindows({parent, &warning}),
                                                QString("chain-warning-") + GetParam().label);
                clickWidget(*warning.button(QMessageBox::Ok));
            });
        }
    }
    void expectOneWarning(const std::string& file, const std::string& opening) const {
        ASSERT_EQ(warnings.size(), 1u);
        const std::string& text = warnings[0].text;
        // rfind from position 0 asks whether the message begins with the opening.
        EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
        EXPECT_NE(text.find(file), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Reason: ") + GetParam().reason + "."), std::string::npos)
            << text;
        EXPECT_EQ(warnings[0].parentClass, "dialogs::TopFiveTable");
        EXPECT_TRUE(warnings[0].parentVisible) << "the warning stands above the table";
    }

    std::vector<WarningSeen> warnings;
};

// The table shows the new time even though the file could not take it, and the single warning
// makes up the difference. The storage must be left exactly as it was found.
TEST_P(UnwritableBestTimes, ShowTheNewTableAndTellOnceThatTheTimeWasNotKept) {
    ChainGame chain(std::string("storage-") + GetParam().label);
    chain.start("[Numbers]\r\n1=100\r\nName1=Old\r\n");
    // Spoiled after start-up, so that the failure meets the recording and not the start of the
    // game.
    GetParam().spoil(chain);
    // Read after spoiling, because one case points the game at a different path.
    const std::string file = chain.game.state.IniFile;
    // symlink_status looks at the link itself. A link whose target does not exist still counts as
    // present, whereas fs::exists on the path would say no.
    const bool existed = fs::exists(fs::symlink_status(file));
    const std::string before = readFile(file);
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(chain.folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    };
    // Taken after spoiling, so that what the case itself put there, such as the pipe, counts as
    // belonging.
    const std::vector<std::string> entriesBefore = listing();
    chain.answerName("New");
    answerWarnings(chain, 2);
    TableSeen seen;
    chain.readTable(seen);
    chain.solveWithClock(" 0", " 50");

    EXPECT_EQ(chain.game.driver.pendingActions(), 1u) << "one warning, not two";
    EXPECT_EQ(seen.names[0], "New");
    EXPECT_EQ(seen.times[0], "0   50");
    expectOneWarning(file, "Your time could not be kept");
    EXPECT_EQ(fs::exists(fs::symlink_status(file)), existed);
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(listing(), entriesBefore) << "no temporary file is left";
}

// The player is told the times were not cleared, and the table beneath the warning shows them
// as the file still holds them, not as cleared.
TEST_P(UnwritableBestTimes, ClearTimesTellsOnceThatTheTimesWereNotClearedAndShowsThemKept) {
    ChainGame chain(std::string("storage-clear-") + GetParam().label);
    chain.start("[Numbers]\r\n1=100\r\nName1=Old\r\n");
    GetParam().spoil(chain);
    const std::string file = chain.game.state.IniFile;
    const std::string before = readFile(file);
    chain.answerName("New");
    // This one is for the failed recording, which comes before the table's Clear button can be
    // pressed.
    answerWarnings(chain, 1);
    TableSeen underTheWarning;
    TableSeen afterClear;
    chain.game.driver.onShow<TopFiveTable>([&](TopFiveTable& table) {
        warnings.clear();  // the insertion's own warning has been answered
        // Two answers again, of which one must be left over. Reading the table from inside the
        // warning shows that the rows are already right while the message is on the screen.
        answerWarnings(chain, 2, [&] { underTheWarning = seeTable(table); });
        clickWidget(table.clearButton());
        afterClear = seeTable(table);
        clickWidget(table.okButton());
    });
    chain.solveWithClock(" 0", " 50");

    EXPECT_EQ(chain.game.driver.pendingActions(), 1u) << "one warning, not two";
    expectOneWarning(file, "The best times could not be cleared");
    EXPECT_EQ(readFile(file), before);
    // After the failed clearing the table falls back to what the file holds. "New" was never
    // stored, so it is gone; "Old" with its 100 seconds returns as "1   40" where the file can
    // still be read, and otherwise all rows are free.
    const bool kept = GetParam().placeOneReadable;
    const std::array<std::string, 5> names{kept ? "Old" : "", "", "", "", ""};
    const std::array<std::string, 5> times{kept ? "1   40" : " ", " ", " ", " ", " "};
    EXPECT_EQ(underTheWarning.names, names);
    EXPECT_EQ(underTheWarning.times, times);
    EXPECT_EQ(afterClear.names, names);
    EXPECT_EQ(afterClear.times, times);
}

// The cases fail at different points: the file's permissions, its folder, its contents, its size,
// the temporary name and a link's target. The last field is true where the file itself stays
// readable.
INSTANTIATE_TEST_SUITE_P(
    BestTimesChain, UnwritableBestTimes,
    ::testing::Values(
        StorageCase{"read_only_file",
                    [](ChainGame& chain) {
                        // fs::permissions replaces the whole mode by default, so the right to
                        // write is gone for the owner too.
                        fs::permissions(chain.iniPath(),
                                        fs::perms::owner_read | fs::perms::group_read);
                    },
                    "the file is read-only", true},
        StorageCase{"missing_folder",
                    [](ChainGame& chain) {
                        chain.game.state.IniFile = chain.folder + "/gone/deeper/tilewarp.INI";
                    },
                    "its folder does not exist", false},
        StorageCase{"not_a_text_file",
                    [](ChainGame& chain) {
                        // The length is given because the text holds a zero byte, at which a plain
                        // C string would end. 11 bytes of header line and 5 of "1=100" leave the
                        // zero byte as the 17th.
                        writeFile(chain.iniPath(), std::string("[Numbers]\r\n1=100\0\x01", 17));
                    },
                    "not a text file", false},
        StorageCase{"over_1_mib",
                    [](ChainGame& chain) {
                        // The semicolons alone make 1048576 bytes, exactly 1 MiB. The header, one
                        // more semicolon and the last line end put the file 14 bytes over.
                        writeFile(chain.iniPath(),
                                  "[Numbers]\r\n;" + std::string(1024 * 1024, ';') + "\r\n");
                    },
                    "over 1 MiB", false},
        StorageCase{"pipe_at_the_temporary_name",
                    [](ChainGame& chain) {
                        // An ordinary open of a pipe for writing waits until someone reads from
                        // it, and here nobody does, so the game has to notice what it is before
                        // opening it that way. The best-times file beside it stays readable.
                        ASSERT_EQ(::mkfifo((chain.iniPath() + ".new").c_str(), 0644), 0);
                    },
                    "not a plain file", true},
        StorageCase{"link_into_a_missing_folder",
                    [](ChainGame& chain) {
                        // The link can be created only where no file stands, so the real one is
                        // removed first.
                        fs::remove(chain.iniPath());
                        fs::create_symlink(chain.folder + "/gone/tilewarp.INI", chain.iniPath());
                    },
                    "its folder does not exist", false}),
    [](const auto& test) { return std::string(test.param.label); });

// On any screen, one without a mode too (a headless or VNC server, the only monitor off: Qt
// gives such a screen no available geometry), the warning that the time was not kept comes to
// the screen over the table, at a size that holds its whole message.
TEST(BestTimesChain, TheWarningThatTheTimeWasNotKeptShowsWholeOverTheTableOnAnyScreen) {
    ChainGame chain("warning-on-any-screen");
    chain.start("[Numbers]\r\n1=100\r\nName1=Old\r\n");
    fs::permissions(chain.iniPath(), fs::perms::owner_read | fs::perms::group_read);
    chain.answerName("New");
    bool warned = false;
    chain.game.driver.onShow<BestTimesWarning>([&](BestTimesWarning& warning) {
        warned = true;
        QWidget& table = *warning.parentWidget();
        EXPECT_FALSE(warning.size().isEmpty()) << "a window of no size never comes to the screen";
        EXPECT_FALSE(warning.testAttribute(Qt::WA_OutsideWSRange));
        // This is the object name Qt itself gives to the text label inside a QMessageBox, and the
        // label can be reached in no other way from here.
        const auto* message = warning.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(message, nullptr);
        // heightForWidth is the height that the wrapped text needs at the label's present width; a
        // lower label would hide the last lines.
        EXPECT_GE(message->height(), message->heightForWidth(message->width()))
            << "the message does not fit";
        EXPECT_TRUE(warning.rect().contains(warning.button(QMessageBox::Ok)->geometry()));
        // Only the centre has to lie over the table, since the warning may be larger than the
        // table itself.
        EXPECT_TRUE(table.frameGeometry().contains(warning.frameGeometry().center()))
            << "the warning stands away from the table";
        // The test is the same on both kinds of screen; this only gives their pictures different
        // names.
        const bool noMode = warning.screen()->availableGeometry().isEmpty();
        testing_support::saveScreenshot(
            testing_support::grabWindows({&table, &warning}),
            noMode ? "chain-warning-screen-without-mode" : "chain-warning-screen-ordinary");
        clickWidget(*warning.button(QMessageBox::Ok));
    });
    TableSeen seen;
    chain.readTable(seen);
    chain.solveWithClock(" 0", " 50");

    // The expectations about the window live in the handler, which would be skipped without a
    // sound if no warning opened.
    EXPECT_TRUE(warned);
    EXPECT_EQ(seen.names[0], "New") << "the table shows the time that was not kept";
    EXPECT_EQ(readFile(chain.iniPath()), "[Numbers]\r\n1=100\r\nName1=Old\r\n");
}

// Presses the table's Ok as soon as it shows, before anything else the program has queued: a
// key the player pressed while the file was being written.
class OkAtOnce : public QObject {
public:
    // A filter on the application object sees the events of the other objects first, so the table
    // is caught without the test having a pointer to it.
    OkAtOnce() { qApp->installEventFilter(this); }
    ~OkAtOnce() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The click is queued and not made on the spot, because the table is still being shown at
        // this point. It runs when the program next handles its events.
        if (auto* table = qobject_cast<TopFiveTable*>(watched);
            table && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(&table->okButton(), &QPushButton::click,
                                      Qt::QueuedConnection);
        // The event goes on to the table; returning true would swallow it.
        return false;
    }
};

// A table closed before its warning came: the warning comes all the same, before the table
// goes, so that a time the file does not hold is never shown as kept without it.
TEST(BestTimesChain, TheWarningComesEvenWhenTheTableIsClosedAtOnce) {
    ChainGame chain("warning-table-closed-at-once");
    chain.start("[Numbers]\r\n1=100\r\nName1=Old\r\n");
    fs::permissions(chain.iniPath(), fs::perms::owner_read | fs::perms::group_read);
    chain.answerName("New");
    std::string warned;
    // No answer is registered for the table, because the filter below presses its Ok.
    chain.game.driver.onShow<BestTimesWarning>([&](BestTimesWarning& warning) {
        warned = warning.text().toStdString();
        EXPECT_TRUE(warning.parentWidget()->isVisible()) << "the table went before its warning";
        clickWidget(*warning.button(QMessageBox::Ok));
    });
    // In force for as long as it lives, so it has to be made before the solve.
    const OkAtOnce ok;
    chain.solveWithClock(" 0", " 50");

    EXPECT_TRUE(chain.wasShown("dialogs::TopFiveTable"));
    EXPECT_EQ(warned.rfind("Your time could not be kept", 0), 0u) << warned;
    // The warning's answer was used, so the warning did open although the table was told to close
    // at once.
    EXPECT_TRUE(chain.game.driver.allActionsUsed());
}

TEST(BestTimesChain, WithNoFolderForBestTimesASolveIsToldOnceAndNothingIsWritten) {
    ChainGame chain("no-folder");
    chain.start();
    // What start-up leaves when neither the program's folder nor a home folder can hold it.
    chain.game.state.IniFile = "";
    std::vector<std::string> texts;
    // A single answer for two solves, matched by the single text expected at the end.
    chain.game.driver.onShow<BestTimesWarning>([&](BestTimesWarning& warning) {
        texts.push_back(warning.text().toStdString());
        // No table opens in this case, so the warning belongs to the main window.
        EXPECT_EQ(warning.parentWidget(), chain.game.form.get());
        testing_support::saveScreenshot(
            testing_support::grabWindows({chain.game.form.get(), &warning}),
            "chain-warning-no-folder");
        clickWidget(*warning.button(QMessageBox::Ok));
    });
    chain.solveWithClock(" 1", " 0");
    // A second solve in the same running game, to show that the message is not repeated.
    chain.newGame(kQuickStart);
    chain.solveWithClock(" 0", " 40");

    EXPECT_EQ(texts, std::vector<std::string>{"Best times cannot be kept: no home folder."});
    EXPECT_FALSE(chain.wasShown("dialogs::NameEntry"));
    EXPECT_FALSE(chain.wasShown("dialogs::TopFiveTable"));
    // The folder was empty from the start, so this also rules out a temporary file left behind.
    EXPECT_TRUE(fs::is_empty(chain.folder));
}

}  // namespace
