// The real main window built from fakes, started the way the program starts it.
#include "support/game_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

#include <QRadioButton>

#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/notice_bars.h"
#include "platform/twips.h"
#include "support/solver.h"

namespace testing_support {

GameFixture::GameFixture(int screenWidth, double twipsPerPixel, std::string exe)
    : GameFixture(FakeScreen(screenWidth, twipsPerPixel), std::move(exe)) {}

// An empty path puts the executable in a scratch folder named "game". The window is built in the
// body, once the state, the fakes and the driver all exist.
GameFixture::GameFixture(const FakeScreen& fakeScreen, std::string exe)
    : screen(fakeScreen), executable(exe.empty() ? scratchFolder("game") + "/tilewarp" : exe) {
    form = std::make_unique<board::MainWindow>(
        state, board::GameServices{screen, random, sound, executable});
}

// The window goes first, while the state and services it was built with are still alive.
GameFixture::~GameFixture() { form.reset(); }

// Only registers the click. The driver drops an action once it has matched a window, so each
// expected notice needs its own call.
void GameFixture::confirmNextNotice() {
    driver.onShow<dialogs::SolutionNotice>(
        [](dialogs::SolutionNotice& notice) { clickWidget(notice.okButton()); });
}

void GameFixture::start(int startIndex) {
    // The draw and the notice's answer must be queued before the window is shown, because an empty
    // queue draws 0. Start index 0 queues 14.5 / 15, about 0.967.
    random.draws.push_back(drawForStartIndex(startIndex, true));
    confirmNextNotice();
    form->showModeless();
}

void GameFixture::newBitmap(rules::Face face, bool fourByFour, int startIndex) {
    random.draws.push_back(drawForStartIndex(startIndex, fourByFour));
    confirmNextNotice();
    // Runs later, from the driver's timer, so the choices are captured by value.
    driver.onShow<dialogs::NewBitmapDialog>([=](dialogs::NewBitmapDialog& dialog) {
        clickWidget(dialog.faceOption(face));
        clickWidget(dialog.sizeOption(fourByFour));
        clickWidget(dialog.okButton());
    });
    clickWidget(form->newBitmapButton());
}

std::pair<int, int> GameFixture::blankCell() {
    const rules::BoardCell blank = form->board().blankCell();
    return {blank.column, blank.row};
}

void GameFixture::moveBlankTo(int column, int row) {
    // The blank's column is read again after each click, while its row stays as first read. From
    // column 3 to column 1 this clicks the tile in column 2, then the one in column 1.
    for (auto [c, r] = blankCell(); c != column; c = blankCell().first)
        click(tileAt(c + (column < c ? -1 : 1), r));
    for (auto [c, r] = blankCell(); r != row; r = blankCell().second)
        click(tileAt(c, r + (row < r ? -1 : 1)));
}

int GameFixture::tileAt(int column, int row) {
    const rules::TwipsSize size = tileSize();
    for (int k = 0; k < form->board().tileCount(); ++k) {
        const platform::PictureBox& tile = form->tile(k);
        // The match is exact: a tile standing off the grid is not found, and its cell reads as -1
        // like the blank's.
        if (tile.left() == column * size.width && tile.top() == row * size.height) return k;
    }
    return -1;
}

rules::TwipsSize GameFixture::tileSize() {
    return rules::tileSizeTwips(form->board().size(),
                                {platform::twipsPerPixelX(), platform::twipsPerPixelY()});
}

void GameFixture::click(int k) { clickWidget(form->tile(k)); }

std::vector<int> GameFixture::cells() {
    const int n = form->board().side();
    std::vector<int> board(static_cast<size_t>(n * n));
    // Row by row: with n = 4, i = 6 is column 2, row 1.
    for (int i = 0; i < n * n; ++i) board[static_cast<size_t>(i)] = tileAt(i % n, i / n);
    return board;
}

void GameFixture::solve() {
    const int n = form->board().side();
    // The whole sequence is worked out once, from the board before the first click.
    for (int k : solvingClicks(cells(), n)) click(k);
}

std::string GameFixture::minutes() { return form->minutesBox().text().toStdString(); }
std::string GameFixture::seconds() { return form->secondsBox().text().toStdString(); }

std::string GameFixture::faceName() { return rules::faceName(form->bitmapInPlay().face); }

}  // namespace testing_support
