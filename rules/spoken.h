// The words a screen reader speaks of the game: a move, a hint, a place of the top five.
#pragma once

#include <string>

#include "rules/best_times.h"

namespace rules {

// A cell counted from 1 at the top left: "row 2, column 3".
std::string spokenCell(int column, int row);

// A move: "7 to row 2, column 3", with ", 5 of 15 tiles home" when that count changed.
std::string spokenMove(const std::string& tile, int column, int row, int homeBefore, int homeAfter,
                       int tileCount);

// A hint: "Hint: slide 7 left, from row 2, column 3". The tile stands at (column, row), the
// blank beside it at (blankColumn, blankRow).
std::string spokenHint(const std::string& tile, int column, int row, int blankColumn, int blankRow);

// One place of the top-five table as one line: "1st, Ann, 23 seconds", "2nd, empty, no time".
// The time is the row's caption ("0   23", or a blank for an empty place).
std::string spokenPlace(int place, const TableRow& row);

}  // namespace rules
