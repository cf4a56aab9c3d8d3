// The words a screen reader speaks of the game.
#include "rules/spoken.h"

#include <array>
#include <sstream>

namespace rules {

namespace {

std::string counted(long long count, const char* unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

// "1 minute, 5 seconds", "23 seconds", "2 minutes".
std::string spokenMinutesAndSeconds(long long minutes, long long seconds) {
    if (minutes == 0) return counted(seconds, "second");
    if (seconds == 0) return counted(minutes, "minute");
    return counted(minutes, "minute") + ", " + counted(seconds, "second");
}

// A time caption of the top-five table ("1   5"); empty when the caption holds no time.
std::string spokenTime(const std::string& caption) {
    std::istringstream in(caption);
    long long minutes = 0;
    long long seconds = 0;
    if (!(in >> minutes >> seconds)) return {};
    return spokenMinutesAndSeconds(minutes, seconds);
}

const char* slideWay(int column, int row, int blankColumn, int blankRow) {
    if (blankColumn < column) return "left";
    if (blankColumn > column) return "right";
    return blankRow < row ? "up" : "down";
}

}  // namespace

std::string spokenCell(int column, int row) {
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

std::string spokenMove(const std::string& tile, int column, int row, int homeBefore, int homeAfter,
                       int tileCount) {
    std::string words = tile + " to " + spokenCell(column, row);
    if (homeAfter != homeBefore)
        words +=
            ", " + std::to_string(homeAfter) + " of " + std::to_string(tileCount) + " tiles home";
    return words;
}

std::string spokenHint(const std::string& tile, int column, int row, int blankColumn,
                       int blankRow) {
    return "Hint: slide " + tile + " " + slideWay(column, row, blankColumn, blankRow) + ", from " +
           spokenCell(column, row);
}

std::string spokenPlace(int place, const TableRow& row) {
    static const std::array<const char*, kPlaces> ordinals{"1st", "2nd", "3rd", "4th", "5th"};
    const std::string ordinal =
        place >= 1 && place <= kPlaces ? ordinals[size_t(place - 1)] : std::to_string(place) + "th";
    const std::string time = spokenTime(row.time);
    // A cleared place keeps a blank as its name.
    const bool noName = row.name.find_first_not_of(' ') == std::string::npos;
    if (noName && time.empty()) return ordinal + ", empty, no time.";
    return ordinal + ", " + (noName ? std::string("no name") : row.name) + ", " +
           (time.empty() ? std::string("no time") : time) + ".";
}

std::string spokenDuration(std::optional<ClockValue> clock) {
    if (!clock) return {};
    return spokenMinutesAndSeconds(clock->minutes, clock->seconds);
}

std::string spokenNoTileFor(SlideKey key) {
    switch (key) {
        case SlideKey::Left:
            return "No tile right of the blank";
        case SlideKey::Right:
            return "No tile left of the blank";
        case SlideKey::Up:
            return "No tile below the blank";
        case SlideKey::Down:
            return "No tile above the blank";
    }
    return {};
}

std::string spokenNotBeside(const std::string& tile) { return tile + " is not beside the blank"; }

std::string spokenBoard(const std::vector<std::string>& cells, int side) {
    std::string rows;
    std::string blank;
    for (int row = 0; row < side; ++row) {
        rows += " Row " + std::to_string(row + 1) + ":";
        for (int column = 0; column < side; ++column) {
            const std::string& name = cells[size_t(row * side + column)];
            if (name == "blank") blank = spokenCell(column, row);
            rows += (column ? ", " : " ") + name;
        }
        rows += ".";
    }
    return "Blank at " + blank + "." + rows;
}

std::string spokenSolveStart(int moves) {
    return moves > 0 ? "Solving, " + counted(moves, "move") : "Solving";
}

std::string spokenSolveProgress(int movesToGo, int home, int tileCount) {
    return counted(movesToGo, "move") + " to go, " + std::to_string(home) + " of " +
           std::to_string(tileCount) + " tiles home";
}

}  // namespace rules
