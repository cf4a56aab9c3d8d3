// The board's geometry: a cell's place in twips, the screen-derived values of start-up and
// the best-times path.
#pragma once

#include <cstdint>
#include <string>

namespace rules {

// A point in twips: where a control of the board stands (a tile's top-left corner, say).
struct TwipPoint {
    int16_t x;
    int16_t y;
};

// Twips per pixel, rounded to a whole number (ties to even). Kept within 1 to 69, the
// range in which every layout value (the window is 470 pixels high) fits in 16 bits.
int16_t roundTwipsPerPixel(double twipsPerPixel);

// The main window's left edge: 200 pixels left of the screen's centre. On a screen so
// wide that this lies beyond 16 bits, the window stands at the furthest 16-bit place.
int16_t mainWindowLeft(double screenWidthTwips, double twipsPerPixelX);

// The best-times file for an executable: its path with the last three characters of a
// three-letter extension replaced by "INI", or ".INI" added where it has none. When the
// executable's folder is not writable, the same file name lies in the data folder; with no
// data folder either, there is no best-times file (an empty path).
std::string bestTimesPath(const std::string& executablePath, bool executableFolderWritable,
                          const std::string& dataFolder);

}  // namespace rules
