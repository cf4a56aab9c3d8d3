// Supersampled drawing reduced to a palette by a majority vote per output pixel.
#include "indexed_render.h"

#include <QHash>

#include <vector>

namespace assets {

namespace {

// Areas the drawing leaves untouched stay black, so they later map to the palette entry nearest
// black. Antialiasing is off because blended edge colours could match an unrelated palette entry.
// The scale lets the drawing keep output coordinates.
QImage drawFine(int size, int factor, const Drawing& draw) {
    QImage fine(size * factor, size * factor, QImage::Format_RGB32);
    fine.fill(Qt::black);
    QPainter painter(&fine);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(factor, factor);
    draw(painter);
    return fine;
}

// Indices are stored row by row, so pixel (x, y) sits at y * width + x, the layout voteBlock
// reads. The cache limits the palette search to one per distinct colour.
std::vector<int> mapToPalette(const QImage& fine, const Palette& palette) {
    QHash<QRgb, int> cache;
    std::vector<int> indices(static_cast<size_t>(fine.width()) *
                             static_cast<size_t>(fine.height()));
    for (int y = 0; y < fine.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(fine.constScanLine(y));
        for (int x = 0; x < fine.width(); ++x) {
            // The top byte carries no meaning in RGB32; forcing it to 255 gives equal colours the
            // same cache key.
            const QRgb colour = line[x] | 0xFF000000u;
            auto found = cache.constFind(colour);
            if (found == cache.constEnd()) {
                found = cache.insert(colour, nearestIndex(palette, colour));
            }
            indices[static_cast<size_t>(y) * static_cast<size_t>(fine.width()) +
                    static_cast<size_t>(x)] = *found;
        }
    }
    return indices;
}

int voteBlock(const std::vector<int>& indices, int fineWidth, int left, int top, int factor,
              int paletteSize, int outlineIndex) {
    std::vector<int> votes(static_cast<size_t>(paletteSize), 0);
    for (int y = top; y < top + factor; ++y) {
        for (int x = left; x < left + factor; ++x) {
            const int index = indices[static_cast<size_t>(y) * static_cast<size_t>(fineWidth) +
                                      static_cast<size_t>(x)];
            // In a 4 x 4 block, 6 outline pixels score 12 and beat 10 of another colour, while 5
            // score 10 and lose to 11.
            votes[static_cast<size_t>(index)] += index == outlineIndex ? 2 : 1;
        }
    }
    int best = 0;
    for (int i = 1; i < paletteSize; ++i) {
        // The strict comparison lets the lowest index win a tie.
        if (votes[static_cast<size_t>(i)] > votes[static_cast<size_t>(best)]) {
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage renderIndexed(int size, const Palette& palette, int factor, int outlineIndex,
                     const Drawing& draw) {
    const QImage fine = drawFine(size, factor, draw);
    const std::vector<int> indices = mapToPalette(fine, palette);
    QImage result(size, size, QImage::Format_Indexed8);
    // The table must be in place before the loop, since setPixel checks indices against it and
    // takes an index here, not a colour.
    result.setColorTable(palette);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int index = voteBlock(indices, fine.width(), x * factor, y * factor, factor,
                                        static_cast<int>(palette.size()), outlineIndex);
            result.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return result;
}

}  // namespace assets
