// Writes a single-image 256-colour Windows icon with its transparency mask.
#pragma once

#include <QByteArray>
#include <QImage>

namespace assets {

// `picture` is an Indexed8 image of at most 256 colours and at most 255 pixels a side;
// pixels whose colour-table entry has zero alpha are transparent in the AND mask.
QByteArray encodeIco8(const QImage& picture);

}  // namespace assets
