// The start arrangements: one cyclic table of cells per board size, handed out to the
// tiles from a randomly drawn start index. Every arrangement they give is solvable.
#include "rules/scramble.h"

#include <cmath>

#include "rules/check.h"

namespace rules {

const std::array<PixelCell, kTilesFourByFour> kStartTable4x4{{
    {100, 200},
    {0, 100},
    {200, 300},
    {100, 300},
    {300, 200},
    {0, 0},
    {0, 300},
    {200, 200},
    {200, 0},
    {100, 100},
    {300, 0},
    {300, 100},
    {100, 0},
    {200, 100},
    {0, 200},
}};

const std::array<PixelCell, kTilesFiveByFive> kStartTable5x5{{
    {80, 160},  {0, 80},    {160, 240}, {80, 240}, {240, 160}, {0, 0},     {160, 160}, {0, 240},
    {160, 0},   {80, 80},   {240, 0},   {240, 80}, {80, 0},    {160, 80},  {0, 160},   {240, 320},
    {240, 240}, {160, 320}, {320, 80},  {0, 320},  {80, 320},  {320, 240}, {320, 160}, {320, 0},
}};

int startIndex(float draw, bool fourByFour) {
    const int n = fourByFour ? kTilesFourByFour : kTilesFiveByFive;
    // The integer part of N x r + 1, worked in single precision as the draw is.
    int d = static_cast<int>(std::floor(static_cast<float>(n) * draw + 1.0f));
    d = d < 1 ? 1 : (d > n ? n : d);
    if (fourByFour) return d == n ? 0 : d;
    return d % 2 == 0 ? d - 1 : d;
}

}  // namespace rules
