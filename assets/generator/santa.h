// "Santa": a cartoon head of Santa Claus on blue.
#pragma once

#include <QImage>

#include "palette.h"

namespace assets {

// The picture's own 16 colours.
const Palette& santaPalette();

// The 400 x 400 picture as an Indexed8 image with `santaPalette()` as its colour table.
QImage drawSanta();

}  // namespace assets
