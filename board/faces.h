// The tiles' faces: a text printed over a blank raised tile, or a square of a picture.
#pragma once

#include <QString>

#include "platform/picture_box.h"

namespace board {

// " 1" for tile 0, " 24" for tile 23.
QString numberText(int tile);
// " A" for tile 0, " X" for tile 23.
QString letterText(int tile);

// Prints the face text with its top-left at (x, y) twips within the tile.
void printFaceText(platform::PictureBox& tile, const QString& text, double x, double y);

}  // namespace board
