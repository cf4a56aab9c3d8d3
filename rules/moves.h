// The rules of a tile click: which tiles may slide into the blank, and when the board is
// solved.
#pragma once

#include <cstdint>
#include <functional>

namespace rules {

// Whether the tile at (left, top) sits right beside the blank at (blankX, blankY): one of
// its edges meets one of the blank's, and it shares the blank's row or column.
bool touchesBlank(double left, double top, int16_t blankX, int16_t blankY, int16_t tileWidth,
                  int16_t tileHeight);

struct TilePosition {
    double left;
    double top;
};

// Whether every tile 0 to tileCount - 1 stands on its home cell, the cells running in
// reading order within a window of the width `windowWidth()` reports at each step.
bool isSolved(int tileCount, int16_t tileWidth, int16_t tileHeight,
              const std::function<TilePosition(int)>& tileAt,
              const std::function<double()>& windowWidth);

}  // namespace rules
