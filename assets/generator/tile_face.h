// The blank raised tile behind the number and letter faces.
#pragma once

#include <QImage>

namespace assets {

// A size x size tile in the standard palette: black frame, a one-pixel outer bevel,
// a one-pixel grey gap, an inner bevel (two white columns at the left) and a grey face.
QImage drawTileFace(int size);

}  // namespace assets
