// The 8-bit ICO encoder: ICONDIR, one entry, then a BMP body of double height
// holding the colour (XOR) rows followed by the 1-bit AND mask rows.
#include "ico_writer.h"

#include "byte_order.h"

namespace assets {

namespace {

// Builds the icon's body before the directory, because the directory entry must state the body's
// length, and then joins the two. Inside the body the colour rows and the mask rows both run
// bottom-up and share one transparency test, so the two passes agree on which pixels are
// see-through.
constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteEntries = 256;

// Takes bits, not pixels, so it serves both kinds of row: a 48-pixel picture needs 48 bytes per
// colour row and, from (48 + 31) / 32 = 2 words, 8 bytes per mask row.
int paddedRow(int bits) { return ((bits + 31) / 32) * 4; }

bool isTransparent(const QImage& picture, int x, int y) {
    return qAlpha(picture.color(picture.pixelIndex(x, y))) == 0;
}

void appendColourRows(QByteArray& out, const QImage& picture) {
    const int padded = paddedRow(picture.width() * 8);
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray row(padded, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            row[x] = static_cast<char>(isTransparent(picture, x, y) ? 0 : picture.pixelIndex(x, y));
        }
        out.append(row);
    }
}

void appendMaskRows(QByteArray& out, const QImage& picture) {
    const int padded = paddedRow(picture.width());
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray row(padded, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            if (isTransparent(picture, x, y)) {
                // The leftmost pixel is the highest bit, and a set bit means transparent: x = 10
                // sets 0x80 >> 2 = 0x20 in byte 1.
                row[x / 8] =
                    static_cast<char>(static_cast<unsigned char>(row[x / 8]) | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
}

QByteArray encodeBody(const QImage& picture) {
    const int colourBytes = paddedRow(picture.width() * 8) * picture.height();
    const int maskBytes = paddedRow(picture.width()) * picture.height();
    QByteArray body;
    appendU32(body, kInfoHeaderSize);
    appendU32(body, static_cast<quint32>(picture.width()));
    appendU32(body, static_cast<quint32>(picture.height() * 2));  // colour rows and mask rows
    appendU16(body, 1);
    appendU16(body, 8);
    appendU32(body, 0);  // BI_RGB
    appendU32(body, static_cast<quint32>(colourBytes + maskBytes));
    appendU32(body, 0);
    appendU32(body, 0);
    appendU32(body, 0);  // all 256 palette entries
    appendU32(body, 0);
    const QList<QRgb> table = picture.colorTable();
    // Pads a short table with black, since the zero colour count above promises a full palette and
    // readers find the pixels after it.
    for (int i = 0; i < kPaletteEntries; ++i) {
        appendRgbQuad(body, i < table.size() ? table[i] : qRgb(0, 0, 0));
    }
    appendColourRows(body, picture);
    appendMaskRows(body, picture);
    return body;
}

}  // namespace

QByteArray encodeIco8(const QImage& picture) {
    const QByteArray body = encodeBody(picture);
    QByteArray out;
    appendU16(out, 0);  // reserved
    appendU16(out, 1);  // icon
    appendU16(out, 1);  // one image
    // Each side gets a single byte, so only the low eight bits of the size survive.
    out.append(static_cast<char>(picture.width()));
    out.append(static_cast<char>(picture.height()));
    out.append('\0');  // 256 colours are written as 0
    out.append('\0');
    appendU16(out, 1);  // planes
    appendU16(out, 8);  // bits per pixel
    appendU32(out, static_cast<quint32>(body.size()));
    // The body follows directly after the directory and its one entry, at byte 6 + 16 = 22.
    appendU32(out, kDirectorySize + kEntrySize);
    out.append(body);
    return out;
}

}  // namespace assets
