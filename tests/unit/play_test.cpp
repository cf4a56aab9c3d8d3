// Play on the real main window: tile clicks, sounds, the solution and the clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <utility>

#include "dialogs/name_entry.h"
#include "dialogs/notice_bars.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"
#include "support/solver.h"

using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

using Strings = std::vector<std::string>;

struct ClickCase {
    const char* name;
    int column;  // the clicked cell, with the blank at the bottom-right cell (3, 3)
    int row;
    bool moves;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickBesideTheBlank : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickBesideTheBlank, MovesOnlyTheTilesNextToTheBlankAndStartsTheClock) {
    const ClickCase c = GetParam();
    GameFixture game;
    game.start(0);
    const int tile = game.tileAt(c.column, c.row);
    ASSERT_GE(tile, 0);
    ASSERT_FALSE(game.form->clock().running());
    game.click(tile);
    EXPECT_TRUE(game.form->clock().running()) << "every click starts a stopped clock";
    if (c.moves) {
        EXPECT_EQ(game.tileAt(3, 3), tile);
        EXPECT_EQ(game.tileAt(c.column, c.row), -1);
        EXPECT_EQ(game.blankCell(), std::make_pair(c.column, c.row));
        EXPECT_EQ(game.sound.played, Strings{"slide.wav"});
    } else {
        EXPECT_EQ(game.tileAt(c.column, c.row), tile);
        EXPECT_EQ(game.blankCell(), std::make_pair(3, 3));
        EXPECT_TRUE(game.sound.played.empty()) << "a click that moves nothing plays nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ClickBesideTheBlank,
    ::testing::Values(ClickCase{"above", 3, 2, true}, ClickCase{"left", 2, 3, true},
                      ClickCase{"diagonal", 2, 2, false}, ClickCase{"two_above", 3, 1, false},
                      ClickCase{"two_left", 1, 3, false}, ClickCase{"far_corner", 0, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Play, SlidesUnderTheBlankAndPlaysTheSoundAfterTheTileHasMoved) {
    GameFixture game;
    game.start(0);
    const int tile = game.tileAt(3, 2);
    std::vector<double> topsWhileSounding;
    game.sound.whilePlaying = [&](const std::string&) {
        topsWhileSounding.push_back(game.form->tile(tile).top());
    };
    // Down into the blank, then back up again: the top is what changes.
    game.click(tile);
    EXPECT_EQ(game.form->tile(tile).top(), 4500);
    game.click(tile);
    EXPECT_EQ(game.form->tile(tile).top(), 3000);
    EXPECT_EQ(topsWhileSounding, (std::vector<double>{4500, 3000}));
    EXPECT_EQ(game.form->tile(tile).left(), 4500);
    EXPECT_EQ(game.sound.played, (Strings{"slide.wav", "slide.wav"}));
}

// A press is a click when it is released on the tile it pressed, as on a button; released
// anywhere else it moves nothing and starts no clock. (The tile keeps the mouse from its press
// to its release, so the release reaches it wherever it is.)
struct ReleaseCase {
    const char* name;
    QPoint at;  // the release, from the pressed tile's top-left; the press is at its middle
    bool slides;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class PressAndRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(PressAndRelease, SlidesTheTileOnlyWhenReleasedOnIt) {
    const ReleaseCase c = GetParam();
    GameFixture game;
    game.start(0);
    const int tile = game.tileAt(3, 2);  // above the blank
    QWidget& box = game.form->tile(tile);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, c.at);
    EXPECT_EQ(game.tileAt(3, 3) == tile, c.slides);
    EXPECT_EQ(game.form->clock().running(), c.slides);
    EXPECT_EQ(game.sound.played, c.slides ? Strings{"slide.wav"} : Strings{});
}

INSTANTIATE_TEST_SUITE_P(Places, PressAndRelease,
                         ::testing::Values(ReleaseCase{"where_pressed", {50, 50}, true},
                                           ReleaseCase{"at_its_far_corner", {99, 99}, true},
                                           ReleaseCase{"on_the_blank_below", {50, 150}, false},
                                           ReleaseCase{"on_the_tile_beside", {-50, 50}, false},
                                           ReleaseCase{"above_the_window", {50, -300}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Counts the events of one type that reach the objects it watches.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

// Two quick clicks a few pixels apart, across the edge between two tiles: the windowing system
// reports the second as a double click, and it is a click all the same.
TEST(Play, TheSecondClickOfADoubleClickSlidesItsTileToo) {
    GameFixture game;
    game.start(0);
    const int first = game.tileAt(3, 2);   // above the blank: it slides down
    const int second = game.tileAt(3, 1);  // then above the blank in its turn
    EventCounter doubleClicks(QEvent::MouseButtonDblClick);
    game.form->tile(second).installEventFilter(&doubleClicks);
    QWindow* window = game.form->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(350, 201));
    // QTest keeps clicks apart by a double click's interval; this one follows at once.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(350, 198));
    EXPECT_EQ(doubleClicks.count, 1) << "the second click was not reported as a double click";
    EXPECT_EQ(game.tileAt(3, 3), first);
    EXPECT_EQ(game.tileAt(3, 2), second);
    EXPECT_EQ(game.sound.played, (Strings{"slide.wav", "slide.wav"}));
}

// A first solve always qualifies; an empty name records nothing.
void leaveTheNameEmpty(GameFixture& game) {
    game.driver.onShow<dialogs::NameEntry>(
        [](dialogs::NameEntry& entry) { clickWidget(entry.okButton()); });
}

int countShown(const std::vector<std::string>& shown, const std::string& name) {
    return static_cast<int>(std::count(shown.begin(), shown.end(), name));
}

class SolveFromEveryStart : public ::testing::TestWithParam<int> {};

TEST_P(SolveFromEveryStart, StopsTheClockPlaysTheFanfareAndShowsTheBarOnce) {
    GameFixture game;
    game.start(GetParam());
    const std::vector<int> clicks = testing_support::solvingClicks(game.cells(), 4);
    ASSERT_FALSE(clicks.empty());
    std::string timeUnderBar;
    game.driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        EXPECT_FALSE(game.form->clock().running());
        EXPECT_EQ(game.sound.played.back(), "tada.wav") << "the fanfare plays before the bar";
        timeUnderBar = game.minutes() + ":" + game.seconds();
        if (GetParam() == 0) {
            testing_support::saveScreenshot(testing_support::grabWindows({game.form.get(), &bar}),
                                            "play-congratulations");
        }
        clickWidget(bar.okButton());
    });
    leaveTheNameEmpty(game);
    for (size_t i = 0; i < clicks.size(); ++i) {
        game.click(clicks[i]);
        if (i == 0) game.form->clockTick();
        if (i == 1) game.form->clockTick();
    }
    EXPECT_EQ(countShown(game.driver.shown, "dialogs::CongratulationsBar"), 1);
    EXPECT_EQ(countShown(game.driver.shown, "dialogs::NameEntry"), 1);
    EXPECT_EQ(game.sound.played.back(), "tada.wav");
    EXPECT_EQ(std::count(game.sound.played.begin(), game.sound.played.end(), "tada.wav"), 1);
    EXPECT_FALSE(game.form->clock().running());
    game.form->clockTick();
    EXPECT_EQ(game.minutes() + ":" + game.seconds(), timeUnderBar)
        << "the boxes keep the solving time";
    EXPECT_GE(std::stoi(game.seconds()) + 60 * std::stoi(game.minutes()), 2);
    EXPECT_EQ(game.cells().back(), -1);
}

INSTANTIATE_TEST_SUITE_P(StartIndices, SolveFromEveryStart, ::testing::Range(0, 15),
                         [](const auto& test) { return "start_" + std::to_string(test.param); });

void postClick(QWidget& widget) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            &widget,
            new QMouseEvent(type, at, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
}

// Clicks a solving sequence but its last two moves, and gives those two tiles in turn.
std::pair<int, int> playAllButTheLastTwoMoves(GameFixture& game) {
    std::vector<int> clicks = testing_support::solvingClicks(game.cells(), 4);
    if (clicks.size() < 2) {
        ADD_FAILURE() << "a start two moves or fewer from home";
        return {0, 0};
    }
    const int last = clicks.back();
    clicks.pop_back();
    const int beforeLast = clicks.back();
    clicks.pop_back();
    for (int k : clicks) game.click(k);
    return {beforeLast, last};
}

TEST(Play, ASolutionCompletedByAClickInsideAnotherClickIsAnnouncedOnce) {
    GameFixture game;
    game.start(5);
    const auto [beforeLast, last] = playAllButTheLastTwoMoves(game);
    leaveTheNameEmpty(game);

    game.driver.onShow<dialogs::CongratulationsBar>(
        [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
    // The last click waits in the queue and runs while the one before it lets pending
    // events run, between its move and its sound.
    postClick(game.form->tile(last));
    game.click(beforeLast);
    QApplication::processEvents();

    EXPECT_EQ(game.cells().back(), -1);
    EXPECT_EQ(countShown(game.driver.shown, "dialogs::CongratulationsBar"), 1);
    EXPECT_EQ(countShown(game.driver.shown, "dialogs::NameEntry"), 1) << "one qualification check";
    EXPECT_EQ(std::count(game.sound.played.begin(), game.sound.played.end(), "tada.wav"), 1);
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("(no file)");
}

TEST(Play, ExitAmongTheSolvingClicksPendingEventsEndsTheGameWithNothingMoreShownOrSounded) {
    GameFixture game;
    game.start(5);
    const auto [beforeLast, last] = playAllButTheLastTwoMoves(game);
    // Were the chain to run on, it would do so quickly: Ok on the bar, a name in the entry.
    game.driver.onShow<dialogs::CongratulationsBar>(
        [](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
    game.driver.onShow<dialogs::NameEntry>([](dialogs::NameEntry& entry) {
        entry.nameBox().setText("After Exit");
        clickWidget(entry.okButton());
    });
    const std::string bestTimes = fileText(game.state.IniFile);
    const size_t windowsShown = game.driver.shown.size();
    game.sound.played.clear();

    // As with clicks queued in one burst: the solving click runs among the pending events of
    // the click before it, and Exit among the solving click's, between its move and its sound.
    QTimer::singleShot(0, game.form.get(), [&] {
        postClick(game.form->exitButton());
        game.click(last);
    });
    game.click(beforeLast);
    QApplication::processEvents();

    EXPECT_TRUE(game.form->isUnloaded());
    EXPECT_FALSE(game.form->isVisible());
    EXPECT_EQ(game.cells().back(), -1) << "both moves were made before Exit";
    EXPECT_EQ(game.driver.shown.size(), windowsShown) << "a window opened after Exit";
    EXPECT_TRUE(game.sound.played.empty()) << "a sound played after Exit";
    EXPECT_EQ(fileText(game.state.IniFile), bestTimes) << "the best times were written after Exit";
}

TEST(Clock, CountsSecondsWithOneCarryPerTickWhileRunning) {
    GameFixture game;
    game.start(0);
    game.form->clockTick();
    EXPECT_EQ(game.seconds(), "0") << "a stopped clock does not count";
    game.click(game.tileAt(0, 0));  // moves nothing, starts the clock
    game.form->clockTick();
    EXPECT_EQ(game.minutes(), " 0");
    EXPECT_EQ(game.seconds(), " 1");

    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> cases{
        {" 0", " 59", " 1", " 0"},      {" 2", "100", " 3", " 41"}, {"7", "-5", " 7", "-4"},
        {"abc", " 5", "abc", " 5"},     {"", " 5", "", " 5"},       {" 1", "1e3", " 1", "1e3"},
        {"32767", "59", "32767", "59"},
    };
    for (auto [minutes, seconds, nextMinutes, nextSeconds] : cases) {
        game.form->minutesBox().setText(minutes);
        game.form->secondsBox().setText(seconds);
        game.form->clockTick();
        EXPECT_EQ(game.minutes(), nextMinutes) << minutes << ":" << seconds;
        EXPECT_EQ(game.seconds(), nextSeconds) << minutes << ":" << seconds;
    }
    EXPECT_FALSE(game.form->minutesBox().isReadOnly());
}

TEST(Clock, TicksFromTheWindowsOwnOneSecondTimer) {
    GameFixture game;
    game.start(0);
    game.click(game.tileAt(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.seconds() == " 1"; }, 3000));
}

TEST(ResetPuzzle, StopsTheClockAndPutsTheTilesHomeBeforeTheNotice) {
    GameFixture game;
    game.start(0);
    game.click(game.tileAt(3, 2));
    game.form->clockTick();
    ASSERT_EQ(game.seconds(), " 1");
    bool homeUnderNotice = false;
    game.driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        homeUnderNotice = !game.form->clock().running() && game.minutes() == "0" &&
                          game.seconds() == "0" && game.blankCell() == std::make_pair(3, 3);
        for (int k = 0; k < 15; ++k) homeUnderNotice &= game.tileAt(k % 4, k / 4) == k;
        clickWidget(notice.okButton());
    });
    game.random.draws.push_back(testing_support::drawForStartIndex(7, true));
    clickWidget(game.form->resetButton());
    EXPECT_TRUE(homeUnderNotice);
    EXPECT_EQ(game.random.seeds, 2) << "every scramble reseeds from the time of day";
    EXPECT_EQ(game.tileAt(3, 3), -1);
    EXPECT_EQ(game.form->board().tileCount(), 15);
    EXPECT_NE(game.tileAt(0, 0), 0);
}

}  // namespace
