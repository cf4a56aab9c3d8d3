// The colour tables of the pictures: the standard 16-colour palette and the Santa palette.
#pragma once

#include <QList>
#include <QRgb>

namespace assets {

using Palette = QList<QRgb>;

// Indices into the standard Windows 16-colour palette.
enum StandardColour : int {
    kBlack = 0,
    kMaroon = 1,
    kGreen = 2,
    kOlive = 3,
    kNavy = 4,
    kPurple = 5,
    kTeal = 6,
    kSilver = 7,
    kGrey = 8,
    kRed = 9,
    kLime = 10,
    kYellow = 11,
    kBlue = 12,
    kFuchsia = 13,
    kCyan = 14,
    kWhite = 15,
};

const Palette& standardPalette();

// The index of the palette colour closest to `colour` (squared RGB distance).
int nearestIndex(const Palette& palette, QRgb colour);

}  // namespace assets
