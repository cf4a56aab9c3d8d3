// The board value against the rules in twips that the main window applied to its tiles'
// places before it held a board (old_position_model.h): over every arrangement of random
// games, on both sizes and at each twips scale, the value gives the same answers (may a tile
// slide, where it goes, is the board solved, how many tiles are home, which tile a key slides,
// the solver's arrangement, the cell a screen reader names) and places every tile where the
// window put it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "board/main_window_layout.h"
#include "old_position_model.h"
#include "rules/board.h"
#include "rules/game_state.h"
#include "rules/geometry.h"
#include "rules/moves.h"

using namespace rules;
using namespace old_position_model;

namespace {

constexpr double kWindowPixels = board::layout::kOuterWidthPixels;
constexpr BoardSize kSizes[] = {BoardSize::FourByFour, BoardSize::FiveByFive};
constexpr SlideKey kKeys[] = {SlideKey::Left, SlideKey::Right, SlideKey::Up, SlideKey::Down};

// The board as the main window kept it: each tile's place in twips, and the blank's cell in
// the home slot after the tiles'. Each member works as the window's code of the same name.
class PlacedBoard {
public:
    PlacedBoard(BoardSize size, TwipsScale twips, double windowPixels)
        : windowWidth_(windowPixels * twips.x) {
        state_.TileWidth = static_cast<int16_t>(tilePixelsOf(size) * twips.x);
        state_.TileHeight = static_cast<int16_t>(tilePixelsOf(size) * twips.y);
        state_.TileCount = static_cast<int16_t>(tileCountOf(size));
        // New Bitmap and Reset Puzzle: every tile and the blank on its home cell.
        layOutHomeCells(state_, windowWidth_, [this](int k) {
            places_[static_cast<size_t>(k)] = {static_cast<double>(state_.HomeX[k]),
                                               static_cast<double>(state_.HomeY[k])};
        });
    }

    // A new game: the tiles on their start cells.
    void scramble(int start, TwipsScale twips) {
        fillStartCells(state_, start, twips);
        for (int t = 0; t < state_.TileCount; ++t)
            places_[static_cast<size_t>(t)] = {static_cast<double>(state_.StartX[t]),
                                               static_cast<double>(state_.StartY[t])};
    }

    int tileCount() const { return state_.TileCount; }
    TilePosition place(int k) const { return places_[static_cast<size_t>(k)]; }
    Cell blank() const { return {state_.HomeX[state_.TileCount], state_.HomeY[state_.TileCount]}; }

    bool touches(int k) const {
        return touchesBlank(place(k).left, place(k).top, blank().x, blank().y, state_.TileWidth,
                            state_.TileHeight);
    }

    // A click on tile k.
    void click(int k) {
        if (!touches(k)) return;
        const Cell blankBefore = blank();
        state_.HomeX[state_.TileCount] = saturate16(std::lround(place(k).left));
        state_.HomeY[state_.TileCount] = saturate16(std::lround(place(k).top));
        places_[static_cast<size_t>(k)] = {static_cast<double>(blankBefore.x),
                                           static_cast<double>(blankBefore.y)};
    }

    bool solved() const {
        return isSolved(tiles(), state_.TileWidth, state_.TileHeight, windowWidth_);
    }
    int home() const {
        return tilesHome(tiles(), state_.TileWidth, state_.TileHeight, windowWidth_);
    }

    // The arrow keys: the blank's cell from its place, then the tile on the cell it names.
    std::optional<int> tileSlidByKey(SlideKey key) const {
        const BoardCell blankCell{blank().x / state_.TileWidth, blank().y / state_.TileHeight};
        const std::optional<BoardCell> from = cellSlidByKey(key, blankCell, side());
        if (!from) return std::nullopt;
        const double left = static_cast<double>(from->column) * state_.TileWidth;
        const double top = static_cast<double>(from->row) * state_.TileHeight;
        for (int k = 0; k < tileCount(); ++k)
            if (place(k).left == left && place(k).top == top) return k;
        return std::nullopt;
    }

    // Hint and Solve's input, read back from the places.
    std::vector<int> arrangement() const {
        const int n = side();
        std::vector<int> cells(static_cast<size_t>(n * n), 0);
        for (int k = 0; k < tileCount(); ++k) {
            const int column = static_cast<int>(place(k).left) / state_.TileWidth;
            const int row = static_cast<int>(place(k).top) / state_.TileHeight;
            cells[static_cast<size_t>(row * n + column)] = k + 1;
        }
        return cells;
    }

    // The cell a screen reader names for the tile, counted from 0 here.
    BoardCell readerCell(int k) const {
        return {static_cast<int>(std::lround(place(k).left / state_.TileWidth)),
                static_cast<int>(std::lround(place(k).top / state_.TileHeight))};
    }

private:
    int side() const { return state_.TileCount == kTilesFourByFour ? 4 : 5; }
    std::span<const TilePosition> tiles() const {
        return std::span(places_).first(static_cast<size_t>(state_.TileCount));
    }

    PositionState state_;
    std::array<TilePosition, kMostTiles> places_{};
    double windowWidth_;
};

std::string cellText(BoardCell cell) {
    std::string text = "(";
    text += std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
    return text;
}

std::string optionalText(std::optional<int> tile) {
    return tile ? std::to_string(*tile) : std::string("none");
}

// Where the board places a tile or the blank elsewhere than the window does; empty when
// they agree. The text is built only for a difference: the checks run on nearly a
// million boards.
std::string placeDifferences(const PlacedBoard& placed, const Board& board, TwipsScale twips) {
    std::string out;
    for (int k = 0; k < board.tileCount(); ++k) {
        const Cell place = twipsPlaceOf(board.cellOf(k), board.size(), twips);
        if (place.x != placed.place(k).left || place.y != placed.place(k).top)
            out += "tile " + std::to_string(k) + " is not placed on " + cellText(board.cellOf(k)) +
                   "\n";
    }
    const Cell blank = twipsPlaceOf(board.blankCell(), board.size(), twips);
    if (blank.x != placed.blank().x || blank.y != placed.blank().y)
        out += "the blank is not on " + cellText(board.blankCell()) + "\n";
    return out;
}

// Where the two boards part in a place or an answer; empty when they agree throughout.
std::string differences(const PlacedBoard& placed, const Board& board, TwipsScale twips) {
    std::string out = placeDifferences(placed, board, twips);
    for (int k = 0; k < board.tileCount(); ++k) {
        const auto tile = [k] { return "tile " + std::to_string(k); };
        if (placed.readerCell(k) != board.cellOf(k))
            out += "the reader names " + tile() + " on " + cellText(placed.readerCell(k)) + "\n";
        if (placed.touches(k) != board.maySlide(k))
            out += tile() + (placed.touches(k) ? " touches" : " does not touch") + " the blank\n";
    }
    if (placed.solved() != board.isSolved())
        out += std::string(placed.solved() ? "solved" : "not solved") + "\n";
    if (placed.home() != board.tilesHome()) out += std::to_string(placed.home()) + " tiles home\n";
    if (placed.arrangement() != board.arrangement()) out += "another arrangement\n";
    for (SlideKey key : kKeys)
        if (placed.tileSlidByKey(key) != board.tileSlidByKey(key))
            out += "key " + std::to_string(static_cast<int>(key)) + " slides " +
                   optionalText(placed.tileSlidByKey(key)) + "\n";
    return out;
}

std::string sizeName(BoardSize size) { return size == BoardSize::FourByFour ? "4x4" : "5x5"; }

struct Scale {
    TwipsScale twips;
};

void PrintTo(const Scale& s, std::ostream* os) { *os << s.twips.x << "x" << s.twips.y; }

class BoardInRandomGames : public ::testing::TestWithParam<Scale> {};

// Random games: half of them from the solved board, half from a start, each with random
// clicks on any tile between random moves. The boards are the same at every scale.
constexpr int kBoardsPerSize = 1500;
constexpr int kStepsPerBoard = 40;  // a click on any tile, or a move when it moved none

TEST_P(BoardInRandomGames, AgreesWithTilePlacesOnEveryArrangement) {
    const TwipsScale twips = GetParam().twips;
    long arrangements = 0;
    for (BoardSize size : kSizes) {
        std::mt19937 random(size == BoardSize::FourByFour ? 1504u : 2480u);
        const auto anyOf = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        for (int b = 0; b < kBoardsPerSize; ++b) {
            PlacedBoard placed(size, twips, kWindowPixels);
            Board board(size);
            if (b % 2 == 1) {
                const int start = anyOf(tileCountOf(size));
                placed.scramble(start, twips);
                board = Board::atStart(size, start);
            }
            for (int step = 0;; ++step) {
                ++arrangements;
                ASSERT_EQ(differences(placed, board, twips), "")
                    << sizeName(size) << " board " << b << " after " << step << " steps";
                if (step == kStepsPerBoard) break;

                const int clicked = anyOf(board.tileCount());
                const bool slides = placed.touches(clicked);
                placed.click(clicked);
                ASSERT_EQ(board.slide(clicked), slides) << "board " << b << " tile " << clicked;
                if (slides) continue;

                std::vector<int> movable;
                for (int k = 0; k < board.tileCount(); ++k)
                    if (placed.touches(k)) movable.push_back(k);
                const int moved =
                    movable[static_cast<size_t>(anyOf(static_cast<int>(movable.size())))];
                placed.click(moved);
                ASSERT_TRUE(board.slide(moved)) << "board " << b << " tile " << moved;
            }
        }
    }
    RecordProperty("arrangements", static_cast<int>(arrangements));
}

// The scales of the tests' screens, one per axis, and the ends of the game's range.
INSTANTIATE_TEST_SUITE_P(Scales, BoardInRandomGames,
                         ::testing::Values(Scale{{15, 15}}, Scale{{12, 12}}, Scale{{15, 12}},
                                           Scale{{12, 15}}, Scale{{1, 1}}, Scale{{69, 69}}),
                         [](const auto& test) {
                             return std::to_string(test.param.twips.x) + "x" +
                                    std::to_string(test.param.twips.y);
                         });

TEST(BoardAgreesWithTilePlaces, OnTheHomeAndStartCellsAtEveryScaleOfTheGame) {
    // The places alone: the answers on cells do not depend on the scale, and the random games
    // above check them at its ends.
    for (int x = 1; x <= 69; ++x) {
        for (int y = 1; y <= 69; ++y) {
            const TwipsScale twips{x, y};
            for (BoardSize size : kSizes) {
                PlacedBoard placed(size, twips, kWindowPixels);
                ASSERT_EQ(placeDifferences(placed, Board(size), twips), "")
                    << sizeName(size) << " solved at " << x << "x" << y;
                for (int start = 0; start < tileCountOf(size); ++start) {
                    placed.scramble(start, twips);
                    ASSERT_EQ(placeDifferences(placed, Board::atStart(size, start), twips), "")
                        << sizeName(size) << " start " << start << " at " << x << "x" << y;
                }
            }
        }
    }
}

TEST(BoardAgreesWithTilePlaces, OnTheHomeCellsOfEveryWindowWidthItAllows) {
    // From the board's own width, 400 pixels, to one pixel short of a sixth tile of 80: the
    // rows of home cells break where the board's rows do.
    for (const TwipsScale twips : {TwipsScale{15, 15}, TwipsScale{15, 12}, TwipsScale{12, 15}}) {
        for (BoardSize size : kSizes) {
            for (int pixels = 400; pixels < 480; ++pixels) {
                PlacedBoard placed(size, twips, pixels);
                ASSERT_EQ(differences(placed, Board(size), twips), "")
                    << sizeName(size) << " solved in " << pixels << " pixels at " << twips.x << "x"
                    << twips.y;
                placed.scramble(1, twips);
                ASSERT_EQ(differences(placed, Board::atStart(size, 1), twips), "")
                    << sizeName(size) << " started in " << pixels << " pixels at " << twips.x << "x"
                    << twips.y;
            }
        }
    }
}

}  // namespace
