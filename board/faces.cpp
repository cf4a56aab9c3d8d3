// The tiles' faces: a text printed over a blank raised tile, or a square of a picture.
#include "board/faces.h"

#include <QCoreApplication>

#include "platform/translations.h"
#include "rules/game_state.h"

namespace board {

QString numberText(int tile) { return " " + QString::number(tile + 1); }

QString letterText(int tile) { return " " + QString(QChar(65 + tile)); }

QString readerNameOf(rules::Face face, int tile) {
    if (face == rules::Face::Numbers) return numberText(tile).trimmed();
    if (face == rules::Face::Letters) return letterText(tile).trimmed();
    return QCoreApplication::translate("board::MainWindow", "%1, piece %2")
        .arg(QString::fromStdString(rules::shownFaceName(face, platform::gameWording())))
        .arg(tile + 1);
}

void printFaceText(platform::PictureBox& tile, const QString& text, double x, double y) {
    tile.currentX = x;
    tile.currentY = y;
    tile.printLine(text);
}

void drawTextFace(platform::PictureBox& tile, const QImage& background, const QString& text,
                  double x, double y) {
    // The outline and the two bevel rings lie in the outer five pixels of the blank tile.
    constexpr int kBevelPixels = 5;
    tile.paintPicture(platform::scaledKeepingEdges(background, tile.drawingRatio(), kBevelPixels),
                      0, 0);
    printFaceText(tile, text, x, y);
}

TextFaceDivisors textFaceDivisors(int tileCount) {
    if (tileCount == rules::kTilesFourByFour) return {3, 5, 3};
    return {4, 7, 4};
}

void drawPictureFace(platform::PictureBox& tile, const QImage& picture, double sourceX,
                     double sourceY, double width, double height) {
    tile.paintPicture(picture, 0, 0, width, height, sourceX, sourceY, width, height);
    const platform::Colour highlight = platform::rgb(192, 192, 192);
    tile.line(0, 0, 0, height, highlight);
    tile.line(0, 0, width, 0, highlight);
}

}  // namespace board
