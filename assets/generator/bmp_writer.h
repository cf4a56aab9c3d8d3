// Writes 16-colour pictures as uncompressed 4-bit Windows bitmaps.
#pragma once

#include <QByteArray>
#include <QImage>

namespace assets {

// `picture` is an Indexed8 image whose colour table has at most 16 entries.
// The result is a bottom-up BI_RGB bitmap with a BITMAPINFOHEADER and a 16-entry palette.
QByteArray encodeBmp4(const QImage& picture);

}  // namespace assets
