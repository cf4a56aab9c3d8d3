// The rules of a move worked on cells: the tile an arrow key slides.
#pragma once

#include <optional>

namespace rules {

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
