// The start arrangements: one cyclic table of cells per board size, handed out to the
// tiles from a randomly drawn start index. Every arrangement they give is solvable.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace rules {

struct PixelCell {
    int16_t x;  // pixels from the board's left edge
    int16_t y;
};

// Every cell of the board once, except the bottom-right one.
extern const std::array<PixelCell, kTilesFourByFour> kStartTable4x4;
extern const std::array<PixelCell, kTilesFiveByFive> kStartTable5x5;

// The start index for a draw r in [0, 1): any of 0 to 14 on the 4 x 4 board, an odd one
// from 1 to 23 on the 5 x 5 board.
int startIndex(float draw, bool fourByFour);

}  // namespace rules
