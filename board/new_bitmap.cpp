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
    const TextFaceDivisors divisors = textFaceDivisors(state.TileCount);
    const QImage& background =
        state.TileCount == rules::kTilesFourByFour ? main.blankTile100() : main.blankTile80();
    rules::layOutHomeCells(state, main.outerWidthTwips(), [&](int i) {
        main.placeTile(i, state.HomeX[i], state.HomeY[i]);
        platform::PictureBox& tile = main.tile(i);
        tile.setAutoSize(false);
        const int across = numbers && i > 8 ? divisors.acrossFromNumberTen : divisors.across;
        drawTextFace(tile, background, numbers ? numberText(i) : letterText(i),
                     tile.boxWidth() / across, tile.boxHeight() / divisors.down);
        tile.setReaderName(readerNameOf(state.BitmapKind, i));
        tile.show();
    });
}

void drawPictureFaces(MainWindow& main) {
    rules::GameState& state = main.state();
    const bool bolts = state.BitmapKind == rules::kBolts;
    state.BitmapName = rules::bitmapNameOf(bolts ? rules::kBolts : rules::kSanta);
    const QImage& picture = bolts ? main.boltsPicture() : main.santaPicture();
    rules::layOutHomeCells(state, main.outerWidthTwips(), [&](int i) {
        main.placeTile(i, state.HomeX[i], state.HomeY[i]);
        platform::PictureBox& tile = main.tile(i);
        tile.setAutoSize(false);
        tile.show();
        // The picture lies under the board: each tile shows the square under its home cell.
        drawPictureFace(tile, picture, state.HomeX[i], state.HomeY[i], state.TileWidth,
                        state.TileHeight);
        tile.setReaderName(readerNameOf(state.BitmapKind, i));
    });
}

}  // namespace

void MainWindow::newBitmap() {
    assistant_.stop();
    state_.NewBitmapOk = 0;
    dialogs::showNewBitmapDialog(*this);
    if (state_.NewBitmapOk == 0) return;
    state_.TileCount = rules::isFourByFour(state_, platform::twipsPerPixelX())
                           ? rules::kTilesFourByFour
                           : rules::kTilesFiveByFive;
    loadTilesInUse();
    if (state_.BitmapKind == rules::kNumbers || state_.BitmapKind == rules::kLetters) {
        drawTextFaces(*this);
    } else {
        drawPictureFaces(*this);
    }
    state_.Running = 0;
    minutesBox_->setText("0");
    secondsBox_->setText("0");
    showModeless();
    startNewGame();
}

}  // namespace board
