// How much lower than the classic desktop a desktop puts the main window's inside, measured
// once where the desktop first placed it: the frames and panels of the window managers the
// game was played under, and a window the player moves afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "board/main_window_layout.h"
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

}  // namespace
