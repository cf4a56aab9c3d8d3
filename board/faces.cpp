// The tiles' faces: a text printed over a blank raised tile, or a square of a picture.
#include "board/faces.h"

namespace board {

QString numberText(int tile) { return " " + QString::number(tile + 1); }

QString letterText(int tile) { return " " + QString(QChar(65 + tile)); }

void printFaceText(platform::PictureBox& tile, const QString& text, double x, double y) {
    tile.currentX = x;
    tile.currentY = y;
    tile.printLine(text);
}

}  // namespace board
