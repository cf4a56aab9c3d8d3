// "Bolts": a hex nut at three-quarters and two bolts side-on, in greys on cyan.
#pragma once

#include <QImage>

namespace assets {

// The 400 x 400 picture as an Indexed8 image in the standard 16-colour palette.
QImage drawBolts();

}  // namespace assets
