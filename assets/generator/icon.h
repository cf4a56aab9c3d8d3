// The program icon: a 4 x 4 sliding-tile puzzle in miniature.
#pragma once

#include <QImage>

namespace assets {

// The icon at `size` pixels square (16, 32, 48, 64, 128, 256), as an ARGB32 image.
// 16, 32 and 48 are placed pixel by pixel; the larger sizes are drawn with text.
QImage drawIcon(int size);

// The 32-pixel icon as an Indexed8 image with a 256-entry colour table, for the ICO file.
QImage iconForIco();

}  // namespace assets
