// The standard 16-colour palette and the nearest-colour lookup.
#include "palette.h"

#include <limits>

namespace assets {

// The order must match StandardColour, whose values index this table. It is built on the first
// call and shared afterwards.
const Palette& standardPalette() {
    static const Palette palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

// Alpha is ignored, and an empty palette gives 0.
int nearestIndex(const Palette& palette, QRgb colour) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]);
        const int dg = qGreen(colour) - qGreen(palette[i]);
        const int db = qBlue(colour) - qBlue(palette[i]);
        // At most 3 * 255 * 255 = 195075, which fits an int.
        const int distance = dr * dr + dg * dg + db * db;
        // On a tie the earlier entry stays: (64, 0, 0) is 4096 from both black and maroon, so
        // black wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace assets
