// The board as a value: the cell of each tile and of the blank, in columns and rows. The
// moves, the solved check and the count of tiles home are worked on cells; a cell's place in
// twips comes from twipsPlaceOf, so the tile controls can be placed from the board.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/game_state.h"
#include "rules/geometry.h"
#include "rules/moves.h"

namespace rules {

enum class BoardSize { FourByFour, FiveByFive };

int sideOf(BoardSize size);        // 4 or 5 cells
int tileCountOf(BoardSize size);   // 15 or 24 tiles
int tilePixelsOf(BoardSize size);  // tiles of 100 or 80 pixels

struct TwipsSize {
    int16_t width;
    int16_t height;
};

// A tile's width and height in twips of the scale. Precondition: the scale's parts lie in
// 1 to 69, the range roundTwipsPerPixel gives, so that every place fits in 16 bits.
TwipsSize tileSizeTwips(BoardSize size, TwipsScale twips);

// The top-left corner of a cell in twips of the scale. Preconditions: the cell is on the
// board, the scale as for tileSizeTwips.
TwipPoint twipsPlaceOf(BoardCell cell, BoardSize size, TwipsScale twips);

// Tiles are counted from 0, tile k being the one whose home is cell k in reading order; the
// blank's home is the bottom-right cell.
class Board {
public:
    // The solved board.
    explicit Board(BoardSize size = BoardSize::FourByFour);

    // A new game's start: the start table of the size (scramble.h) handed out from entry 0 at
    // tile `start`, the blank bottom right. Precondition: 0 <= start < tileCountOf(size).
    static Board atStart(BoardSize size, int start);

    // The board an arrangement lists (see arrangement()); nothing unless it holds 16 or 25
    // numbers and each of 0 to its length - 1 once.
    static std::optional<Board> fromArrangement(const std::vector<int>& cells);

    BoardSize size() const { return size_; }
    int side() const { return sideOf(size_); }
    int tileCount() const { return tileCountOf(size_); }

    // Precondition: 0 <= tile < tileCount().
    BoardCell cellOf(int tile) const;
    BoardCell homeOf(int tile) const;
    BoardCell blankCell() const { return blank_; }

    // The tile on the cell; nothing on the blank's. Precondition: the cell is on the board.
    std::optional<int> tileOn(BoardCell cell) const;

    // Whether the tile stands beside the blank, in its row or its column; false for a number
    // that is no tile of this board (a hidden control of the other size, say).
    bool maySlide(int tile) const;

    // Slides the tile into the blank when it may, its old cell becoming the blank's; whether
    // it moved. Any other number leaves the board as it is.
    bool slide(int tile);

    // The tile an arrow key slides into the blank (cellSlidByKey); nothing when the blank
    // stands at the board's edge on that side.
    std::optional<int> tileSlidByKey(SlideKey key) const;

    bool isSolved() const;
    int tilesHome() const;

    // The board as the solver reads it: side x side tile numbers in reading order, tile k
    // numbered k + 1 and the blank 0.
    std::vector<int> arrangement() const;

    bool operator==(const Board&) const = default;

private:
    bool isOnBoard(BoardCell cell) const;
    // Every tile and the blank on a cell of the board, and no cell holding two of them.
    bool eachCellHoldsOneTile() const;

    BoardSize size_;
    std::array<BoardCell, kMostTiles> cells_{};  // tiles 0 to tileCount() - 1; the rest unused
    BoardCell blank_{};
};

}  // namespace rules
