// The rules of the best-times table, free of files and widgets: the solving time from the
// clock, the qualification decision, the insertion into the top five, Clear Times and
// the time text. The keys they give are written by the best-times file (dialogs/).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/clock.h"
#include "rules/profile_format.h"

namespace rules {

inline constexpr int kPlaces = 5;

// The keys of place 1 to 5 in a face's section: "1" holds its time, "Name1" its name.
std::string timeKey(int place);
std::string nameKey(int place);

// The solving time on the clock in whole seconds, or nullopt when a box holds no number
// (nullopt), either number is negative, or the time passes 32767 seconds (547 minutes or
// more). Such a time never qualifies and is never written.
std::optional<int> solvingSeconds(std::optional<ClockValue> clock);

// Whether the new time enters the top five whose place 5 holds `fifthTime`: place 5 is empty
// (reads 0), or the new time is strictly shorter.
bool qualifies(int newTime, int32_t fifthTime);

// One place as the file holds it: its time (0 for an empty place) and its name.
struct StoredPlace {
    long long time = 0;
    std::string name;
};
// Places 1 to 5, in order.
using StoredPlaces = std::array<StoredPlace, kPlaces>;

// The captions of one row of the table window.
struct TableRow {
    std::string name;
    std::string time;
};
using Table = std::array<TableRow, kPlaces>;

using KeyWrite = profile_format::KeyWrite;

// A name read back from the file keeps at most this many characters (code points).
inline constexpr std::size_t kLongestStoredName = 126;

// What a change of the table writes, in order (all of it as one change of the file), and the rows
// the window shows afterwards.
struct TableUpdate {
    std::vector<KeyWrite> writes;
    Table rows;
};

// Inserts the new time with the player's name, moving every slower entry down one place and
// dropping the old place 5. Place 5 of `stored` is not consulted. Rows of empty places keep
// an empty name and show " " as their time.
TableUpdate insertBestTime(const StoredPlaces& stored, int newTime, const std::string& playerName);

// The rows of the places as they stand.
Table tableOf(const StoredPlaces& stored);

// Empties a face's table: " " in every one of its ten keys, and " ", " " in every row.
TableUpdate clearBestTimes();

// Minutes, three blanks, seconds: "2   5" for 125. Minutes do not fold into hours; a negative
// time has 0 minutes and the whole time as its seconds.
std::string timeText(long long seconds);

}  // namespace rules
