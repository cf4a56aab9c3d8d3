// The words a screen reader speaks of the game.
#include "rules/spoken.h"

#include <sstream>

namespace rules {

namespace {

// Builds spoken sentences from whole translated templates: translate() fetches the wording and
// settles counts, then filledIn() puts names and numbers into the numbered places, so a language
// may order the parts its own way. Helpers for cells, times, ordinals and home counts feed the
// longer sentences, with the same words passed down so that one sentence keeps one language.
// Columns and rows come in counted from 0 and are spoken from 1. Nothing is kept between calls.
std::string number(long long value) { return std::to_string(value); }

// "1 minute, 5 seconds", "23 seconds", "2 minutes".
std::string spokenMinutesAndSeconds(long long minutes, long long seconds, const Wording& words) {
    // The count goes in as the fourth argument, so the wording itself chooses between singular and
    // plural; as lambdas, the two texts are fetched only where a branch needs them.
    const auto minutesText = [&] {
        return words.translate("spoken", "%n minute(s)", nullptr, int(minutes));
    };
    const auto secondsText = [&] {
        return words.translate("spoken", "%n second(s)", nullptr, int(seconds));
    };
    // Zero minutes are tested first, so 0 and 0 are spoken as "0 seconds" and never come out
    // empty, which spokenPlace would take for no time.
    if (minutes == 0) return secondsText();
    if (seconds == 0) return minutesText();
    return filledIn(words.translate("spoken", "%1, %2"), {minutesText(), secondsText()});
}

// A time caption of the top-five table ("1   5"); empty when the caption holds no time.
std::string spokenTime(const std::string& caption, const Wording& words) {
    std::istringstream in(caption);
    long long minutes = 0;
    long long seconds = 0;
    // Extraction skips the blanks between the numbers, so "1   5" gives 1 and 5. A blank caption,
    // or one with a single number, fails here.
    if (!(in >> minutes >> seconds)) return {};
    return spokenMinutesAndSeconds(minutes, seconds, words);
}

// A hint as one sentence a way, so that a language may put the way where it belongs.
std::string hintTemplate(int column, int row, int blankColumn, int blankRow, const Wording& words) {
    // The tile moves towards the blank: a tile in column 2 with the blank in column 1 goes left.
    // Rows are compared only when the columns are equal, so the two cells must be neighbours for
    // the way to be right.
    if (blankColumn < column) return words.translate("spoken", "Hint: slide %1 left, from %2");
    if (blankColumn > column) return words.translate("spoken", "Hint: slide %1 right, from %2");
    return blankRow < row ? words.translate("spoken", "Hint: slide %1 up, from %2")
                          : words.translate("spoken", "Hint: slide %1 down, from %2");
}

// "1st" ... "5th", as words a speech synthesiser reads well in every language.
std::string spokenOrdinal(int place, const Wording& words) {
    switch (place) {
        case 1:
            return words.translate("spoken", "1st");
        case 2:
            return words.translate("spoken", "2nd");
        case 3:
            return words.translate("spoken", "3rd");
        case 4:
            return words.translate("spoken", "4th");
        case 5:
            return words.translate("spoken", "5th");
        default:
            return filledIn(words.translate("spoken", "%1th"), {number(place)});
    }
}

}  // namespace

std::string spokenCell(int column, int row, const Wording& words) {
    return filledIn(words.translate("spoken", "row %1, column %2"),
                    {number(row + 1), number(column + 1)});
}

std::string spokenTilesHome(int home, int tileCount, const Wording& words) {
    return filledIn(words.translate("spoken", "%1 of %2 tiles home"),
                    {number(home), number(tileCount)});
}

std::string spokenMove(const std::string& tile, int column, int row, int homeBefore, int homeAfter,
                       int tileCount, const Wording& words) {
    const std::string cell = spokenCell(column, row, words);
    // Tested for any difference, so a move that takes a tile out of its home cell speaks the lower
    // count as well.
    if (homeAfter == homeBefore)
        return filledIn(words.translate("spoken", "%1 to %2"), {tile, cell});
    return filledIn(words.translate("spoken", "%1 to %2, %3"),
                    {tile, cell, spokenTilesHome(homeAfter, tileCount, words)});
}

std::string spokenHint(const std::string& tile, int column, int row, int blankColumn, int blankRow,
                       const Wording& words) {
    return filledIn(hintTemplate(column, row, blankColumn, blankRow, words),
                    {tile, spokenCell(column, row, words)});
}

std::string spokenPlace(int place, const TableRow& row, const Wording& words) {
    const std::string ordinal = spokenOrdinal(place, words);
    const std::string time = spokenTime(row.time, words);
    // A cleared place keeps a blank as its name.
    const bool noName = row.name.find_first_not_of(' ') == std::string::npos;
    // The short sentence needs both parts missing. With only one missing, that part gets its own
    // words: a blank name with "0   23" in first place gives "1st, no name, 23 seconds."
    if (noName && time.empty())
        return filledIn(words.translate("spoken", "%1, empty, no time."), {ordinal});
    return filledIn(words.translate("spoken", "%1, %2, %3."),
                    {ordinal, noName ? words.translate("spoken", "no name") : row.name,
                     time.empty() ? words.translate("spoken", "no time") : time});
}

std::string spokenDuration(std::optional<ClockValue> clock, const Wording& words) {
    if (!clock) return {};
    return spokenMinutesAndSeconds(clock->minutes, clock->seconds, words);
}

std::string spokenNoTileFor(SlideKey key, const Wording& words) {
    switch (key) {
        case SlideKey::Left:
            return words.translate("spoken", "No tile right of the blank");
        case SlideKey::Right:
            return words.translate("spoken", "No tile left of the blank");
        case SlideKey::Up:
            return words.translate("spoken", "No tile below the blank");
        case SlideKey::Down:
            return words.translate("spoken", "No tile above the blank");
    }
    // Reached only by a value outside the four keys; the function must still return a string.
    return {};
}

std::string spokenNotBeside(const std::string& tile, const Wording& words) {
    return filledIn(words.translate("spoken", "%1 is not beside the blank"), {tile});
}

std::string spokenBlank(const Wording& words) { return words.translate("spoken", "blank"); }

std::string spokenBoard(const std::vector<std::string>& cells, int side, const Wording& words) {
    const std::string blankName = spokenBlank(words);
    const std::string between = words.translate("spoken", ", ", "between the cells of a row");
    std::string rows;
    std::string blank;
    for (int row = 0; row < side; ++row) {
        std::string names;
        for (int column = 0; column < side; ++column) {
            // Cells lie row after row, so row 1, column 2 on a side of 4 is index 6. The index is
            // not checked: cells must hold at least side x side names.
            const std::string& name = cells[size_t(row * side + column)];
            // The blank is known by its name alone, so the caller must have named it with
            // spokenBlank in the same language; otherwise its place stays empty in the opening
            // sentence.
            if (name == blankName) blank = spokenCell(column, row, words);
            names += (column ? between : std::string()) + name;
        }
        rows += ' ';  // appended: GCC 12 warns falsely of overlaps in a string prepended to
        rows += filledIn(words.translate("spoken", "Row %1: %2."), {number(row + 1), names});
    }
    // The blank's place is spoken first but known only after the loop, so the rows are gathered
    // separately and joined on here.
    return filledIn(words.translate("spoken", "Blank at %1."), {blank}) + rows;
}

std::string spokenSolveStart(int moves, const Wording& words) {
    // Zero or less stands for an unknown length. A negative count must not reach the counted text,
    // where the English wording would leave "%n" and "(s)" as they are.
    if (moves <= 0) return words.translate("spoken", "Solving");
    return words.translate("spoken", "Solving, %n move(s)", nullptr, moves);
}

std::string spokenSolveProgress(int movesToGo, int home, int tileCount, const Wording& words) {
    // translate() settles "%n" and the plural and leaves "%1" for filledIn: 30 gives "30 moves to
    // go, %1" before the home count goes in.
    return filledIn(words.translate("spoken", "%n move(s) to go, %1", nullptr, movesToGo),
                    {spokenTilesHome(home, tileCount, words)});
}

}  // namespace rules
