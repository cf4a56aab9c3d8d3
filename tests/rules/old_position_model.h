// The arrangement as the game kept it before rules::Board: each tile's place in twips, the
// home cells laid out in reading order within the window's outer width, the start cells
// handed out from the start tables in twips, and the rules of a click worked on those
// places. The game no longer uses any of it; board_equivalence_test.cpp holds the board to
// the same answers, and old_position_model_test.cpp pins the model itself.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "rules/game_state.h"
#include "rules/geometry.h"
#include "rules/scramble.h"

namespace old_position_model {

using rules::Cell;
using rules::TwipsScale;

// The cell tables have a slot for each tile, one for the blank and one to spare.
inline constexpr std::size_t kCellSlots = rules::kMostTiles + 2;

// The board's part of the game's shared state as it was.
struct PositionState {
    int16_t TileWidth = 0;
    int16_t TileHeight = 0;
    int16_t TileCount = 0;
    // Slots 0 to TileCount - 1: the tiles' home cells; slot TileCount: the blank's cell (its
    // home at first, then wherever a click leaves it).
    std::array<int16_t, kCellSlots> HomeX{};
    std::array<int16_t, kCellSlots> HomeY{};
    // The scrambled start cells of tiles 0 to TileCount - 1.
    std::array<int16_t, kCellSlots> StartX{};
    std::array<int16_t, kCellSlots> StartY{};
};

struct TilePosition {
    double left;
    double top;
};

// A wide value as a 16-bit one, saturated at the ends of the range.
inline int16_t saturate16(long value) {
    return static_cast<int16_t>(std::clamp<long>(value, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max()));
}

// The cell after (x, y) in reading order: the next one to the right, or the first of the
// next row when a tile there would end beyond the window's outer width (twips).
inline Cell nextCell(Cell cell, int16_t tileWidth, int16_t tileHeight, double windowWidth) {
    Cell next{saturate16(long{cell.x} + tileWidth), cell.y};
    if (static_cast<double>(next.x) + tileWidth > windowWidth) {
        next.x = 0;
        next.y = saturate16(long{cell.y} + tileHeight);
    }
    return next;
}

// Lays out the home cells 0 to TileCount for a window of the given width; the last one is
// the blank's. `eachTile` runs for every tile k with cell k before cell k + 1 is computed.
template <typename EachTile>
void layOutHomeCells(PositionState& state, double windowWidth, EachTile eachTile) {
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

// Whether the tile at (left, top) sits right beside the blank at (blankX, blankY): one of
// its edges meets one of the blank's, and it shares the blank's row or column.
inline bool touchesBlank(double left, double top, int16_t blankX, int16_t blankY, int16_t tileWidth,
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

// Whether every tile stands on its home cell, tiles[k] being tile k's position and the cells
// running in reading order within a window of the given outer width (twips).
inline bool isSolved(std::span<const TilePosition> tiles, int16_t tileWidth, int16_t tileHeight,
                     double windowWidth) {
    Cell cell{0, 0};
    for (const TilePosition& tile : tiles) {
        if (tile.left != cell.x || tile.top != cell.y) return false;
        cell = nextCell(cell, tileWidth, tileHeight, windowWidth);
    }
    return true;
}

// How many of the tiles stand on their home cells, in the same order as isSolved reads them.
inline int tilesHome(std::span<const TilePosition> tiles, int16_t tileWidth, int16_t tileHeight,
                     double windowWidth) {
    int home = 0;
    Cell cell{0, 0};
    for (const TilePosition& tile : tiles) {
        if (tile.left == cell.x && tile.top == cell.y) ++home;
        cell = nextCell(cell, tileWidth, tileHeight, windowWidth);
    }
    return home;
}

// The board is 4 x 4 exactly when the tiles are 100 pixels wide.
inline bool isFourByFour(const PositionState& state, int twipsPerPixelX) {
    return state.TileWidth == rules::kTilePixelsFourByFour * twipsPerPixelX;
}

template <size_t N>
void handOut(PositionState& state, const std::array<rules::PixelCell, N>& table, int start,
             TwipsScale twips) {
    for (size_t k = 0; k < N; ++k) {
        const size_t t = (static_cast<size_t>(start) + k) % N;
        state.StartX[t] = static_cast<int16_t>(table[k].x * twips.x);
        state.StartY[t] = static_cast<int16_t>(table[k].y * twips.y);
    }
}

// Fills StartX and StartY of tiles 0 to N - 1 from the table of the board's size, beginning
// with entry 0 at tile `start`, in twips of the given scale. Nothing else is changed.
inline void fillStartCells(PositionState& state, int start, TwipsScale twips) {
    const bool fourByFour = isFourByFour(state, twips.x);
    assert(start >= 0 && start < (fourByFour ? rules::kTilesFourByFour : rules::kTilesFiveByFive));
    if (fourByFour) {
        handOut(state, rules::kStartTable4x4, start, twips);
    } else {
        handOut(state, rules::kStartTable5x5, start, twips);
    }
}

}  // namespace old_position_model
