// The words a screen reader speaks of the game: a move, a hint, a place of the top five. Each
// is said in the language of `words`, English unless told otherwise.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/best_times.h"
#include "rules/clock.h"
#include "rules/moves.h"
#include "rules/wording.h"

namespace rules {

// A cell counted from 1 at the top left: "row 2, column 3".
std::string spokenCell(int column, int row, const Wording& words = englishWording());

// A move: "7 to row 2, column 3", with ", 5 of 15 tiles home" when that count changed.
std::string spokenMove(const std::string& tile, int column, int row, int homeBefore, int homeAfter,
                       int tileCount, const Wording& words = englishWording());

// A hint: "Hint: slide 7 left, from row 2, column 3". The tile stands at (column, row), the
// blank beside it at (blankColumn, blankRow).
std::string spokenHint(const std::string& tile, int column, int row, int blankColumn, int blankRow,
                       const Wording& words = englishWording());

// One place of the top-five table as one sentence: "1st, Ann, 23 seconds.", "2nd, empty, no
// time.". The time is the row's caption ("0   23", or a blank for an empty place).
std::string spokenPlace(int place, const TableRow& row, const Wording& words = englishWording());

// A solving time on the clock: "1 minute, 2 seconds", "23 seconds"; empty when a box holds no
// number (nullopt).
std::string spokenDuration(std::optional<ClockValue> clock,
                           const Wording& words = englishWording());

// An arrow key with no tile on its side of the blank: "No tile right of the blank".
std::string spokenNoTileFor(SlideKey key, const Wording& words = englishWording());
// A tile that does not stand beside the blank: "7 is not beside the blank".
std::string spokenNotBeside(const std::string& tile, const Wording& words = englishWording());

// The blank cell's name: "blank".
std::string spokenBlank(const Wording& words = englishWording());

// The count of tiles in their home cells: "5 of 15 tiles home".
std::string spokenTilesHome(int home, int tileCount, const Wording& words = englishWording());

// The board row by row, from the names of its cells in reading order (the blank's name is
// spokenBlank): "Blank at row 4, column 4. Row 1: 1, 2, 3, 4. ... Row 4: 13, 14, 15, blank."
std::string spokenBoard(const std::vector<std::string>& cells, int side,
                        const Wording& words = englishWording());

// Solve's progress: "Solving, 38 moves" as it starts (its length unknown: "Solving"), then
// "30 moves to go, 4 of 15 tiles home".
std::string spokenSolveStart(int moves, const Wording& words = englishWording());
std::string spokenSolveProgress(int movesToGo, int home, int tileCount,
                                const Wording& words = englishWording());

}  // namespace rules
