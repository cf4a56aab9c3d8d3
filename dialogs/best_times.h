// The rules of the best-times table, free of widgets: the solving time from the clock boxes,
// the qualification decision, the insertion into the top five, Clear Times, the time text.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace dialogs {

// The solving time from the clock boxes' texts in whole seconds, or nullopt when either box
// does not hold a 16-bit number of 0 or more, or the time passes 32767 seconds (547 minutes
// or more). Such a time never qualifies and is never written.
std::optional<int> solvingSeconds(const std::string& minutesText, const std::string& secondsText);

// Whether the new time enters the face's top five: place 5 reads 0 (empty), or the new time
// is strictly shorter than it.
bool qualifies(int newTime, const std::string& bitmapName, const std::string& iniFile);

// The captions of one row of the table: `Pnames(i)` and `Ptimes(i)`.
struct TableRow {
    std::string name;
    std::string time;
};
using Table = std::array<TableRow, 5>;

// Inserts the new time with the player's name into the face's section, moving every slower
// entry down one place and dropping the old place 5, and gives the five rows as they stand
// after it. Rows of empty places keep an empty name and show " " as their time.
Table insertBestTime(const std::string& iniFile, const std::string& bitmapName, int newTime,
                     const std::string& playerName);

// Empties the face's table: " " in every one of its ten keys, and " ", " " in every row.
Table clearBestTimes(const std::string& iniFile, const std::string& bitmapName);

// Minutes, three blanks, seconds: "2   5" for 125. Minutes do not fold into hours; a negative
// time has 0 minutes and the whole time as its seconds.
std::string timeText(long long seconds);

}  // namespace dialogs
