// A sliding-puzzle solver for tests: finds a (not necessarily shortest) sequence of tile
// clicks that brings an arrangement home.
#pragma once

#include <vector>

namespace testing_support {

// cells[row * n + column] is the tile on that cell (0 to n * n - 2) or -1 for the blank.
// Returns the tiles to click in turn; empty when the arrangement is solved already.
std::vector<int> solvingClicks(const std::vector<int>& cells, int n);

}  // namespace testing_support
