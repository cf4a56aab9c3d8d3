// Benchmark: how long a hint takes to show on the real main window (offscreen), from the
// request to the tile drawn inverted, for every fixed 4 x 4 start and for 5 x 5 boards, with
// the resident memory before and after the first hint. Prints figures; asserts nothing.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/notice_bars.h"
#include "platform/look.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Milliseconds from the request to a tile shown inverted; -1 when none shows in 5 s.
double hintMs(GameFixture& game) {
    QElapsedTimer timer;
    timer.start();
    game.form->hintAction().trigger();
    const bool shown = QTest::qWaitFor(
        [&] {
            for (int k = 0; k < game.form->board().tileCount(); ++k)
                if (game.form->tile(k).shownInverted()) return true;
            return false;
        },
        5000);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    game.form->assistant().stop();
    return shown ? ms : -1;
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s n=%zu  median %7.1f ms  max %7.1f ms\n", what, ms.size(), ms[ms.size() / 2],
                ms.back());
}

void toFiveByFive(GameFixture& game, int start) {
    game.random.draws.push_back(testing_support::drawForStartIndex(start, false));
    game.confirmNextNotice();
    game.driver.onShow<dialogs::NewBitmapDialog>([](dialogs::NewBitmapDialog& dialog) {
        testing_support::clickWidget(dialog.sizeOption(false));
        testing_support::clickWidget(dialog.okButton());
    });
    testing_support::clickWidget(game.form->newBitmapButton());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes about what it cannot do are no figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    platform::applyClassicLook(app);
    std::vector<double> four;
    std::vector<double> five;
    // The first hint of a session loads its board's tables on the way; the 5 x 5 session
    // comes first, as the 4 x 4 one would find the tables' code already in memory.
    for (const bool fourByFour : {false, true}) {
        GameFixture game;
        game.start(0);
        if (!fourByFour) toFiveByFive(game, 1);
        const double before = residentMiB();
        const double first = hintMs(game);
        std::printf(
            "%s: first hint of the session %.1f ms; resident memory %.1f MiB before it, "
            "%.1f MiB after\n",
            fourByFour ? "4 x 4" : "5 x 5", first, before, residentMiB());
    }
    // One window for all that follows, as a player's session is.
    GameFixture game;
    game.start(0);
    for (int start = 0; start < 15; ++start) {
        game.random.draws.push_back(testing_support::drawForStartIndex(start, true));
        game.confirmNextNotice();
        testing_support::clickWidget(game.form->resetButton());
        four.push_back(hintMs(game));
    }
    std::printf("resident memory after the 4 x 4 hints: %.1f MiB\n", residentMiB());
    for (int start = 1; start < 24; start += 2) {
        toFiveByFive(game, start);
        five.push_back(hintMs(game));
    }
    std::printf("resident memory after the 5 x 5 hints: %.1f MiB\n", residentMiB());
    report("4 x 4, every fixed start", four);
    report("5 x 5, every fixed start", five);
    return 0;
}
