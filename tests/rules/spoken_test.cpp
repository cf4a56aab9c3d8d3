// The words a screen reader speaks of a move, a hint and a place of the top five.
#include "rules/spoken.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Compares the sentences built by the spoken functions with exact expected texts, so a changed
// comma or plural fails here. Cells go in as zero-based column then row and come out one-based
// with the row first. The tests share no state and can run in any order.
TEST(Spoken, AMoveNamesTheTileItsNewCellAndTheTilesHomeWhenThatChanged) {
    EXPECT_EQ(rules::spokenMove("7", 2, 1, 4, 5, 15), "7 to row 2, column 3, 5 of 15 tiles home");
    EXPECT_EQ(rules::spokenMove("7", 3, 1, 5, 4, 15), "7 to row 2, column 4, 4 of 15 tiles home")
        << "a tile moved off its home";
    // Six tiles are home before and after the move, so the count is left out.
    EXPECT_EQ(rules::spokenMove("Santa, piece 3", 0, 4, 6, 6, 24),
              "Santa, piece 3 to row 5, column 1");
}

TEST(Spoken, AHintSaysWhichWayTheTileSlidesIntoTheBlank) {
    struct Case {
        int blankColumn, blankRow;
        const char* way;
    };
    // The tile stays at column 2, row 2; a blank in column 1 is to its left, so it slides left.
    for (const Case c :
         {Case{1, 2, "left"}, Case{3, 2, "right"}, Case{2, 1, "up"}, Case{2, 3, "down"}})
        EXPECT_EQ(rules::spokenHint("K", 2, 2, c.blankColumn, c.blankRow),
                  std::string("Hint: slide K ") + c.way + ", from row 3, column 3");
}

TEST(Spoken, APlaceIsOneSentenceWithItsTimeInWords) {
    struct Case {
        int place;
        rules::TableRow row;
        const char* line;
    };
    // A lone space counts as blank just as an empty text does. Name and time both blank give
    // "empty", a blank name alone gives "no name", and a part that is zero is dropped, as in "2
    // 0".
    for (const Case& c : {
             Case{1, {"Ann", "0   23"}, "1st, Ann, 23 seconds."},
             Case{2, {"Bo", "1   1"}, "2nd, Bo, 1 minute, 1 second."},
             Case{3, {"Cy", "2   0"}, "3rd, Cy, 2 minutes."},
             Case{4, {" ", " "}, "4th, empty, no time."},
             Case{5, {"", ""}, "5th, empty, no time."},
             Case{5, {"", "0   9"}, "5th, no name, 9 seconds."},
             Case{4, {"Di", " "}, "4th, Di, no time."},
         })
        EXPECT_EQ(rules::spokenPlace(c.place, c.row), c.line) << c.line;
}

// The time spoken is the time the clock counts and the table records: none while a box holds
// what the clock cannot count from, even where a number starts it.
TEST(Spoken, ASolvingTimeReadsFromTheClock) {
    // Leading spaces are accepted, but one unreadable box silences both: "x" with "3" speaks
    // nothing.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "2", "1 minute, 2 seconds"},
        {"0", " 1", "1 second"},
        {" 12", "0", "12 minutes"},
        {"x", "3", ""},
        {"1 2", " 30", ""},
        {" 1", "12abc", ""},
    };
    for (const auto& [minutes, seconds, words] : cases) {
        rules::Clock clock;
        clock.readMinutes(minutes);
        clock.readSeconds(seconds);
        EXPECT_EQ(rules::spokenDuration(clock.value()), words) << minutes << "|" << seconds;
    }
}

TEST(Spoken, AKeyThatMovesNothingSaysWhy) {
    // The key names the way the tile slides, so Left needs a tile to the right of the blank.
    EXPECT_EQ(rules::spokenNoTileFor(rules::SlideKey::Left), "No tile right of the blank");
    EXPECT_EQ(rules::spokenNoTileFor(rules::SlideKey::Right), "No tile left of the blank");
    EXPECT_EQ(rules::spokenNoTileFor(rules::SlideKey::Up), "No tile below the blank");
    EXPECT_EQ(rules::spokenNoTileFor(rules::SlideKey::Down), "No tile above the blank");
    EXPECT_EQ(rules::spokenNotBeside("G"), "G is not beside the blank");
}

TEST(Spoken, TheBoardReadsRowByRowAfterTheBlanksCell) {
    // With rows of 2, the blank at index 2 is in row 2 / 2 + 1 = 2, column 2 % 2 + 1 = 1.
    const std::vector<std::string> cells{"1", "2", "blank", "3"};
    EXPECT_EQ(rules::spokenBoard(cells, 2),
              "Blank at row 2, column 1. Row 1: 1, 2. Row 2: blank, 3.");
}

TEST(Spoken, SolveTellsItsLengthThenWhatIsLeft) {
    EXPECT_EQ(rules::spokenSolveStart(38), "Solving, 38 moves");
    EXPECT_EQ(rules::spokenSolveStart(1), "Solving, 1 move");
    EXPECT_EQ(rules::spokenSolveStart(0), "Solving") << "the search still runs";
    EXPECT_EQ(rules::spokenSolveProgress(30, 4, 15), "30 moves to go, 4 of 15 tiles home");
}

}  // namespace
