// The rules of the best-times table, free of files and widgets.
#include "rules/best_times.h"

#include <utility>

namespace rules {

namespace {

// Turns a clock reading into a time in seconds, decides whether it enters the table, and works out
// the key writes and rows that follow. Nothing is stored here: each change is handed back as a
// TableUpdate. insertBestTime does not test the time itself, so solvingSeconds and qualifies have
// to be asked first, or a slower time would still push out place 5.
constexpr int kLongestTime = 32767;

size_t slot(int place) { return static_cast<size_t>(place - 1); }

// The time key is written before the name key.
void writePlace(TableUpdate& update, int place, const StoredPlace& entry) {
    update.writes.push_back({timeKey(place), std::to_string(entry.time)});
    update.writes.push_back({nameKey(place), entry.name});
}

}  // namespace

std::string timeKey(int place) { return std::to_string(place); }
std::string nameKey(int place) { return "Name" + std::to_string(place); }

std::optional<int> solvingSeconds(std::optional<ClockValue> clock) {
    if (!clock || clock->minutes < 0 || clock->seconds < 0) return std::nullopt;
    // 546 minutes 7 seconds gives 32767 and is still accepted; one second more is refused.
    const long total = clock->minutes * 60L + clock->seconds;
    if (total > kLongestTime) return std::nullopt;
    return static_cast<int>(total);
}

bool qualifies(int newTime, int32_t fifthTime) { return fifthTime == 0 || newTime < fifthTime; }

TableUpdate insertBestTime(const StoredPlaces& stored, int newTime, const std::string& playerName) {
    TableUpdate update;
    StoredPlace carried{newTime, playerName};
    // Walks from place 4 up to 1, each step settling the row below. With 10, 20, 30 stored and 25
    // new, 30 moves to place 4, 25 settles in 3, then 20 and 10 are rewritten where they stood.
    for (int place = kPlaces - 1; place >= 1; --place) {
        const StoredPlace& here = stored[slot(place)];
        TableRow& row = update.rows[slot(place + 1)];
        // The comparison is strict, so a new time equal to a stored one settles below it.
        if (carried.time < here.time || here.time == 0) {
            // This place moves down past the carried entry.
            if (here.time > 0) {
                writePlace(update, place + 1, here);
                row.name = here.name;
            }
            row.time = here.time == 0 ? " " : timeText(here.time);
        } else {
            // The carried entry settles below this place, which is carried on upwards.
            writePlace(update, place + 1, carried);
            row = {carried.name, timeText(carried.time)};
            carried = here;
        }
    }
    writePlace(update, 1, carried);
    update.rows[0] = {carried.name, timeText(carried.time)};
    return update;
}

Table tableOf(const StoredPlaces& stored) {
    Table rows;
    for (int place = 1; place <= kPlaces; ++place) {
        const StoredPlace& here = stored[slot(place)];
        TableRow& row = rows[slot(place)];
        if (here.time > 0) row.name = here.name;
        row.time = here.time == 0 ? " " : timeText(here.time);
    }
    return rows;
}

TableUpdate clearBestTimes() {
    TableUpdate update;
    for (int place = 1; place <= kPlaces; ++place) {
        update.writes.push_back({nameKey(place), " "});
        update.writes.push_back({timeKey(place), " "});
        update.rows[slot(place)] = {" ", " "};
    }
    return update;
}

std::string timeText(long long seconds) {
    // Without the test, -65 would split into -1 minutes and -5 seconds.
    const long long minutes = seconds >= 60 ? seconds / 60 : 0;
    return std::to_string(minutes) + "   " + std::to_string(seconds - minutes * 60);
}

}  // namespace rules
