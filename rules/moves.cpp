// The rules of a move worked on cells: the tile an arrow key slides, and the check that a
// board holds each tile once.
#include "rules/moves.h"

namespace rules {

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
