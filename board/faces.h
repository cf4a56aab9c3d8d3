// The tiles' faces: a text printed over a blank raised tile, or a square of a picture.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/picture_box.h"
#include "rules/face.h"

namespace board {

// " 1" for tile 0, " 24" for tile 23.
QString numberText(int tile);
// " A" for tile 0, " X" for tile 23.
QString letterText(int tile);

// What a screen reader calls tile k of a face: "7", "G", "Santa, piece 7".
QString readerNameOf(rules::Face face, int tile);

// Prints the face text with its top-left at (x, y) twips within the tile.
void printFaceText(platform::PictureBox& tile, const QString& text, double x, double y);

// A text face: the blank raised tile at its own size from (0, 0), the text over it with
// its top-left at (x, y) twips. Both are drawn at the tile's device pixels.
void drawTextFace(platform::PictureBox& tile, const QImage& background, const QString& text,
                  double x, double y);

// Where a text face's text starts: the tile's width and height divided by these.
struct TextFaceDivisors {
    int across;
    int acrossFromNumberTen;  // "Numbers" from tile index 9 on: the wider numbers 10 and up
    int down;
};
TextFaceDivisors textFaceDivisors(int tileCount);

// Which of the tile's sides a text face's start is worked out from. The faces drawn at
// start-up take the place across from the tile's height and the place down from its width;
// those New Bitmap draws take across from the width and down from the height. The two agree
// on square pixels; on others each keeps the place it has always had.
enum class TextOrigin { AcrossFromWidth, AcrossFromHeight };

// A picture face: the square of the picture from (sourceX, sourceY) twips, copied at its
// own scale to the whole tile of width x height twips, with a light-grey highlight along
// the tile's left and top edges.
void drawPictureFace(platform::PictureBox& tile, const QImage& picture, double sourceX,
                     double sourceY, double width, double height);

}  // namespace board
