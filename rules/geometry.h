// The board's geometry: the reading-order cell rule, the screen-derived values of
// start-up and the 16-bit range every stored value must fit.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_state.h"

namespace rules {

struct Cell {
    int16_t x;
    int16_t y;
};

// The cell after (x, y) in reading order: the next one to the right, or the first of the
// next row when a tile there would end beyond the window's outer width (twips).
Cell nextCell(Cell cell, int16_t tileWidth, int16_t tileHeight, double windowWidth);

// Lays out the home cells 0 to TileCount for a window of the given width; the last one is
// the blank's. `eachTile` runs for every tile k with cell k before cell k + 1 is computed.
template <typename EachTile>
void layOutHomeCells(GameState& state, double windowWidth, EachTile eachTile) {
    state.HomeX[0] = 0;
    state.HomeY[0] = 0;
    for (int k = 0; k < state.TileCount; ++k) {
        eachTile(k);
        const Cell next = nextCell({state.HomeX[k], state.HomeY[k]}, state.TileWidth,
                                   state.TileHeight, windowWidth);
        state.HomeX[k + 1] = next.x;
        state.HomeY[k + 1] = next.y;
    }
}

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

// A wide value as a 16-bit one, saturated at the ends of the range.
int16_t saturate16(long value);

}  // namespace rules
