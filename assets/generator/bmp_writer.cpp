// The 4-bit BMP encoder.
#include "bmp_writer.h"

#include "byte_order.h"

namespace assets {

namespace {

// Serialises an indexed picture in one forward pass: both headers first, then the colour table,
// then the pixel rows. Sizes and offsets are computed before anything is appended and are not
// patched afterwards, so the header arithmetic must agree with what appendPalette and appendPixels
// really write.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteEntries = 16;
constexpr quint32 kPixelsPerMetre = 3780;  // 96 dots per inch

// Rounds the row up to whole 32-bit words, as the format requires: 9 pixels are 36 bits, (36 + 31)
// / 32 gives 2 words, so 8 bytes.
int rowBytes(int width) { return ((width * 4 + 31) / 32) * 4; }

void appendPalette(QByteArray& out, const QImage& picture) {
    const QList<QRgb> table = picture.colorTable();
    // Runs to sixteen even for a shorter table, because dataOffset counts on 64 palette bytes.
    for (int i = 0; i < kPaletteEntries; ++i) {
        const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
        appendRgbQuad(out, colour);
    }
}

void appendPixels(QByteArray& out, const QImage& picture) {
    const int padded = rowBytes(picture.width());
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray row(padded, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            const int index = picture.pixelIndex(x, y) & 0x0F;
            // The left pixel of a pair takes the high nibble: columns 4 and 5 share byte 2,
            // shifted by 4 and 0. The OR relies on the row starting zeroed.
            const int shift = (x % 2 == 0) ? 4 : 0;
            row[x / 2] =
                static_cast<char>(static_cast<unsigned char>(row[x / 2]) | (index << shift));
        }
        out.append(row);
    }
}

}  // namespace

QByteArray encodeBmp4(const QImage& picture) {
    const int dataOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * 4;
    const int imageSize = rowBytes(picture.width()) * picture.height();
    QByteArray out;
    out.append("BM");
    appendU32(out, static_cast<quint32>(dataOffset + imageSize));
    appendU16(out, 0);
    appendU16(out, 0);
    appendU32(out, static_cast<quint32>(dataOffset));

    appendU32(out, kInfoHeaderSize);
    appendU32(out, static_cast<quint32>(picture.width()));
    appendU32(out, static_cast<quint32>(picture.height()));  // positive: rows run bottom-up
    appendU16(out, 1);                                       // planes
    appendU16(out, 4);                                       // bits per pixel
    appendU32(out, 0);                                       // BI_RGB
    appendU32(out, static_cast<quint32>(imageSize));
    appendU32(out, kPixelsPerMetre);
    appendU32(out, kPixelsPerMetre);
    appendU32(out, kPaletteEntries);
    appendU32(out, 0);

    appendPalette(out, picture);
    appendPixels(out, picture);
    return out;
}

}  // namespace assets
