// The rules of a tile click: which tiles may slide into the blank, and when the board is
// solved.
#include "rules/moves.h"

#include "rules/geometry.h"

namespace rules {

bool touchesBlank(double left, double top, int16_t blankX, int16_t blankY, int16_t tileWidth,
                  int16_t tileHeight) {
    // Single-precision sums on the tile's side, 16-bit ones on the blank's; every value is
    // a whole number of twips, so the comparisons are exact.
    const float l = static_cast<float>(left);
    const float t = static_cast<float>(top);
    const bool edgesMeet = l + tileWidth == blankX || saturate16(long{blankX} + tileWidth) == l ||
                           t + tileHeight == blankY || saturate16(long{blankY} + tileHeight) == t;
    const bool sameLine = l == blankX || t == blankY;
    return edgesMeet && sameLine;
}

bool isSolved(int tileCount, int16_t tileWidth, int16_t tileHeight,
              const std::function<TilePosition(int)>& tileAt,
              const std::function<double()>& windowWidth) {
    Cell cell{0, 0};
    bool misplaced = false;
    for (int j = 0; j < tileCount; ++j) {
        const TilePosition tile = tileAt(j);
        if (tile.left != cell.x || tile.top != cell.y) misplaced = true;
        cell = nextCell(cell, tileWidth, tileHeight, windowWidth());
    }
    return !misplaced;
}

}  // namespace rules
