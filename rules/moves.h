// The rules of a tile click: which tiles may slide into the blank, and when the board is
// solved.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace rules {

// Whether the tile at (left, top) sits right beside the blank at (blankX, blankY): one of
// its edges meets one of the blank's, and it shares the blank's row or column.
bool touchesBlank(double left, double top, int16_t blankX, int16_t blankY, int16_t tileWidth,
                  int16_t tileHeight);

struct TilePosition {
    double left;
    double top;
};

// Whether every tile stands on its home cell, tiles[k] being tile k's position and the cells
// running in reading order within a window of the given outer width (twips).
bool isSolved(std::span<const TilePosition> tiles, int16_t tileWidth, int16_t tileHeight,
              double windowWidth);

// How many of the tiles stand on their home cells, in the same order as isSolved reads them.
int tilesHome(std::span<const TilePosition> tiles, int16_t tileWidth, int16_t tileHeight,
              double windowWidth);

// The arrow keys, named by the way the tile they move goes.
enum class SlideKey { Left, Right, Up, Down };

struct BoardCell {
    int column;
    int row;
    bool operator==(const BoardCell&) const = default;
};

// The cell of the tile that a key slides into the blank on a side x side board: Left takes the
// tile right of the blank, Right the one to its left, Up the one below, Down the one above.
// Nothing when the blank stands at the board's edge on that side.
std::optional<BoardCell> cellSlidByKey(SlideKey key, BoardCell blank, int side);

}  // namespace rules
