// The game's windows inside the frames of the window managers the game was played under: the
// client each keeps (never below the one it was designed with), and how much lower than the
// classic desktop a desktop puts the main window's inside, measured once where the desktop
// first placed it, whatever the player's moves of the window afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <ostream>
#include <string>

#include "board/main_window_layout.h"
#include "dialogs/name_entry_layout.h"
#include "dialogs/new_bitmap_layout.h"
#include "dialogs/notice_bars_layout.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace {

using platform::desktopOffset;
using platform::FormBorder;

struct Placed {
    const char* desktop;
    int askedTop;
    int clientTop;
    int offset;
};

TEST(DesktopOffset, IsHowMuchLowerThanTheClassicFrameTheDesktopPutsTheInside) {
    // The classic frame above the inside: a 3-pixel border and a 19-pixel title bar.
    const Placed cases[] = {
        {"no window manager", 0, 0, 0},
        {"openbox and fluxbox", 0, 20, 0},
        {"icewm", 0, 21, 0},
        {"the classic desktop", 0, 22, 0},
        {"xfwm4", 0, 29, 7},
        {"mutter and metacity", 0, 37, 15},
        {"kwin with Breeze", 0, 41, 19},
        {"GNOME Shell's top panel and mutter's title bar", 0, 69, 47},
        {"a window asked lower", 100, 137, 15},
    };
    for (const Placed& c : cases) {
        EXPECT_EQ(desktopOffset(FormBorder::FixedWithMinimize, c.askedTop, c.clientTop), c.offset)
            << c.desktop;
    }
}

// Off X11 (here Qt's offscreen platform) no window manager tells a window its place: the
// window stands where it is when first painted. Put lower before that, as a desktop would, it
// keeps that offset however far the player moves it afterwards.
TEST(DesktopOffset, IsMeasuredWhereTheWindowIsFirstPaintedAndKeptWhenItMoves) {
    platform::Form form(nullptr, FormBorder::FixedWithMinimize, platform::CloseRequest::Unload);
    const int tx = platform::twipsPerPixelX();
    const int ty = platform::twipsPerPixelY();
    form.moveOuter(312 * tx, 0, board::layout::kOuterWidthPixels * tx,
                   board::layout::kOuterHeightPixels * ty);
    bool placed = false;
    QObject::connect(&form, &platform::Form::placedByDesktop, [&placed] { placed = true; });
    form.showModeless();
    form.move(312, 60);
    ASSERT_TRUE(QTest::qWaitFor([&placed] { return placed; }, 5000));
    EXPECT_EQ(form.desktopOffsetPixels(), 60 - 22);
    form.move(312, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.geometry().top(), 200);
    EXPECT_EQ(form.desktopOffsetPixels(), 60 - 22);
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
