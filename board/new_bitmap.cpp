// The New Bitmap command: a new face and board size from the New Bitmap dialog.
#include <QLineEdit>

#include "board/faces.h"
#include "board/main_window.h"
#include "dialogs/dialogs.h"
#include "platform/twips.h"
#include "rules/geometry.h"

namespace board {

namespace {

void drawTextFaces(MainWindow& main) {
    rules::GameState& state = main.state();
    const bool numbers = state.BitmapKind == rules::kNumbers;
    state.BitmapName = rules::bitmapNameOf(numbers ? rules::kNumbers : rules::kLetters);
    const rules::Board& board = main.board();
    const TextFaceDivisors divisors = textFaceDivisors(board.tileCount());
    const QImage& background =
        board.size() == rules::BoardSize::FourByFour ? main.blankTile100() : main.blankTile80();
    for (int i = 0; i < board.tileCount(); ++i) {
        main.placeTile(i);
        platform::PictureBox& tile = main.tile(i);
        const int across = numbers && i > 8 ? divisors.acrossFromNumberTen : divisors.across;
        drawTextFace(tile, background, numbers ? numberText(i) : letterText(i),
                     tile.boxWidth() / across, tile.boxHeight() / divisors.down);
        tile.setReaderName(readerNameOf(state.BitmapKind, i));
        tile.show();
    }
}

void drawPictureFaces(MainWindow& main) {
    rules::GameState& state = main.state();
    const bool bolts = state.BitmapKind == rules::kBolts;
    state.BitmapName = rules::bitmapNameOf(bolts ? rules::kBolts : rules::kSanta);
    const QImage& picture = bolts ? main.boltsPicture() : main.santaPicture();
    const rules::Board& board = main.board();
    const rules::TwipsScale twips{platform::twipsPerPixelX(), platform::twipsPerPixelY()};
    const rules::TwipsSize size = rules::tileSizeTwips(board.size(), twips);
    for (int i = 0; i < board.tileCount(); ++i) {
        main.placeTile(i);
        platform::PictureBox& tile = main.tile(i);
        tile.show();
        // The picture lies under the board: each tile shows the square under its home cell.
        const rules::Cell home = rules::twipsPlaceOf(board.homeOf(i), board.size(), twips);
        drawPictureFace(tile, picture, home.x, home.y, size.width, size.height);
        tile.setReaderName(readerNameOf(state.BitmapKind, i));
    }
}

}  // namespace

void MainWindow::newBitmap() {
    assistant_.stop();
    state_.NewBitmapOk = 0;
    dialogs::showNewBitmapDialog(*this);
    if (state_.NewBitmapOk == 0) return;
    const rules::BoardSize size = rules::isFourByFour(state_, platform::twipsPerPixelX())
                                      ? rules::BoardSize::FourByFour
                                      : rules::BoardSize::FiveByFive;
    state_.TileCount = static_cast<int16_t>(rules::tileCountOf(size));
    board_ = rules::Board(size);
    loadTilesInUse();
    if (state_.BitmapKind == rules::kNumbers || state_.BitmapKind == rules::kLetters) {
        drawTextFaces(*this);
    } else {
        drawPictureFaces(*this);
    }
    state_.ClockRunning = false;
    minutesBox_->setText("0");
    secondsBox_->setText("0");
    showModeless();
    startNewGame();
}

}  // namespace board
