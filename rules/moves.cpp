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

bool isSolved(std::span<const TilePosition> tiles, int16_t tileWidth, int16_t tileHeight,
              double windowWidth) {
    Cell cell{0, 0};
    for (const TilePosition& tile : tiles) {
        if (tile.left != cell.x || tile.top != cell.y) return false;
        cell = nextCell(cell, tileWidth, tileHeight, windowWidth);
    }
    return true;
}

int tilesHome(std::span<const TilePosition> tiles, int16_t tileWidth, int16_t tileHeight,
              double windowWidth) {
    int home = 0;
    Cell cell{0, 0};
    for (const TilePosition& tile : tiles) {
        if (tile.left == cell.x && tile.top == cell.y) ++home;
        cell = nextCell(cell, tileWidth, tileHeight, windowWidth);
    }
    return home;
}

std::optional<BoardCell> cellSlidByKey(SlideKey key, BoardCell blank, int side) {
    // The tile comes from the side opposite to the way it goes.
    BoardCell from = blank;
    switch (key) {
        case SlideKey::Left:
            ++from.column;
            break;
        case SlideKey::Right:
            --from.column;
            break;
        case SlideKey::Up:
            ++from.row;
            break;
        case SlideKey::Down:
            --from.row;
            break;
    }
    const auto onBoard = [side](int i) { return i >= 0 && i < side; };
    if (!onBoard(from.column) || !onBoard(from.row)) return std::nullopt;
    return from;
}

}  // namespace rules
