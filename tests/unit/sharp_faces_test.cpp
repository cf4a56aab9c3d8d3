// The tiles' faces on the screen's device pixels: run once at each device pixel ratio (1, 1.25,
// 1.5, 2), with the layout in logical pixels as on any screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "board/main_window_layout.h"
#include "platform/system.h"
#include "rules/geometry.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"

using testing_support::GameFixture;

namespace {

// Compares the drawings that tiles keep with the pictures they come from, pixel by pixel, at the
// device pixel ratio of the primary screen. Each test starts its own game, takes a tile's kept
// drawing and reads it in device pixels, while sizes of widgets stay logical. The ratio is read
// from the running application, so one process covers one ratio; the tests that need exactly 2
// skip themselves otherwise. Line widths use the ratio rounded down, so 1.25 and 1.5 count as 1.
qreal screenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// Device pixels per pixel of a picture's line: one, or the whole ratio.
int lineWidth() { return std::max(1, static_cast<int>(std::floor(screenRatio()))); }

QString ratioName() { return "dpr" + QString::number(screenRatio()); }

// The ratio in the name, as in sharp-santa-dpr1.25, keeps the runs at different ratios from
// overwriting each other's pictures.
void saveBoard(GameFixture& game, const QString& face) {
    testing_support::saveScreenshot(game.form->grab().toImage(),
                                    "sharp-" + face + "-" + ratioName());
}

TEST(SharpFaces, TheLayoutStaysInLogicalPixelsAndTheDrawingsTakeTheDevicePixels) {
    // Fifteen twips is one logical pixel at 96 per inch (1440 / 96), whatever the ratio.
    EXPECT_EQ(rules::roundTwipsPerPixel(platform::QtScreenMetrics().twipsPerPixelX()), 15);
    GameFixture game;
    game.start(0);
    EXPECT_EQ(game.form->frameGeometry().size(),
              QSize(board::layout::kOuterWidthPixels, board::layout::kOuterHeightPixels));
    const platform::PictureBox& tile = game.form->tile(0);
    EXPECT_EQ(tile.size(), QSize(100, 100));
    const QImage& drawing = tile.keptDrawing();
    EXPECT_EQ(drawing.devicePixelRatio(), screenRatio());
    // 100 logical pixels become 100, 125, 150 or 200 device pixels.
    const int device = static_cast<int>(std::ceil(100 * screenRatio()));
    EXPECT_EQ(drawing.size(), QSize(device, device));
    saveBoard(game, "numbers");
}

// The blank tile's outer five pixels from one edge, as the drawing shows them along its
// middle: each picture pixel must take exactly lineWidth() device pixels.
TEST(SharpFaces, TheBevelLinesOfTextFacesAreWholeDevicePixels) {
    GameFixture game;
    game.start(0);
    // RGB32 reads back with full alpha, so a whole-value comparison with the drawing turns on
    // colour alone.
    const QImage blank = game.form->blankTile100().convertToFormat(QImage::Format_RGB32);
    const QImage drawing = game.form->tile(4).keptDrawing();
    const int k = lineWidth();
    const int device = static_cast<int>(std::lround(100 * screenRatio()));
    const int middle = device / 2;
    // At ratio 2, d runs from 0 to 9 and maps to picture pixels 0, 0, 1, 1 up to 4, 4. At 1.5 it
    // runs from 0 to 4, one to one: the edge lines are not stretched with the tile.
    for (int d = 0; d < 5 * k; ++d) {
        const int from = d / k;
        EXPECT_EQ(drawing.pixel(d, middle), blank.pixel(from, 50)) << "left, device pixel " << d;
        EXPECT_EQ(drawing.pixel(middle, d), blank.pixel(50, from)) << "top, device pixel " << d;
        EXPECT_EQ(drawing.pixel(device - 1 - d, middle), blank.pixel(99 - from, 50))
            << "right, device pixel " << d;
        EXPECT_EQ(drawing.pixel(middle, device - 1 - d), blank.pixel(50, 99 - from))
            << "bottom, device pixel " << d;
    }
}

TEST(SharpFaces, AtTwiceTheBevelIsTheBlankTileWithEveryPixelDoubled) {
    if (screenRatio() != 2) GTEST_SKIP() << "a check of the ratio 2";
    GameFixture game;
    game.start(0);
    for (bool fourByFour : {true, false}) {
        // The 4 x 4 pass must come first: it uses the board as started, and nothing switches back
        // from the 5 x 5 one.
        if (!fourByFour) game.newBitmap(rules::Face::Letters, false);
        const QImage blank = (fourByFour ? game.form->blankTile100() : game.form->blankTile80())
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage drawing = game.form->tile(0).keptDrawing();
        const int device = blank.width() * 2;
        // Counted rather than expected one by one, so a wrong bevel gives one failure per board
        // and not thousands.
        int wrong = 0;
        for (int y = 0; y < device; ++y) {
            for (int x = 0; x < device; ++x) {
                // Ten device pixels are the bevel's five picture pixels at ratio 2; the face
                // inside is left out.
                const bool inBevel = x < 10 || y < 10 || x >= device - 10 || y >= device - 10;
                if (inBevel && drawing.pixel(x, y) != blank.pixel(x / 2, y / 2)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << (fourByFour ? "4 x 4" : "5 x 5");
    }
}

TEST(SharpFaces, AtTwiceTheTextIsDrawnAtDeviceResolution) {
    if (screenRatio() != 2) GTEST_SKIP() << "a check of the ratio 2";
    GameFixture game;
    game.start(0);
    // A text scaled up from logical pixels is made of 2 x 2 blocks; one drawn at the device's
    // resolution has edges that fall between them.
    const QImage drawing = game.form->tile(6).keptDrawing();
    int splitBlocks = 0;
    // Even starts and steps of 2 line the blocks up with logical pixels, as a scaled-up text
    // would. Starting at 20 and ending before 180 keeps the bevel out of the count.
    for (int y = 20; y < 180; y += 2) {
        for (int x = 20; x < 180; x += 2) {
            const QRgb p = drawing.pixel(x, y);
            if (drawing.pixel(x + 1, y) != p || drawing.pixel(x, y + 1) != p ||
                drawing.pixel(x + 1, y + 1) != p)
                ++splitBlocks;
        }
    }
    EXPECT_GT(splitBlocks, 10);
}

TEST(SharpFaces, PictureFacesKeepTheirHighlightLinesAndTheirPicture) {
    GameFixture game;
    game.start(0);
    game.newBitmap(rules::Face::Santa, true);
    saveBoard(game, "santa");
    const QImage drawing = game.form->tile(5).keptDrawing();  // home cell (1, 1)
    const QImage santa = game.form->santaPicture().convertToFormat(QImage::Format_RGB32);
    const int k = lineWidth();
    const int device = static_cast<int>(std::lround(100 * screenRatio()));
    const QRgb highlight = qRgb(192, 192, 192);
    for (int d = 0; d < device; ++d) {
        for (int w = 0; w < k; ++w) {
            EXPECT_EQ(drawing.pixel(w, d), highlight) << "left line, " << w << "," << d;
            EXPECT_EQ(drawing.pixel(d, w), highlight) << "top line, " << d << "," << w;
        }
    }
    int pictureAfterLine = 0;
    // This is the first column past the highlight. A line wider than k would fill it with the
    // highlight colour and leave the count near zero.
    for (int d = k; d < device; ++d) pictureAfterLine += drawing.pixel(k, d) != highlight;
    EXPECT_GT(pictureAfterLine, device / 2) << "the line is " << k << " device pixels wide";
    // At 1.25 or 1.5 a picture pixel has no whole number of device pixels, so x / k would not find
    // its source.
    if (screenRatio() != std::floor(screenRatio())) return;
    // A whole ratio repeats each picture pixel.
    int wrong = 0;
    // Starts at k to pass over the highlight lines. The offset of 100 is cell (1, 1) of the
    // picture: at ratio 2, device pixel (7, 9) must equal picture pixel (103, 104).
    for (int y = k; y < device; ++y)
        for (int x = k; x < device; ++x)
            wrong += drawing.pixel(x, y) != santa.pixel(100 + x / k, 100 + y / k);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
