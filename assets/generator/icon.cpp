// The puzzle icon: grey tiles between dark lines, blue numbers 1 to 15, a white blank.
#include "icon.h"

#include <QFont>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <array>

namespace assets {

namespace {

// Draws a four-by-four board of numbered tiles, choosing the method by size: bare marks at 16
// pixels, hand-placed glyphs at 32 and 48, and antialiased painting for other sizes. Each method
// first fills the image with the line colour and then paints the cells in reading order, so the
// separators are simply the pixels the tiles leave uncovered. iconForIco takes the 32-pixel
// drawing and converts it to an indexed image, collecting its colours in one pass and looking them
// up in a second.
const QRgb kTile = qRgb(192, 192, 192);
const QRgb kLight = qRgb(255, 255, 255);
const QRgb kShade = qRgb(128, 128, 128);
const QRgb kLine = qRgb(48, 48, 48);
const QRgb kDigit = qRgb(0, 0, 224);
const QRgb kBlank = qRgb(255, 255, 255);

// A pixel font for the digits 0 to 9; '#' is ink.
struct PixelFont {
    int width;
    int height;
    // Indexed by digit, then by row. The small font fills only five of the seven row slots and the
    // rest are null pointers, so readers must stop at height, as drawGlyph does.
    std::array<std::array<const char*, 7>, 10> glyphs;
};

constexpr PixelFont kSmallFont{3,
                               5,
                               {{
                                   {"###", "#.#", "#.#", "#.#", "###"},
                                   {".#.", "##.", ".#.", ".#.", "###"},
                                   {"###", "..#", "###", "#..", "###"},
                                   {"###", "..#", ".##", "..#", "###"},
                                   {"#.#", "#.#", "###", "..#", "..#"},
                                   {"###", "#..", "###", "..#", "###"},
                                   {"###", "#..", "###", "#.#", "###"},
                                   {"###", "..#", "..#", ".#.", ".#."},
                                   {"###", "#.#", "###", "#.#", "###"},
                                   {"###", "#.#", "###", "..#", "###"},
                               }}};

constexpr PixelFont kLargeFont{4,
                               7,
                               {{
                                   {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
                                   {".#..", "##..", ".#..", ".#..", ".#..", ".#..", "###."},
                                   {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},
                                   {"###.", "...#", "...#", ".##.", "...#", "...#", "###."},
                                   {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."},
                                   {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},
                                   {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},
                                   {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."},
                                   {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},
                                   {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},
                               }}};

// Does no clipping of its own; callers keep the rectangle inside the image.
void fill(QImage& image, int left, int top, int width, int height, QRgb colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            image.setPixel(x, y, colour);
        }
    }
}

// One digit; the tens digit of 10 to 15 is a one-pixel stroke, so two digits fit a tile.
void drawGlyph(QImage& image, const PixelFont& font, int digit, bool narrowOne, int left, int top) {
    for (int row = 0; row < font.height; ++row) {
        for (int col = 0; col < font.width; ++col) {
            const char* pattern = font.glyphs[static_cast<size_t>(digit)][static_cast<size_t>(row)];
            // In narrow mode the pattern is ignored and column 0 is inked in each row, which gives
            // a stroke as tall as the font's digits.
            if (narrowOne ? col == 0 : pattern[col] == '#') {
                image.setPixel(left + col, top + row, kDigit);
            }
        }
    }
}

// Where ink of `extent` pixels starts to sit centred on a tile, clear of its lit edge.
int centredOffset(int tile, int extent, int bevel) { return std::max(bevel, (tile - extent) / 2); }

// The pixel-placed icon: each cell is `pitch` pixels, the last `line` of them the dark
// separator; a tile is lit along its top and left by `bevel` pixels.
QImage drawPixelIcon(int size, int line, int bevel, const PixelFont& font) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(kLine);
    // Integer division, so a size that is not a multiple of 4 would leave a strip of line colour
    // at the right and bottom. Size 32 gives a pitch of 8 and a tile of 7; size 48 gives 12 and
    // 11.
    const int pitch = size / 4;
    const int tile = pitch - line;
    for (int cell = 0; cell < 16; ++cell) {
        const int left = (cell % 4) * pitch;
        const int top = (cell / 4) * pitch;
        if (cell == 15) {
            fill(image, left, top, tile, tile, kBlank);
            continue;
        }
        fill(image, left, top, tile, tile, kTile);
        // The lit edges go over the tile's fill and the digits come last, so each layer covers the
        // one before.
        fill(image, left, top, tile, bevel, kLight);
        fill(image, left, top, bevel, tile, kLight);
        const int number = cell + 1;
        const int glyphTop = top + centredOffset(tile, font.height, bevel);
        if (number < 10) {
            const int glyphLeft = left + centredOffset(tile, font.width, bevel);
            drawGlyph(image, font, number, false, glyphLeft, glyphTop);
        } else {
            // Two digits take the one-pixel stroke, a one-pixel gap and a full glyph. With the
            // large font that is 2 + 4 = 6 pixels, which start at (11 - 6) / 2 = 2 on an 11-pixel
            // tile.
            const int glyphLeft = left + centredOffset(tile, 2 + font.width, bevel);
            drawGlyph(image, font, 1, true, glyphLeft, glyphTop);
            drawGlyph(image, font, number - 10, false, glyphLeft + 2, glyphTop);
        }
    }
    return image;
}

// The smallest icon has no room for digits: a blue mark per tile, two for 10 to 15.
QImage drawTinyIcon() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(kLine);
    for (int cell = 0; cell < 16; ++cell) {
        const int left = (cell % 4) * 4;
        const int top = (cell / 4) * 4;
        fill(image, left, top, 3, 3, cell == 15 ? kBlank : kTile);
        if (cell == 15) {
            continue;
        }
        // Cells 0 to 8 carry the numbers 1 to 9. Their mark sits in the middle column, while a
        // pair takes the outer columns so that a grey one still parts them.
        if (cell < 9) {
            fill(image, left + 1, top + 1, 1, 2, kDigit);
        } else {
            fill(image, left, top + 1, 1, 2, kDigit);
            fill(image, left + 2, top + 1, 1, 2, kDigit);
        }
    }
    return image;
}

void drawVectorTile(QPainter& painter, const QRectF& tile, qreal bevel, int number) {
    painter.fillRect(tile, kTile);
    painter.fillRect(QRectF(tile.left(), tile.top(), tile.width(), bevel), kLight);
    painter.fillRect(QRectF(tile.left(), tile.top(), bevel, tile.height()), kLight);
    // Shade is painted after light, so it takes the bottom left corner; the right strip starts one
    // bevel down, which leaves the top right corner lit.
    painter.fillRect(QRectF(tile.left(), tile.bottom() - bevel, tile.width(), bevel), kShade);
    painter.fillRect(QRectF(tile.right() - bevel, tile.top() + bevel, bevel, tile.height() - bevel),
                     kShade);
    // Two-digit numbers use a condensed face so they fit the same tile at the same pixel height.
    QFont font(number < 10 ? "DejaVu Sans" : "DejaVu Sans Condensed");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(tile.height() * 0.56));
    font.setStretch(number < 10 ? QFont::Unstretched : QFont::Condensed);
    painter.setFont(font);
    painter.setPen(kDigit);
    painter.drawText(tile, Qt::AlignCenter, QString::number(number));
}

QImage drawVectorIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(kLine);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Real division here, unlike drawPixelIcon, so the cells span the whole image at sizes that do
    // not divide by 4. Size 256 gives a pitch of 64 and a line of 6, hence tiles of 58.
    const qreal pitch = size / 4.0;
    const qreal line = size / 64.0 * 1.5;
    const qreal bevel = size / 64.0 * 1.5;
    for (int cell = 0; cell < 16; ++cell) {
        const QRectF tile((cell % 4) * pitch, (cell / 4) * pitch, pitch - line, pitch - line);
        if (cell == 15) {
            painter.fillRect(tile, kBlank);
        } else {
            drawVectorTile(painter, tile, bevel, cell + 1);
        }
    }
    return image;
}

}  // namespace

QImage drawIcon(int size) {
    switch (size) {
        case 16:
            return drawTinyIcon();
        case 32:
            return drawPixelIcon(32, 1, 1, kSmallFont);
        case 48:
            return drawPixelIcon(48, 1, 1, kLargeFont);
        default:
            return drawVectorIcon(size);
    }
}

QImage iconForIco() {
    const QImage picture = drawIcon(32);
    QList<QRgb> table;
    // The set only answers whether a colour is known; the list fixes its index by first
    // appearance. Scanning from the top left, white comes first as 0, then the dark line as 1, the
    // tile grey as 2 and the blue as 3. The blank shares entry 0 with the lit edges.
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            if (!seen.contains(colour)) {
                seen.insert(colour);
                table.append(colour);
            }
        }
    }
    // The padding follows the real colours, and indexOf returns the first match, so it cannot
    // shift or replace an index already given.
    while (table.size() < 256) {
        table.append(qRgb(0, 0, 0));
    }
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // On an Indexed8 image setPixel takes a table index, not a colour. The lookup always
            // succeeds, because the table was gathered from these same pixels.
            indexed.setPixel(x, y, static_cast<uint>(table.indexOf(picture.pixel(x, y))));
        }
    }
    return indexed;
}

}  // namespace assets
