// The board as a value: the cells of the tiles and of the blank, and the moves on them.
#include "rules/board.h"

#include <cstdlib>
#include <utility>

#include "rules/check.h"
#include "rules/scramble.h"

namespace rules {

// Keeps a sliding-tile board as one cell per tile plus the blank's cell, and answers questions
// about moves and the solved state from those cells. A board is built solved, from a start table
// or from a list of numbers, and afterwards changes through slide alone, which trades a tile's
// cell with the blank's. Each way of building leaves every cell held once, which tileOn and
// isSolved rely on. Pixels and twips matter only when reading the start tables and placing tiles.
int sideOf(BoardSize size) { return size == BoardSize::FourByFour ? 4 : 5; }

int tileCountOf(BoardSize size) {
    return size == BoardSize::FourByFour ? kTilesFourByFour : kTilesFiveByFive;
}

int tilePixelsOf(BoardSize size) {
    return size == BoardSize::FourByFour ? kTilePixelsFourByFour : kTilePixelsFiveByFive;
}

namespace {

// At the upper limit of 69 the last column of the larger board starts at 4 * 80 * 69 = 22080
// twips, and either board ends at 400 * 69 = 27600, both below the 16-bit limit of 32767.
bool isGameScale(TwipsScale twips) {
    return twips.x >= 1 && twips.x <= 69 && twips.y >= 1 && twips.y <= 69;
}

// Index 6 on a side of 4 is column 2, row 1.
BoardCell cellInReadingOrder(int index, int side) { return {index % side, index / side}; }

}  // namespace

TwipsSize tileSizeTwips(BoardSize size, TwipsScale twips) {
    TILEWARP_CHECK(isGameScale(twips));
    return {static_cast<int16_t>(tilePixelsOf(size) * twips.x),
            static_cast<int16_t>(tilePixelsOf(size) * twips.y)};
}

TwipPoint twipsPlaceOf(BoardCell cell, BoardSize size, TwipsScale twips) {
    TILEWARP_CHECK(cell.column >= 0 && cell.column < sideOf(size) && cell.row >= 0 &&
                   cell.row < sideOf(size));
    const TwipsSize tile = tileSizeTwips(size, twips);
    return {static_cast<int16_t>(cell.column * tile.width),
            static_cast<int16_t>(cell.row * tile.height)};
}

Board::Board(BoardSize size) : size_(size) {
    // Entries past tileCount() keep their initial value and are never written, so the defaulted
    // comparison of two boards is not upset by them.
    for (int k = 0; k < tileCount(); ++k) cells_[static_cast<size_t>(k)] = homeOf(k);
    blank_ = cellInReadingOrder(tileCount(), side());
}

namespace {

template <size_t N>
void handOut(std::array<BoardCell, kMostTiles>& cells, const std::array<PixelCell, N>& table,
             int start, int tilePixels) {
    for (size_t k = 0; k < N; ++k) {
        // Wraps round so that every tile gets one entry: with 15 entries and start 13, entries 0
        // and 1 go to tiles 13 and 14, and entry 2 to tile 0.
        const size_t tile = (static_cast<size_t>(start) + k) % N;
        cells[tile] = {table[k].x / tilePixels, table[k].y / tilePixels};
    }
}

}  // namespace

Board Board::atStart(BoardSize size, int start) {
    TILEWARP_CHECK(start >= 0 && start < tileCountOf(size));
    Board board(size);
    if (size == BoardSize::FourByFour) {
        handOut(board.cells_, kStartTable4x4, start, tilePixelsOf(size));
    } else {
        handOut(board.cells_, kStartTable5x5, start, tilePixelsOf(size));
    }
    // The tables leave the bottom-right cell free, where the solved board has its blank.
    TILEWARP_CHECK(board.eachCellHoldsOneTile());
    return board;
}

std::optional<Board> Board::fromArrangement(const std::vector<int>& cells) {
    const int count = static_cast<int>(cells.size());
    if (count != 16 && count != 25) return std::nullopt;
    Board board(count == 16 ? BoardSize::FourByFour : BoardSize::FiveByFive);
    std::vector<bool> seen(cells.size(), false);
    for (int i = 0; i < count; ++i) {
        const int number = cells[static_cast<size_t>(i)];
        // The range is tested before the number is used as an index. As many distinct numbers as
        // there are cells, all in range, must include each one, so the blank's 0 needs no test of
        // its own.
        if (number < 0 || number >= count || seen[static_cast<size_t>(number)]) return std::nullopt;
        seen[static_cast<size_t>(number)] = true;
        const BoardCell cell = cellInReadingOrder(i, board.side());
        if (number == 0) {
            board.blank_ = cell;
        } else {
            board.cells_[static_cast<size_t>(number - 1)] = cell;
        }
    }
    return board;
}

BoardCell Board::cellOf(int tile) const {
    TILEWARP_CHECK(tile >= 0 && tile < tileCount());
    return cells_[static_cast<size_t>(tile)];
}

BoardCell Board::homeOf(int tile) const {
    TILEWARP_CHECK(tile >= 0 && tile < tileCount());
    return cellInReadingOrder(tile, side());
}

bool Board::isOnBoard(BoardCell cell) const {
    return cell.column >= 0 && cell.column < side() && cell.row >= 0 && cell.row < side();
}

bool Board::eachCellHoldsOneTile() const {
    std::array<bool, kMostTiles + 1> taken{};
    // Claims a cell, failing if it is off the board or already claimed; the range test must come
    // first, as the cell becomes an index.
    const auto take = [&](BoardCell cell) {
        if (!isOnBoard(cell)) return false;
        bool& cellTaken = taken[static_cast<size_t>(cell.row * side() + cell.column)];
        if (cellTaken) return false;
        cellTaken = true;
        return true;
    };
    if (!take(blank_)) return false;
    for (int k = 0; k < tileCount(); ++k)
        if (!take(cells_[static_cast<size_t>(k)])) return false;
    return true;
}

std::optional<int> Board::tileOn(BoardCell cell) const {
    TILEWARP_CHECK(isOnBoard(cell));
    for (int k = 0; k < tileCount(); ++k)
        if (cells_[static_cast<size_t>(k)] == cell) return k;
    return std::nullopt;  // the blank's cell
}

bool Board::maySlide(int tile) const {
    if (tile < 0 || tile >= tileCount()) return false;  // a control beyond this board's tiles
    const BoardCell cell = cellOf(tile);
    // The distances add up to 1 only for a direct neighbour: a diagonal one gives 2.
    return std::abs(cell.column - blank_.column) + std::abs(cell.row - blank_.row) == 1;
}

bool Board::slide(int tile) {
    if (!maySlide(tile)) return false;
    // Swapping keeps every cell held exactly once, so no move needs the whole board checked again.
    std::swap(cells_[static_cast<size_t>(tile)], blank_);
    return true;
}

std::optional<int> Board::tileSlidByKey(SlideKey key) const {
    const std::optional<BoardCell> from = cellSlidByKey(key, blank_, side());
    if (!from) return std::nullopt;
    return tileOn(*from);
}

int Board::tilesHome() const {
    int home = 0;
    for (int k = 0; k < tileCount(); ++k)
        if (cells_[static_cast<size_t>(k)] == homeOf(k)) ++home;
    return home;
}

bool Board::isSolved() const {
    TILEWARP_CHECK(eachCellHoldsOneTile());
    // The blank needs no test: with every tile home, only the bottom-right cell is left for it.
    return tilesHome() == tileCount();
}

std::vector<int> Board::arrangement() const {
    // Filled with 0 beforehand, so the blank's cell, which no tile overwrites, already reads as
    // the blank.
    std::vector<int> cells(static_cast<size_t>(side() * side()), 0);
    for (int k = 0; k < tileCount(); ++k) {
        const BoardCell cell = cells_[static_cast<size_t>(k)];
        cells[static_cast<size_t>(cell.row * side() + cell.column)] = k + 1;
    }
    return cells;
}

}  // namespace rules
