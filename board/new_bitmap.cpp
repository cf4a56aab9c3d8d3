// The New Bitmap command: a new face and board size from the New Bitmap dialog.
#include <QLineEdit>

#include "board/faces.h"
#include "board/geometry.h"
#include "board/main_window.h"
#include "dialogs/new_bitmap_dialog.h"

namespace board {

namespace {

void drawTextFaces(Form1& main) {
    GameState& state = main.state();
    const bool numbers = state.BitmapKind == kNumbers;
    state.BitmapName = bitmapNameOf(numbers ? kNumbers : kLetters);
    const TextFaceDivisors divisors = textFaceDivisors(state.TileCount);
    const QImage& background = state.TileCount == 15 ? main.blankTile100() : main.blankTile80();
    layOutHomeCells(state, main.outerWidthTwips(), [&](int i) {
        main.PlaceTile(i, state.HomeX[i], state.HomeY[i]);
        platform::PictureBox& tile = main.tile(i);
        tile.setAutoSize(false);
        const int across = numbers && i > 8 ? divisors.acrossFromNumberTen : divisors.across;
        drawTextFace(tile, background, numbers ? numberText(i) : letterText(i),
                     tile.boxWidth() / across, tile.boxHeight() / divisors.down);
        tile.show();
    });
}

void drawPictureFaces(Form1& main) {
    GameState& state = main.state();
    const bool bolts = state.BitmapKind == kBolts;
    state.BitmapName = bitmapNameOf(bolts ? kBolts : kSanta);
    const QImage& picture = bolts ? main.boltsPicture() : main.santaPicture();
    layOutHomeCells(state, main.outerWidthTwips(), [&](int i) {
        main.PlaceTile(i, state.HomeX[i], state.HomeY[i]);
        platform::PictureBox& tile = main.tile(i);
        tile.setAutoSize(false);
        tile.show();
        // The picture lies under the board: each tile shows the square under its home cell.
        drawPictureFace(tile, picture, state.HomeX[i], state.HomeY[i], state.TileWidth,
                        state.TileHeight);
    });
}

}  // namespace

void Form1::newBitmap() {
    state_.NewOk = 0;
    dialogs::showNewBitmapDialog(*this);
    if (state_.NewOk == 0) return;
    state_.TileCount = isFourByFour(state_) ? 15 : 24;
    if (state_.BitmapKind == kNumbers || state_.BitmapKind == kLetters) {
        drawTextFaces(*this);
    } else {
        drawPictureFaces(*this);
    }
    for (int i = state_.TileCount; i <= 23; ++i) Btn[i].hide();
    state_.Running = 0;
    Text1->setText("0");
    Text2->setText("0");
    showModeless();
    StartNewGame();
}

}  // namespace board
